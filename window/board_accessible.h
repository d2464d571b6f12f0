#pragma once

// What screen readers meet of the board: an object of its own inside the window, named "盤面",
// described by the heaps in play, and valued by where the keyboard's cursor stands ("山2 5/14").
// While the window itself has the focus, that is the board's focus.

class QWidget;

// Lets Qt find the board's object and the window that holds it; window holds the board already.
void InstallBoardAccessibility(QWidget& window);
