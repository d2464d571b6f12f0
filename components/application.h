#pragma once

#include <QApplication>
#include <memory>
#include <vector>

#include "exception.h"
#include "form.h"

// The program's application object: owns Qt's application and the forms, runs the event loop.
class TApplication {
 public:
  TApplication(int& argc, char** argv);
  ~TApplication();

  // Checks what the program needs of the desktop; Run tells the user what is missing.
  void Initialize();
  // The main window carries its own task-bar button. Qt's top-level windows always do.
  bool MainFormOnTaskBar = false;

  // Creates a form; the first one created is the main form, and closing it ends Run.
  template <typename Form>
  void CreateForm(Form*& Reference) {
    auto form = MakeForm<Form>();
    Reference = form.get();
    forms_.push_back(std::move(form));
  }

  // Shows the main form and runs the event loop until it is closed.
  int Run();

  // Shows an exception that reached the application in the error box.
  void ShowException(const Exception& E);

 private:
  QApplication qt_;
  bool japaneseFontMissing_ = false;
  std::vector<std::unique_ptr<QWidget>> forms_;
};
