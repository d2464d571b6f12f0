#pragma once

#include <optional>
#include <random>
#include <vector>

#include "game_state.h"

namespace misere {

// How the computer plays: the fixed strategy of computer.h, that strategy with now and then a
// random legal move in its place, or any legal move.
enum class ComputerLevel { Best, SometimesErrs, Random };

// SometimesErrs plays a random legal move once in this many moves, on average.
inline constexpr int kErrsOnceIn = 3;

// Every legal move, heap by heap, smaller new sizes first.
std::vector<Move> LegalMoves(const GameState& state, RuleVariant variant);

// The computer's move at a level; Best is ChooseComputerMove and draws nothing from random.
std::optional<Move> ChooseComputerMove(const GameState& state, RuleVariant variant,
                                       ComputerLevel level, std::mt19937& random);

// Applies that move and returns it; changes nothing when there is none.
std::optional<Move> MakeComputerMove(GameState& state, RuleVariant variant, ComputerLevel level,
                                     std::mt19937& random);

}  // namespace misere
