#include "application.h"

#include "dialogs.h"
#include "font.h"
#include "termination.h"

TApplication::TApplication(int& argc, char** argv) : qt_(argc, argv) {
  QuitOnTerminationSignals();
}

TApplication::~TApplication() = default;

void TApplication::Initialize() {
  LoadSubstituteFonts();
  japaneseFontMissing_ = !JapaneseFontAvailable();
}

int TApplication::Run() {
  if (forms_.empty()) return 0;
  forms_.front()->show();
  // Over the window, where Windows shows the warning.
  if (japaneseFontMissing_) WarnJapaneseFontMissing(*forms_.front());
  return QApplication::exec();
}

void TApplication::ShowException(const Exception& E) {
  // Before the main form exists there is no window to show the box over.
  ShowErrorBox(forms_.empty() ? nullptr : forms_.front().get(), E.Message());
}
