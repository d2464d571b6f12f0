// The window asked to speak English: what it shows, what its boxes say and what a screen reader
// hears, compared with English texts written here. A text still in Japanese is one the
// translation lacks, so every text the window holds is also searched for Japanese characters.

#include <QAccessible>
#include <QAction>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <functional>

#include "asked_position.h"
#include "board_cursor.h"
#include "popup_menu.h"
#include "reader_events.h"
#include "test_classes.h"
#include "translation.h"
#include "window_fixture.h"

namespace {

// The ranges cover kana with the ideographic punctuation, the common ideographs, and full-width
// and half-width forms, so a translated sentence that kept a full-width exclamation mark is caught
// too.
const QRegularExpression kJapanese(
    QStringLiteral("[\\x{3000}-\\x{30ff}\\x{4e00}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));

// Every text of the window's widgets, of its accessible objects and of its menu, each after
// where it was found.
QStringList EveryText(TForm1& form) {
  // The search for children below leaves out the form itself, so its title is added by hand.
  QStringList texts{QStringLiteral("title: ") + form.windowTitle()};
  // The search goes down through every panel and takes hidden widgets too, so a text needs no
  // particular state to be checked.
  for (const QWidget* widget : form.findChildren<QWidget*>()) {
    const QString kind = QString::fromLatin1(widget->metaObject()->className());
    if (const auto* label = qobject_cast<const QLabel*>(widget))
      texts << kind + ": " + label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
      texts << kind + ": " + button->text();
    }
  }
  // The walk calls itself for each child, which a lambda held in an auto variable cannot do by
  // name; hence std::function.
  const std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* object) {
    for (const QAccessible::Text kind :
         {QAccessible::Name, QAccessible::Description, QAccessible::Value}) {
      const QString text = object->text(kind);
      if (!text.isEmpty()) texts << QStringLiteral("accessible: ") + text;
    }
    for (int i = 0; i < object->childCount(); ++i) walk(object->child(i));
  };
  walk(QAccessible::queryAccessibleInterface(&form));
  for (const QAction* item : form.PopupMenu1->actions()) {
    // Separators have no text and would only add empty entries.
    if (!item->text().isEmpty()) texts << QStringLiteral("menu: ") + item->text();
  }
  return texts;
}

QStringList InJapanese(const QStringList& texts) {
  // A match anywhere in a text keeps it, so a half-translated text counts. The prefix from
  // EveryText stays on, and a failed comparison names the place.
  return texts.filter(kJapanese);
}

// The captions that do not show whole: wider than their control, or than what the panel that
// holds it shows of it.
QStringList CutCaptions(TForm1& form) {
  QStringList cut;
  for (const QWidget* widget : form.findChildren<QWidget*>()) {
    const auto* label = qobject_cast<const QLabel*>(widget);
    const auto* button = qobject_cast<const QAbstractButton*>(widget);
    // Edits, panels and other widgets have no caption to cut.
    if (!label && !button) continue;
    // A push button's hint is its least width; its caption needs only its own.
    const int needed = qobject_cast<const QPushButton*>(widget)
                           ? widget->fontMetrics().horizontalAdvance(button->text())
                           : widget->sizeHint().width();
    // A caption can be cut by its own width or by its parent's right edge. One 100 wide at x = 160
    // in a panel 200 wide shows only 40.
    const int shown = std::min(widget->width(), widget->parentWidget()->width() - widget->x());
    if (needed > shown) {
      cut << QStringLiteral("%1 needs %2, shows %3")
                 .arg(label ? label->text() : button->text())
                 .arg(needed)
                 .arg(shown);
    }
  }
  return cut;
}

}  // namespace

