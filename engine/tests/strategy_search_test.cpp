#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <vector>

#include "computer.h"
#include "grundy.h"
#include "misere_search.h"
#include "rules.h"
#include "test_support.h"

namespace misere {
namespace {

using testing::MisereSearch;
using testing::VariantName;

using testing::kNim;
using testing::kSub;

// The search is the judge below, so first make sure it knows the basic misère facts.
TEST(MisereSearch, KnowsSmallNimOutcomes) {
  MisereSearch nim({});
  EXPECT_TRUE(nim.PlayerToMoveWins({}));  // no move left: the other player moved last
  EXPECT_TRUE(nim.PlayerToMoveWins({0, 0}));
  EXPECT_FALSE(nim.PlayerToMoveWins({1}));  // forced to take the last token
  EXPECT_TRUE(nim.PlayerToMoveWins({1, 1}));
  EXPECT_FALSE(nim.PlayerToMoveWins({1, 1, 1}));
  EXPECT_TRUE(nim.PlayerToMoveWins({5}));  // leave one
  EXPECT_FALSE(nim.PlayerToMoveWins({2, 2}));
  EXPECT_FALSE(nim.PlayerToMoveWins({1, 2, 3}));  // nim-sum 0 with two large heaps
  EXPECT_TRUE(nim.PlayerToMoveWins({2, 2, 1}));
}

TEST(MisereSearch, KnowsSmallSubtractionOutcomes) {
  MisereSearch game({2, 5, 6});
  EXPECT_TRUE(game.PlayerToMoveWins({1}));  // stuck below the smallest removal: no move
  EXPECT_FALSE(game.PlayerToMoveWins({2}));
  EXPECT_FALSE(game.PlayerToMoveWins({3}));
  EXPECT_TRUE(game.PlayerToMoveWins({4}));
  EXPECT_FALSE(game.PlayerToMoveWins({6}));
  EXPECT_TRUE(game.PlayerToMoveWins({7}));
  EXPECT_TRUE(game.PlayerToMoveWins({2, 2}));
}

struct SearchCase {
  RuleVariant variant;
  std::vector<int> set;  // empty for Nim
  int maxHeaps;
  int maxSize;
};

std::ostream& operator<<(std::ostream& out, const SearchCase& c) {
  out << VariantName(c.variant) << " set {";
  for (const int k : c.set) out << ' ' << k;
  return out << " } up to " << c.maxHeaps << " heaps of up to " << c.maxSize;
}

class StrategySearchTest : public ::testing::TestWithParam<SearchCase> {};

// Every position, heap order included since the computer's choice depends on it: from a winning
// position the computer's move must leave its opponent a losing one.
TEST_P(StrategySearchTest, ComputerNeverGivesAwayAWin) {
  const SearchCase& c = GetParam();
  MisereSearch search(c.set);
  GameState state{};
  for (const int k : c.set) state.SubtractionSet[k] = true;
  BuildGrundyTable(state, c.variant);

  for (int count = 1; count <= c.maxHeaps; ++count) {
    std::vector<int> heaps(count, 0);
    bool more = true;
    while (more) {
      if (search.PlayerToMoveWins(heaps)) {
        state.HeapCount = count;
        for (int i = 0; i < count; ++i) state.Heaps[i] = heaps[i];
        const std::optional<Move> move = ChooseComputerMove(state, c.variant);
        const bool hasMove = !IsGameOver(state, c.variant);
        ASSERT_EQ(move.has_value(), hasMove) << "heaps {" << testing::HeapsText(state) << "}";
        if (move) {
          std::vector<int> after = heaps;
          after[move->Heap] = move->NewSize;
          ASSERT_FALSE(search.PlayerToMoveWins(after))
              << "heaps {" << testing::HeapsText(state) << "}: heap " << move->Heap << " -> "
              << move->NewSize;
        }
      }
      // Next position, counting with the first heap as the lowest digit.
      more = false;
      for (int i = 0; i < count && !more; ++i) {
        if (heaps[i] < c.maxSize) {
          ++heaps[i];
          more = true;
        } else {
          heaps[i] = 0;
        }
      }
    }
  }
}

// Misère play differs from normal play only near the end, so small heaps are where a slip shows.
// The subtraction strategy was also found optimal on every one of the 32,767 sets for two heaps of
// up to 20; a few representative sets are kept here.
INSTANTIATE_TEST_SUITE_P(
    Cases, StrategySearchTest,
    ::testing::Values(SearchCase{kNim, {}, 4, 7}, SearchCase{kSub, {2, 5, 6}, 4, 12},
                      SearchCase{kSub, {2, 5, 6}, 3, 30}, SearchCase{kSub, {1}, 3, 20},
                      SearchCase{kSub, {2}, 3, 20}, SearchCase{kSub, {1, 2}, 3, 20},
                      SearchCase{kSub, {3, 4}, 3, 20}, SearchCase{kSub, {1, 3, 4}, 3, 20},
                      SearchCase{kSub, {1, 4}, 3, 20}, SearchCase{kSub, {15}, 3, 35},
                      SearchCase{kSub, {2, 4, 7, 11}, 3, 24}));

}  // namespace
}  // namespace misere
