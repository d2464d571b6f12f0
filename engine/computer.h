#pragma once

#include <optional>
#include <random>

#include "game_state.h"

namespace misere {

// The computer's move: normal play on the Grundy values, switching to leaving an odd number of
// ones once only values 0 and 1 remain, and otherwise the smallest removal from the first largest
// heap. Deterministic. No move when the position has no legal move or is not well formed.
std::optional<Move> ChooseComputerMove(const GameState& state, RuleVariant variant);

// Applies ChooseComputerMove and returns the move made; changes nothing when there is none.
std::optional<Move> MakeComputerMove(GameState& state, RuleVariant variant);

// How the computer plays: the fixed strategy above, that strategy with now and then a random
// legal move in its place, or any legal move.
enum class ComputerLevel { Best, SometimesErrs, Random };

// SometimesErrs plays a random legal move once in this many moves, on average.
inline constexpr int kErrsOnceIn = 3;

// The computer's move at a level; Best is the strategy and draws nothing from random.
std::optional<Move> ChooseComputerMove(const GameState& state, RuleVariant variant,
                                       ComputerLevel level, std::mt19937& random);

// Applies that move and returns it; changes nothing when there is none.
std::optional<Move> MakeComputerMove(GameState& state, RuleVariant variant, ComputerLevel level,
                                     std::mt19937& random);

}  // namespace misere
