// Each notice as Qt's UI Automation bridge receives it: a change of the notice's value to the
// whole sentence, once, which the bridge raises as a notification that a Windows reader says in
// place of what it said before. So nothing else that the bridge says so, a change of the board's
// value (where the cursor stands) or a new focus, may come after the notice in the same action:
// it would cut the move off.

#include <QTest>

#include "keyboard_player.h"
#include "reader_events.h"
#include "test_classes.h"

namespace {

// Runs steps as a player at the keyboard does them, and false when one cannot be done:
//   "tick 2", "SET 7 4" (types the heaps, presses SET), "先手", "PLAY", "board" (Tab to it),
//   "to 1 3" (the cursor to heap 1, token 3), "Enter", "H", "V", "undo", "redo".
// A box that a step opens is answered, and the window is made active again unless told not to:
// the box is the next thing a reader says then.
bool Play(KeyboardPlayer& p, const QStringList& steps, bool reactivate = true) {
  for (const QString& step : steps) {
    const QStringList words = step.split(u' ');
    const QStringList rest = words.mid(1);
    bool done = true;
    if (words[0] == "tick") {
      QList<int> members;
      for (const QString& member : rest) members << member.toInt();
      done = p.Tick(members);
    } else if (words[0] == "SET") {
      done = p.SetUp(QString::number(rest.size()), rest);
    } else if (words[0] == "先手") {
      done = p.Choose(PlayerMode::HumanFirst);
    } else if (words[0] == "PLAY") {
      done = p.Play();
    } else if (words[0] == "board") {
      done = p.TabToBoard();
    } else if (words[0] == "to") {
      done = p.MoveCursorTo(rest.value(0).toInt(), rest.value(1).toInt());
    } else if (words[0] == "Enter") {
      p.Press(Qt::Key_Return);
    } else if (words[0] == "H" || words[0] == "V") {
      p.Press(words[0] == "H" ? Qt::Key_H : Qt::Key_V);
    } else if (words[0] == "undo" || words[0] == "redo") {
      p.Press(words[0] == "undo" ? Qt::Key_Z : Qt::Key_Y, Qt::ControlModifier);
    } else {
      done = false;
    }
    if (!p.boxes.TakeTexts().isEmpty() && reactivate) p.Reactivate();
    if (!done) return false;
  }
  // The token under the cursor may be told after the handler.
  QCoreApplication::processEvents();
  return true;
}

bool SaidInPlaceOfTheLast(const ReaderEvent& event) {
  return event.Kind == QAccessible::ValueChanged || event.Kind == QAccessible::Focus;
}

}  // namespace

class NoticeValueChanges : public QObject {
  Q_OBJECT
 private slots:
  void eachNoticeIsOneValueChangeSaidLast_data() {
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("notice");

    const QStringList game{"tick 2", "SET 7 4", "PLAY", "board"};
    QTest::newRow("SET") << QStringList{"tick 2"} << "SET 7 4" << BoardNotice("7 4");
    QTest::newRow("PLAY") << QStringList{"tick 2", "SET 7 4"} << "PLAY"
                          << Notice({GameStartNotice("7 4"), ValueNotice("1")});
    // The cursor lands on a new token, and its place changes the board's value.
    QTest::newRow("a take that moves the cursor")
        << game + QStringList{"to 1 6"} << "Enter"
        << Notice({MoveNotice(kFirst, 1, 2), ValueNotice("0")});
    QTest::newRow("a take the set refuses")
        << game + QStringList{"to 1 7"} << "Enter" << RefusalNotice(1, 1, "2");
    QTest::newRow("a take and the computer's reply")
        << QStringList{"tick 2", "SET 7 4", "先手", "PLAY", "board", "to 1 6"} << "Enter"
        << Notice({MoveNotice(kYou, 1, 2), MoveNotice(kComputer, 1, 2), ValueNotice("1")});
    // The game's end takes the cursor away: the board's value becomes empty.
    QTest::newRow("a take that ends the game")
        << QStringList{"tick 2", "SET 3", "PLAY", "board", "to 1 2"} << "Enter"
        << MoveNotice(kFirst, 1, 2);
    QTest::newRow("undo") << game + QStringList{"to 1 6", "Enter"} << "undo"
                          << Notice({kUndoneNotice, MoveNotice(kFirst, 1, 2), BoardNotice("7 4"),
                                     ValueNotice("1")});
    QTest::newRow("redo") << game + QStringList{"to 1 6", "Enter", "undo"} << "redo"
                          << Notice({kRedoneNotice, MoveNotice(kFirst, 1, 2), BoardNotice("5 4"),
                                     ValueNotice("0")});
    QTest::newRow("the hint") << game << "H" << HintNotice(kFirst, 1, 2, false);
    // The values of the takes are said after the cursor's place: its value changes too.
    QTest::newRow("the values shown") << game << "V" << kValuesShownNotice;
  }
  void eachNoticeIsOneValueChangeSaidLast() {
    QFETCH(QStringList, before);
    QFETCH(QString, last);
    QFETCH(QString, notice);
    KeyboardPlayer p;
    QVERIFY(p.form);
    QVERIFY(Play(p, before));

    ReaderEvents reader;
    QVERIFY(Play(p, {last}, false));
    QCOMPARE(reader.Notices(), QStringList{notice});
    QList<qsizetype> changes;
    for (qsizetype i = 0; i < reader.events.size(); ++i) {
      const ReaderEvent& event = reader.events[i];
      if (event.Kind == QAccessible::ValueChanged && event.Role == QAccessible::Notification) {
        changes << i;
        QCOMPARE(event.Value, notice);
      }
    }
    QCOMPARE(changes.size(), 1);
    for (qsizetype i = changes[0] + 1; i < reader.events.size(); ++i) {
      QVERIFY2(!SaidInPlaceOfTheLast(reader.events[i]), qPrintable(reader.events[i].Name));
    }
  }
};

REGISTER_TEST_CLASS(NoticeValueChanges);
#include "notice_value_changes_test.moc"
