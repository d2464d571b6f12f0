#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "game_state.h"

namespace misere {

// Moves judged after they are made, for the record of a game and for practice. Every answer comes
// from analysis.h, so it holds for the heaps, the variant and, in the subtraction game,
// SubtractionSet alone; GrundyTable is not read.

// What a move was worth to its mover, by best play from the position before it.
enum class MoveValue : std::uint8_t {
  Winning,  // leaves the opponent a lost position
  Losing,   // made from a lost position, where no move would have won
  Mistake,  // made from a won position, which it lost
};

struct MoveReview {
  MoveValue Value = MoveValue::Winning;
  // For a mistake, a winning move that was there instead: the hint's move. None otherwise.
  std::optional<Move> Instead;
  friend bool operator==(const MoveReview&, const MoveReview&) = default;
};

// None when the move is not legal in the position.
std::optional<MoveReview> ReviewMove(const GameState& before, RuleVariant variant, Move move);

// A reply to a losing move that wins for the opponent: the hint's move in the position it leaves.
// None when the move is not legal or not losing, and when it leaves no move at all: then its mover
// has made the last move, which loses by itself.
std::optional<Move> Refutation(const GameState& before, RuleVariant variant, Move move);

// The moves of a game reviewed in order from its start; the list stops before the first move
// that is not legal where it was made.
std::vector<MoveReview> ReviewGame(const GameState& start, RuleVariant variant,
                                   std::span<const Move> moves);

}  // namespace misere
