// Stands in for the game's window in a copy of the program built for a test: creating the window
// throws what the environment names, as if start-up failed. Every box the program then shows is
// answered, and written to standard output at exit as one line "icon|format|shown text".

#include <QByteArray>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "asked_position.h"
#include "exception.h"
#include "main_form.h"
#include "message_box_catcher.h"

namespace {

MessageBoxCatcher* boxes = nullptr;

void WriteBoxes() {
  for (const MessageBoxCatcher::Box& box : boxes->Boxes()) {
    std::printf("%d|%d|%s\n", int(box.Icon), int(box.Format), box.Shown.toUtf8().constData());
  }
}

}  // namespace

TForm1::TForm1() : TForm(850, 500) {
  // Left alive on purpose: the boxes come after this constructor has been left by the throw.
  boxes = new MessageBoxCatcher;
  std::atexit(WriteBoxes);

  const QByteArray thrown = qgetenv("STARTUP_THROWS");
  if (thrown == "Exception") throw Exception(QStringLiteral("起動できません"));
  if (thrown == "EConvertError") throw EConvertError(QStringLiteral("'x' は整数ではありません."));
  if (thrown == "int") throw 42;
  if (thrown == "std::runtime_error") throw std::runtime_error("not for the user");
}

// Asked nothing; the rest is never reached, as creating the window throws before it.
misere::StartReading AskedStart() {
  return misere::StartPosition{};
}
void UseAskedLanguage(const misere::StartReading&) {}
void StartAsAsked(TForm1&, const misere::StartReading&) {}
