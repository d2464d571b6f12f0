/*
 * Answers in the terminal and exits with that status if there is one; otherwise creates the
 * window, starts it as asked and runs the event loop.
 */
#include "application.h"
#include "asked_position.h"
#include "main_form.h"
#include "page_reader.h"
#include "terminal.h"

int main(int argc, char* argv[]) {
  if (const auto status = AnswerInTerminal(argc, argv)) return *status;
  TApplication Application(argc, argv);
  try {
    Application.Initialize();
    Application.MainFormOnTaskBar = true;
    StartPageReader();
    const misere::StartReading asked = AskedStart();
    // Comes before the form is created, because its constructor translates the captions as it
    // places them.
    UseAskedLanguage(asked);
    TForm1* Form1 = nullptr;
    Application.CreateForm(Form1);
    StartAsAsked(*Form1, asked);
    Application.Run();
  } catch (const Exception& E) {
    Application.ShowException(E);
  } catch (...) {
    Application.ShowException(Exception(QString()));
  }
  return 0;
}
