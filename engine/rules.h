#pragma once

#include <cstdint>
#include <vector>

#include "game_state.h"

namespace misere {

// Whether the variant allows the move: a heap in play reduced to a smaller size, and under
// MisereSubtraction by an amount in the subtraction set. Any heap and size may be asked.
bool IsLegalMove(const GameState& state, RuleVariant variant, Move move);

// IsLegalMove on a state already found well formed, for a scan of many moves that checks the
// state once.
inline bool IsLegalMoveInWellFormed(const GameState& state, RuleVariant variant, Move move) {
  if (move.Heap < 0 || move.Heap >= state.HeapCount || move.NewSize < 0) return false;
  // No overflow: a heap in play is at most kMaxHeapSize.
  const std::int32_t removed = state.Heaps[move.Heap] - move.NewSize;
  if (variant == RuleVariant::MisereNim) return removed > 0;
  return removed > 0 && removed <= kMaxRemoval && state.SubtractionSet[removed];
}

// IsLegalMove under MisereSubtraction: whether the set allows reducing heap i to size n.
inline bool IsLegalRemoval(const GameState& state, std::int32_t i, std::int32_t n) {
  return IsLegalMove(state, RuleVariant::MisereSubtraction, {i, n});
}

// The tokens a move takes; the move lies on the board (0 <= NewSize < Heaps[Heap]).
inline std::int32_t TakenBy(const GameState& state, Move move) {
  return state.Heaps.at(static_cast<std::size_t>(move.Heap)) - move.NewSize;
}

// True when the player to move has no legal move. An empty subtraction set allows none.
bool IsGameOver(const GameState& state, RuleVariant variant);

// Every legal move, heap by heap, smaller new sizes first.
std::vector<Move> LegalMoves(const GameState& state, RuleVariant variant);

}  // namespace misere
