#pragma once

#include <functional>

class QWidget;

// Runs an event handler of source. An exception that escapes it is shown in the error box over
// source's window and goes no further, so nothing is ever thrown through Qt's event loop and the
// program goes on.
void Dispatch(QWidget& source, const std::function<void()>& handler);
