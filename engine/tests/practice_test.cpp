#include "practice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <vector>

#include "analysis.h"
#include "computer.h"
#include "judged_positions.h"
#include "misere_search.h"
#include "test_support.h"

namespace misere {

// Found by argument-dependent lookup, so beside the type's namespace rather than in the file's.
std::ostream& operator<<(std::ostream& out, const PracticePosition& position) {
  for (std::int32_t i = 0; i < position.HeapCount; ++i) out << position.Heaps[i] << ' ';
  return out;
}

namespace {

using testing::JudgedRules;
using testing::kNim;
using testing::kSub;

std::vector<int> HeapsOf(const PracticePosition& position) {
  return {position.Heaps.begin(), position.Heaps.begin() + position.HeapCount};
}

// Sets whose values exceed 1, where every position drawn must take thought, even {3 4}, where
// few do, beside sets whose values never exceed 1, where none can.
struct PracticeRules {
  JudgedRules rules;
  bool thoughtPossible;
};

std::ostream& operator<<(std::ostream& out, const PracticeRules& c) {
  return out << c.rules;
}

const std::vector<PracticeRules> kPracticeRules = {
    {{kNim, {}, 0, 0}, true},
    {{kSub, {2, 5, 6}, 0, 0}, true},
    {{kSub, {1, 3, 4}, 0, 0}, true},
    {{kSub, {3, 4}, 0, 0}, true},
    {{kSub, {2, 4, 7, 11}, 0, 0}, true},
    {{kSub, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, 0, 0}, true},
    {{kSub, {1}, 0, 0}, false},
    {{kSub, {15}, 0, 0}, false},
};

// The levels whose positions the search still covers in a moment.
constexpr int kSearchedLevels = 3;
constexpr int kDrawsPerLevel = 12;

class PracticeDrawTest : public ::testing::TestWithParam<PracticeRules> {
 protected:
  const JudgedRules& rules = GetParam().rules;
  const GameState empty = testing::RulesState(rules);
  std::mt19937 random{20270103};

