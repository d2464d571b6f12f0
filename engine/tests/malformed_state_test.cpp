#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <ostream>

#include "computer.h"
#include "grundy.h"
#include "malformed_positions.h"
#include "rules.h"
#include "test_support.h"

// The policy for states that are not well formed (see IsWellFormed): every analysis asserts in
// debug builds, and release builds stay inside every array and answer as for an empty, finished
// position. Each check runs the call under EXPECT_DEBUG_DEATH and looks at the answer only where
// the call returns.

namespace misere {
namespace {

using testing::ReadyPosition;
using testing::VariantName;

using model::kReleaseBuild;
using model::Malformation;
using testing::kNim;
using testing::kSub;
constexpr const char* kAssertion = model::kWellFormedAssertion;

// Seven heaps of 7 with the set {2 5 6}, then one thing broken.
GameState Malformed(const Malformation& malformation, RuleVariant variant) {
  return model::Broken(ReadyPosition("7 7 7 7 7 7 7", "2 5 6", variant), malformation);
}

class MalformedStateDeathTest
    : public ::testing::TestWithParam<std::tuple<Malformation, RuleVariant>> {
 protected:
  const Malformation& Case() const { return std::get<0>(GetParam()); }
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
  // A debug build ran the calls in the children that died; only a release build returns here.
  if (kReleaseBuild) {
    EXPECT_EQ(chosen, std::nullopt);
    EXPECT_EQ(made, std::nullopt);
    EXPECT_EQ(state.Heaps, before.Heaps);
    EXPECT_EQ(state.HeapCount, before.HeapCount);
  }
}

TEST_P(MalformedStateDeathTest, PositionValueIsZero) {
  const GameState state = Malformed(Case(), Variant());
  std::int32_t value = -1;
  EXPECT_DEBUG_DEATH(value = PositionValue(state), kAssertion);
  if (kReleaseBuild) {
    EXPECT_EQ(value, 0);
  }
}

TEST_P(MalformedStateDeathTest, NoRemovalIsLegal) {
  const GameState state = Malformed(Case(), Variant());
  bool legal = true;
  EXPECT_DEBUG_DEATH(legal = IsLegalRemoval(state, 0, 5), kAssertion);
  if (kReleaseBuild) {
    EXPECT_FALSE(legal);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, MalformedStateDeathTest,
                         ::testing::Combine(::testing::ValuesIn(model::kMalformations),
                                            ::testing::Values(kSub, kNim)),
                         [](const auto& p) {
                           return std::string(std::get<0>(p.param).Name) +
                                  VariantName(std::get<1>(p.param));
                         });

// A well-formed state may be asked about any heap index and size: a heap out of play, a size
// that does not shrink the heap or an amount outside the set allows nothing.
TEST(WellFormedLimits, AnyHeapAndSizeMayBeAsked) {
  const GameState state = ReadyPosition("7 7 7", "2 5 6", kSub);
  for (const std::int32_t i : {-1, 0, 2, 3, 6, 7, 8, INT_MAX, INT_MIN}) {
    for (const std::int32_t n : {INT_MIN, -1, 0, 1, 2, 5, 185, 199, 200, INT_MAX}) {
      const bool inPlay = i >= 0 && i < 3;
      EXPECT_EQ(IsLegalRemoval(state, i, n), inPlay && (n == 5 || n == 2 || n == 1))
          << "heap " << i << " -> " << n;
    }
  }
}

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
