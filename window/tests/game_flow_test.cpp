// SET, PLAY and the moves, driven through the real window.

#include <QTest>

#include "test_classes.h"
#include "window_fixture.h"
#include "window_model.h"

namespace {

using misere::RuleVariant;

// Plays through the real buttons, edits and board clicks, and compares heaps, label, message boxes
// and game state with what is expected. Short games have their results written out in data rows;
// long ones are checked click by click against window_model, which predicts the outcome from a
// reading of the window taken beforehand. ClickFirstLegalToken makes one such checked move and
// serves both tests that loop until a game is played out. SET loads the heaps and PLAY starts from
// them, so the tests choose buttons and boxes before the step that reads them.
const QList<int> kDefaultSet = {2, 5, 6};

const char* Name(RuleVariant variant) {
  return variant == RuleVariant::MisereNim ? "nim" : "subtraction";
}

// Used for row names, so the modes need distinct texts; a mode not matched above ends up as two
// players.
const char* Name(PlayerMode mode) {
  return mode == PlayerMode::HumanFirst    ? "human first"
         : mode == PlayerMode::HumanSecond ? "human second"
                                           : "two players";
}

// Clicks the first token, heap by heap from the left, whose click the rules in force allow, and
// tells what differs from the model's prediction; nothing when there is no such token.
QString ClickFirstLegalToken(Window& w, QStringList& shown) {
  // With no legal move the function returns before touching shown, and the empty result counts as
  // no difference. A caller that needs a move to exist has to check for that itself.
  const std::optional<misere::Move> move = misere::model::FirstLegalMove(w.form->Game, w.Variant());
  if (!move) return {};
  // Clicking a token takes it and those after it, so the index of the token to click equals the
  // size that is left: in a heap of 22, token 20 takes 2 and leaves 20.
  const QPoint at = w.TokenCentre({move->Heap, move->NewSize});
  // The prediction has to be made before the click, since it starts from the window's present
  // state.
  const Shown expected = window_model::AfterClick(window_model::Read(w, {}), at);
  shown = w.Click(at.x(), at.y());
  return window_model::Difference(window_model::Read(w, shown), expected);
}

}  // namespace

// Each test builds its own Window, so no game carries over between rows. Where a test chooses
// nothing, the heaps 22 6 14 5 17, the set {2,5,6}, the subtraction game and two players are in
// force.
class GameFlowTest : public QObject {
  Q_OBJECT

 private slots:
  void openingOfTheDefaultSetUp_data() {
    QTest::addColumn<RuleVariant>("variant");
    QTest::addColumn<PlayerMode>("mode");
    QTest::addColumn<QString>("heaps");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("turn");

    const auto subtraction = RuleVariant::MisereSubtraction;
    const auto nim = RuleVariant::MisereNim;
    QTest::newRow("subtraction, two players")
        << subtraction << PlayerMode::TwoPlayers << "22 6 14 5 17"
        << "3" << 0;
    QTest::newRow("subtraction, human first")
        << subtraction << PlayerMode::HumanFirst << "22 6 14 5 17"
        << "3" << 0;
    // The values 0 1 1 2 1 have nim-sum 3. Taking 5 from the 14 leaves 9, of value 2, and brings
    // the sum to 0. Turn is then 1, as the opening was the first player's move.
    QTest::newRow("subtraction, computer opens")
        << subtraction << PlayerMode::HumanSecond << "22 6 9 5 17"
        << "0" << 1;
    QTest::newRow("nim, two players") << nim << PlayerMode::TwoPlayers << "22 6 14 5 17"
                                      << "10" << 0;
    // In Nim the sizes are the values: 22^6^14^5^17 = 10, and 14^10 = 4, so the computer cuts heap
    // 2 down to 4 to reach 0.
    QTest::newRow("nim, computer opens") << nim << PlayerMode::HumanSecond << "22 6 4 5 17"
                                         << "0" << 1;
  }

