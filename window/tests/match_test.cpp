// The flow of a game without a window: SET, PLAY, the takes, the computer's replies, undo, redo
// and the hint, on a bare GameState. The window tests show the same on the screen.

#include "match.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "rules_model.h"

namespace {

using misere::GameState;
using misere::PlayerMode;
using misere::RuleVariant;
using misere::SetUpRefusal;
using misere::SubtractionSetFlags;

constexpr RuleVariant kSubtraction = RuleVariant::MisereSubtraction;
constexpr RuleVariant kNim = RuleVariant::MisereNim;

// Builds the flags indexed by the number of tokens taken: SetOf({2, 5, 6}) turns on set[2], set[5]
// and set[6] and leaves the rest off. A member must be a valid index of the flags, as it is used
// unchecked here.
SubtractionSetFlags SetOf(std::initializer_list<int> members) {
  SubtractionSetFlags set{};
  for (const int k : members) set[k] = true;
  return set;
}

const SubtractionSetFlags kDefaultSet = SetOf({2, 5, 6});
// Under {2, 5, 6} these sizes have the Grundy values 0, 1, 1, 2 and 1, so the position's value is
// 0 ^ 1 ^ 1 ^ 2 ^ 1 = 3. Many numbers below follow from this, so a change here or in the set above
// changes them too.
const std::vector<std::int64_t> kDefaultHeaps = {22, 6, 14, 5, 17};

// A match with every change it shows written down, in order.
class MatchTest : public ::testing::Test {
 protected:
  // Each callback adds its word and a space, so one string comparison checks which callbacks ran,
  // how often and in what order.
  MatchTest() {
    match.OnPreview = [this] { shown += "preview "; };
    match.OnBoardChanged = [this] { shown += "board "; };
    match.OnValueChanged = [this] { shown += "value "; };
    match.OnHistoryChanged = [this] { shown += "history "; };
  }

  // Hands the sizes over through a reader function, as the match asks for them heap by heap. The
  // sizes are 64-bit so that a test can pass what SET must refuse, and at() throws if a heap
  // beyond the given ones is asked for. The result is nullopt when the set-up is accepted.
  std::optional<SetUpRefusal> Set(const std::vector<std::int64_t>& sizes,
                                  const SubtractionSetFlags& set = kDefaultSet,
                                  RuleVariant variant = kSubtraction) {
    return match.Set(
        static_cast<std::int64_t>(sizes.size()),
        [sizes](int heap) { return std::optional(sizes.at(heap)); }, set, variant);
  }
  // For tests that expect PLAY to be accepted. A refusal marks the test as failed but does not
  // stop it: the caller then gets an empty Played. A test of a refusal calls match.Play itself.
  Played Play(PlayerMode mode = PlayerMode::TwoPlayers, RuleVariant variant = kSubtraction,
              const SubtractionSetFlags& set = kDefaultSet) {
    auto played = match.Play(set, variant, mode);
    EXPECT_TRUE(std::holds_alternative<Played>(played));
    return std::holds_alternative<Played>(played) ? std::get<Played>(played) : Played{};
  }
  // The second argument is the size the heap is left with, not the number taken: Take(0, 20) on a
  // heap of 22 takes 2.
  TakeOutcome Take(int heap, int newSize, PlayerMode mode = PlayerMode::TwoPlayers,
                   RuleVariant variant = kSubtraction) {
    return match.Take({heap, newSize}, variant, mode);
  }
  // Only the first HeapCount slots, so that a test need not spell out the unused ones.
  std::vector<std::int32_t> Heaps() const {
    return {game.Heaps.begin(), game.Heaps.begin() + game.HeapCount};
  }
  // Returns what was shown since the last call and empties the record. Tests also call it just to
  // drop what their preparation has shown.
  std::string TakeShown() { return std::exchange(shown, {}); }

