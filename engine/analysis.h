#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "game_state.h"

namespace misere {

// What best play makes of a position, for the teaching aids. Every answer is worked out from the
// heaps, the variant and, in the subtraction game, SubtractionSet; GrundyTable is not read, since
// it stays as the last SET or PLAY built it while the variant buttons may have been switched since.
// Positions are judged by misère Nim's rule on Grundy values, as misere_rule.h states it.

// Whether the player to move wins with best play. With no move left the other player moved last,
// so the player to move has won.
bool PlayerToMoveWins(const GameState& state, RuleVariant variant);

// A take judged for the player who makes it.
enum class TakeValue : std::uint8_t { NotLegal, Winning, Losing };

// Heap i reduced to size n: Winning when it leaves a position that its opponent loses.
TakeValue ValueOfTake(const GameState& state, RuleVariant variant, Move take);

// ValueOfTake for every take at once: [heap][new size], NotLegal for sizes not below the heap's.
using TakeValues = std::array<std::array<TakeValue, kMaxHeapSize + 1>, kMaxHeaps>;
TakeValues ValuesOfTakes(const GameState& state, RuleVariant variant);

// The move the computer would make for the player to move, with the Grundy values of the variant
// asked for; none when no move is left.
std::optional<Move> HintMove(const GameState& state, RuleVariant variant);

}  // namespace misere
