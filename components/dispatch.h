#pragma once

#include <functional>

// Runs an event handler. An exception that escapes it is shown in the error box and goes no
// further, so nothing is ever thrown through Qt's event loop and the program goes on.
void Dispatch(const std::function<void()>& handler);
