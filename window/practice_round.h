#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "game_state.h"
#include "practice.h"

// How a practice round stands: questions answered, and answered right at the first try.
struct PracticeScore {
  int Asked = 0;
  int Right = 0;
  friend bool operator==(const PracticeScore&, const PracticeScore&) = default;
};

// A run of positions to find the winning move in, under the rules it was started with: first the
// positions a player went wrong in during the games before, then positions drawn at the level.
// Only the first answer to a position counts; a run of right first answers raises the level, and
// the learner may choose it.
class PracticeRound {
 public:
  // Right first answers in a row that raise the level.
  static constexpr int kRaiseAfter = 3;

  PracticeRound(const misere::GameState& rules, misere::RuleVariant variant, int level,
                std::vector<misere::PracticePosition> mistakes, std::uint32_t seed);

  // The next position to answer.
  misere::PracticePosition Next();
  // Whether the position asked is one a player went wrong in.
  bool FromMistake() const { return fromMistake_; }
  // Scores the answer if it is the position's first; true when it raised the level.
  bool Answer(bool wins);
  // The level chosen by the learner: from now on every position is drawn at it, the mistakes not
  // yet asked included, and the run of right answers that would raise it starts again.
  void Choose(int level);

  int Level() const { return level_; }
  PracticeScore Score() const { return score_; }
  const misere::GameState& Rules() const { return rules_; }
  misere::RuleVariant Variant() const { return variant_; }

 private:
  misere::GameState rules_;
  misere::RuleVariant variant_;
  int level_;
  std::vector<misere::PracticePosition> mistakes_;
  std::size_t nextMistake_ = 0;
  std::mt19937 random_;
  PracticeScore score_;
  bool fromMistake_ = false;
  bool answered_ = false;
  int streak_ = 0;
};
