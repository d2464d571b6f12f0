/*
 * Checks the Grundy table, the nim-sum and the value of a whole position, each building on the one
 * before. The table tests build a state from a set written as text, let BuildGrundyTable fill it,
 * and compare the result with known values, closed formulas and finally an independent model over
 * all non-empty sets. The nim-sum is then tested on bare numbers, and the last tests combine both
 * by valuing positions whose tables must already be built.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <string_view>

#include "grundy.h"
#include "test_support.h"

namespace misere {
namespace {

using testing::Position;
using testing::ReadyPosition;
using Table = std::array<std::int32_t, kGrundyTableSize>;

using testing::kNim;
using testing::kSub;

// The position has no heaps because only the set and the variant matter to the table.
Table EngineTable(std::string_view set, RuleVariant variant = kSub) {
  GameState state = Position("", set);
  BuildGrundyTable(state, variant);
  return state.GrundyTable;
}

Table SubtractionTable(std::string_view set) {
  return EngineTable(set);
}

TEST(GrundyTable, Set256BeginsWithTheKnownValues) {
  const Table table = SubtractionTable("2 5 6");
  // Each value is the smallest one missing among the sizes a move reaches. Size 5 reaches 3 and 0,
  // worth 1 and 0, so it gets 2; size 7 reaches 5, 2 and 1, worth 2, 1 and 0, so it gets 3.
  const std::array<std::int32_t, 20> expected{0, 0, 1, 1, 0, 2, 1, 3, 0, 2,
                                              1, 0, 0, 1, 1, 0, 2, 1, 3, 0};
  EXPECT_TRUE(std::equal(expected.begin(), expected.end(), table.begin()));
}

TEST(GrundyTable, Set256RepeatsWithPeriod11UpToTheLargestHeap) {
  const Table table = SubtractionTable("2 5 6");
  // Starting at 11 keeps size - 11 inside the table. The first 11 values are pinned by the test
  // above, so the two tests together fix the whole table.
  for (std::int32_t size = 11; size < kGrundyTableSize; ++size) {
    EXPECT_EQ(table[size], table[size - 11]) << "size " << size;
  }
}

TEST(GrundyTable, SetOfOneAlternatesZeroAndOne) {
  const Table table = SubtractionTable("1");
  for (std::int32_t size = 0; size < kGrundyTableSize; ++size) {
    EXPECT_EQ(table[size], size % 2) << "size " << size;
  }
}

// The largest removal: nothing is reachable below 15, so the values come in runs of 15.
TEST(GrundyTable, SetOfFifteenComesInRunsOfFifteen) {
  const Table table = SubtractionTable("15");
  for (std::int32_t size = 0; size < kGrundyTableSize; ++size) {
    // Size 29 reaches only 14, worth 0, and so has value 1; size 30 reaches only 15, worth 1, and
    // drops back to 0.
    EXPECT_EQ(table[size], (size / 15) % 2) << "size " << size;
  }
}

// A Nim heap of n reaches 0 to n - 1, so the smallest missing value is n. The set passed here
// would show if it were used: under it, size 1 would be worth 0.
TEST(GrundyTable, NimIsTheIdentityWhateverTheSet) {
  const Table table = EngineTable("2 5 6", kNim);
  for (std::int32_t size = 0; size < kGrundyTableSize; ++size) EXPECT_EQ(table[size], size);
}

// A new game rebuilds the table in the same state; nothing of the old set may survive.
TEST(GrundyTable, RebuildingForAnotherSetLeavesNoTraceOfTheOld) {
  GameState state = Position("", "1");
  // The Nim table differs from the one expected below at every size but 0, so a slot that the
  // second build failed to rewrite would be noticed.
  BuildGrundyTable(state, kNim);
  state.SubtractionSet = Position("", "2 5 6").SubtractionSet;
  BuildGrundyTable(state, kSub);
  EXPECT_EQ(state.GrundyTable, SubtractionTable("2 5 6"));
}

// Against the model, which builds each value from its definition: the list of values one move
// reaches, and the smallest value missing from it.
TEST(GrundyTable, MatchesTheDefinitionForEveryNonEmptySet) {
  GameState state{};
  // Bit k - 1 of members stands for removal k, so {2 5 6} is 2 + 16 + 32 = 50. The same state is
  // reused throughout, so each build must also overwrite the previous table.
  for (std::uint32_t members = 1; members < (1U << kMaxRemoval); ++members) {
    for (std::int32_t k = 1; k <= kMaxRemoval; ++k)
      state.SubtractionSet[k] = members >> (k - 1) & 1U;
    BuildGrundyTable(state, kSub);
    ASSERT_EQ(state.GrundyTable, model::GrundyTable(kSub, state.SubtractionSet))
        << "set {" << testing::SetText(state.SubtractionSet) << "}";
    // A heap has at most one option per member, so its mex cannot exceed the set's size.
    const std::int32_t bound = std::popcount(members);
    // The bound can be met: {2 5 6} has three members and size 7 has value 3.
    ASSERT_LE(*std::ranges::max_element(state.GrundyTable), bound)
        << "set {" << testing::SetText(state.SubtractionSet) << "}";
  }
}

struct NimSumCase {
  std::int32_t a;
  std::int32_t b;
  std::int32_t sum;
};

class NimSumTest : public ::testing::TestWithParam<NimSumCase> {};

TEST_P(NimSumTest, IsBitwiseExclusiveOr) {
  const NimSumCase& c = GetParam();
  EXPECT_EQ(NimSum(c.a, c.b), c.sum);
  // The sum must not depend on the order of the heaps, so each case is also run swapped.
  EXPECT_EQ(NimSum(c.b, c.a), c.sum);
}

INSTANTIATE_TEST_SUITE_P(Cases, NimSumTest,
                         ::testing::Values(NimSumCase{5, 3, 6}, NimSumCase{0, 9, 9},
                                           NimSumCase{0, 0, 0}, NimSumCase{12, 12, 0},
                                           NimSumCase{199, 199, 0}, NimSumCase{1, 2, 3},
                                           // Digits above the twentieth are dropped.
                                           NimSumCase{(1 << 20) | 5, 3, 6}));

using ValueCase = testing::PositionCase<std::int32_t>;

class PositionValueTest : public ::testing::TestWithParam<ValueCase> {};

TEST_P(PositionValueTest, IsTheNimSumOfTheHeapsGrundyValues) {
  const ValueCase& c = GetParam();
  // PositionValue is not told the variant; it enters only through the prepared state. That is why
  // the same five heaps give 0 ^ 1 ^ 1 ^ 2 ^ 1 = 3 for subtraction but 22 ^ 6 ^ 14 ^ 5 ^ 17 = 10
  // for Nim.
  EXPECT_EQ(PositionValue(ReadyPosition(c.heaps, c.set, c.variant)), c.answer);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, PositionValueTest, ::testing::Values(
    //        variant heaps                          set      value
    ValueCase{kSub,   "22 6 14 5 17",                "2 5 6",   3},  // values 0, 1, 1, 2, 1
    ValueCase{kSub,   "22",                          "2 5 6",   0},
    ValueCase{kSub,   "6 14",                        "2 5 6",   0},
    ValueCase{kSub,   "5 17",                        "2 5 6",   3},
    ValueCase{kNim,   "22 6 14 5 17",                "2 5 6",  10},
    ValueCase{kNim,   "199 199",                     "",        0},
    ValueCase{kNim,   "199 199 199 199 199 199 199", "",      199},
    ValueCase{kSub,   "",                            "1",       0},
    ValueCase{kNim,   "",                            "",        0}));
// clang-format on

TEST(PositionValue, IgnoresHeapSlotsOutOfPlay) {
  GameState state = ReadyPosition("3 5", "", kNim);
  // Two heaps are in play, so slot 2 is beyond them. The answer stays 3 ^ 5 = 6; counting the 9
  // would give 15.
  state.Heaps[2] = 9;
  EXPECT_EQ(PositionValue(state), 6);
}

}  // namespace
}  // namespace misere
