#include "application.h"

#include <iostream>

#include "dialogs.h"
#include "font.h"
#include "termination.h"

TApplication::TApplication(int& argc, char** argv) : qt_(argc, argv) {
  QuitOnTerminationSignals();
}

TApplication::~TApplication() = default;

void TApplication::Initialize() {
  LoadSubstituteFonts();
  if (!JapaneseFontAvailable()) {
    std::cerr << "No font with Japanese glyphs is installed, so Japanese captions and messages "
                 "will show as empty boxes. Install one, for example the fonts-ipafont-gothic "
                 "package.\n";
  }
}

int TApplication::Run() {
  if (forms_.empty()) return 0;
  forms_.front()->show();
  return QApplication::exec();
}

void TApplication::ShowException(const Exception& E) {
  // Before the main form exists there is no window to show the box over.
  ShowErrorBox(forms_.empty() ? nullptr : forms_.front().get(), E.Message());
}
