#pragma once

#include <vector>

#include "game_state.h"

namespace misere {

// Whether the variant allows the move: a heap in play reduced to a smaller size, and under
// MisereSubtraction by an amount in the subtraction set. Any heap and size may be asked.
bool IsLegalMove(const GameState& state, RuleVariant variant, Move move);

// IsLegalMove under MisereSubtraction: whether the set allows reducing heap i to size n.
bool IsLegalRemoval(const GameState& state, std::int32_t i, std::int32_t n);

// True when the player to move has no legal move. An empty subtraction set allows none.
bool IsGameOver(const GameState& state, RuleVariant variant);

// Every legal move, heap by heap, smaller new sizes first.
std::vector<Move> LegalMoves(const GameState& state, RuleVariant variant);

}  // namespace misere
