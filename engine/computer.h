#pragma once

#include <optional>

#include "game_state.h"

namespace misere {

// The computer's move: normal play on the Grundy values, switching to leaving an odd number of
// ones once only values 0 and 1 remain, and otherwise the smallest removal from the first largest
// heap. Deterministic. No move when the position has no legal move or is not well formed.
std::optional<Move> ChooseComputerMove(const GameState& state, RuleVariant variant);

// Applies ChooseComputerMove and returns the move made; changes nothing when there is none.
std::optional<Move> MakeComputerMove(GameState& state, RuleVariant variant);

}  // namespace misere
