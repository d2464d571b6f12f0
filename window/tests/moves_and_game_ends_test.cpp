// Which clicks are moves, what the window shows when a game ends, and a second player's opening
// when the computer has none.

#include "test_classes.h"
#include "window_fixture.h"

using misere::RuleVariant;

class MovesAndGameEnds : public QObject {
  Q_OBJECT
 private slots:
  // Any button makes a move, whatever keys are held.
  void everyMouseButtonMoves_data() {
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<Qt::KeyboardModifiers>("keys");
    QTest::newRow("right") << Qt::RightButton << Qt::KeyboardModifiers{};
    QTest::newRow("middle") << Qt::MiddleButton << Qt::KeyboardModifiers{};
    QTest::newRow("left with Shift") << Qt::LeftButton << Qt::KeyboardModifiers{Qt::ShiftModifier};
    QTest::newRow("right with Ctrl")
        << Qt::RightButton << Qt::KeyboardModifiers{Qt::ControlModifier};
  }
  void everyMouseButtonMoves() {
    QFETCH(Qt::MouseButton, button);
    QFETCH(Qt::KeyboardModifiers, keys);
    Window w;
    QVERIFY(w.exposed);
    QCOMPARE(w.Set(), kNone);
    QCOMPARE(w.Play(), kNone);

    QTest::mouseClick(w.form.get(), button, keys, w.TokenCentre({0, 20}));
    QCOMPARE(w.HeapText(), QStringLiteral("20 6 14 5 17"));
    QCOMPARE(w.Label(), QStringLiteral("1"));
    // The second player's move, still with the same button; a take of 3 is refused as ever.
    QTest::mouseClick(w.form.get(), button, keys, w.TokenCentre({1, 3}));
    QCOMPARE(w.HeapText(), QStringLiteral("20 6 14 5 17"));
    QTest::mouseClick(w.form.get(), button, keys, w.TokenCentre({1, 1}));
    QCOMPARE(w.HeapText(), QStringLiteral("20 1 14 5 17"));
    QCOMPARE(w.boxes.TakeTexts(), kNone);
    QCOMPARE(w.Label(), QStringLiteral("0"));
  }

  // The move that ends a game changes the heaps but not the value shown: it stays the one from
  // before that move.
  void labelKeepsItsValueWhenTheGameEnds_data() {
    QTest::addColumn<PlayerMode>("mode");
    QTest::addColumn<QStringList>("sizes");
    QTest::addColumn<QList<TokenRef>>("clicks");  // the last one ends the game
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("ending");
    // 1 1 -> 0 1 (value 1) -> 0 0: the second player took the last token and loses.
    QTest::newRow("two players") << PlayerMode::TwoPlayers << QStringList{"1", "1"}
                                 << QList<TokenRef>{{0, 0}, {1, 0}} << "1" << kFirstPlayerWins;
    // 1 1 1 -> 0 1 1, the computer takes heap 1 (value 1) -> the human takes the last token.
    QTest::newRow("against the computer")
        << PlayerMode::HumanFirst << QStringList{"1", "1", "1"} << QList<TokenRef>{{0, 0}, {2, 0}}
        << "1" << kComputerWins;
  }
  void labelKeepsItsValueWhenTheGameEnds() {
    QFETCH(PlayerMode, mode);
    QFETCH(QStringList, sizes);
    QFETCH(QList<TokenRef>, clicks);
    QFETCH(QString, label);
    QFETCH(QString, ending);
    Window w;
    QVERIFY(w.exposed);
    QVERIFY(w.Choose(RuleVariant::MisereNim));
    QVERIFY(w.Choose(mode));
    QCOMPARE(w.SetUp(QString::number(sizes.size()), sizes), kNone);
    QCOMPARE(w.Play(), kNone);

    for (qsizetype i = 0; i + 1 < clicks.size(); ++i) QCOMPARE(w.ClickToken(clicks[i]), kNone);
    QCOMPARE(w.Label(), label);
    QCOMPARE(w.ClickToken(clicks.back()), QStringList{ending});
    QCOMPARE(w.HeapText(), Window::Text(QList<int>(sizes.size(), 0)));
    QCOMPARE(w.Label(), label);
  }

  // Heaps 1 and 1 under {2,5,6} leave the computer nothing to open with: PLAY shows the position
  // and waits, with no move and no message, and no click is a move either.
  void secondPlayerModeWithNoOpeningMove() {
    Window w;
    QVERIFY(w.exposed);
    QVERIFY(w.Choose(PlayerMode::HumanSecond));
    QCOMPARE(w.SetUp("2", {"1", "1"}), kNone);

    QCOMPARE(w.Play(), kNone);
    QCOMPARE(w.HeapText(), QStringLiteral("1 1"));
    QCOMPARE(w.Label(), QStringLiteral("0"));
    QCOMPARE(w.Pixel(10, 10), kYellow);

    QCOMPARE(w.ClickToken({0, 0}), kNone);
    QCOMPARE(w.HeapText(), QStringLiteral("1 1"));
    // PLAY again, as a player would, changes nothing either.
    QCOMPARE(w.Play(), kNone);
    QCOMPARE(w.HeapText(), QStringLiteral("1 1"));
  }
};

REGISTER_TEST_CLASS(MovesAndGameEnds);
#include "moves_and_game_ends_test.moc"
