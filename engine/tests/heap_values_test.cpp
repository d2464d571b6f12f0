/*
 * Tests the per-heap values, their nim-sum and the flag that says which rule decides the position.
 * One suite compares them with known answers for chosen heaps. The other walks through small
 * positions under each of the judged rules, takes the expected values from the rules model's
 * table, and checks that the winner they imply is the one a search of the game finds.
 */
#include "heap_values.h"

#include <gtest/gtest.h>

#include <vector>

#include "judged_positions.h"
#include "misere_search.h"
#include "test_support.h"

namespace misere {
namespace {

using testing::kNim;
using testing::kSub;
using testing::ReadyPosition;

struct HeapValuesCase {
  RuleVariant variant;
  const char* heaps;
  const char* set;
  std::vector<std::int32_t> values;
  std::int32_t nimSum;
  bool misereRule;
  friend std::ostream& operator<<(std::ostream& out, const HeapValuesCase& c) {
    return out << testing::VariantName(c.variant) << " heaps {" << c.heaps << "} set {" << c.set
               << "}";
  }
};

class HeapValuesTest : public ::testing::TestWithParam<HeapValuesCase> {};

TEST_P(HeapValuesTest, GivesTheKnownValuesAndSum) {
  const HeapValuesCase& c = GetParam();
  // A table built for the other variant, as after a switch of the variant buttons mid-game.
  const RuleVariant other = c.variant == kNim ? kSub : kNim;
  // The state carries the other variant's table, so values read from it without regard to the
  // variant asked for would show up as wrong. For heaps 22 6 14 5 17 the answers differ: 0 1 1 2 1
  // under the set, the sizes themselves under Nim.
  const HeapValues values = ValuesOfHeaps(ReadyPosition(c.heaps, c.set, other), c.variant);
  // Must hold before the comparison below, which takes HeapCount as the end of the range to copy.
  ASSERT_EQ(values.HeapCount, static_cast<std::int32_t>(c.values.size()));
  EXPECT_EQ(
      std::vector<std::int32_t>(values.Values.begin(), values.Values.begin() + values.HeapCount),
      c.values);
  EXPECT_EQ(values.NimSum, c.nimSum);
  EXPECT_EQ(values.MisereRule, c.misereRule);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, HeapValuesTest, ::testing::Values(
    HeapValuesCase{kSub, "22 6 14 5 17", "2 5 6", {0, 1, 1, 2, 1}, 3, false},
    HeapValuesCase{kNim, "22 6 14 5 17", "2 5 6", {22, 6, 14, 5, 17}, 10, false},
    HeapValuesCase{kSub, "2 3 4", "2 5 6", {1, 1, 0}, 0, true},
    HeapValuesCase{kSub, "7 7", "2 5 6", {3, 3}, 0, false},
    HeapValuesCase{kSub, "16 29 30 199", "15", {1, 1, 0, 1}, 1, true},  // 15 a value
    HeapValuesCase{kNim, "1 0 1 1", "", {1, 0, 1, 1}, 1, true},
    HeapValuesCase{kNim, "", "", {}, 0, true}));
// clang-format on

class HeapValuesSearchTest : public ::testing::TestWithParam<testing::JudgedRules> {};

// The values are each heap's Grundy value by its definition, and what they tell of the position,
// by the nim-sum or by misère Nim's rule on ones, is what the search finds.
TEST_P(HeapValuesSearchTest, AreTheDefinitionsAndTellWhoWins) {
  const testing::JudgedRules& rules = GetParam();
  testing::MisereSearch search(rules.set);
  const GameState empty = testing::RulesState(rules);
  // One table serves the whole case, since a value depends on the heap's size and the set, and
  // only the heaps change between visits.
  const model::Table table = model::GrundyTable(rules.variant, empty.SubtractionSet);
  testing::ForEachHeaps(rules, [&](const std::vector<int>& heaps) {
    const GameState state = testing::WithHeaps(empty, heaps);
    const HeapValues values = ValuesOfHeaps(state, rules.variant);
    ASSERT_EQ(values.HeapCount, state.HeapCount);
    std::int32_t ones = 0;
    for (int i = 0; i < state.HeapCount; ++i) {
      ASSERT_EQ(values.Values[i], table[heaps[i]]) << testing::HeapsText(state);
      ones += values.Values[i] == 1 ? 1 : 0;
    }
    // With no value above 1, an even number of ones wins for the player to move. Heaps 2 3 4 under
    // {2, 5, 6} have values 1 1 0: two ones, so a win, though the nim-sum is 0. A board of empty
    // heaps has no ones and also counts as won.
    const bool toldWin = values.MisereRule ? ones % 2 == 0 : values.NimSum != 0;
    // A failed ASSERT returns from this lambda only, so the remaining positions are still visited.
    ASSERT_EQ(toldWin, search.PlayerToMoveWins(heaps)) << testing::HeapsText(state);
  });
}

INSTANTIATE_TEST_SUITE_P(Cases, HeapValuesSearchTest, ::testing::ValuesIn(testing::kJudgedRules));

}  // namespace
}  // namespace misere
