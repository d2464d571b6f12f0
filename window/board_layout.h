#pragma once

#include "game_state.h"

// The rows of the board and their tokens start this far from its left edge.
inline constexpr int kLeftMargin = 30;

// Sets the row positions and token width from HeapCount and InitialHeaps.
void ComputeLayout(misere::GameState& state);
