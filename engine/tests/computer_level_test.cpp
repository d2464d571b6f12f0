/*
 * Tests the list of legal moves against the rules model, then how the computer's levels choose
 * among such moves. The level tests share one position with three legal moves, draw from it many
 * times with a seeded generator and compare how often each move came up. Best must match the
 * strategy's move on every draw, while the two levels that use chance are held to expected counts
 * within a tolerance. A finished game must give no move at any level.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <tuple>

#include "computer.h"
#include "rules.h"
#include "rules_model.h"
#include "test_support.h"

namespace misere {
namespace {

using testing::kNim;
using testing::kSub;
using testing::ReadyPosition;

// Gives moves a strict order, heap first and then new size, so that they can be keys of the set
// and the map below.
struct ByHeapThenSize {
  bool operator()(const Move& a, const Move& b) const {
    return std::tie(a.Heap, a.NewSize) < std::tie(b.Heap, b.NewSize);
  }
};
using MoveSet = std::set<Move, ByHeapThenSize>;

// The legal moves by the rules model, which tries every new size of every heap.
MoveSet ModelMoves(const GameState& state, RuleVariant variant) {
  MoveSet moves;
  for (int i = 0; i < state.HeapCount; ++i) {
    for (int n = 0; n < state.Heaps[i]; ++n) {
      if (model::IsLegal(state, variant, i, n)) moves.insert({i, n});
    }
  }
  return moves;
}

TEST(LegalMoves, AreExactlyTheRulesMoves) {
  for (const auto& [variant, heaps, set] :
       {std::tuple{kSub, "22 6 14 5 17", "2 5 6"}, std::tuple{kSub, "40 1 0", "1 15"},
        std::tuple{kSub, "1 1", "2"}, std::tuple{kNim, "3 0 5", ""}, std::tuple{kNim, "0", ""}}) {
    const GameState state = ReadyPosition(heaps, set, variant);
    const std::vector<Move> moves = LegalMoves(state, variant);
    EXPECT_EQ(MoveSet(moves.begin(), moves.end()), ModelMoves(state, variant)) << heaps;
    // The sets compared above would hide a move listed twice; comparing the sizes brings it out.
    EXPECT_EQ(moves.size(), ModelMoves(state, variant).size()) << heaps << ": a move twice";
  }
}

// Heaps 7 under {2, 5, 6}: the strategy's move is 7 -> 2; the others are 7 -> 5 and 7 -> 1.
class LevelTest : public ::testing::Test {
 protected:
  std::map<Move, int, ByHeapThenSize> Tally(ComputerLevel level, int draws) {
    // Seeded anew on each call, so a tally does not depend on which tests ran before it.
    std::mt19937 random(20261216);
    std::map<Move, int, ByHeapThenSize> made;
    for (int draw = 0; draw < draws; ++draw) {
      const auto move = ChooseComputerMove(state, kSub, level, random);
      // A draw without a move is not counted, so the counts would then add up to less than draws.
      if (move) ++made[*move];
    }
    return made;
  }
  GameState state = ReadyPosition("7", "2 5 6", kSub);
  const Move best{0, 2};
};

TEST_F(LevelTest, BestIsTheStrategyEveryTime) {
  // Ties the fixture's best to the strategy itself, called without a level, before the draws are
  // judged by it.
  ASSERT_EQ(ChooseComputerMove(state, kSub), best);
  EXPECT_EQ(Tally(ComputerLevel::Best, 300), (std::map<Move, int, ByHeapThenSize>{{best, 300}}));
}

TEST_F(LevelTest, RandomPlaysEveryLegalMoveAndNothingElse) {
  const std::map<Move, int, ByHeapThenSize> made = Tally(ComputerLevel::Random, 3000);
  ASSERT_EQ(made.size(), 3u);
  for (const auto& [move, times] : made) {
    EXPECT_TRUE(model::IsLegal(state, kSub, move.Heap, move.NewSize)) << move;
    // 3000 draws over three equally likely moves give about 1000 each, with a standard deviation
    // near 26, so 150 leaves wide room for chance.
    EXPECT_NEAR(times, 1000, 150) << move;
  }
}

// One move in kErrsOnceIn is random, and a random move is the best one a third of the time here:
// the two other moves come up 2/9 of the time together.
TEST_F(LevelTest, SometimesErrsErrsAtTheStatedRate) {
  const int draws = 9000;
  const std::map<Move, int, ByHeapThenSize> made = Tally(ComputerLevel::SometimesErrs, draws);
  ASSERT_EQ(kErrsOnceIn, 3);
  // Expects 9000 * 2 / 9 = 2000 draws that miss the best move; the standard deviation is near 39,
  // so 200 is about five of them.
  EXPECT_NEAR(draws - made.at(best), draws * 2 / 9, 200);
  EXPECT_EQ(made.size(), 3u);
}

TEST_F(LevelTest, NoMoveWhenTheGameIsOver) {
  std::mt19937 random(1);
  // The smallest removal is 2, so heaps of 1 allow no move although tokens remain.
  const GameState over = ReadyPosition("1 1", "2 5 6", kSub);
  for (const ComputerLevel level :
       {ComputerLevel::Best, ComputerLevel::SometimesErrs, ComputerLevel::Random}) {
    for (int draw = 0; draw < 20; ++draw) {
      EXPECT_EQ(ChooseComputerMove(over, kSub, level, random), std::nullopt);
    }
  }
}

}  // namespace
}  // namespace misere
