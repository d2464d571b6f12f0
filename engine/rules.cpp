#include "rules.h"

#include <cstdint>

namespace misere {

bool IsLegalRemoval(const GameState& state, std::int32_t i, std::int32_t n) {
  if (!RequireWellFormed(state)) return false;
  if (i < 0 || i >= state.HeapCount || n < 0) return false;
  // 64-bit so that no heap size can overflow the difference.
  const std::int64_t removed = std::int64_t{state.Heaps[i]} - n;
  return removed > 0 && removed <= kMaxRemoval && state.SubtractionSet[removed];
}

namespace {

// Smallest member of the subtraction set, or none when the set is empty.
std::int32_t SmallestRemoval(const GameState& state) {
  for (std::int32_t k = 1; k <= kMaxRemoval; ++k) {
    if (state.SubtractionSet[k]) return k;
  }
  return 0;
}

}  // namespace

bool IsGameOver(const GameState& state, RuleVariant variant) {
  if (!RequireWellFormed(state)) return true;
  // The smallest removal can be made from any heap at least that large, and nothing from a
  // smaller one; under Nim that removal is a single token.
  const std::int32_t smallest = variant == RuleVariant::MisereNim ? 1 : SmallestRemoval(state);
  if (smallest == 0) return true;
  for (std::int32_t i = 0; i < state.HeapCount; ++i) {
    if (state.Heaps[i] >= smallest) return false;
  }
  return true;
}

}  // namespace misere
