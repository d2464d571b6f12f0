#pragma once

// A practice round as a soak of the window foresees it: the level, the score and the set-up that
// leaving the round brings back. The window draws its positions at random; the model cannot
// foretell them, so it judges each one it is shown: won for the player to move, by the exhaustive
// search where it reaches and by the engine beyond, as every answer is judged.

#include <QString>
#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "analysis.h"
#include "expected_texts.h"
#include "misere_search.h"
#include "practice.h"
#include "window_model.h"

class PracticeModel {
 public:
  bool On() const { return on_; }
  int Level() const { return level_; }
  misere::RuleVariant Variant() const { return variant_; }

  // P with the window as before: false when the window refuses, under a subtraction game whose
  // game in play and boxes both leave the set empty.
  bool Start(const Shown& before) {
    variant_ = before.Set.Variant;
    set_ = before.Game.SubtractionSet;
    if (variant_ == misere::RuleVariant::MisereSubtraction && !HasMember(set_)) {
      set_ = before.Set.Ticked;
      if (!HasMember(set_)) return false;
    }
    on_ = true;
    before_ = before.Game;
    asked_ = right_ = streak_ = 0;
    answered_ = false;
    search_.reset();
    return true;
  }

  // The window with the position it now asks, of which only the heaps are the window's: put in
  // play as SET and PLAY would put it, between two players, with nothing in the record.
  Shown Asked(Shown shown, const misere::GameState& asked) {
    answered_ = false;
    window_model::Sizes heaps{};
    std::copy(asked.Heaps.begin(), asked.Heaps.end(), heaps.begin());
    shown = window_model::SetUpBoard(shown, asked.HeapCount, heaps, set_, variant_);
    shown.Game.Playing = true;
    shown.Game.Turn = 0;
    shown.Label = window_model::ValueText(shown.Game);
    return shown;
  }

  // The first answer to a position is scored; a run of right ones raises the level.
  void Answer(bool wins) {
    if (answered_) return;
    answered_ = true;
    ++asked_;
    if (!wins) {
      streak_ = 0;
      return;
    }
    ++right_;
    if (++streak_ < kRaiseAfter || level_ == misere::kPracticeLevels) return;
    streak_ = 0;
    ++level_;
  }

  void Choose(int level) {
    level_ = level;
    streak_ = 0;
  }

  // The set-up in play before the round, as SET would put it under the round's rules; when that
  // is refused, the last position asked as a set-up.
  Shown Leave(Shown shown) {
    on_ = false;
    const misere::GameState& before = before_;
    if (before.HeapCount > 0 && !window_model::SetUpRefusal(before.HeapCount, before.InitialHeaps,
                                                            before.SubtractionSet, variant_)) {
      return window_model::SetUpBoard(shown, before.HeapCount, before.InitialHeaps,
                                      before.SubtractionSet, variant_);
    }
    const misere::GameState& last = shown.Game;
    return window_model::SetUpBoard(shown, last.HeapCount, last.InitialHeaps, set_, variant_);
  }

  // The window's title while the round goes on.
  QString Title(const QString& caption) const {
    return PracticeTitle(caption, level_, ScoreNotice(asked_, right_));
  }

  // Whether the player to move wins the position under the round's rules.
  bool Wins(const misere::GameState& state) {
    const std::vector<int> heaps(state.Heaps.begin(), state.Heaps.begin() + state.HeapCount);
    const bool searched =
        heaps.size() <= 4 && std::ranges::all_of(heaps, [](int heap) { return heap <= 35; });
    if (!searched) return misere::PlayerToMoveWins(state, variant_);
    if (!search_) {
      std::vector<int> removals;
      if (variant_ == misere::RuleVariant::MisereSubtraction) {
        for (int k = 1; k <= misere::kMaxRemoval; ++k) {
          if (set_[k]) removals.push_back(k);
        }
      }
      search_ = std::make_unique<misere::testing::MisereSearch>(removals);
    }
    return search_->PlayerToMoveWins(heaps);
  }

 private:
  static constexpr int kRaiseAfter = PracticeRound::kRaiseAfter;
  static bool HasMember(const misere::model::SubtractionSet& set) {
    return std::ranges::any_of(set, std::identity{});
  }

  bool on_ = false;
  misere::RuleVariant variant_ = misere::RuleVariant::MisereSubtraction;
  misere::model::SubtractionSet set_{};
  misere::GameState before_{};
  // Kept from one round to the next.
  int level_ = 1;
  int asked_ = 0;
  int right_ = 0;
  int streak_ = 0;
  bool answered_ = false;
  std::unique_ptr<misere::testing::MisereSearch> search_;
};
