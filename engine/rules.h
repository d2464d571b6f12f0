#pragma once

#include "game_state.h"

namespace misere {

// Whether the subtraction set allows reducing heap i to size n (0 <= n < Heaps[i]). Any i and n may
// be asked; a heap out of play allows nothing. Under MisereNim every such (i, n) is legal and this
// question is not asked.
bool IsLegalRemoval(const GameState& state, std::int32_t i, std::int32_t n);

// True when the player to move has no legal move. An empty subtraction set allows none.
bool IsGameOver(const GameState& state, RuleVariant variant);

}  // namespace misere
