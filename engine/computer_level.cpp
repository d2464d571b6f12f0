/*
 * Lists the legal moves of a position and picks the computer's move at a chosen strength. The pick
 * either goes to the fixed strategy or draws evenly from the full list, with the caller's
 * generator advancing at each draw. Applying the pick writes one heap and leaves Turn and the
 * other members as they were.
 */
#include "computer_level.h"

#include <algorithm>

#include "computer.h"
#include "rules.h"

namespace misere {

std::vector<Move> LegalMoves(const GameState& state, RuleVariant variant) {
  std::vector<Move> moves;
  if (!RequireWellFormed(state)) return moves;
  for (std::int32_t i = 0; i < state.HeapCount; ++i) {
    // Under the subtraction game no take exceeds kMaxRemoval.
    const std::int32_t smallest =
        variant == RuleVariant::MisereNim ? 0 : std::max(0, state.Heaps[i] - kMaxRemoval);
    for (std::int32_t n = smallest; n < state.Heaps[i]; ++n) {
      if (variant == RuleVariant::MisereNim || IsLegalRemoval(state, i, n)) moves.push_back({i, n});
    }
  }
  return moves;
}

std::optional<Move> ChooseComputerMove(const GameState& state, RuleVariant variant,
                                       ComputerLevel level, std::mt19937& random) {
  if (level == ComputerLevel::Best) return ChooseComputerMove(state, variant);
  if (level == ComputerLevel::SometimesErrs &&
      std::uniform_int_distribution<int>(1, kErrsOnceIn)(random) != 1) {
    return ChooseComputerMove(state, variant);
  }
  const std::vector<Move> moves = LegalMoves(state, variant);
  // Has to come before the draw: with no moves, size() - 1 would wrap round to the largest
  // std::size_t and index past the vector.
  if (moves.empty()) return std::nullopt;
  return moves[std::uniform_int_distribution<std::size_t>(0, moves.size() - 1)(random)];
}

std::optional<Move> MakeComputerMove(GameState& state, RuleVariant variant, ComputerLevel level,
                                     std::mt19937& random) {
  const std::optional<Move> move = ChooseComputerMove(state, variant, level, random);
  if (move) state.Heaps[move->Heap] = move->NewSize;
  return move;
}

}  // namespace misere
