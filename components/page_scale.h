#pragma once

// The window's scale in a browser. Qt's screen there is the page's box for the window, which the
// page sizes to the window's shape at the scale the room allows, smaller or larger than the
// window. Qt is then told to draw at that scale, as on a desktop screen set to another scale: it
// draws at the device's resolution times the scale, and it maps every click and touch back to the
// window's own pixels itself, which it does not do for a page that scales the canvas with CSS.
// Elsewhere this does nothing: a desktop screen keeps its own scale.

class QWidget;

// From now on keeps window, which stands at the screen's top left, filling its screen: at once,
// and again whenever the page resizes the box.
void FitWindowToPage(QWidget& window);