  // The level's sizes, the win with a move to make, and the measure; returns the measure.
  PracticeMeasure CheckDrawn(const PracticePosition& position, int level) {
    const PracticeSizes sizes = SizesOfLevel(level, empty, rules.variant);
    EXPECT_GE(position.HeapCount, std::max(2, sizes.MinHeaps)) << position;
    EXPECT_LE(position.HeapCount, std::min(5, sizes.MaxHeaps)) << position;
    for (const int heap : HeapsOf(position)) {
      EXPECT_GE(heap, 1) << position;
      EXPECT_LE(heap, sizes.MaxSize) << position;
    }
    const GameState state = PracticeState(empty, position);
    const PracticeMeasure measure = MeasureOf(state, rules.variant);
    EXPECT_TRUE(PlayerToMoveWins(state, rules.variant)) << position;
    EXPECT_GE(measure.WinningMoves, 1) << position;
    // The measure as practice.h states it: few winning moves, and no plain ending.
    const bool takesThought = measure.WinningMoves * 4 <= measure.LegalMoves &&
                              measure.HeapsWithMoves >= 2 && measure.HeapsAboveOne >= 1;
    EXPECT_EQ(takesThought, GetParam().thoughtPossible) << position;
    EXPECT_EQ(TakesThought(measure), takesThought) << position;
    return measure;
  }
};

// On the levels the search covers, the search is the judge of the win and of the winning moves,
// and the rules model of the legal moves and of the values above 1.
TEST_P(PracticeDrawTest, SearchedLevelsGiveWinsThatTakeThought) {
  testing::MisereSearch search(rules.set);
  const model::Table table = model::GrundyTable(rules.variant, empty.SubtractionSet);
  for (int level = 1; level <= kSearchedLevels; ++level) {
    for (int draw = 0; draw < kDrawsPerLevel; ++draw) {
      const PracticePosition position = DrawPracticePosition(empty, rules.variant, level, random);
      const std::vector<int> heaps = HeapsOf(position);
      ASSERT_TRUE(search.PlayerToMoveWins(heaps)) << position;
      const GameState state = PracticeState(empty, position);
      PracticeMeasure judged;
      for (const Move move : testing::RulesMoves(state, rules.variant)) {
        ++judged.LegalMoves;
        if (!search.PlayerToMoveWins(testing::After(heaps, move))) ++judged.WinningMoves;
      }
      judged.HeapsWithMoves = static_cast<std::int32_t>(std::ranges::count_if(heaps, [&](int heap) {
        return !testing::RulesMoves(testing::WithHeaps(empty, {heap}), rules.variant).empty();
      }));
      judged.HeapsAboveOne = static_cast<std::int32_t>(
          std::ranges::count_if(heaps, [&](int heap) { return table[heap] > 1; }));
      ASSERT_EQ(CheckDrawn(position, level), judged) << "level " << level << ": " << position;
    }
  }
}

// Beyond the search's reach the engine's analysis, judged by the search above and in the analysis
// tests, is the judge.
TEST_P(PracticeDrawTest, LargerLevelsGiveWinsThatTakeThought) {
  for (int level = kSearchedLevels + 1; level <= kPracticeLevels; ++level) {
    for (int draw = 0; draw < kDrawsPerLevel; ++draw) {
      CheckDrawn(DrawPracticePosition(empty, rules.variant, level, random), level);
    }
  }
}

// Each level reaches beyond the sizes of the one below, in heaps or in tokens.
TEST_P(PracticeDrawTest, EachLevelGoesBeyondTheOneBelow) {
  for (int level = 2; level <= kPracticeLevels; ++level) {
    const PracticeSizes below = SizesOfLevel(level - 1, empty, rules.variant);
    bool beyond = false;
    for (int draw = 0; draw < 30 && !beyond; ++draw) {
      const PracticePosition position = DrawPracticePosition(empty, rules.variant, level, random);
      const std::vector<int> heaps = HeapsOf(position);
      beyond = position.HeapCount > below.MaxHeaps || std::ranges::max(heaps) > below.MaxSize;
    }
    EXPECT_TRUE(beyond) << "level " << level;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, PracticeDrawTest, ::testing::ValuesIn(kPracticeRules));

std::vector<PracticePosition> Draws(std::uint32_t seed, int level) {
  GameState rules{};
  rules.SubtractionSet[2] = rules.SubtractionSet[5] = rules.SubtractionSet[6] = true;
  std::mt19937 random(seed);
  std::vector<PracticePosition> positions;
  for (int draw = 0; draw < 10; ++draw) {
    positions.push_back(DrawPracticePosition(rules, kSub, level, random));
  }
  return positions;
}

TEST(PracticeDraw, TheSameSeedGivesTheSamePositionsAndAnotherOthers) {
  for (int level = 1; level <= kPracticeLevels; ++level) {
    const std::vector<PracticePosition> drawn = Draws(7, level);
    EXPECT_EQ(Draws(7, level), drawn);
    EXPECT_NE(Draws(8, level), drawn);
    const std::set<std::vector<int>> distinct = [&] {
      std::set<std::vector<int>> heaps;
      for (const PracticePosition& position : drawn) heaps.insert(HeapsOf(position));
      return heaps;
    }();
    EXPECT_GE(distinct.size(), 5u) << "level " << level;
  }
}

TEST(PracticeDraw, AnEmptySetHasNoPosition) {
  std::mt19937 random(1);
  EXPECT_EQ(DrawPracticePosition(GameState{}, kSub, 1, random), PracticePosition{});
}

TEST(PracticeSizes, LevelsOutsideTheRangeAreTheNearestAndTheSetWidensTheSizes) {
  GameState fifteen{};
  fifteen.SubtractionSet[15] = true;
  EXPECT_EQ(SizesOfLevel(0, fifteen, kNim), (PracticeSizes{2, 3, 7}));
  EXPECT_EQ(SizesOfLevel(1, fifteen, kSub), (PracticeSizes{2, 3, 22}));
  EXPECT_EQ(SizesOfLevel(4, fifteen, kSub), (PracticeSizes{4, 5, 65}));
  EXPECT_EQ(SizesOfLevel(9, fifteen, kSub), (PracticeSizes{5, 5, kMaxHeapSize}));
}

struct MistakesCase {
  Movers movers;
  std::vector<std::vector<int>> positions;
};

// Nim from 4 1: the first mover throws the win away, the second throws it back, the first takes
// it, and the last token is forced; a move on an empty heap ends the record.
TEST(PracticeFromMistakes, GivesThePositionsBeforeTheChosenMoversMistakes) {
  const GameState start = testing::ReadyPosition("4 1", "", kNim);
  const std::vector<Move> moves = {{0, 2}, {0, 1}, {0, 0}, {1, 0}, {0, 0}};
  for (const MistakesCase& c :
       {MistakesCase{Movers::Both, {{4, 1}, {2, 1}}}, MistakesCase{Movers::First, {{4, 1}}},
        MistakesCase{Movers::Second, {{2, 1}}}}) {
    std::vector<std::vector<int>> positions;
    for (const PracticePosition& position : PracticeFromMistakes(start, kNim, moves, c.movers)) {
      positions.push_back(HeapsOf(position));
    }
    EXPECT_EQ(positions, c.positions) << static_cast<int>(c.movers);
  }
}

class MistakesSearchTest : public ::testing::TestWithParam<JudgedRules> {};

// Random games on small heaps: the positions are exactly those before the moves the search calls
// mistakes, a won position left lost, in order.
TEST_P(MistakesSearchTest, AreThePositionsBeforeTheSearchsMistakes) {
  const JudgedRules& rules = GetParam();
  testing::MisereSearch search(rules.set);
  const GameState empty = testing::RulesState(rules);
  std::mt19937 random(41);
  for (int game = 0; game < 100; ++game) {
    std::vector<int> heaps(rules.maxHeaps);
    for (int& heap : heaps) heap = static_cast<int>(random() % (rules.maxSize + 1));
    const GameState start = testing::WithHeaps(empty, heaps);
    GameState now = start;
    std::vector<Move> moves;
    std::vector<std::vector<int>> expected;
    while (const auto move =
               ChooseComputerMove(now, rules.variant, ComputerLevel::Random, random)) {
      const std::vector<int> before = HeapsOf(PracticePosition{now.HeapCount, now.Heaps});
      if (search.PlayerToMoveWins(before) &&
          search.PlayerToMoveWins(testing::After(before, *move))) {
        expected.push_back(before);
      }
      moves.push_back(*move);
      now.Heaps[move->Heap] = move->NewSize;
    }
    std::vector<std::vector<int>> found;
    for (const PracticePosition& position :
         PracticeFromMistakes(start, rules.variant, moves, Movers::Both)) {
      found.push_back(HeapsOf(position));
    }
    ASSERT_EQ(found, expected) << testing::HeapsText(start);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, MistakesSearchTest, ::testing::ValuesIn(testing::kJudgedRules));

}  // namespace
}  // namespace misere
