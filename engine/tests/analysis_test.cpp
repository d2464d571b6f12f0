#include <gtest/gtest.h>

#include "analysis.h"
#include "grundy.h"
#include "test_support.h"

namespace misere {
namespace {

using testing::kNim;
using testing::kSub;
using testing::ReadyPosition;

struct TakeCase {
  RuleVariant variant;
  const char* heaps;
  const char* set;
  Move take;
  TakeValue value;
  friend std::ostream& operator<<(std::ostream& out, const TakeCase& c) {
    return out << testing::VariantName(c.variant) << " heaps {" << c.heaps << "} set {" << c.set
               << "} " << c.take;
  }
};

class ValueOfTakeTest : public ::testing::TestWithParam<TakeCase> {};

TEST_P(ValueOfTakeTest, JudgesTheTakeAndAgreesWithTheWholeBoard) {
  const TakeCase& c = GetParam();
  const GameState state = ReadyPosition(c.heaps, c.set, c.variant);
  EXPECT_EQ(ValueOfTake(state, c.variant, c.take), c.value);
  if (c.take.Heap >= 0 && c.take.Heap < kMaxHeaps && c.take.NewSize >= 0 &&
      c.take.NewSize <= kMaxHeapSize) {
    EXPECT_EQ(ValuesOfTakes(state, c.variant)[c.take.Heap][c.take.NewSize], c.value);
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, ValueOfTakeTest, ::testing::Values(
    TakeCase{kSub, "7", "2 5 6", {0, 2}, TakeValue::Winning},  // leaves value 1, one 1
    TakeCase{kSub, "7", "2 5 6", {0, 5}, TakeValue::Losing},
    TakeCase{kSub, "7", "2 5 6", {0, 4}, TakeValue::NotLegal},  // 3 is not in the set
    TakeCase{kSub, "7", "2 5 6", {0, 7}, TakeValue::NotLegal},  // takes nothing
    TakeCase{kSub, "7", "2 5 6", {1, 0}, TakeValue::NotLegal},  // no such heap
    TakeCase{kSub, "2", "2", {0, 0}, TakeValue::Losing},        // the last move loses
    TakeCase{kNim, "1", "", {0, 0}, TakeValue::Losing},
    TakeCase{kNim, "5", "", {0, 1}, TakeValue::Winning},
    TakeCase{kNim, "5", "", {0, 0}, TakeValue::Losing},
    TakeCase{kNim, "22 6 14 5 17", "", {2, 4}, TakeValue::Winning},
    TakeCase{kNim, "22 6 14 5 17", "", {2, 5}, TakeValue::Losing}));
// clang-format on

// The variant buttons can be switched during a game while GrundyTable stays as PLAY built it; the
// analysis must answer for the variant it is asked about.
TEST(Analysis, IgnoresATableBuiltForTheOtherVariant) {
  GameState nimTable = ReadyPosition("7", "2 5 6", kNim);
  ASSERT_EQ(nimTable.GrundyTable[7], 7);
  EXPECT_EQ(ValueOfTake(nimTable, kSub, {0, 2}), TakeValue::Winning);
  EXPECT_EQ(HintMove(nimTable, kSub), (Move{0, 2}));
  EXPECT_TRUE(PlayerToMoveWins(nimTable, kSub));

  GameState subTable = ReadyPosition("2 2", "2 5 6", kSub);  // values 1 1: lost under Nim too
  subTable.Heaps = {3, 2};                                   // Nim 3 2: won, values 1 and 1 here
  EXPECT_TRUE(PlayerToMoveWins(subTable, kNim));
  EXPECT_EQ(HintMove(subTable, kNim), (Move{0, 2}));
}

TEST(Analysis, AFinishedGameIsWonByThePlayerToMove) {
  EXPECT_TRUE(PlayerToMoveWins(ReadyPosition("1 1 0", "2 5 6", kSub), kSub));
  EXPECT_TRUE(PlayerToMoveWins(ReadyPosition("0 0", "", kNim), kNim));
  EXPECT_EQ(HintMove(ReadyPosition("1 1 0", "2 5 6", kSub), kSub), std::nullopt);
}

}  // namespace
}  // namespace misere
