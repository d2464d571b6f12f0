#include <gtest/gtest.h>

#include <ostream>

#include "rules.h"
#include "test_support.h"

namespace misere {
namespace {

using testing::Position;

struct LegalityCase {
  const char* heaps;
  const char* set;
  std::int32_t heap;
  std::int32_t newSize;
  bool legal;
};

std::ostream& operator<<(std::ostream& out, const LegalityCase& c) {
  return out << "heaps {" << c.heaps << "} set {" << c.set << "} heap " << c.heap << " -> "
             << c.newSize;
}

class IsLegalRemovalTest : public ::testing::TestWithParam<LegalityCase> {};

TEST_P(IsLegalRemovalTest, AllowsExactlyTheAmountsInTheSet) {
  const LegalityCase& c = GetParam();
  EXPECT_EQ(IsLegalRemoval(Position(c.heaps, c.set), c.heap, c.newSize), c.legal);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, IsLegalRemovalTest, ::testing::Values(
    //           heaps    set        heap newSize legal
    LegalityCase{"7",     "2 5 6",   0,   5,      true},
    LegalityCase{"7",     "2 5 6",   0,   1,      true},
    LegalityCase{"7",     "2 5 6",   0,   0,      false},  // 7 is not in the set
    LegalityCase{"7",     "2 5 6",   0,   4,      false},
    LegalityCase{"7",     "2 5 6",   0,   7,      false},  // taking nothing is not a move
    LegalityCase{"7",     "0 2 5 6", 0,   7,      false},  // slot 0 of the set is never read
    LegalityCase{"7",     "2 5 6",   0,   9,      false},  // growing by a member is no move either
    LegalityCase{"20",    "2 5 6",   0,   3,      false},  // 17 is more than any set can hold
    LegalityCase{"20",    "15",      0,   5,      true},   // the largest member counts
    LegalityCase{"16",    "15",      0,   0,      false},  // 16: one past the set's last slot
    LegalityCase{"3 7 9", "2 5 6",   1,   5,      true},
    LegalityCase{"3 7 9", "2 5 6",   2,   5,      false},  // asks about heap 2 only
    LegalityCase{"7",     "2 5 6",   0,   -2,     false},  // no negative sizes
    LegalityCase{"7",     "2 5 6",   -1,  5,      false},  // heaps out of play
    LegalityCase{"7 7",   "2 5 6",   2,   5,      false},
    LegalityCase{"7",     "",        0,   5,      false}));  // the empty set allows nothing
// clang-format on

TEST(IsLegalRemoval, IgnoresHeapSlotsOutOfPlay) {
  GameState state = Position("7", "2");
  state.Heaps[1] = 7;  // a left-over slot beyond HeapCount
  EXPECT_FALSE(IsLegalRemoval(state, 1, 5));
}

struct MoveLegalityCase {
  RuleVariant variant;
  const char* heaps;
  const char* set;
  Move move;
  bool legal;
};

std::ostream& operator<<(std::ostream& out, const MoveLegalityCase& c) {
  return out << testing::VariantName(c.variant) << " heaps {" << c.heaps << "} set {" << c.set
             << "} heap " << c.move.Heap << " -> " << c.move.NewSize;
}

class IsLegalMoveTest : public ::testing::TestWithParam<MoveLegalityCase> {};

TEST_P(IsLegalMoveTest, AllowsWhatTheVariantAllows) {
  const MoveLegalityCase& c = GetParam();
  EXPECT_EQ(IsLegalMove(Position(c.heaps, c.set), c.variant, c.move), c.legal);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, IsLegalMoveTest, ::testing::Values(
    //               variant          heaps  set      move      legal
    MoveLegalityCase{testing::kSub,   "7",   "2 5 6", {0, 5},   true},
    MoveLegalityCase{testing::kSub,   "7",   "2 5 6", {0, 0},   false},  // 7 is not in the set
    MoveLegalityCase{testing::kSub,   "20",  "2 5 6", {0, 3},   false},  // nor is 17
    MoveLegalityCase{testing::kSub,   "16",  "15",    {0, 1},   true},
    MoveLegalityCase{testing::kSub,   "7",   "",      {0, 5},   false},
    // Nim takes any amount, more than 15 too, and never reads the set.
    MoveLegalityCase{testing::kNim,   "7",   "2 5 6", {0, 0},   true},
    MoveLegalityCase{testing::kNim,   "7",   "2 5 6", {0, 4},   true},
    MoveLegalityCase{testing::kNim,   "20",  "",      {0, 3},   true},
    MoveLegalityCase{testing::kNim,   "199", "",      {0, 0},   true},
    MoveLegalityCase{testing::kNim,   "7",   "",      {0, 6},   true},
    // What is no move under either variant.
    MoveLegalityCase{testing::kNim,   "7",   "",      {0, 7},   false},  // takes nothing
    MoveLegalityCase{testing::kNim,   "7",   "",      {0, 9},   false},  // grows the heap
    MoveLegalityCase{testing::kNim,   "7",   "",      {0, -1},  false},
    MoveLegalityCase{testing::kNim,   "0 5", "",      {0, 0},   false},  // an empty heap
    MoveLegalityCase{testing::kNim,   "7 7", "",      {2, 0},   false},  // heaps out of play
    MoveLegalityCase{testing::kNim,   "7",   "",      {-1, 0},  false},
    MoveLegalityCase{testing::kSub,   "7",   "2 5 6", {0, 9},   false},
    MoveLegalityCase{testing::kSub,   "7 7", "2 5 6", {2, 5},   false}));
// clang-format on

TEST(IsLegalMove, IgnoresHeapSlotsOutOfPlay) {
  for (const RuleVariant variant : {testing::kSub, testing::kNim}) {
    GameState state = Position("7", "2");
    state.Heaps[1] = 7;  // a left-over slot beyond HeapCount
    EXPECT_FALSE(IsLegalMove(state, variant, {1, 5})) << testing::VariantName(variant);
  }
}

using GameOverCase = testing::PositionCase<bool>;

class IsGameOverTest : public ::testing::TestWithParam<GameOverCase> {};

TEST_P(IsGameOverTest, IsOverExactlyWhenNoMoveRemains) {
  const GameOverCase& c = GetParam();
  EXPECT_EQ(IsGameOver(Position(c.heaps, c.set), c.variant), c.answer);
}

using testing::kNim;
using testing::kSub;

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, IsGameOverTest, ::testing::Values(
    //           variant heaps      set      over
    // Heaps smaller than the smallest removal are stuck even though tokens remain.
    GameOverCase{kSub,   "1 1 0",   "2 5 6", true},
    GameOverCase{kSub,   "1 2",     "2 5 6", false},
    GameOverCase{kSub,   "4 4 4",   "5 6",   true},
    GameOverCase{kSub,   "4 5 4",   "5 6",   false},  // a heap equal to the smallest removal
    GameOverCase{kSub,   "0 0 15",  "15",    false},
    GameOverCase{kSub,   "14 14",   "15",    true},
    GameOverCase{kSub,   "199 199", "",      true},   // the empty set allows no move at all
    GameOverCase{kSub,   "",        "2 5 6", true},   // no heaps
    GameOverCase{kNim,   "0 0 0",   "",      true},
    GameOverCase{kNim,   "0 1",     "",      false},
    // Nim takes any amount and never looks at the subtraction set.
    GameOverCase{kNim,   "1",       "",      false},
    GameOverCase{kNim,   "1 1",     "5 6",   false},
    GameOverCase{kNim,   "",        "",      true}));
// clang-format on

TEST(IsGameOver, IgnoresHeapSlotsOutOfPlay) {
  for (const RuleVariant variant : {kSub, kNim}) {
    GameState state = Position("0 0", "2 5 6");
    state.Heaps[2] = 9;  // left over from a larger set-up
    EXPECT_TRUE(IsGameOver(state, variant)) << testing::VariantName(variant);
  }
}

}  // namespace
}  // namespace misere
