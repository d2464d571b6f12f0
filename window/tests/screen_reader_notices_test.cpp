// What a screen reader is told as the game goes on, in the window's Japanese: the board after SET
// and PLAY, each move with its mover, heap and count, the computer's reply right after, then the
// position's value as the value label shows it; a take that the set refuses, and why. Each action
// tells one notice, and a click tells the same as a key.

#include <QTest>

#include "reader_events.h"
#include "test_classes.h"
#include "window_fixture.h"

class ScreenReaderNotices : public QObject {
  Q_OBJECT
 private slots:
  // The steps run on the default window: heaps 22 6 14 5 17, the set {2, 5, 6}, two players. The
  // last step tells exactly the notice given; the boxes are those the last step shows. The values
  // are the nim-sums of the Grundy values of the heaps left: under {2, 5, 6} heaps 20 6 14 5 17
  // give 2, 1, 1, 2, 1, and under {2} a heap of 3 gives 1.
  void eachActionTellsOneNotice_data() {
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<QStringList>("boxes");

    QTest::newRow("SET tells the board")
        << QStringList{} << "SET" << BoardNotice("22 6 14 5 17") << kNone;
    QTest::newRow("PLAY tells the board and its value")
        << QStringList{"SET"} << "PLAY"
        << Notice({GameStartNotice("22 6 14 5 17"), ValueNotice("3")}) << kNone;
    // The computer's opening from the default set-up takes 5 from the third heap (14 to 9).
    QTest::newRow("PLAY tells the computer's opening")
        << QStringList{"SET", "後手"} << "PLAY"
        << Notice({GameStartNotice("22 6 14 5 17"), MoveNotice(kComputer, 3, 5), ValueNotice("0")})
        << kNone;
    QTest::newRow("the first player's move")
        << QStringList{"SET", "PLAY"} << "click 0 20"
        << Notice({MoveNotice(kFirst, 1, 2), ValueNotice("1")}) << kNone;
    QTest::newRow("the second player's move")
        << QStringList{"SET", "PLAY", "click 0 20"} << "click 1 1"
        << Notice({MoveNotice(kSecond, 2, 5), ValueNotice("0")}) << kNone;
    QTest::newRow("a take the set refuses, and why")
        << QStringList{"SET", "PLAY"} << "click 0 19" << RefusalNotice(1, 3, "2 5 6") << kNone;
    QTest::newRow("a refusal names every member of the set")
        << QStringList{"tick 1 3 15", "SET 4", "PLAY"} << "click 0 2"
        << RefusalNotice(1, 2, "1 3 15") << kNone;
    QTest::newRow("PLAY with no move for the computer's opening tells the board")
        << QStringList{"tick 2", "SET 1", "後手"} << "PLAY" << GameStartNotice("1") << kNone;
    // The set the game is played with counts, not the boxes ticked since.
    QTest::newRow("a refusal names the set in play")
        << QStringList{"SET", "PLAY", "tick 1 2 5 6"} << "click 0 19"
        << RefusalNotice(1, 3, "2 5 6") << kNone;
    // Under the set {2} every move takes two tokens, so the computer's reply is forced.
    QTest::newRow("a move against the computer and its reply")
        << QStringList{"tick 2", "SET 7", "先手", "PLAY"} << "click 0 5"
        << Notice({MoveNotice(kYou, 1, 2), MoveNotice(kComputer, 1, 2), ValueNotice("1")}) << kNone;
    QTest::newRow("the computer's reply ends the game: no value")
        << QStringList{"tick 2", "SET 5", "先手", "PLAY"} << "click 0 3"
        << Notice({MoveNotice(kYou, 1, 2), MoveNotice(kComputer, 1, 2)}) << QStringList{kYouWin};
    QTest::newRow("the player's move ends the game: no value")
        << QStringList{"tick 2", "SET 3", "PLAY"} << "click 0 1" << MoveNotice(kFirst, 1, 2)
        << QStringList{kSecondPlayerWins};
  }
  void eachActionTellsOneNotice() {
    QFETCH(QStringList, before);
    QFETCH(QString, last);
    QFETCH(QString, notice);
    QFETCH(QStringList, boxes);
    Window w;
    QVERIFY(w.exposed);
    QCOMPARE(w.Run(before), kNone);

    ReaderEvents reader;
    QCOMPARE(w.Run({last}), boxes);
    QCOMPARE(reader.Notices(), QStringList{notice});
    // The new text is announced as the notice's name before it shows, for a reader that keeps
    // names it has read (Orca 48 does, and would say the first notice ever after).
    QCOMPARE(reader.Names(QAccessible::NameChanged, QAccessible::Notification),
             QStringList{notice});
  }

  // A notice comes only with something to tell: a click beside the tokens, on a board with no
  // game, or on the tokens a finished game left, tells nothing; nor does a repaint.
  void nothingToTellTellsNothing_data() {
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("last");
    QTest::newRow("a click beside the tokens") << QStringList{"SET", "PLAY"} << "click 0 30";
    QTest::newRow("a click before PLAY") << QStringList{"SET"} << "click 0 20";
    QTest::newRow("a click on what a finished game left")
        << QStringList{"tick 2", "SET 3", "PLAY", "click 0 1"} << "click 0 0";
    QTest::newRow("a repaint") << QStringList{"SET", "PLAY"} << "repaint";
  }
  void nothingToTellTellsNothing() {
    QFETCH(QStringList, before);
    QFETCH(QString, last);
    Window w;
    QVERIFY(w.exposed);
    w.Run(before);
    const misere::GameState game = w.form->Game;

    ReaderEvents reader;
    QCOMPARE(w.Run({last}), kNone);
    QCOMPARE(w.form->Game, game);
    QCOMPARE(reader.Notices(), QStringList());
  }
};

REGISTER_TEST_CLASS(ScreenReaderNotices);
#include "screen_reader_notices_test.moc"