// The translation is set once for the whole class, before any window is made, and each test then
// builds its own window under it. A test that changes the language must put English back for the
// tests after it.
class EnglishWindow : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() {
    // Checked apart from loading, so a failure tells a translation that is not listed from one
    // that does not load. If either check fails, Qt Test runs none of the tests.
    QVERIFY(Translations().contains(QStringLiteral("en")));
    QVERIFY(UseTranslation(QStringLiteral("en")));
  }
  void cleanupTestCase() { UseNoTranslation(); }

  void everyTextIsEnglish() {
    Window w;
    QVERIFY(w.exposed);
    // A game is started first, so the position's value is among the texts: sizes 22 6 14 5 17
    // under {2 5 6} have Grundy values 0 1 1 2 1, whose exclusive or is 3.
    QCOMPARE(w.Run({"SET", "PLAY"}), kNone);
    const QStringList texts = EveryText(*w.form);
    // The search finds what was left untranslated, and the exact comparisons further down find
    // wrong English. Captions are measured here as well because a translated one may need more
    // room.
    QCOMPARE(InJapanese(texts), QStringList());
    QCOMPARE(CutCaptions(*w.form), QStringList());

    QCOMPARE(w.form->Label1->text(), "Heaps");
    QCOMPARE(w.form->RadioButton1->text(), "First");
    QCOMPARE(w.form->RadioButton2->text(), "Second");
    QCOMPARE(w.form->RadioButton3->text(), "Both");
    QCOMPARE(w.form->Edit1->accessibleName(), "Heaps");
    QCOMPARE(w.form->HeapSizeEdit(6)->accessibleName(), "Size of heap 7");
    QVERIFY(texts.contains("accessible: Position value 3"));
    QVERIFY(texts.contains("accessible: The nim-sum of the heaps' Grundy values"));
    QVERIFY(texts.contains("accessible: Board"));
    // Heap and token count from 0 in the code and from 1 in the text: {1, 4} is the fifth token of
    // the second heap, which holds 6.
    QCOMPARE(CursorText(w.form->Game, {1, 4}), "Heap 2 5/6");
    QStringList menu;
    for (const QAction* item : w.form->PopupMenu1->actions()) {
      if (!item->isSeparator()) menu << item->text();
    }
    // The whole list is compared, so the order of the items counts too. No move has been made yet,
    // hence the two "(none)".
    QCOMPARE(menu,
             (QStringList{"Undo (none)", "Redo (none)", "Hint", "Show the value of each take",
                          "The Grundy values repeat with period 11 from 0 on",
                          "Computer: best (its usual strength)",
                          "Computer: errs at times (one move in 3 at random)", "Computer: random",
                          "Show each heap's Grundy value", "Practice", "Record of the game"}));
  }

  void everyBoxIsEnglish_data() {
    // The steps are words that Run reads, not texts under test, so the player modes keep their
    // Japanese names here.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("box");
    QTest::newRow("the heaps' sizes") << QStringList{"SET 4 200"} << "A heap holds 0 to 199 tokens";
    QTest::newRow("every heap empty") << QStringList{"SET 0 0"} << "Every heap is 0";
    QTest::newRow("no member ticked")
        << QStringList{"tick", "SET"} << "ERROR!! No box of the subtraction set is ticked!!";
    QTest::newRow("the player took the last token")
        << QStringList{"tick 1", "SET 1", "先手", "PLAY", "click 0 0"} << "The computer wins!!";
    // Clicking token 1 of two takes one and leaves one, which the computer must take; whoever
    // takes the last token loses.
    QTest::newRow("the computer took the last token")
        << QStringList{"tick 1", "SET 2", "先手", "PLAY", "click 0 1"}
        << "Congratulations!! You win!!";
    QTest::newRow("the first player took the last token")
        << QStringList{"tick 1", "SET 1", "両方", "PLAY", "click 0 0"}
        << "Congratulations!! The second player wins!!";
    QTest::newRow("the second player took the last token")
        << QStringList{"tick 1", "SET 2", "両方", "PLAY", "click 0 1", "click 0 0"}
        << "Congratulations!! The first player wins!!";
  }
  void everyBoxIsEnglish() {
    QFETCH(QStringList, steps);
    QFETCH(QString, box);
    Window w;
    QVERIFY(w.exposed);
    // The list must hold exactly this box, so a second box fails the test as well.
    QCOMPARE(w.Run(steps), QStringList{box});
  }

  void countAndNumberBoxesAreEnglish() {
    Window w;
    QVERIFY(w.exposed);
    w.Type(w.form->Edit1, "8");
    QCOMPARE(w.Set(), QStringList{"The number of heaps is 1 to 7"});
    // The message quotes 'x' alone, so typing has to replace the 8 entered before.
    w.Type(w.form->Edit1, "x");
    QCOMPARE(w.Set(), QStringList{"'x' is not a whole number."});
  }

  void everyNoticeIsEnglish_data() {
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("notice");
    QTest::newRow("SET") << QStringList{} << "SET"
                         << "Heaps 22 6 14 5 17";
    QTest::newRow("PLAY") << QStringList{"SET"} << "PLAY"
                          << "Game started. Heaps 22 6 14 5 17. Position value 3";
    // The computer takes heap 3 from 14 to 9, whose Grundy value is 2; the values 0 1 2 2 1 then
    // give 0.
    QTest::newRow("the computer's opening")
        << QStringList{"SET", "後手"} << "PLAY"
        << "Game started. Heaps 22 6 14 5 17. The computer took 5 from heap 3. Position value 0";
    QTest::newRow("a move between two players")
        << QStringList{"SET", "PLAY"} << "click 0 20"
        << "The first player took 2 from heap 1. Position value 1";
    QTest::newRow("a move and the reply")
        << QStringList{"tick 2", "SET 7", "先手", "PLAY"} << "click 0 5"
        << "You took 2 from heap 1. The computer took 2 from heap 1. Position value 1";
    // Token 19 of 22 would take 3, which is not in {2 5 6}. The refusal is told as a notice and
    // opens no box.
    QTest::newRow("a refused take") << QStringList{"SET", "PLAY"} << "click 0 19"
                                    << "Taking 3 from heap 1 is not allowed. The set allows 2 5 6";
  }
  void everyNoticeIsEnglish() {
    QFETCH(QStringList, before);
    QFETCH(QString, last);
    QFETCH(QString, notice);
    Window w;
    QVERIFY(w.exposed);
    QCOMPARE(w.Run(before), kNone);
    // Made only after the earlier steps, so that their notices are not counted.
    ReaderEvents reader;
    QCOMPARE(w.Run({last}), kNone);
    // A move, the reply and the new value must come as one notice, not several.
    QCOMPARE(reader.Notices(), QStringList{notice});
  }

  void teachingAidsTellInEnglish() {
    Window w;
    QVERIFY(w.exposed);
    ReaderEvents reader;
    // With no game on, each of these three must say why it does nothing.
    w.form->HintClick();
    w.form->UndoClick();
    w.form->RedoClick();
    QCOMPARE(w.Run({"tick 1", "SET 2", "PLAY"}), kNone);
    w.form->HintClick();
    w.form->ValuesClick();
    w.form->ValuesClick();
    w.form->PeriodClick();
    w.form->LevelClick(misere::ComputerLevel::Random);
    QCOMPARE(w.Run({"click 0 1"}), kNone);
    w.form->UndoClick();
    w.form->RedoClick();
    // The notices are compared in the order of the calls above. Under {1} a heap of 2 has value 0,
    // yet the first player can win: taking one leaves the second player the last token.
    QCOMPARE(
        reader.Notices(),
        (QStringList{"Hints are given only during a game", "Nothing to undo", "Nothing to redo",
                     "Heaps 2", "Game started. Heaps 2. Position value 0",
                     "Hint: take 1 from heap 1. The first player can win with best play",
                     "The value of each take is shown. A green disc marks a winning take, a "
                     "red bar a losing one",
                     "The values are hidden", "The Grundy values repeat with period 2 from 0 on",
                     "Computer: random", "The first player took 1 from heap 1. Position value 1",
                     "Undone. The first player took 1 from heap 1. Heaps 2. Position value 0",
                     "Redone. The first player took 1 from heap 1. Heaps 1. Position value 1"}));
  }

  // Asked for by the command line, the language holds also when the position is refused.
  void refusedStartIsEnglish() {
    const misere::StartReading asked = ReadAskedArguments({"--lang", "en", "--heaps", "4,2,300"});
    // The language is set before the form is made, as in a real start, so its captions are English
    // from the beginning.
    UseAskedLanguage(asked);
    auto form = MakeForm<TForm1>();
    // The catcher must exist before the start is carried out, as the refused 300 opens a box.
    MessageBoxCatcher boxes(form.get());
    StartAsAsked(*form, asked);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    // The box may open only once events are handled, so this waits for it instead of looking once.
    QTRY_VERIFY(!boxes.Boxes().empty());
    QCOMPARE(boxes.TakeTexts(), QStringList{"--heaps 4,2,300\nA heap holds 0 to 199 tokens"});
    QCOMPARE(form->Label1->text(), "Heaps");
  }

  // Asked for its own language, or nothing, the window is as it always was.
  void ownLanguageIsAsWritten() {
    // English is still on from initTestCase, so asking for Japanese has to undo it, not just leave
    // things alone.
    UseAskedLanguage(ReadAskedArguments({"--lang", "ja"}));
    Window w;
    QVERIFY(w.exposed);
    QCOMPARE(w.form->Label1->text(), "山の個数");
    QCOMPARE(w.Run({"SET 4 200"}), QStringList{kHeapSizeOutOfRange});
    // Brings back the language the rest of the class relies on.
    QVERIFY(UseTranslation(QStringLiteral("en")));
  }
};

REGISTER_TEST_CLASS(EnglishWindow);
#include "english_window_test.moc"
