#include "rules.h"

#include <cstdint>

namespace misere {

bool IsLegalMove(const GameState& state, RuleVariant variant, Move move) {
  if (!RequireWellFormed(state)) return false;
  if (move.Heap < 0 || move.Heap >= state.HeapCount) return false;
  if (move.NewSize < 0 || move.NewSize >= state.Heaps[move.Heap]) return false;
  if (variant == RuleVariant::MisereNim) return true;
  // 1..kMaxHeapSize, since the state is well formed.
  const std::int32_t removed = state.Heaps[move.Heap] - move.NewSize;
  return removed <= kMaxRemoval && state.SubtractionSet[removed];
}

bool IsLegalRemoval(const GameState& state, std::int32_t i, std::int32_t n) {
  return IsLegalMove(state, RuleVariant::MisereSubtraction, {i, n});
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
      if (IsLegalMove(state, variant, {i, n})) moves.push_back({i, n});
    }
  }
  return moves;
}

}  // namespace misere
