// A practice round and the log of the games it draws on, without a window: every position offered
// is a win for the player to move, judged by the exhaustive search where it reaches and by the
// engine beyond; the mistakes of earlier games come first; the score and the level follow the
// first answers, or the learner's choice.

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "analysis.h"
#include "game_log.h"
#include "judged_positions.h"
#include "misere_search.h"
#include "practice_round.h"

namespace misere {
// Within the position's namespace, where the failure messages look for it.
std::ostream& operator<<(std::ostream& out, const PracticePosition& position) {
  for (std::int32_t i = 0; i < position.HeapCount; ++i) out << position.Heaps[i] << ' ';
  return out;
}
}  // namespace misere

namespace {

using misere::GameState;
using misere::PracticePosition;
using misere::RuleVariant;
using misere::testing::JudgedRules;

std::vector<int> HeapsOf(const PracticePosition& position) {
  return {position.Heaps.begin(), position.Heaps.begin() + position.HeapCount};
}

GameState Start(const JudgedRules& rules, const std::vector<int>& heaps) {
  GameState start = misere::testing::WithHeaps(misere::testing::RulesState(rules), heaps);
  start.InitialHeaps = start.Heaps;
  return start;
}

// Levels 1 to 3 hold heaps the search covers.
constexpr int kSearchedLevels = 3;

const std::vector<JudgedRules> kRoundRules = {
    {RuleVariant::MisereNim, {}, 0, 0},
    {RuleVariant::MisereSubtraction, {2, 5, 6}, 0, 0},
    {RuleVariant::MisereSubtraction, {1}, 0, 0},
    {RuleVariant::MisereSubtraction, {1, 3, 4}, 0, 0},
};

class PracticeRoundRules : public ::testing::TestWithParam<JudgedRules> {};

// Right answers all the way raise the level every kRaiseAfter positions, through every level.
TEST_P(PracticeRoundRules, EveryPositionOfferedIsAWinForThePlayerToMove) {
  const JudgedRules& rules = GetParam();
  const GameState empty = misere::testing::RulesState(rules);
  misere::testing::MisereSearch search(rules.set);
  PracticeRound round(empty, rules.variant, 1, {}, 20270103);
  for (int asked = 0; asked < PracticeRound::kRaiseAfter * misere::kPracticeLevels + 6; ++asked) {
    const PracticePosition position = round.Next();
    const GameState state = misere::PracticeState(empty, position);
    EXPECT_TRUE(misere::PlayerToMoveWins(state, rules.variant)) << position;
    if (round.Level() <= kSearchedLevels) {
      EXPECT_TRUE(search.PlayerToMoveWins(HeapsOf(position))) << position;
    }
    round.Answer(true);
  }
  EXPECT_EQ(round.Level(), misere::kPracticeLevels);
}

INSTANTIATE_TEST_SUITE_P(Cases, PracticeRoundRules, ::testing::ValuesIn(kRoundRules));

TEST(PracticeRound, OnlyTheFirstAnswerCountsAndARunOfRightOnesRaisesTheLevel) {
  PracticeRound round(misere::testing::RulesState(kRoundRules[0]), RuleVariant::MisereNim, 1, {},
                      7);
  const auto answer = [&round](std::initializer_list<bool> answers) {
    round.Next();
    std::vector<bool> raised;
    for (const bool wins : answers) raised.push_back(round.Answer(wins));
    return raised;
  };
  EXPECT_EQ(answer({false, true}), (std::vector<bool>{false, false}));
  EXPECT_EQ(round.Score(), (PracticeScore{1, 0}));
  EXPECT_EQ(answer({true}), std::vector<bool>{false});
  EXPECT_EQ(answer({true, false}), (std::vector<bool>{false, false}));
  // A wrong first answer breaks the run: two more right ones do not make three.
  EXPECT_EQ(answer({false}), std::vector<bool>{false});
  EXPECT_EQ(answer({true}), std::vector<bool>{false});
  EXPECT_EQ(answer({true}), std::vector<bool>{false});
  EXPECT_EQ(round.Level(), 1);
  EXPECT_EQ(answer({true}), std::vector<bool>{true});
  EXPECT_EQ(round.Level(), 2);
  EXPECT_EQ(round.Score(), (PracticeScore{7, 5}));
}

TEST(PracticeRound, MistakesComeFirstThenDrawnPositions) {
  const JudgedRules& nim = kRoundRules[0];
  const PracticePosition first{3, {1, 2, 4}}, second{2, {3, 5}};
  PracticeRound round(misere::testing::RulesState(nim), nim.variant, 2, {first, second}, 7);
  EXPECT_EQ(round.Next(), first);
  EXPECT_TRUE(round.FromMistake());
  EXPECT_EQ(round.Next(), second);
  EXPECT_TRUE(round.FromMistake());
  round.Next();
  EXPECT_FALSE(round.FromMistake());
}

// Each level chosen, in an order no run of answers would reach them, draws its positions at once:
// of its sizes, won for the player to move, the mistakes not yet asked passed over.
TEST_P(PracticeRoundRules, AChosenLevelDrawsItsPositionsAtOnce) {
  const JudgedRules& rules = GetParam();
  const GameState empty = misere::testing::RulesState(rules);
  misere::testing::MisereSearch search(rules.set);
  PracticeRound round(empty, rules.variant, 1, {{3, {1, 2, 4}}}, 20270103);
  for (const int level : {5, 2, 4, 1, 3}) {
    round.Choose(level);
    EXPECT_EQ(round.Level(), level);
    const misere::PracticeSizes sizes = misere::SizesOfLevel(level, empty, rules.variant);
    for (int asked = 0; asked < 4; ++asked) {
      const PracticePosition position = round.Next();
      EXPECT_FALSE(round.FromMistake()) << position;
      EXPECT_GE(position.HeapCount, sizes.MinHeaps) << position;
      EXPECT_LE(position.HeapCount, sizes.MaxHeaps) << position;
      for (const int heap : HeapsOf(position)) {
        EXPECT_TRUE(heap >= 1 && heap <= sizes.MaxSize) << "level " << level << ": " << position;
      }
      EXPECT_TRUE(misere::PlayerToMoveWins(misere::PracticeState(empty, position), rules.variant))
          << position;
      if (level <= kSearchedLevels) {
        EXPECT_TRUE(search.PlayerToMoveWins(HeapsOf(position))) << position;
      }
    }
  }
}

// A level chosen in the middle of a run of right answers: the run starts again from it.
TEST(PracticeRound, ChoosingALevelStartsTheRunAgain) {
  PracticeRound round(misere::testing::RulesState(kRoundRules[0]), RuleVariant::MisereNim, 1, {},
                      7);
  for (int right = 1; right < PracticeRound::kRaiseAfter; ++right) {
    round.Next();
    EXPECT_FALSE(round.Answer(true));
  }
  round.Choose(4);
  for (int right = 1; right < PracticeRound::kRaiseAfter; ++right) {
    round.Next();
    EXPECT_FALSE(round.Answer(true));
  }
  EXPECT_EQ(round.Level(), 4);
  round.Next();
  EXPECT_TRUE(round.Answer(true));
  EXPECT_EQ(round.Level(), 5);
  EXPECT_EQ(round.Score(), (PracticeScore{2 * PracticeRound::kRaiseAfter - 1,
                                          2 * PracticeRound::kRaiseAfter - 1}));
}

// Under Nim 1 2 4 is won (nim-sum 7), and taking the heap of one loses it (2 4, nim-sum 6); 3 5 7
// is won (nim-sum 1), by taking 1 from the heap of 3.
TEST(GameLog, GivesThePositionsBeforeMistakesOfTheGamesUnderTheSameRules) {
  const JudgedRules& nim = kRoundRules[0];
  GameLog log;
  log.Start(Start(nim, {1, 2, 4}), nim.variant, misere::Movers::First);
  log.Made({{Mover::You, 0, 1}, {Mover::Computer, 2, 1}});
  // Under another set the game's mistakes are no practice for these rules; under Nim taking 2
  // from 2 3 would be one.
  log.Start(Start(kRoundRules[1], {2, 3}), kRoundRules[1].variant, misere::Movers::First);
  log.Made({{Mover::You, 0, 2}});
  log.Start(Start(nim, {3, 5, 7}), nim.variant, misere::Movers::Both);
  log.Made({{Mover::FirstPlayer, 2, 7}});
  const GameState rules = misere::testing::RulesState(nim);
  // The first player's 7 from 3 5 7 leaves 3 5, nim-sum 6: a mistake.
  EXPECT_EQ(log.Mistakes(rules, nim.variant),
            (std::vector<PracticePosition>{{3, {1, 2, 4}}, {3, {3, 5, 7}}}));
  // Undone, the move is no longer part of the game.
  log.Undone(1);
  EXPECT_EQ(log.Mistakes(rules, nim.variant), (std::vector<PracticePosition>{{3, {1, 2, 4}}}));
  log.Made({{Mover::FirstPlayer, 0, 1}});
  EXPECT_EQ(log.Mistakes(rules, nim.variant), (std::vector<PracticePosition>{{3, {1, 2, 4}}}));
}

}  // namespace
