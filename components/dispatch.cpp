#include "dispatch.h"

#include "dialogs.h"
#include "exception.h"

void Dispatch(QWidget& source, const std::function<void()>& handler) {
  if (!handler) return;
  try {
    handler();
  } catch (const Exception& error) {
    ShowErrorBox(&source, error.Message());
  } catch (...) {
    // Anything that is not one of our exceptions carries no message the user could read.
    ShowErrorBox(&source, QString());
  }
}
