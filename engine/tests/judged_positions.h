#pragma once

// Small positions on which the teaching analysis is judged against MisereSearch: the rules of a
// case, every list of heaps it covers, and the legal moves as the rules model gives them.

#include <ostream>
#include <vector>

#include "game_state.h"
#include "rules_model.h"

namespace misere::testing {

struct JudgedRules {
  RuleVariant variant;
  std::vector<int> set;  // empty for Nim
  int maxHeaps;
  int maxSize;

  friend std::ostream& operator<<(std::ostream& out, const JudgedRules& rules) {
    out << model::VariantName(rules.variant) << " set {";
    for (const int k : rules.set) out << ' ' << k;
    return out << " } up to " << rules.maxHeaps << " heaps of up to " << rules.maxSize;
  }
};

// Sets whose values behave differently: the default, values that never exceed 1 ({1}, {15}),
// a set without 1, one with long gaps, and every removal.
inline const std::vector<JudgedRules> kJudgedRules = {
    {RuleVariant::MisereNim, {}, 3, 8},
    {RuleVariant::MisereNim, {}, 4, 4},
    {RuleVariant::MisereSubtraction, {2, 5, 6}, 3, 14},
    {RuleVariant::MisereSubtraction, {1}, 3, 8},
    {RuleVariant::MisereSubtraction, {15}, 2, 40},
    {RuleVariant::MisereSubtraction, {3, 4}, 3, 14},
    {RuleVariant::MisereSubtraction, {1, 3, 4}, 3, 14},
    {RuleVariant::MisereSubtraction, {2, 4, 7, 11}, 3, 16},
    {RuleVariant::MisereSubtraction, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, 2, 32},
};

inline GameState RulesState(const JudgedRules& rules) {
  GameState state{};
  for (const int k : rules.set) state.SubtractionSet[k] = true;
  return state;
}

inline GameState WithHeaps(GameState state, const std::vector<int>& heaps) {
  state.HeapCount = static_cast<int>(heaps.size());
  for (int i = 0; i < state.HeapCount; ++i) state.Heaps[i] = heaps[i];
  return state;
}

// Calls visit(heaps) for every list of 1..maxHeaps heaps of 0..maxSize, in every order.
template <typename Visit>
void ForEachHeaps(const JudgedRules& rules, Visit visit) {
  for (int count = 1; count <= rules.maxHeaps; ++count) {
    std::vector<int> heaps(count, 0);
    for (bool more = true; more;) {
      visit(heaps);
      more = false;
      for (int i = 0; i < count && !more; ++i) {
        more = heaps[i] < rules.maxSize;
        heaps[i] = more ? heaps[i] + 1 : 0;
      }
    }
  }
}

inline std::vector<Move> RulesMoves(const GameState& state, RuleVariant variant) {
  std::vector<Move> moves;
  for (int i = 0; i < state.HeapCount; ++i) {
    for (int n = 0; n < state.Heaps[i]; ++n) {
      if (model::IsLegal(state, variant, i, n)) moves.push_back({i, n});
    }
  }
  return moves;
}

inline std::vector<int> After(std::vector<int> heaps, Move move) {
  heaps[move.Heap] = move.NewSize;
  return heaps;
}

}  // namespace misere::testing
