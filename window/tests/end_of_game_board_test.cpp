// The board behind each end-of-game box shows the final position: the move that ended the game is
// on screen before the box opens, whoever made it.

#include <QTest>

#include "test_classes.h"
#include "window_fixture.h"

class EndOfGameBoardTest : public QObject {
  Q_OBJECT

 private slots:
  // One heap under the set {2}: every move takes two tokens, so the heap's size tells the moves
  // apart and the last move leaves one token on the board.
  void boardBehindTheBoxIsTheFinalPosition_data() {
    QTest::addColumn<PlayerMode>("mode");
    QTest::addColumn<QString>("heap");
    QTest::addColumn<int>("humanMoves");
    QTest::addColumn<QString>("message");

    QTest::newRow("human takes the last move")
        << PlayerMode::HumanFirst << "3" << 1 << kComputerWins;
    QTest::newRow("computer's reply takes the last move")
        << PlayerMode::HumanFirst << "5" << 1 << kYouWin;
    QTest::newRow("computer's opening takes the last move")
        << PlayerMode::HumanSecond << "3" << 0 << kYouWin;
    QTest::newRow("first player takes the last move")
        << PlayerMode::TwoPlayers << "3" << 1 << kSecondPlayerWins;
    QTest::newRow("second player takes the last move")
        << PlayerMode::TwoPlayers << "5" << 2 << kFirstPlayerWins;
  }

  void boardBehindTheBoxIsTheFinalPosition() {
    QFETCH(PlayerMode, mode);
    QFETCH(QString, heap);
    QFETCH(int, humanMoves);
    QFETCH(QString, message);

    Window w;
    QVERIFY(w.Tick({2}));
    QCOMPARE(w.SetUp("1", {heap}), kNone);
    QVERIFY(w.Choose(mode));

    QList<QImage> behind;
    w.boxes.WhileOpen = [&] { behind << w.form->grab().toImage(); };
    QStringList shown = w.Play();
    for (int move = 0; move < humanMoves; ++move) {
      shown << w.ClickToken({0, w.Heaps().front() - 2});
    }
    QCOMPARE(shown, QStringList{message});
    QCOMPARE(w.HeapText(), "1");

    QCOMPARE(behind.size(), 1);
    const QImage& board = behind.front();
    const auto colourOf = [&](int token) {
      const QPoint centre = w.TokenCentre({0, token});
      return board.pixelColor(centre);
    };
    QCOMPARE(colourOf(0), kWhite);
    QCOMPARE(colourOf(1), kYellow);
    QCOMPARE(colourOf(2), kYellow);
  }
};

REGISTER_TEST_CLASS(EndOfGameBoardTest);
#include "end_of_game_board_test.moc"
