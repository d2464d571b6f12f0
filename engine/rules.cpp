#include "rules.h"

#include <cstdint>

namespace misere {

bool IsLegalMove(const GameState& state, RuleVariant variant, Move move) {
  return RequireWellFormed(state) && IsLegalMoveInWellFormed(state, variant, move);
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

std::vector<Move> LegalMoves(const GameState& state, RuleVariant variant) {
  std::vector<Move> moves;
  if (!RequireWellFormed(state)) return moves;
  for (std::int32_t i = 0; i < state.HeapCount; ++i) {
    for (std::int32_t n = 0; n < state.Heaps[i]; ++n) {
      if (IsLegalMoveInWellFormed(state, variant, {i, n})) moves.push_back({i, n});
    }
  }
  return moves;
}

}  // namespace misere
