#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <ostream>

#include "computer.h"
#include "grundy.h"
#include "rules.h"
#include "test_support.h"

// A state that is not well formed trips an assertion in debug builds; release builds must still
// stay inside every array and give the documented answer. Each check runs the call under
// EXPECT_DEBUG_DEATH and looks at the answer only where the call returns.

namespace misere {
namespace {

using testing::ReadyPosition;
using testing::VariantName;

#ifdef NDEBUG
constexpr bool kReleaseBuild = true;
#else
constexpr bool kReleaseBuild = false;
#endif

constexpr auto kSub = RuleVariant::MisereSubtraction;
constexpr auto kNim = RuleVariant::MisereNim;
constexpr const char* kAssertion = "IsWellFormed";

struct MalformedCase {
  const char* name;
  std::int32_t heap_count;
  std::int32_t slot;  // heap given a bad size, or -1
  std::int32_t size;
};

std::ostream& operator<<(std::ostream& out, const MalformedCase& c) {
  return out << c.name;
}

// Seven heaps of 7 with the set {2 5 6}, then one thing broken.
GameState Malformed(const MalformedCase& c, RuleVariant variant) {
  GameState state = ReadyPosition("7 7 7 7 7 7 7", "2 5 6", variant);
  state.HeapCount = c.heap_count;
  if (c.slot >= 0) state.Heaps[c.slot] = c.size;
  return state;
}

class MalformedStateDeathTest
    : public ::testing::TestWithParam<std::tuple<MalformedCase, RuleVariant>> {
 protected:
  const MalformedCase& Case() const { return std::get<0>(GetParam()); }
  RuleVariant Variant() const { return std::get<1>(GetParam()); }
};

TEST_P(MalformedStateDeathTest, GameIsOver) {
  const GameState state = Malformed(Case(), Variant());
  bool over = false;
  EXPECT_DEBUG_DEATH(over = IsGameOver(state, Variant()), kAssertion);
  if (kReleaseBuild) {
    EXPECT_TRUE(over);
  }
}

TEST_P(MalformedStateDeathTest, ComputerHasNoMoveAndChangesNothing) {
  GameState state = Malformed(Case(), Variant());
  const GameState before = state;
  std::optional<Move> chosen{Move{}};
  std::optional<Move> made{Move{}};
  EXPECT_DEBUG_DEATH(chosen = ChooseComputerMove(state, Variant()), kAssertion);
  EXPECT_DEBUG_DEATH(made = MakeComputerMove(state, Variant()), kAssertion);
  if (kReleaseBuild) {
    EXPECT_EQ(chosen, std::nullopt);
    EXPECT_EQ(made, std::nullopt);
  }
  EXPECT_EQ(state.Heaps, before.Heaps);
  EXPECT_EQ(state.HeapCount, before.HeapCount);
}

TEST_P(MalformedStateDeathTest, PositionValueIsZero) {
  const GameState state = Malformed(Case(), Variant());
  std::int32_t value = -1;
  EXPECT_DEBUG_DEATH(value = PositionValue(state), kAssertion);
  if (kReleaseBuild) {
    EXPECT_EQ(value, 0);
  }
}

// IsLegalRemoval asks about one heap and has no assertion: whatever the state holds it must stay
// inside the arrays, and a bad heap or index allows nothing.
TEST_P(MalformedStateDeathTest, NoRemovalFromABadHeapOrIndex) {
  const GameState state = Malformed(Case(), Variant());
  for (std::int32_t i : {-1, 0, 6, 7, 8, INT_MAX, INT_MIN}) {
    for (std::int32_t n : {INT_MIN, -1, 0, 1, 5, 185, 199, 200, INT_MAX}) {
      const bool bad_heap = i == Case().slot;
      const bool out_of_play = i < 0 || i >= std::min(Case().heap_count, kMaxHeaps);
      if (bad_heap || out_of_play) {
        EXPECT_FALSE(IsLegalRemoval(state, i, n)) << "heap " << i << " -> " << n;
      } else {
        // A good heap of 7 in play: only 7 -> 5, 2, 1 are allowed.
        EXPECT_EQ(IsLegalRemoval(state, i, n), n == 5 || n == 1) << "heap " << i << " -> " << n;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedStateDeathTest,
    ::testing::Combine(::testing::Values(MalformedCase{"CountMinusOne", -1, -1, 0},
                                         MalformedCase{"CountEight", 8, -1, 0},
                                         MalformedCase{"CountHuge", INT_MAX, -1, 0},
                                         MalformedCase{"CountMostNegative", INT_MIN, -1, 0},
                                         MalformedCase{"FirstHeapMinusFive", 7, 0, -5},
                                         MalformedCase{"LastHeapMinusFive", 7, 6, -5},
                                         // Just past the Grundy table.
                                         MalformedCase{"LastHeap200", 7, 6, 200},
                                         MalformedCase{"FirstHeapHuge", 7, 0, INT_MAX},
                                         MalformedCase{"MiddleHeapMostNegative", 3, 1, INT_MIN}),
                       ::testing::Values(kSub, kNim)),
    [](const auto& p) {
      return std::string(std::get<0>(p.param).name) + VariantName(std::get<1>(p.param));
    });

// The limits themselves are well formed and must not be refused.
TEST(WellFormedLimits, SevenHeapsOf199AreAccepted) {
  for (const RuleVariant variant : {kSub, kNim}) {
    const GameState state = ReadyPosition("199 199 199 199 199 199 199", "2 5 6", variant);
    EXPECT_TRUE(IsWellFormed(state));
    EXPECT_FALSE(IsGameOver(state, variant)) << VariantName(variant);
    EXPECT_TRUE(ChooseComputerMove(state, variant)) << VariantName(variant);
  }
}

TEST(WellFormedLimits, NoHeapsIsAFinishedGame) {
  for (const RuleVariant variant : {kSub, kNim}) {
    const GameState state = ReadyPosition("", "2 5 6", variant);
    EXPECT_TRUE(IsWellFormed(state));
    EXPECT_TRUE(IsGameOver(state, variant)) << VariantName(variant);
    EXPECT_EQ(ChooseComputerMove(state, variant), std::nullopt) << VariantName(variant);
    EXPECT_EQ(PositionValue(state), 0);
  }
}

}  // namespace
}  // namespace misere