  void openingOfTheDefaultSetUp() {
    QFETCH(RuleVariant, variant);
    QFETCH(PlayerMode, mode);
    QFETCH(QString, heaps);
    QFETCH(QString, value);
    QFETCH(int, turn);

    Window w;
    QVERIFY(w.Choose(variant));
    QVERIFY(w.Choose(mode));
    QCOMPARE(w.Set(), kNone);
    // SET lays out the heaps without starting a game, so the label stays empty until PLAY.
    QCOMPARE(w.Label(), QString());
    QVERIFY(!w.form->Game.Playing);

    QCOMPARE(w.Play(), kNone);
    QCOMPARE(w.HeapText(), heaps);
    QCOMPARE(w.Label(), value);
    QVERIFY(w.form->Game.Playing);
    QCOMPARE(w.form->Game.Turn, turn);
  }

  // Every token of one heap is clicked in turn from the same start: exactly the clicks that take a
  // member of the ticked set are moves, whatever else they would take.
  void clicksTakeOnlyMembersOfTheSet_data() {
    QTest::addColumn<QList<int>>("set");
    QTest::addColumn<int>("size");

    QTest::newRow("{2,5,6}, heap of 22") << kDefaultSet << 22;
    QTest::newRow("{2,5,6}, heap of 40") << kDefaultSet << 40;
    QTest::newRow("1..15, heap of 40")
        << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15} << 40;
    QTest::newRow("{15}, heap of 40") << QList<int>{15} << 40;
    QTest::newRow("{1,3,8,14}, heap of 16") << QList<int>{1, 3, 8, 14} << 16;
  }

  void clicksTakeOnlyMembersOfTheSet() {
    QFETCH(QList<int>, set);
    QFETCH(int, size);

    Window w;
    QVERIFY(w.Tick(set));
    QCOMPARE(w.SetUp("1", {QString::number(size)}), kNone);
    for (int index = 0; index < size; ++index) {
      // PLAY puts the full heap back before each click, so that takes do not add up. The sizes are
      // also large enough that no single take ends the game, which would open a box: the closest
      // is 16 less 14, leaving 2, from which 1 can still be taken.
      QCOMPARE(w.Play(), kNone);
      QCOMPARE(w.ClickToken({0, index}), kNone);
      // In a heap of 22, token 20 takes 2 and leaves 20, while token 19 would take 3, which is not
      // in {2,5,6}, and the heap stays at 22.
      const int expected = set.contains(size - index) ? index : size;
      QVERIFY2(w.Heaps() == QList<int>{expected},
               qPrintable(QStringLiteral("token %1 left %2").arg(index).arg(w.HeapText())));
    }
  }

  // Whoever makes the last possible move loses, so the message names the other side. In the
  // subtraction game that may leave tokens on the board, as with a heap of 3 under {2}, which ends
  // at 1. Rows without clicks are games that the computer's opening already finishes.
  void wholeGamesEndWithTheirMessage_data() {
    QTest::addColumn<RuleVariant>("variant");
    QTest::addColumn<QList<int>>("set");
    QTest::addColumn<PlayerMode>("mode");
    QTest::addColumn<QStringList>("sizes");
    QTest::addColumn<QList<TokenRef>>("clicks");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("finalHeaps");

    const auto nim = RuleVariant::MisereNim;
    const auto sub = RuleVariant::MisereSubtraction;
    const auto two = PlayerMode::TwoPlayers;
    const auto first = PlayerMode::HumanFirst;
    const auto second = PlayerMode::HumanSecond;
    const QList<int> twoOnly = {2};

    QTest::newRow("nim, two players, 1 1: second player takes the last")
        << nim << kDefaultSet << two << QStringList{"1", "1"} << QList<TokenRef>{{0, 0}, {1, 0}}
        << kFirstPlayerWins << "0 0";
    QTest::newRow("nim, two players, 1 1 1: first player takes the last")
        << nim << kDefaultSet << two << QStringList{"1", "1", "1"}
        << QList<TokenRef>{{0, 0}, {1, 0}, {2, 0}} << kSecondPlayerWins << "0 0 0";
    QTest::newRow("nim, two players, 5: first player takes all")
        << nim << kDefaultSet << two << QStringList{"5"} << QList<TokenRef>{{0, 0}}
        << kSecondPlayerWins << "0";
    QTest::newRow("subtraction, two players, 4: second player leaves no move")
        << sub << twoOnly << two << QStringList{"4"} << QList<TokenRef>{{0, 2}, {0, 0}}
        << kFirstPlayerWins << "0";
    QTest::newRow("subtraction, two players, 3: a token left that no one can take")
        << sub << twoOnly << two << QStringList{"3"} << QList<TokenRef>{{0, 1}} << kSecondPlayerWins
        << "1";
    // An empty heap keeps its place in the numbering, so the one token is in heap 1.
    QTest::newRow("nim, human first takes the last")
        << nim << kDefaultSet << first << QStringList{"0", "1"} << QList<TokenRef>{{1, 0}}
        << kComputerWins << "0 0";
    // Taking 2 from the 3 leaves 1 1, and no member of {2,5,6} fits into a heap of 1.
    QTest::newRow("subtraction, human first leaves no move")
        << sub << kDefaultSet << first << QStringList{"1", "3"} << QList<TokenRef>{{1, 1}}
        << kComputerWins << "1 1";
    QTest::newRow("nim, computer must take the last")
        << nim << kDefaultSet << first << QStringList{"1", "1"} << QList<TokenRef>{{0, 0}}
        << kYouWin << "0 0";
    QTest::newRow("subtraction, computer must leave no move")
        << sub << kDefaultSet << first << QStringList{"2", "2"} << QList<TokenRef>{{0, 0}}
        << kYouWin << "0 0";
    // The computer opens by taking one of the two tokens, which forces the human to take the last.
    QTest::newRow("nim, human second takes the last after the opening")
        << nim << kDefaultSet << second << QStringList{"2"} << QList<TokenRef>{{0, 0}}
        << kComputerWins << "0";
    QTest::newRow("nim, computer's opening takes the last")
        << nim << kDefaultSet << second << QStringList{"1"} << QList<TokenRef>{} << kYouWin << "0";
    QTest::newRow("subtraction, computer's opening leaves no move")
        << sub << twoOnly << second << QStringList{"3"} << QList<TokenRef>{} << kYouWin << "1";
  }

  void wholeGamesEndWithTheirMessage() {
    QFETCH(RuleVariant, variant);
    QFETCH(QList<int>, set);
    QFETCH(PlayerMode, mode);
    QFETCH(QStringList, sizes);
    QFETCH(QList<TokenRef>, clicks);
    QFETCH(QString, message);
    QFETCH(QString, finalHeaps);

    Window w;
    QVERIFY(w.Choose(variant));
    QVERIFY(w.Choose(mode));
    QVERIFY(w.Tick(set));
    QCOMPARE(w.SetUp(QString::number(sizes.size()), sizes), kNone);

    QStringList shown = w.Play();
    for (const TokenRef& click : clicks) {
      // Checked before each click, so the message has to come with the last move and not earlier.
      // Without clicks, shown still holds what PLAY brought up.
      QCOMPARE(shown, kNone);
      shown = w.ClickToken(click);
    }
    QCOMPARE(shown, QStringList{message});
    QCOMPARE(w.HeapText(), finalHeaps);

    // The game is over: no remaining token is a move, and the end is not announced twice.
    const QString label = w.Label();
    // Has something to click just in the rows that end with tokens left, such as 1 1; with empty
    // heaps the inner loop does not run.
    for (int heap = 0; heap < sizes.size(); ++heap) {
      for (int index = 0; index < w.Heaps()[heap]; ++index) {
        QCOMPARE(w.ClickToken({heap, index}), kNone);
      }
    }
    QCOMPARE(w.HeapText(), finalHeaps);
    QCOMPARE(w.Label(), label);
    // Playing stays true after the end, so it tells that a game was started, not that one is still
    // open.
    QVERIFY(w.form->Game.Playing);
  }

  // Always clicking the first legal token, until the end: after every click the window shows
  // exactly what the model predicts, the computer's reply and the end of the game included.
  void longGamesAgainstTheComputer_data() {
    QTest::addColumn<RuleVariant>("variant");
    QTest::addColumn<PlayerMode>("mode");
    QTest::addColumn<QStringList>("sizes");
    QTest::addColumn<QList<int>>("set");

    // Seven heaps with both bounds among them, 0 and 199, make the games long and keep an empty
    // heap in play.
    const QStringList large = {"199", "150", "3", "0", "77", "120", "64"};
    const QList<int> sparse = {1, 4, 9, 15};
    for (RuleVariant variant : {RuleVariant::MisereSubtraction, RuleVariant::MisereNim}) {
      for (PlayerMode mode : {PlayerMode::HumanFirst, PlayerMode::HumanSecond}) {
        QTest::addRow("%s, %s, default", Name(variant), Name(mode))
            << variant << mode << kDefaultSizes << kDefaultSet;
        QTest::addRow("%s, %s, seven heaps", Name(variant), Name(mode))
            << variant << mode << large << sparse;
      }
    }
  }

  void longGamesAgainstTheComputer() {
    QFETCH(RuleVariant, variant);
    QFETCH(PlayerMode, mode);
    QFETCH(QStringList, sizes);
    QFETCH(QList<int>, set);

    Window w;
    QVERIFY(w.Choose(variant));
    QVERIFY(w.Choose(mode));
    QVERIFY(w.Tick(set));
    QCOMPARE(w.SetUp(QString::number(sizes.size()), sizes), kNone);

    // Read after SET and before PLAY, so the prediction covers the computer's opening too when the
    // human is second.
    const Shown opening = window_model::AfterPlay(window_model::Read(w, {}));
    QStringList shown = w.Play();
    const QString fault = window_model::Difference(window_model::Read(w, shown), opening);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));

    for (int moves = 0; shown.isEmpty(); ++moves) {
      // The heaps hold at most 613 tokens and each move takes at least one, so a game that works
      // ends well below this bound. It stops the loop if the heaps no longer shrink.
      QVERIFY2(moves < 1000, "the game does not end");
      // Catches an end of game that was not announced. Without this check ClickFirstLegalToken
      // would find nothing to click, report no difference, and the loop would run on to the bound.
      QVERIFY2(misere::model::FirstLegalMove(w.form->Game, variant),
               qPrintable("no move left and no message at " + w.HeapText()));
      const QString difference = ClickFirstLegalToken(w, shown);
      QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }
  }

  void refusedSetChangesNothing_data() {
    QTest::addColumn<QString>("count");      // typed into Edit1 unless null
    QTest::addColumn<QStringList>("sizes");  // typed into Edit2 onwards
    QTest::addColumn<bool>("untickAll");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QMessageBox::Icon>("icon");

    // A number out of range or a missing tick gives a box without an icon; text that is not a
    // number gives a critical one.
    const auto plain = QMessageBox::NoIcon;
    QTest::newRow("count 8") << "8" << kNone << false << kHeapCountOutOfRange << plain;
    QTest::newRow("count 0") << "0" << kNone << false << kHeapCountOutOfRange << plain;
    QTest::newRow("size 200") << QString() << QStringList{"200"} << false << kHeapSizeOutOfRange
                              << plain;
    QTest::newRow("size -1 on a smaller board")
        << "3" << QStringList{"4", "6", "-1"} << false << kHeapSizeOutOfRange << plain;
    QTest::newRow("size 200 on the last of seven")
        << "7" << QStringList{"1", "2", "3", "4", "5", "6", "200"} << false << kHeapSizeOutOfRange
        << plain;
    QTest::newRow("all zeros") << "2" << QStringList{"0", "0"} << false << kAllHeapsEmpty << plain;
    QTest::newRow("no box ticked") << QString() << kNone << true << kNoCheckBox << plain;
    QTest::newRow("no box ticked on a new board")
        << "2" << QStringList{"3", "4"} << true << kNoCheckBox << plain;
    QTest::newRow("count not a number")
        << "abc" << kNone << false << NotAnInteger("abc") << QMessageBox::Critical;
    // The first size is good and has been typed before the bad one, so the row shows that a set-up
    // is not taken over in part.
    QTest::newRow("size not a number after a good one")
        << "3" << QStringList{"4", "abc"} << false << NotAnInteger("abc") << QMessageBox::Critical;
  }

  // A game is in progress when SET is refused: the message is shown, and the set-up, the game and
  // the board stay exactly as they were, so the game plays on and PLAY restarts it.
  void refusedSetChangesNothing() {
    QFETCH(QString, count);
    QFETCH(QStringList, sizes);
    QFETCH(bool, untickAll);
    QFETCH(QString, message);
    QFETCH(QMessageBox::Icon, icon);

    Window w;
    QCOMPARE(w.Set(), kNone);
    QCOMPARE(w.Play(), kNone);
    QCOMPARE(w.ClickToken({0, 20}), kNone);
    QCOMPARE(w.HeapText(), "20 6 14 5 17");
    // A copy of the whole state, taken one move into the game, so that a reset to the starting
    // heaps would show up as a change.
    const misere::GameState state = w.form->Game;
    const QString label = w.Label();
    const QImage board = w.BoardImage();

    // A null count means the edit is left as it is, which an empty text would not say.
    if (!count.isNull()) w.Type(w.form->Edit1, count);
    for (int heap = 0; heap < sizes.size(); ++heap) w.Type(w.SizeEdit(heap), sizes[heap]);
    if (untickAll) QVERIFY(w.Tick({}));
    // Typing and unticking must not have opened a box, or the box looked at below might not be the
    // one from SET.
    QCOMPARE(w.boxes.TakeTexts(), kNone);
    // Clicked directly, so that icon and parent can be read from the caught box before TakeTexts
    // clears it.
    QTest::mouseClick(w.form->Button2, Qt::LeftButton);
    QCOMPARE(w.boxes.Boxes().size(), std::size_t{1});
    QCOMPARE(w.boxes.Boxes().front().Icon, icon);
    QCOMPARE(w.boxes.Boxes().front().Parent, w.form.get());
    QVERIFY(w.boxes.Boxes().front().OverParent);
    QCOMPARE(w.boxes.TakeTexts(), QStringList{message});

    QCOMPARE(w.form->Game, state);
    QCOMPARE(w.Label(), label);
    QCOMPARE(w.BoardImage(), board);

    // The game goes on by the old set-up and set.
    QCOMPARE(w.ClickToken({2, 12}), kNone);
    QCOMPARE(w.HeapText(), "20 6 12 5 17");

    // PLAY reads the check boxes as well and is refused when none is ticked, so the set has to be
    // ticked again. The refused count and sizes can stay in their edits, as PLAY does not read
    // those.
    if (untickAll) QVERIFY(w.Tick(kDefaultSet));
    QCOMPARE(w.Play(), kNone);
    QCOMPARE(w.HeapText(), "22 6 14 5 17");
    QCOMPARE(w.Label(), "3");
  }

  void refusedPlayChangesNothing_data() {
    QTest::addColumn<bool>("inGame");
    QTest::newRow("after SET") << false;
    QTest::newRow("in a game") << true;
  }

  void refusedPlayChangesNothing() {
    QFETCH(bool, inGame);

    Window w;
    QCOMPARE(w.Set(), kNone);
    if (inGame) {
      QCOMPARE(w.Play(), kNone);
      QCOMPARE(w.ClickToken({4, 12}), kNone);
      QCOMPARE(w.HeapText(), "22 6 14 5 12");
    }
    const misere::GameState state = w.form->Game;
    const QString label = w.Label();
    const QImage board = w.BoardImage();

    QVERIFY(w.Tick({}));
    QCOMPARE(w.Play(), QStringList{kNoCheckBox});
    QCOMPARE(w.form->Game, state);
    QCOMPARE(w.Label(), label);
    QCOMPARE(w.BoardImage(), board);

    // Clicks still follow the old set {2,5,6}, or are ignored when no game was started.
    QCOMPARE(w.ClickToken({0, 17}), kNone);
    QCOMPARE(w.HeapText(), inGame ? "17 6 14 5 12" : "22 6 14 5 17");
  }

  // Whatever SET accepts is what PLAY plays, and edits beyond the heap count are not read.
  void setUpIsReadOnlyBySet_data() {
    QTest::addColumn<QString>("count");
    QTest::addColumn<QStringList>("sizes");
    QTest::addColumn<QString>("heaps");

    // With a count of 2 the last five edits are skipped, so neither text that is no number nor 999
    // leads to a refusal.
    QTest::newRow("edits beyond the count hold no number")
        << "2" << QStringList{"3", "4", "abc", "", "-5", "999", "x"} << "3 4";
    QTest::newRow("zero heaps among others") << "3" << QStringList{"0", "7", "0"} << "0 7 0";
    QTest::newRow("bounds") << "7" << QStringList{"199", "0", "1", "0", "0", "0", "0"}
                            << "199 0 1 0 0 0 0";
  }

  void setUpIsReadOnlyBySet() {
    QFETCH(QString, count);
    QFETCH(QStringList, sizes);
    QFETCH(QString, heaps);

    Window w;
    QCOMPARE(w.SetUp(count, sizes), kNone);
    QCOMPARE(w.HeapText(), heaps);
    QCOMPARE(w.Play(), kNone);
    QCOMPARE(w.HeapText(), heaps);

    // Later edits without SET change nothing at the next PLAY.
    w.Type(w.form->Edit1, "1");
    w.Type(w.form->Edit2, "150");
    QCOMPARE(w.Play(), kNone);
    QCOMPARE(w.HeapText(), heaps);
  }

  void playAgainRestartsFromTheSameHeaps_data() {
    QTest::addColumn<PlayerMode>("mode");
    QTest::addColumn<QString>("opening");

    QTest::newRow("two players") << PlayerMode::TwoPlayers << "22 6 14 5 17";
    QTest::newRow("human first") << PlayerMode::HumanFirst << "22 6 14 5 17";
    QTest::newRow("human second") << PlayerMode::HumanSecond << "22 6 9 5 17";
  }

  void playAgainRestartsFromTheSameHeaps() {
    QFETCH(PlayerMode, mode);
    QFETCH(QString, opening);

    Window w;
    QVERIFY(w.Choose(mode));
    QCOMPARE(w.Set(), kNone);
    QCOMPARE(w.Play(), kNone);
    QCOMPARE(w.HeapText(), opening);
    const QString label = w.Label();

    // These take 6 from heap 0 and, if heap 4 still stands at 17, 5 from there. Against the
    // computer there are replies in between, so the check below asks just that the board has moved
    // on from the opening.
    QCOMPARE(w.ClickToken({0, 16}), kNone);
    QCOMPARE(w.ClickToken({4, 12}), kNone);
    QVERIFY(w.HeapText() != opening);
    w.Type(w.form->Edit2, "9");

    QCOMPARE(w.Play(), kNone);
    QCOMPARE(w.HeapText(), opening);
    QCOMPARE(w.Label(), label);
    // When the human is second, PLAY repeats the computer's opening as well, which makes it the
    // second player's turn again.
    QCOMPARE(w.form->Game.Turn, mode == PlayerMode::HumanSecond ? 1 : 0);
    QCOMPARE(w.form->Game.InitialHeaps[0], 22);
  }

  void playBeforeAnySetStartsAnEmptyGame_data() {
    QTest::addColumn<RuleVariant>("variant");
    QTest::addColumn<PlayerMode>("mode");

    for (RuleVariant variant : {RuleVariant::MisereSubtraction, RuleVariant::MisereNim}) {
      for (PlayerMode mode :
           {PlayerMode::HumanFirst, PlayerMode::HumanSecond, PlayerMode::TwoPlayers}) {
        QTest::addRow("%s, %s", Name(variant), Name(mode)) << variant << mode;
      }
    }
  }

  // Without heaps the nim-sum is 0 and there is nothing to take. The computer makes no opening
  // even when the human is second, so Turn stays 0, and no end of game is announced.
  void playBeforeAnySetStartsAnEmptyGame() {
    QFETCH(RuleVariant, variant);
    QFETCH(PlayerMode, mode);

    Window w;
    QVERIFY(w.Choose(variant));
    QVERIFY(w.Choose(mode));
    QCOMPARE(w.Play(), kNone);
    QVERIFY(w.form->Game.Playing);
    QCOMPARE(w.form->Game.HeapCount, 0);
    QCOMPARE(w.Label(), "0");
    QCOMPARE(w.form->Game.Turn, 0);

    for (const QPoint at :
         {QPoint(45, 71), QPoint(31, 100), QPoint(375, 210), QPoint(1, 1), QPoint(700, 400)}) {
      QCOMPARE(w.Click(at.x(), at.y()), kNone);
    }
    QCOMPARE(w.form->Game.HeapCount, 0);
    QCOMPARE(w.form->Game.Heaps, (std::array<std::int32_t, misere::kMaxHeaps>{}));
    QCOMPARE(w.Label(), "0");
    // One of the points clicked above; it still has the board's colour, so no token was drawn
    // there.
    QCOMPARE(w.Pixel(375, 210), kYellow);

    // The window still takes a set-up and plays it.
    QCOMPARE(w.Set(), kNone);
    QCOMPARE(w.Play(), kNone);
    QCOMPARE(w.form->Game.HeapCount, 5);
  }

  // The variant buttons are read at every step: switching them back and forth during a game keeps
  // every move legal under the variant checked at the time, and play goes on until no token is
  // left under either variant.
  void switchingTheVariantDuringAGame_data() {
    QTest::addColumn<PlayerMode>("mode");
    QTest::addColumn<RuleVariant>("atPlay");

    for (PlayerMode mode :
         {PlayerMode::HumanFirst, PlayerMode::HumanSecond, PlayerMode::TwoPlayers}) {
      for (RuleVariant variant : {RuleVariant::MisereSubtraction, RuleVariant::MisereNim}) {
        QTest::addRow("%s, started as %s", Name(mode), Name(variant)) << mode << variant;
      }
    }
  }

  void switchingTheVariantDuringAGame() {
    QFETCH(PlayerMode, mode);
    QFETCH(RuleVariant, atPlay);

    Window w;
    QVERIFY(w.Choose(mode));
    // SET comes while the subtraction game is still checked, so {2,5,6} is taken over whichever
    // variant the row starts with.
    QCOMPARE(w.SetUp("7", {"22", "6", "14", "5", "17", "40", "3"}), kNone);
    QVERIFY(w.Choose(atPlay));
    QStringList shown = w.Play();

    RuleVariant variant = atPlay;
    // Ends when the seven heaps are empty, not at a message, because a position that is over under
    // subtraction can still be played as Nim. The parentheses make seven zeros; braces would make
    // the list 7, 0.
    for (int moves = 0; w.Heaps() != QList<int>(7, 0); ++moves) {
      QVERIFY2(moves < 1000, "the game does not end");
      // The variant flips before each click. A pass under subtraction may find no legal token and
      // change nothing, but the Nim pass after it takes at least one, so the 107 tokens last for
      // no more than 214 passes.
      variant = variant == RuleVariant::MisereNim ? RuleVariant::MisereSubtraction
                                                  : RuleVariant::MisereNim;
      QVERIFY(w.Choose(variant));
      const QString difference = ClickFirstLegalToken(w, shown);
      QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }
  }

  void finishedSubtractionGameGoesOnAsNim_data() {
    QTest::addColumn<PlayerMode>("mode");
    QTest::addColumn<QStringList>("firstEnd");
    QTest::addColumn<QString>("secondEnd");

    // Turn is left as the first end left it, so two players see the same winner again.
    QTest::newRow("two players") << PlayerMode::TwoPlayers << QStringList{kSecondPlayerWins}
                                 << kSecondPlayerWins;
    QTest::newRow("human first") << PlayerMode::HumanFirst << QStringList{kComputerWins}
                                 << kComputerWins;
    QTest::newRow("human second") << PlayerMode::HumanSecond << QStringList{kYouWin}
                                  << kComputerWins;
  }

  void finishedSubtractionGameGoesOnAsNim() {
    QFETCH(PlayerMode, mode);
    QFETCH(QStringList, firstEnd);
    QFETCH(QString, secondEnd);

    Window w;
    QVERIFY(w.Choose(mode));
    QVERIFY(w.Tick({2}));
    QCOMPARE(w.SetUp("1", {"3"}), kNone);
    QStringList shown = w.Play();
    // When the human is second, the computer's opening has already taken 3 down to 1 and ended the
    // game, so there is no click to make.
    if (mode != PlayerMode::HumanSecond) {
      QCOMPARE(shown, kNone);
      shown = w.ClickToken({0, 1});
    }
    QCOMPARE(shown, firstEnd);
    QCOMPARE(w.HeapText(), "1");
    // Taking the one token left is not allowed by {2}, so the same click is ignored here and
    // becomes a move once Nim is checked.
    QCOMPARE(w.ClickToken({0, 0}), kNone);
    QCOMPARE(w.HeapText(), "1");

    QVERIFY(w.Choose(misere::RuleVariant::MisereNim));
    // The human takes the last token in the modes against the computer, so the computer wins there
    // even after the subtraction game went to the human.
    QCOMPARE(w.ClickToken({0, 0}), QStringList{secondEnd});
    QCOMPARE(w.HeapText(), "0");
    QVERIFY(w.form->Game.Playing);
  }
};

REGISTER_TEST_CLASS(GameFlowTest);
#include "game_flow_test.moc"
