#include "dialogs.h"

#include <QTest>
#include <stdexcept>

#include "controls.h"
#include "exception.h"
#include "form.h"
#include "message_box_catcher.h"

namespace {

// This executable is named "DIALOGS.Test": its boxes are titled with the name cut at the full
// stop and lower case after the first character.
const QString kTitle = QStringLiteral("Dialogs");

enum class Handler { ConvertError, OwnException, MessageEndingInStop, Int, StandardException };

// A small form with one button whose click runs the handler under test.
struct ButtonForm {
  ButtonForm() : Form(200, 100), Button(new TButton(&Form)) {
    Button->SetBounds(10, 10, 75, 25);
    Button->SetCaption(QStringLiteral("Go"));
    Form.show();
  }
  TForm Form;
  TButton* Button;
};

}  // namespace

Q_DECLARE_METATYPE(Handler)

class Dialogs : public QObject {
  Q_OBJECT
 private slots:
  void titleFromProgramPath_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    const char* const rows[][3] = {
        {"directory and extension", "/usr/bin/MISERE.EXE", "Misere"},
        {"cut at the first stop", "a.b.c", "a"},
        {"relative", "./x", "x"},
        {"first character kept", "misere", "misere"},
        {"rest lowered", "/opt/mISERE", "misere"},
        {"stop in a directory only", "/opt/v1.0/GAME", "Game"},
        {"non-ASCII", "/opt/ÉCOLE.bin", "École"},
        {"starts with a stop", "/home/u/.hidden", ""},
    };
    for (const auto& row : rows) {
      QTest::newRow(row[0]) << QString::fromUtf8(row[1]) << QString::fromUtf8(row[2]);
    }
  }
  void titleFromProgramPath() {
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(TitleFromProgramPath(path), title);
  }

  void applicationTitleIsThisProgramsName() { QCOMPARE(ApplicationTitle(), kTitle); }

  // A full stop is appended unless the message is empty or its last character sorts at or
  // before '.'.
  void errorBoxText_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    const char* const rows[][3] = {
        {"empty", "", ""},
        {"letter", "abc", "abc."},
        {"digit", "12", "12."},
        {"full stop", "abc.", "abc."},
        {"comma sorts before", "abc,", "abc,"},
        {"hyphen sorts before", "abc-", "abc-"},
        {"exclamation sorts before", "abc!", "abc!"},
        {"blank sorts before", "abc ", "abc "},
        {"line feed sorts before", "abc\n", "abc\n"},
        {"slash sorts after", "a/", "a/."},
        {"Japanese", "ありません", "ありません."},
        {"ideographic full stop sorts after", "終わり。", "終わり。."},
    };
    for (const auto& row : rows) {
      QTest::newRow(row[0]) << QString::fromUtf8(row[1]) << QString::fromUtf8(row[2]);
    }
  }
  void errorBoxText() {
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(ErrorBoxText(message), shown);
  }

  // An exception escaping a click handler opens the error box and goes no further: the click
  // returns, the form stays usable and the next click runs the handler again.
  void exceptionInClickShowsErrorBox_data() {
    QTest::addColumn<Handler>("handler");
    QTest::addColumn<QString>("text");
    QTest::newRow("EConvertError") << Handler::ConvertError << "'abc' は整数ではありません.";
    QTest::newRow("Exception") << Handler::OwnException << "Heap too big.";
    QTest::newRow("message ending in a stop") << Handler::MessageEndingInStop << "Stop.";
    QTest::newRow("int") << Handler::Int << "";
    QTest::newRow("std::exception") << Handler::StandardException << "";
  }
  void exceptionInClickShowsErrorBox() {
    QFETCH(Handler, handler);
    QFETCH(QString, text);
    ButtonForm window;
    int runs = 0;
    window.Button->OnClick = [&] {
      ++runs;
      switch (handler) {
        case Handler::ConvertError:
          throw EConvertError(QStringLiteral("'abc' は整数ではありません"));
        case Handler::OwnException:
          throw Exception(QStringLiteral("Heap too big"));
        case Handler::MessageEndingInStop:
          throw Exception(QStringLiteral("Stop."));
        case Handler::Int:
          throw 42;
        case Handler::StandardException:
          throw std::runtime_error("not for the user");
      }
    };

    MessageBoxCatcher boxes;
    QTest::mouseClick(window.Button, Qt::LeftButton);
    QTest::mouseClick(window.Button, Qt::LeftButton);

    QCOMPARE(runs, 2);
    QCOMPARE(boxes.Boxes().size(), 2u);
    for (const MessageBoxCatcher::Box& box : boxes.Boxes()) {
      QCOMPARE(box.Text, text);
      QCOMPARE(box.Title, kTitle);
      QCOMPARE(box.Icon, QMessageBox::Critical);
      QCOMPARE(box.Parent, &window.Form);
      QVERIFY(box.OverParent);
    }
    QVERIFY(window.Form.isVisible());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
  }

  // ShowMessage waits for the box to be closed, then the handler carries on; the text is shown
  // as given, without a full stop, and without an icon.
  void showMessageResumesTheHandler() {
    ButtonForm window;
    QStringList steps;
    window.Button->OnClick = [&] {
      steps << QStringLiteral("before");
      ShowMessage(*window.Button, QStringLiteral("Computer win!!"));
      steps << QStringLiteral("between");
      ShowMessage(*window.Button, QStringLiteral("山の個数は１～７"));
      steps << QStringLiteral("after");
    };

    MessageBoxCatcher boxes;
    QTest::mouseClick(window.Button, Qt::LeftButton);

    QCOMPARE(steps, (QStringList{"before", "between", "after"}));
    QCOMPARE(boxes.Boxes().size(), 2u);
    QCOMPARE(boxes.Boxes()[0].Icon, QMessageBox::NoIcon);
    QCOMPARE(boxes.Boxes()[0].Title, kTitle);
    // Asked for by a control, the box belongs to the control's window.
    QCOMPARE(boxes.Boxes()[0].Parent, &window.Form);
    QVERIFY(boxes.Boxes()[0].OverParent);
    QCOMPARE(boxes.TakeTexts(), (QStringList{"Computer win!!", "山の個数は１～７"}));

    QTest::mouseClick(window.Button, Qt::LeftButton);
    QCOMPARE(steps.size(), 6);
    QCOMPARE(boxes.Boxes().size(), 2u);
  }

  // The form's own mouse handler goes through the same dispatch.
  void exceptionInMouseDownShowsErrorBox() {
    ButtonForm window;
    QPoint pressedAt;
    window.Form.OnMouseDown = [&](TMouseButton, Qt::KeyboardModifiers, int X, int Y) {
      pressedAt = QPoint(X, Y);
      throw EConvertError(QStringLiteral("'x' は整数ではありません"));
    };

    MessageBoxCatcher boxes;
    QTest::mouseClick(&window.Form, Qt::LeftButton, {}, QPoint(150, 80));

    QCOMPARE(pressedAt, QPoint(150, 80));
    QCOMPARE(boxes.Boxes().size(), 1u);
    QCOMPARE(boxes.Boxes()[0].Text, QStringLiteral("'x' は整数ではありません."));
    QCOMPARE(boxes.Boxes()[0].Icon, QMessageBox::Critical);
    QCOMPARE(boxes.Boxes()[0].Parent, &window.Form);
  }

  // The box opens over the window whose handler failed, not over whichever window is active.
  void errorBoxBelongsToTheFailingWindowNotTheActiveOne() {
    ButtonForm failing;
    failing.Form.move(0, 0);
    failing.Button->OnClick = [] { throw Exception(QStringLiteral("Heap too big")); };
    ButtonForm other;
    other.Form.move(400, 300);
    other.Form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other.Form));

    MessageBoxCatcher boxes(&failing.Form);
    QTest::mouseClick(failing.Button, Qt::LeftButton);

    QCOMPARE(boxes.TakeTexts(), QStringList{"Heap too big."});
  }
};

QTEST_MAIN(Dialogs)
#include "dialogs_test.moc"
