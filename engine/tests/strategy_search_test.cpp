#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "analysis.h"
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

class StrategySearchTest : public ::testing::TestWithParam<SearchCase> {
 protected:
  StrategySearchTest() : search(GetParam().set) {
    for (const int k : GetParam().set) table.SubtractionSet[k] = true;
    BuildGrundyTable(table, GetParam().variant);
  }

  // Calls visit(state, heaps) for every position of the case, heap order included since the
  // computer's choice depends on it; state holds the case's set and Grundy table.
  template <typename Visit>
  void ForEachPosition(Visit visit) {
    const SearchCase& c = GetParam();
    GameState state = table;
    for (int count = 1; count <= c.maxHeaps; ++count) {
      std::vector<int> heaps(count, 0);
      bool more = true;
      while (more) {
        state.HeapCount = count;
        for (int i = 0; i < count; ++i) state.Heaps[i] = heaps[i];
        visit(state, heaps);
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

  static std::string Where(const GameState& state) {
    return "heaps {" + testing::HeapsText(state) + "}";
  }

  MisereSearch search;
  GameState table{};
};

// From a winning position the computer's move must leave its opponent a losing one.
TEST_P(StrategySearchTest, ComputerNeverGivesAwayAWin) {
  const RuleVariant variant = GetParam().variant;
  ForEachPosition([&](const GameState& state, const std::vector<int>& heaps) {
    if (!search.PlayerToMoveWins(heaps)) return;
    const std::optional<Move> move = ChooseComputerMove(state, variant);
    const bool hasMove = !IsGameOver(state, variant);
    ASSERT_EQ(move.has_value(), hasMove) << Where(state);
    if (!move) return;
    std::vector<int> after = heaps;
    after[move->Heap] = move->NewSize;
    ASSERT_FALSE(search.PlayerToMoveWins(after)) << Where(state) << ": " << *move;
  });
}

// What the teaching aids say must be what the search finds: who wins from here, the value of
// every take, and that the hint's move from a winning position keeps the win.
TEST_P(StrategySearchTest, AnalysisAgreesWithTheSearch) {
  const RuleVariant variant = GetParam().variant;
  ForEachPosition([&](const GameState& state, const std::vector<int>& heaps) {
    const bool wins = search.PlayerToMoveWins(heaps);
    ASSERT_EQ(PlayerToMoveWins(state, variant), wins) << Where(state);

    const TakeValues values = ValuesOfTakes(state, variant);
    for (int i = 0; i < state.HeapCount; ++i) {
      // Sizes from the heap's own up take nothing.
      const auto beyond = values[i].begin() + heaps[i];
      ASSERT_TRUE(std::all_of(beyond, values[i].end(),
                              [](TakeValue value) { return value == TakeValue::NotLegal; }))
          << Where(state) << ": heap " << i;
      for (int n = 0; n < heaps[i]; ++n) {
        TakeValue expected = TakeValue::NotLegal;
        if (variant == RuleVariant::MisereNim || IsLegalRemoval(state, i, n)) {
          std::vector<int> after = heaps;
          after[i] = n;
          expected = search.PlayerToMoveWins(after) ? TakeValue::Losing : TakeValue::Winning;
        }
        if (values[i][n] != expected) {
          FAIL() << Where(state) << ": heap " << i << " -> " << n;
        }
      }
    }

    const std::optional<Move> hint = HintMove(state, variant);
    ASSERT_EQ(hint.has_value(), !IsGameOver(state, variant)) << Where(state);
    if (hint && wins) {
      ASSERT_EQ(values[hint->Heap][hint->NewSize], TakeValue::Winning) << Where(state);
    }
  });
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
