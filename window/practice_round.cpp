/*
 * Next opens a position for scoring and the first Answer closes it, so later answers change
 * nothing until Next runs again.
 */
#include "practice_round.h"

#include <algorithm>
#include <utility>

PracticeRound::PracticeRound(const misere::GameState& rules, misere::RuleVariant variant, int level,
                             std::vector<misere::PracticePosition> mistakes, std::uint32_t seed)
    : rules_(rules),
      variant_(variant),
      level_(std::clamp(level, 1, misere::kPracticeLevels)),
      mistakes_(std::move(mistakes)),
      random_(seed) {}

misere::PracticePosition PracticeRound::Next() {
  answered_ = false;
  fromMistake_ = nextMistake_ < mistakes_.size();
  if (fromMistake_) return mistakes_[nextMistake_++];
  return misere::DrawPracticePosition(rules_, variant_, level_, random_);
}

bool PracticeRound::Answer(bool wins) {
  if (answered_) return false;
  answered_ = true;
  ++score_.Asked;
  if (!wins) {
    streak_ = 0;
    return false;
  }
  ++score_.Right;
  // The third right first answer in a row passes on to raise the level, unless it is already the
  // highest.
  if (++streak_ < kRaiseAfter || level_ == misere::kPracticeLevels) return false;
  streak_ = 0;
  ++level_;
  return true;
}

void PracticeRound::Choose(int level) {
  level_ = std::clamp(level, 1, misere::kPracticeLevels);
  // Puts the index past the last mistake, so Next only draws from now on.
  nextMistake_ = mistakes_.size();
  streak_ = 0;
}
