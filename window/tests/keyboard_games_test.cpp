// Whole games played with the keyboard alone, from the program's start to the box that ends them,
// and Enter on the board doing exactly what a click at the token does.

#include <QKeyEvent>
#include <QTest>
#include <optional>

#include "keyboard_player.h"
#include "rules_model.h"
#include "test_classes.h"
#include "window_fixture.h"

using misere::RuleVariant;

namespace {

misere::GameState Position(const QList<int>& heaps, const QList<int>& set) {
  misere::GameState state;
  state.HeapCount = static_cast<int>(heaps.size());
  for (int heap = 0; heap < heaps.size(); ++heap) state.Heaps[heap] = heaps[heap];
  for (int k : set) state.SubtractionSet[k] = true;
  return state;
}

// The player's choice: from the first heap that allows a move, as many tokens as it allows.
std::optional<misere::Move> Choice(const misere::GameState& state, RuleVariant variant) {
  for (int heap = 0; heap < state.HeapCount; ++heap) {
    for (int size = 0; size < state.Heaps[heap]; ++size) {
      if (misere::model::IsLegal(state, variant, heap, size)) return misere::Move{heap, size};
    }
  }
  return std::nullopt;
}

QList<int> HeapsOf(const TForm1& form) {
  const misere::GameState& game = form.Game;
  return QList<int>(game.Heaps.begin(), game.Heaps.begin() + game.HeapCount);
}

// The keys that a finished game ignores: nothing changes and no box opens.
bool KeysChangeNothing(KeyboardPlayer& p) {
  const misere::GameState before = p.form->Game;
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Space, Qt::Key_Up, Qt::Key_Home, Qt::Key_Left}) {
    p.Press(key);
  }
  return p.form->Game == before && p.boxes.TakeTexts().isEmpty() &&
         p.Heard(QAccessible::Value).isEmpty() && p.Focus() == p.form.get();
}

// The set-up every game starts with, made at the keyboard from the program's start.
struct SetUp {
  RuleVariant Variant;
  QList<int> Set;
  QString Count;
  QStringList Sizes;
};

bool MakeSetUp(KeyboardPlayer& p, const SetUp& setUp, PlayerMode mode) {
  return p.Choose(setUp.Variant) && p.Tick(setUp.Set) && p.SetUp(setUp.Count, setUp.Sizes) &&
         p.boxes.TakeTexts().isEmpty() && p.Choose(mode) && p.Play();
}

const SetUp kSubtraction{RuleVariant::MisereSubtraction, {1, 3, 4}, "4", {"9", "0", "12", "6"}};
const SetUp kNim{RuleVariant::MisereNim, {}, "4", {"3", "0", "5", "2"}};

}  // namespace

Q_DECLARE_METATYPE(SetUp)

class KeyboardGames : public QObject {
  Q_OBJECT
 private slots:
  // The player hears the heaps, walks the cursor by what it hears and presses Enter. After each
  // move the heaps, the computer's reply, Label2 and the box are those the rules call for.
  void wholeGameAgainstTheComputer_data() {
    QTest::addColumn<SetUp>("setUp");
    QTest::addColumn<PlayerMode>("mode");
    QTest::newRow("subtraction, first") << kSubtraction << PlayerMode::HumanFirst;
    QTest::newRow("subtraction, second") << kSubtraction << PlayerMode::HumanSecond;
    QTest::newRow("nim, first") << kNim << PlayerMode::HumanFirst;
    QTest::newRow("nim, second") << kNim << PlayerMode::HumanSecond;
  }
  void wholeGameAgainstTheComputer() {
    QFETCH(SetUp, setUp);
    QFETCH(PlayerMode, mode);
    KeyboardPlayer p;
    QVERIFY(p.form);
    QVERIFY(MakeSetUp(p, setUp, mode));
    QStringList ending = p.boxes.TakeTexts();
    QCOMPARE(ending, QStringList());
    QVERIFY(p.TabToBoard());
    const auto table =
        misere::model::GrundyTable(setUp.Variant, Position({}, setUp.Set).SubtractionSet);

    for (int moves = 0; moves < 50 && ending.isEmpty(); ++moves) {
      const QList<int> heard = p.HeardHeaps();
      QCOMPARE(heard, HeapsOf(*p.form));
      const auto move = Choice(Position(heard, setUp.Set), setUp.Variant);
      QVERIFY(move);
      QList<int> afterMine = heard;
      afterMine[move->Heap] = move->NewSize;

      ending = p.Take(move->Heap + 1, move->NewSize + 1);
      const QList<int> after = p.HeardHeaps();
      QCOMPARE(p.Focus(), p.form.get());
      if (misere::model::IsOver(Position(afterMine, setUp.Set), setUp.Variant)) {
        QCOMPARE(after, afterMine);
        QCOMPARE(ending, QStringList{kComputerWins});
        break;
      }
      // The computer replied with one legal move.
      int changed = 0;
      for (int heap = 0; heap < after.size(); ++heap) {
        if (after[heap] == afterMine[heap]) continue;
        ++changed;
        QVERIFY(misere::model::IsLegal(Position(afterMine, setUp.Set), setUp.Variant, heap,
                                       after[heap]));
      }
      QCOMPARE(changed, 1);
      const misere::GameState reached = Position(after, setUp.Set);
      if (misere::model::IsOver(reached, setUp.Variant)) {
        QCOMPARE(ending, QStringList{kYouWin});
      } else {
        QCOMPARE(ending, QStringList());
        QCOMPARE(p.form->Label2->text(),
                 QString::number(misere::model::PositionValue(reached, table)));
      }
    }
    QVERIFY(!ending.isEmpty());
    QVERIFY(KeysChangeNothing(p));
  }

