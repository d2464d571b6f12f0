#pragma once

// What screen readers meet of the window and the board. The window is a window and its two panels
// are groups. The board is an object of its own inside the window, named "盤面", described by the
// heaps in play, and valued by where the keyboard's cursor stands ("山2 5/14"). Its child is the
// token under the cursor, named like the value, which holds the focus while the board has it.
// Beside the board, the notice tells what the board last told (notification.h). While the window
// itself has the focus, that is the board's focus.

#include <QString>

class QAccessibleInterface;
class QWidget;
class BoardReader;

// Lets Qt find the board's object and the window that holds it; window holds the board already.
void InstallBoardAccessibility(QWidget& window);

// The token under the cursor. It is no widget: the board's reader registers it with Qt and
// deletes it again.
QAccessibleInterface* NewCursorInterface(const BoardReader& board, const QString& name);
