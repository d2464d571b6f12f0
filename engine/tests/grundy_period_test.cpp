#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "grundy_period.h"
#include "rules_model.h"
#include "test_support.h"

namespace misere {
namespace {

using Set = std::array<bool, kMaxRemoval + 1>;

Set SetOf(const char* members) {
  Set set{};
  for (const std::int32_t k : model::Numbers(members)) set[k] = true;
  return set;
}

struct PeriodCase {
  const char* set;
  GrundyPeriod expected;
  friend std::ostream& operator<<(std::ostream& out, const PeriodCase& c) {
    return out << "set {" << c.set << "}";
  }
};

class GrundyPeriodTest : public ::testing::TestWithParam<PeriodCase> {};

TEST_P(GrundyPeriodTest, MatchesValuesWorkedOutApart) {
  EXPECT_EQ(FindGrundyPeriod(SetOf(GetParam().set)), GetParam().expected);
}

// Worked out by a separate program that follows each sequence as far as its repetition needs.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Sets, GrundyPeriodTest, ::testing::Values(
    PeriodCase{"2 5 6", {11, 0}},   // the window's default set
    PeriodCase{"1", {2, 0}},
    PeriodCase{"15", {30, 0}},
    PeriodCase{"3 4", {7, 0}},
    PeriodCase{"2 4 7", {3, 8}},
    PeriodCase{"2 7 8", {5, 12}},
    PeriodCase{"3 10 11", {7, 17}},
    PeriodCase{"3 4 9 12 14 15", {168, 0}},
    // The repetition starts beyond the 200 sizes that the window's table holds.
    PeriodCase{"2 3 10 11 12 14", {105, 265}},
    PeriodCase{"2 3 5 6 9 10 12 15", {122, 363}}));
// clang-format on

// The sequence by its definition, each value the smallest missing among those a move reaches.
std::vector<int> Sequence(const Set& set, int length) {
  std::vector<int> values(length, 0);
  for (int size = 1; size < length; ++size) {
    std::vector<bool> reached(kMaxRemoval + 2, false);
    for (int k = 1; k <= kMaxRemoval && k <= size; ++k) {
      if (set[k]) reached[values[size - k]] = true;
    }
    while (reached[values[size]]) ++values[size];
  }
  return values;
}

bool RepeatsFrom(const std::vector<int>& values, int start, int period) {
  for (std::size_t n = start; n + period < values.size(); ++n) {
    if (values[n] != values[n + period]) return false;
  }
  return true;
}

// Every set the window can tick: the period and start found hold over a sequence long enough to
// show it three times over, and neither can be smaller.
TEST(GrundyPeriod, HoldsAndIsSmallestForEverySet) {
  for (unsigned members = 1; members < (1u << kMaxRemoval); ++members) {
    Set set{};
    for (int k = 1; k <= kMaxRemoval; ++k) set[k] = (members >> (k - 1)) & 1;
    const GrundyPeriod found = FindGrundyPeriod(set);
    ASSERT_GT(found.Period, 0) << members;
    const std::vector<int> values = Sequence(set, found.Start + 4 * found.Period + kMaxRemoval);
    ASSERT_TRUE(RepeatsFrom(values, found.Start, found.Period)) << members;
    if (found.Start > 0) {
      ASSERT_FALSE(RepeatsFrom(values, found.Start - 1, found.Period)) << members;
    }
    for (int shorter = 1; shorter < found.Period; ++shorter) {
      ASSERT_FALSE(RepeatsFrom(values, found.Start + found.Period, shorter))
          << members << " repeats every " << shorter;
    }
  }
}

TEST(GrundyPeriod, EmptySetHasNone) {
  EXPECT_EQ(FindGrundyPeriod(Set{}), (GrundyPeriod{0, 0}));
}

}  // namespace
}  // namespace misere