  // Two people share the keyboard; whoever takes the last token loses.
  void wholeTwoPlayerGame_data() {
    QTest::addColumn<SetUp>("setUp");
    QTest::newRow("subtraction") << kSubtraction;
    QTest::newRow("nim") << kNim;
  }
  void wholeTwoPlayerGame() {
    QFETCH(SetUp, setUp);
    KeyboardPlayer p;
    QVERIFY(p.form);
    QVERIFY(MakeSetUp(p, setUp, PlayerMode::TwoPlayers));
    QVERIFY(p.TabToBoard());
    QStringList ending;
    int moves = 0;
    while (ending.isEmpty() && moves < 50) {
      const auto move = Choice(Position(p.HeardHeaps(), setUp.Set), setUp.Variant);
      QVERIFY(move);
      ending = p.Take(move->Heap + 1, move->NewSize + 1);
      ++moves;
      QCOMPARE(p.HeardHeaps()[move->Heap], move->NewSize);
    }
    // The first player makes the odd moves; the last mover loses.
    QCOMPARE(ending, QStringList{moves % 2 == 1 ? kSecondPlayerWins : kFirstPlayerWins});
    QVERIFY(misere::model::IsOver(Position(p.HeardHeaps(), setUp.Set), setUp.Variant));
    QVERIFY(KeysChangeNothing(p));
  }

  // A held Enter takes once, as a held mouse button does; the key's repeats take nothing.
  void heldEnterTakesOnce() {
    KeyboardPlayer p;
    QVERIFY(p.form);
    QVERIFY(MakeSetUp(p, kNim, PlayerMode::TwoPlayers));
    QVERIFY(p.TabToBoard());
    QVERIFY(p.MoveCursorTo(3, 3));
    for (bool repeated : {false, true, true}) {
      QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), repeated);
      QApplication::sendEvent(p.form.get(), &press);
    }
    QCOMPARE(HeapsOf(*p.form), (QList<int>{3, 0, 2, 2}));
  }

  // The same tokens chosen in two windows, one taken with Enter, one with a click at the token's
  // centre: after every step both hold the same game, show the same Label2 and opened the same
  // boxes. Some choices take a number outside the subtraction set.
  void enterDoesWhatAClickDoes_data() {
    QTest::addColumn<SetUp>("setUp");
    QTest::addColumn<PlayerMode>("mode");
    QTest::newRow("subtraction against the computer") << kSubtraction << PlayerMode::HumanFirst;
    QTest::newRow("nim, two players") << kNim << PlayerMode::TwoPlayers;
  }
  void enterDoesWhatAClickDoes() {
    QFETCH(SetUp, setUp);
    QFETCH(PlayerMode, mode);
    struct Step {
      misere::GameState Game;
      QString Label;
      QStringList Boxes;
    };
    // Token (step * 7) mod size of the step-th heap that has tokens, counted round.
    const auto choose = [](const QList<int>& heaps, int step) -> std::optional<TokenRef> {
      for (int offset = 0; offset < heaps.size(); ++offset) {
        const int heap = (step + offset) % static_cast<int>(heaps.size());
        if (heaps[heap] > 0) return TokenRef{heap, (step * 7) % heaps[heap]};
      }
      return std::nullopt;
    };

    QList<Step> byKeys;
    {
      KeyboardPlayer p;
      QVERIFY(p.form);
      QVERIFY(MakeSetUp(p, setUp, mode));
      QVERIFY(p.TabToBoard());
      for (int step = 0; step < 40; ++step) {
        const auto token = choose(HeapsOf(*p.form), step);
        if (!token) break;
        const QStringList boxes = p.Take(token->Heap + 1, token->Index + 1);
        byKeys << Step{p.form->Game, p.form->Label2->text(), boxes};
        if (!boxes.isEmpty()) break;
      }
    }
    QVERIFY(!byKeys.last().Boxes.isEmpty());

    Window w;
    QVERIFY(w.exposed);
    QVERIFY(w.Choose(setUp.Variant));
    QVERIFY(w.Tick(setUp.Set));
    QCOMPARE(w.SetUp(setUp.Count, setUp.Sizes), QStringList());
    QVERIFY(w.Choose(mode));
    QCOMPARE(w.Play(), QStringList());
    for (int step = 0; step < byKeys.size(); ++step) {
      const auto token = choose(w.Heaps(), step);
      QVERIFY(token);
      const QStringList boxes = w.ClickToken(*token);
      QCOMPARE(w.form->Game, byKeys[step].Game);
      QCOMPARE(w.Label(), byKeys[step].Label);
      QCOMPARE(boxes, byKeys[step].Boxes);
    }
  }
};

REGISTER_TEST_CLASS(KeyboardGames);
#include "keyboard_games_test.moc"
