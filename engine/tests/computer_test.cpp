#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <random>

#include "computer.h"
#include "grundy.h"
#include "rules.h"
#include "test_support.h"

namespace misere {
namespace {

using testing::HeapsText;
using testing::ReadyPosition;
using testing::VariantName;

using testing::kNim;
using testing::kSub;

using MoveCase = testing::PositionCase<Move>;

class ChooseComputerMoveTest : public ::testing::TestWithParam<MoveCase> {};

TEST_P(ChooseComputerMoveTest, PicksTheKnownMove) {
  const MoveCase& c = GetParam();
  EXPECT_EQ(ChooseComputerMove(ReadyPosition(c.heaps, c.set, c.variant), c.variant), c.answer);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Nim, ChooseComputerMoveTest, ::testing::Values(
    //       variant heaps           set  move
    MoveCase{kNim,   "22 6 14 5 17", "",  {2, 4}},    // normal play to nim-sum 0
    // One large heap: leave an odd number of 1-heaps.
    MoveCase{kNim,   "3 1 1",        "",  {0, 1}},
    MoveCase{kNim,   "3 1",          "",  {0, 0}},
    MoveCase{kNim,   "5",            "",  {0, 1}},
    // Only 1-heaps: take the first one.
    MoveCase{kNim,   "1 1 1",        "",  {0, 0}},
    MoveCase{kNim,   "0 1 0 1",      "",  {1, 0}},
    MoveCase{kNim,   "1",            "",  {0, 0}},    // the forced last move
    MoveCase{kNim,   "4 4 1",        "",  {2, 0}},
    // Nim-sum 0 already: one token from the first largest heap.
    MoveCase{kNim,   "2 2",          "",  {0, 1}},
    MoveCase{kNim,   "6 6 0",        "",  {0, 5}},
    MoveCase{kNim,   "3 5 6",        "",  {2, 5}},
    MoveCase{kNim,   "199 199",      "",  {0, 198}}));

INSTANTIATE_TEST_SUITE_P(Subtraction, ChooseComputerMoveTest, ::testing::Values(
    //       variant heaps           set      move
    MoveCase{kSub,   "22 6 14 5 17", "2 5 6", {2, 9}},
    MoveCase{kSub,   "7",            "2 5 6", {0, 2}},
    // Only values 0 and 1 remain: leave an odd number of ones.
    MoveCase{kSub,   "3 3",          "2 5 6", {0, 1}},
    MoveCase{kSub,   "1 9",          "2 5 6", {1, 3}},
    // No move reaches a target: the smallest removal from the first largest heap, skipping the
    // illegal one-token removal.
    MoveCase{kSub,   "9 9",          "2 5 6", {0, 7}},
    MoveCase{kSub,   "8 9 9",        "2 5 6", {1, 7}},
    MoveCase{kSub,   "6",            "2 5 6", {0, 4}},
    MoveCase{kSub,   "2",            "2 5 6", {0, 0}},
    MoveCase{kSub,   "15 3",         "15",    {0, 0}}));
// clang-format on

TEST(MakeComputerMove, AppliesTheChosenMoveAndNothingElse) {
  for (const RuleVariant variant : {kSub, kNim}) {
    GameState state = ReadyPosition("22 6 14 5 17", "2 5 6", variant);
    state.Turn = 3;
    state.Playing = true;
    GameState expected = state;
    const std::optional<Move> chosen = ChooseComputerMove(state, variant);
    ASSERT_TRUE(chosen) << VariantName(variant);
    expected.Heaps[chosen->Heap] = chosen->NewSize;
    EXPECT_EQ(MakeComputerMove(state, variant), chosen) << VariantName(variant);
    EXPECT_EQ(state, expected) << VariantName(variant);
  }
}

// The window may set up a game with no allowed removals; the computer must then stand still.
TEST(ComputerMove, EmptySetGivesNoMoveAndLeavesTheStateAlone) {
  GameState state = ReadyPosition("22 6 14 5 17", "", kSub);
  const GameState before = state;
  EXPECT_TRUE(IsGameOver(state, kSub));
  EXPECT_EQ(ChooseComputerMove(state, kSub), std::nullopt);
  EXPECT_EQ(MakeComputerMove(state, kSub), std::nullopt);
  EXPECT_EQ(state, before);
}

TEST(ComputerMove, FinishedGameGivesNoMoveAndLeavesTheStateAlone) {
  for (const auto& [variant, heaps] : {std::pair{kSub, "1 1 0"}, std::pair{kNim, "0 0 0"},
                                       std::pair{kSub, ""}, std::pair{kNim, ""}}) {
    GameState state = ReadyPosition(heaps, "2 5 6", variant);
    const GameState before = state;
    EXPECT_EQ(MakeComputerMove(state, variant), std::nullopt) << VariantName(variant) << heaps;
    EXPECT_EQ(state, before) << VariantName(variant) << heaps;
  }
}

class RandomPositionTest : public ::testing::TestWithParam<RuleVariant> {};

// Random set-ups of every shape: the game is over exactly when the rules allow no move, and
// otherwise the computer's move is a legal reduction of one heap and changes nothing else.
TEST_P(RandomPositionTest, ComputerMovesLegallyExactlyWhenTheGameIsNotOver) {
  const RuleVariant variant = GetParam();
  std::mt19937 random(20240611);
  std::uniform_int_distribution<std::int32_t> heapCount(1, kMaxHeaps);
  std::uniform_int_distribution<std::int32_t> anySize(0, kMaxHeapSize);
  // Small heaps make finished and nearly finished games common.
  std::uniform_int_distribution<std::int32_t> smallSize(0, 4);
  std::uniform_int_distribution<std::uint32_t> members(1, (1U << kMaxRemoval) - 1);
  std::bernoulli_distribution small(0.3);
  std::uniform_int_distribution<std::int32_t> leftover(-1000, 1000);

  for (int trial = 0; trial < 20000; ++trial) {
    GameState state{};
    const std::uint32_t set = members(random);
    for (std::int32_t k = 1; k <= kMaxRemoval; ++k) state.SubtractionSet[k] = set >> (k - 1) & 1U;
    BuildGrundyTable(state, variant);
    state.HeapCount = heapCount(random);
    const bool useSmall = small(random);
    for (std::int32_t i = 0; i < kMaxHeaps; ++i) {
      // Slots out of play hold rubbish that must never be read.
      state.Heaps[i] = i >= state.HeapCount ? leftover(random)
                       : useSmall           ? smallSize(random)
                                            : anySize(random);
    }
    const GameState before = state;
    SCOPED_TRACE(::testing::Message()
                 << VariantName(variant) << " heaps {" << HeapsText(state) << "} set {"
                 << testing::SetText(state.SubtractionSet) << "}");

    const bool over = IsGameOver(state, variant);
    ASSERT_EQ(over, model::IsOver(before, variant));
    const std::optional<Move> move = MakeComputerMove(state, variant);
    if (over) {
      ASSERT_EQ(move, std::nullopt);
      ASSERT_EQ(state, before);
      continue;
    }
    ASSERT_TRUE(move);
    ASSERT_TRUE(model::IsLegal(before, variant, move->Heap, move->NewSize)) << *move;
    GameState expected = before;
    expected.Heaps[move->Heap] = move->NewSize;
    ASSERT_EQ(state, expected) << *move;
  }
}

INSTANTIATE_TEST_SUITE_P(BothVariants, RandomPositionTest, ::testing::Values(kSub, kNim),
                         [](const auto& p) { return VariantName(p.param); });

}  // namespace
}  // namespace misere