  // Must stay declared before the match, which is constructed on it: members are initialised in
  // the order of their declaration. The tests read the match's effects directly from this object.
  GameState game;
  Match match{game, 20270103};
  std::string shown;
};

TEST_F(MatchTest, SetStoresTheSetUpAndPreviewsItWithNoGame) {
  ASSERT_EQ(Set(kDefaultHeaps), std::nullopt);
  EXPECT_EQ(Heaps(), (std::vector<std::int32_t>{22, 6, 14, 5, 17}));
  EXPECT_EQ(game.InitialHeaps, game.Heaps);
  EXPECT_EQ(game.SubtractionSet, kDefaultSet);
  // Five heaps: rows 71 pixels apart from y = 71, tokens 690 / 22 wide.
  EXPECT_EQ(game.RowHeight, 71);
  EXPECT_EQ(game.TokenWidth, 31);
  // The Grundy line of {2, 5, 6} starts "0.01102 1302".
  const std::vector<std::int32_t> grundy(game.GrundyTable.begin(), game.GrundyTable.begin() + 11);
  // Entry n belongs to a heap of n. From 5, taking 2 leaves 3 (value 1) and taking 5 leaves 0
  // (value 0), so its own value is the smallest one missing, 2. From 7 the values 2, 1 and 0 can
  // be reached, which gives 3.
  EXPECT_EQ(grundy, (std::vector<std::int32_t>{0, 0, 1, 1, 0, 2, 1, 3, 0, 2, 1}));
  EXPECT_FALSE(game.Playing);
  EXPECT_EQ(match.ShownValue(), std::nullopt);
  EXPECT_EQ(TakeShown(), "preview board value history ");
  EXPECT_EQ(Take(0, 20), TakeOutcome(TakeIgnored{})) << "no game before PLAY";
}

// One set-up that SET must refuse, with the reason it must give. Apart from that one fault the
// input is acceptable, so the reason is unambiguous.
struct RefusedSet {
  const char* Name;
  std::vector<std::int64_t> Sizes;
  SubtractionSetFlags Set;
  RuleVariant Variant;
  SetUpRefusal Refusal;
};

TEST_F(MatchTest, ARefusedSetChangesNothingOfAGameInProgress) {
  const RefusedSet cases[] = {
      {"no heap", {}, kDefaultSet, kSubtraction, SetUpRefusal::HeapCount},
      {"eight heaps", {1, 1, 1, 1, 1, 1, 1, 1}, kDefaultSet, kSubtraction, SetUpRefusal::HeapCount},
      {"a heap of 200", {4, 200}, kDefaultSet, kNim, SetUpRefusal::HeapSize},
      {"a heap of -1", {-1}, kDefaultSet, kSubtraction, SetUpRefusal::HeapSize},
      {"all empty", {0, 0}, kDefaultSet, kSubtraction, SetUpRefusal::AllHeapsEmpty},
      {"no box ticked", {3, 4}, {}, kSubtraction, SetUpRefusal::EmptySet},
  };
  // A game with one take made gives a refusal something to spoil: the heaps, the turn, the value
  // shown and the step that can be undone. The record is emptied last, so that anything in it
  // later comes from a refused SET.
  ASSERT_EQ(Set(kDefaultHeaps), std::nullopt);
  Play();
  ASSERT_TRUE(std::holds_alternative<Played>(Take(0, 20)));
  const GameState before = game;
  const auto value = match.ShownValue();
  TakeShown();
  // The cases share one game and need no reset between them, since a refusal must leave everything
  // as it was. If one case does change something, the later ones may fail as well.
  for (const RefusedSet& each : cases) {
    EXPECT_EQ(Set(each.Sizes, each.Set, each.Variant), each.Refusal) << each.Name;
    EXPECT_EQ(game, before) << each.Name;
    EXPECT_EQ(match.ShownValue(), value) << each.Name;
    EXPECT_EQ(TakeShown(), "") << each.Name;
    EXPECT_TRUE(match.CanUndo()) << each.Name;
  }
}

TEST_F(MatchTest, UnderNimNoBoxNeedBeTicked) {
  ASSERT_EQ(Set(kDefaultHeaps), std::nullopt);
  EXPECT_EQ(Set({3, 4}, {}, kNim), std::nullopt);
  EXPECT_EQ(game.SubtractionSet, kDefaultSet) << "the set stays as it was";
  EXPECT_EQ(Play(PlayerMode::TwoPlayers, kNim, {}).Moves.size(), 0u);
  // Under Nim a heap's value is its size, so 3 and 4 give 7.
  EXPECT_EQ(match.ShownValue(), 3 ^ 4);
}

// PLAY plays under the boxes ticked then, whatever SET previewed, and SET under its own; each
// step's table is that of its rules, also when the step before was under others.
TEST_F(MatchTest, TheGrundyTableIsThatOfTheRulesOfTheLastSetOrPlay) {
  // One press of PLAY or, when Play is false, of SET, with the rules chosen at that moment.
  struct Step {
    bool Play;
    RuleVariant Variant;
    SubtractionSetFlags Set;
  };
  const struct {
    const char* Name;
    std::vector<Step> Steps;
  } cases[] = {
      {"PLAY under the set SET previewed",
       {{false, kSubtraction, kDefaultSet}, {true, kSubtraction, kDefaultSet}}},
      {"PLAY under another set",
       {{false, kSubtraction, kDefaultSet}, {true, kSubtraction, SetOf({1, 2})}}},
      {"PLAY under Nim", {{false, kSubtraction, kDefaultSet}, {true, kNim, kDefaultSet}}},
      {"SET and PLAY under the set of two steps before",
       {{false, kSubtraction, kDefaultSet},
        {true, kNim, kDefaultSet},
        {false, kSubtraction, kDefaultSet},
        {true, kSubtraction, kDefaultSet}}},
      {"SET again after PLAY under another set",
       {{true, kSubtraction, SetOf({1, 2})}, {false, kSubtraction, kDefaultSet}}},
  };
  // The cases run one after another on the same match. The last one begins with PLAY and so needs
  // the heaps that an earlier case has SET; it cannot come first or run alone.
  for (const auto& each : cases) {
    for (const Step& step : each.Steps) {
      if (step.Play) {
        Play(PlayerMode::TwoPlayers, step.Variant, step.Set);
      } else {
        ASSERT_EQ(Set(kDefaultHeaps, step.Set, step.Variant), std::nullopt) << each.Name;
      }
      // Checked after every step and not just the last, so a table left over from the step before
      // shows up where it happens.
      EXPECT_EQ(game.GrundyTable, misere::model::GrundyTable(step.Variant, step.Set)) << each.Name;
    }
  }
}

TEST_F(MatchTest, PlayStartsFromTheSetUpAndTheComputerOpensAsSecond) {
  ASSERT_EQ(Set(kDefaultHeaps), std::nullopt);
  Played played = Play(PlayerMode::TwoPlayers);
  EXPECT_TRUE(game.Playing);
  // The value of 22 6 14 5 17 as worked out at the default heaps: 3.
  EXPECT_EQ(match.ShownValue(), 3);
  EXPECT_TRUE(played.Moves.empty());
  EXPECT_TRUE(played.ValueInNotice);

  ASSERT_TRUE(std::holds_alternative<Played>(Take(0, 20)));
  TakeShown();
  played = Play(PlayerMode::HumanSecond);
  // From the set-up again, not from the game so far; the computer takes 5 from heap 2.
  EXPECT_EQ(Heaps(), (std::vector<std::int32_t>{22, 6, 9, 5, 17}));
  // Going from 14 to 9 changes that heap's value from 1 to 2, and so the position's from 3 to 0 ^
  // 1 ^ 2 ^ 2 ^ 1 = 0.
  EXPECT_EQ(played.Moves, (std::vector<MoveMade>{{Mover::Computer, 2, 5}}));
  EXPECT_EQ(played.End, std::nullopt);
  EXPECT_TRUE(played.ValueInNotice);
  EXPECT_EQ(match.ShownValue(), 0);
  // The computer's opening counts as the first player's move, so the turn has passed to the
  // second.
  EXPECT_EQ(game.Turn, 1);
  EXPECT_FALSE(match.CanUndo()) << "the opening is no step of the player's";
  EXPECT_EQ(TakeShown(), "value history board value board value ");
}

TEST_F(MatchTest, ARefusedPlayChangesNothing) {
  ASSERT_EQ(Set(kDefaultHeaps), std::nullopt);
  Play();
  ASSERT_TRUE(std::holds_alternative<Played>(Take(0, 20)));
  const GameState before = game;
  TakeShown();
  // Called directly because the helper above expects PLAY to be accepted. With no box ticked the
  // subtraction game has no legal take; in this mode an accepted PLAY would also have let the
  // computer open.
  const auto refused = match.Play({}, kSubtraction, PlayerMode::HumanSecond);
  EXPECT_EQ(refused, (std::variant<SetUpRefusal, Played>(SetUpRefusal::EmptySet)));
  EXPECT_EQ(game, before);
  EXPECT_EQ(TakeShown(), "");
}

TEST_F(MatchTest, OnlyTakesOfTheSetAreMade) {
  ASSERT_EQ(Set(kDefaultHeaps), std::nullopt);
  Play();
  TakeShown();
  // A refusal names the heap and the number of tokens the take would have removed: 22 - 19 = 3
  // here, and 22 for emptying the heap below.
  EXPECT_EQ(Take(0, 19), TakeOutcome(TakeRefused{0, 3}));
  EXPECT_EQ(Take(0, 0), TakeOutcome(TakeRefused{0, 22}));
  // Tokens count from 0, so a heap of 22 has the tokens 0 to 21, and leaving 22 would take
  // nothing. Such a click is ignored, not refused: there is no take to tell the player about.
  EXPECT_EQ(Take(0, 22), TakeOutcome(TakeIgnored{})) << "no token there";
  EXPECT_EQ(Take(5, 0), TakeOutcome(TakeIgnored{})) << "no heap there";
  EXPECT_EQ(TakeShown(), "");
  // The buttons are read at every take: under Nim the same take is made.
  const TakeOutcome nim = Take(0, 19, PlayerMode::TwoPlayers, kNim);
  ASSERT_TRUE(std::holds_alternative<Played>(nim));
  EXPECT_EQ(std::get<Played>(nim).Moves, (std::vector<MoveMade>{{Mover::FirstPlayer, 0, 3}}));
  EXPECT_EQ(Heaps(), (std::vector<std::int32_t>{19, 6, 14, 5, 17}));
  EXPECT_EQ(TakeShown(), "board value history ");
}

// A whole game from the set-up to its end. The subtraction set is {2} in every case, which matters
// only where the variant is the subtraction game.
struct GameEndCase {
  const char* Name;
  std::vector<std::int64_t> Heaps;
  RuleVariant Variant;
  PlayerMode Mode;
  // The takes, each (heap, new size); the last ends the game.
  std::vector<misere::Move> Takes;
  // What the last take alone reports: the player's move and, against the computer, the reply that
  // came with it.
  std::vector<MoveMade> LastMoves;
  GameEnd End;
};

TEST_F(MatchTest, WhoeverTakesTheLastTokenLoses) {
  const GameEndCase cases[] = {
      {"two players, the second takes the last",
       {1, 1},
       kNim,
       PlayerMode::TwoPlayers,
       {{0, 0}, {1, 0}},
       {{Mover::SecondPlayer, 1, 1}},
       GameEnd::FirstPlayerWins},
      {"two players, the first takes the last",
       {1},
       kNim,
       PlayerMode::TwoPlayers,
       {{0, 0}},
       {{Mover::FirstPlayer, 0, 1}},
       GameEnd::SecondPlayerWins},
      {"the player takes the last",
       {1},
       kNim,
       PlayerMode::HumanFirst,
       {{0, 0}},
       {{Mover::You, 0, 1}},
       GameEnd::HumanLoses},
      {"the computer takes the last",
       {2},
       kNim,
       PlayerMode::HumanFirst,
       {{0, 1}},
       {{Mover::You, 0, 1}, {Mover::Computer, 0, 1}},
       GameEnd::ComputerLoses},
      {"the subtraction game ends with tokens left",
       {5},
       kSubtraction,
       PlayerMode::TwoPlayers,
       {{0, 3}, {0, 1}},
       {{Mover::SecondPlayer, 0, 2}},
       GameEnd::FirstPlayerWins},
  };
  // In the subtraction case 5 goes to 3 and then to 1, from which 2 cannot be taken. The second
  // player made the last move and loses, though a token is left. In the case before it the player
  // leaves 1 of 2, so the computer has to take the last token itself.
  for (const GameEndCase& each : cases) {
    ASSERT_EQ(Set(each.Heaps, SetOf({2}), each.Variant), std::nullopt) << each.Name;
    Play(each.Mode, each.Variant, SetOf({2}));
    TakeOutcome outcome;
    for (const misere::Move& take : each.Takes) {
      // Only the last outcome is kept. An earlier take that goes wrong shows up as a different
      // ending.
      outcome = match.Take(take, each.Variant, each.Mode);
    }
    ASSERT_TRUE(std::holds_alternative<Played>(outcome)) << each.Name;
    const Played& played = std::get<Played>(outcome);
    EXPECT_EQ(played.Moves, each.LastMoves) << each.Name;
    EXPECT_EQ(played.End, each.End) << each.Name;
    EXPECT_FALSE(played.ValueInNotice) << each.Name;
    EXPECT_FALSE(match.GameOn(each.Variant)) << each.Name;
    // What is left can be taken no more, and tells nothing.
    EXPECT_EQ(match.Take({0, 0}, each.Variant, each.Mode), TakeOutcome(TakeIgnored{})) << each.Name;
  }
}

TEST_F(MatchTest, AGameEndLeavesTheTurnAndTheValueBeforeTheLastMove) {
  ASSERT_EQ(Set({1, 1}, {}, kNim), std::nullopt);
  Play(PlayerMode::TwoPlayers, kNim, {});
  ASSERT_TRUE(std::holds_alternative<Played>(Take(0, 0, PlayerMode::TwoPlayers, kNim)));
  // The first take turns 1 1 into 0 1, which has the value 1. The final take below leaves both
  // this value and the turn alone, so no "value" is recorded for it.
  EXPECT_EQ(game.Turn, 1);
  EXPECT_EQ(match.ShownValue(), 1);
  TakeShown();
  ASSERT_TRUE(std::holds_alternative<Played>(Take(1, 0, PlayerMode::TwoPlayers, kNim)));
  EXPECT_EQ(game.Turn, 1);
  EXPECT_EQ(match.ShownValue(), 1);
  EXPECT_EQ(TakeShown(), "board history ");
}

TEST_F(MatchTest, TheComputerRepliesAndTheBoardIsShownAfterEachMove) {
  ASSERT_EQ(Set(kDefaultHeaps), std::nullopt);
  Play(PlayerMode::HumanFirst);
  TakeShown();
  const TakeOutcome outcome = Take(0, 20, PlayerMode::HumanFirst);
  ASSERT_TRUE(std::holds_alternative<Played>(outcome));
  const Played& played = std::get<Played>(outcome);
  ASSERT_EQ(played.Moves.size(), 2u);
  EXPECT_EQ(played.Moves[0], (MoveMade{Mover::You, 0, 2}));
  // The reply's heap is left open because several moves reach the value 0 from 20 6 14 5 17, among
  // them 6 -> 4 and 14 -> 12. What counts is the value checked below.
  EXPECT_EQ(played.Moves[1].Who, Mover::Computer);
  EXPECT_TRUE(played.ValueInNotice);
  // The computer leaves a position of value 0 whenever it can: 20 6 14 5 17 has value 1.
  EXPECT_EQ(match.ShownValue(), 0);
  EXPECT_EQ(misere::model::PositionValue(game), 0);
  EXPECT_EQ(game.Turn, 0) << "the turn passed twice";
  // The board is shown once for each of the two moves, but the value and the history once for
  // both, as they form a single step.
  EXPECT_EQ(TakeShown(), "board board value history ");
}

TEST_F(MatchTest, UndoAndRedoWalkTheStepsWithTheirValues) {
  ASSERT_EQ(Set(kDefaultHeaps), std::nullopt);
  Play(PlayerMode::TwoPlayers);
  EXPECT_EQ(match.Undo(), std::nullopt) << "nothing to undo at the start";
  ASSERT_TRUE(std::holds_alternative<Played>(Take(0, 20)));
  ASSERT_TRUE(std::holds_alternative<Played>(Take(2, 9)));
  const GameState after = game;
  const auto valueAfter = match.ShownValue();
  TakeShown();

  const auto undone = match.Undo();
  ASSERT_TRUE(undone);
  // Undo reports the move it took back, under the player who made it.
  EXPECT_EQ(undone->Moves, (std::vector<MoveMade>{{Mover::SecondPlayer, 2, 5}}));
  EXPECT_EQ(Heaps(), (std::vector<std::int32_t>{20, 6, 14, 5, 17}));
  EXPECT_EQ(game.Turn, 1);
  EXPECT_EQ(match.ShownValue(), misere::model::PositionValue(game));
  EXPECT_EQ(TakeShown(), "value board history ");
  ASSERT_TRUE(match.Undo());
  EXPECT_EQ(Heaps(), (std::vector<std::int32_t>{22, 6, 14, 5, 17}));
  EXPECT_EQ(match.ShownValue(), 3);
  EXPECT_FALSE(match.CanUndo());

  ASSERT_TRUE(match.Redo());
  const auto redone = match.Redo();
  ASSERT_TRUE(redone);
  EXPECT_EQ(redone->Moves, (std::vector<MoveMade>{{Mover::SecondPlayer, 2, 5}}));
  // Compares the whole state, so redo has to bring back the turn and everything else along with
  // the heaps.
  EXPECT_EQ(game, after);
  EXPECT_EQ(match.ShownValue(), valueAfter);
  EXPECT_EQ(match.Redo(), std::nullopt);

  // A new step forgets what could be redone.
  ASSERT_TRUE(match.Undo());
  ASSERT_TRUE(std::holds_alternative<Played>(Take(1, 4)));
  EXPECT_FALSE(match.CanRedo());
  // SET and PLAY start a new history.
  Play();
  EXPECT_FALSE(match.CanUndo());
}

TEST_F(MatchTest, TheHintIsTheComputersMoveForThePlayerToMove) {
  EXPECT_EQ(match.GiveHint(kSubtraction, PlayerMode::TwoPlayers), std::nullopt) << "no game";
  ASSERT_EQ(Set(kDefaultHeaps), std::nullopt);
  EXPECT_EQ(match.GiveHint(kSubtraction, PlayerMode::TwoPlayers), std::nullopt) << "a preview";
  Play(PlayerMode::TwoPlayers);
  ASSERT_TRUE(std::holds_alternative<Played>(Take(0, 20)));
  TakeShown();
  const auto hint = match.GiveHint(kSubtraction, PlayerMode::TwoPlayers);
  ASSERT_TRUE(hint);
  // The computer's opening from 22 6 14 5 17 is 14 -> 9; after 22 -> 20 the value is 1.
  EXPECT_EQ(hint->ToMove, Mover::SecondPlayer);
  EXPECT_TRUE(hint->Wins);
  // The hint is tried on a copy: the game itself must not move until the take below.
  GameState next = game;
  next.Heaps[hint->Move.Heap] = hint->Move.NewSize;
  EXPECT_EQ(misere::model::PositionValue(next), 0);
  EXPECT_EQ(hint->Taken, game.Heaps[hint->Move.Heap] - hint->Move.NewSize);
  EXPECT_TRUE(match.HintShown());
  EXPECT_EQ(TakeShown(), "board ");
  ASSERT_TRUE(std::holds_alternative<Played>(Take(hint->Move.Heap, hint->Move.NewSize)));
  EXPECT_FALSE(match.HintShown()) << "a take forgets the hint";
}

// Random games against the rules written out from their definitions: every take is made or refused
// as the rules say, the computer's replies are legal, the value shown is the position's while the
// game goes on, and undo walks back through every position of the game.
TEST_F(MatchTest, RandomGamesFollowTheRules) {
  // The fixed seed gives the same games on every run, so a failure can be repeated. Any added,
  // removed or reordered draw changes all the games after it.
  std::mt19937 random(7);
  for (int game_number = 0; game_number < 200; ++game_number) {
    const RuleVariant variant = random() % 2 ? kNim : kSubtraction;
    const auto mode = static_cast<PlayerMode>(random() % 3);
    SubtractionSetFlags set{};
    // One member is ticked for certain, since SET refuses an empty set under the subtraction game.
    // The loop below ticks each other one with a chance of about one in four.
    set[1 + random() % misere::kMaxRemoval] = true;
    for (int k = 1; k <= misere::kMaxRemoval; ++k) set[k] = set[k] || random() % 4 == 0;
    std::vector<std::int64_t> sizes(1 + random() % misere::kMaxHeaps);
    for (auto& size : sizes) size = 1 + random() % 30;
    ASSERT_EQ(Set(sizes, set, variant), std::nullopt);
    // In this mode the computer opens, which it cannot do if the game is over from the start, for
    // instance with heaps of 1 and no 1 in the set. In the other modes such a game is played, and
    // the loop below simply does not run.
    if (mode == PlayerMode::HumanSecond && misere::model::IsOver(game, variant)) continue;
    Play(mode, variant, set);

    std::vector<std::vector<std::int32_t>> positions;
    while (match.GameOn(variant)) {
      const int heap = static_cast<int>(random() % sizes.size());
      // An empty heap has no token to choose, and the remainder by its size would divide by zero.
      // Another heap is drawn instead.
      if (game.Heaps[heap] == 0) continue;
      // Between 0 and one less than the size, so the choice is a token that exists. The take can
      // then only be made or refused, not ignored.
      const int newSize = static_cast<int>(random() % game.Heaps[heap]);
      const GameState before = game;
      const TakeOutcome outcome = Take(heap, newSize, mode, variant);
      if (!misere::model::IsLegal(before, variant, heap, newSize)) {
        EXPECT_EQ(outcome, TakeOutcome(TakeRefused{heap, before.Heaps[heap] - newSize}));
        EXPECT_EQ(game, before);
        continue;
      }
      // One entry for each take the player made, holding the position before it. The computer's
      // reply belongs to the same step and gets no entry of its own, so the walk back below needs
      // exactly one undo for each entry.
      positions.push_back({before.Heaps.begin(), before.Heaps.begin() + before.HeapCount});
      ASSERT_TRUE(std::holds_alternative<Played>(outcome));
      const Played& played = std::get<Played>(outcome);
      EXPECT_EQ(played.End.has_value(), misere::model::IsOver(game, variant));
      // The reply is judged from the position it was made in, which the match does not show: the
      // one before the take, with the player's own move applied.
      if (played.Moves.size() == 2) {
        GameState replied = before;
        replied.Heaps[heap] = newSize;
        const MoveMade reply = played.Moves[1];
        EXPECT_TRUE(misere::model::IsLegal(replied, variant, reply.Heap,
                                           replied.Heaps[reply.Heap] - reply.Taken));
      }
      // Once the game has ended the value shown is still the one from before the last move, so it
      // is not compared then.
      if (!played.End) {
        EXPECT_EQ(match.ShownValue(), misere::model::PositionValue(game));
      }
    }
    for (auto position = positions.rbegin(); position != positions.rend(); ++position) {
      ASSERT_TRUE(match.Undo());
      EXPECT_EQ(Heaps(), *position);
    }
    // Nothing may be left to undo at the first position, not even the computer's opening.
    EXPECT_FALSE(match.CanUndo());
  }
}

}  // namespace
