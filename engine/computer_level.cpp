// The computer's levels, declared beside the strategy they fall back on.
#include "computer.h"

#include <vector>

#include "rules.h"

namespace misere {

std::optional<Move> ChooseComputerMove(const GameState& state, RuleVariant variant,
                                       ComputerLevel level, std::mt19937& random) {
  if (level == ComputerLevel::Best) return ChooseComputerMove(state, variant);
  // The draw gives 1, 2 or 3: on 1 control falls through to the random pick, on 2 or 3 the
  // strategy plays. At Random the level test fails first, so no draw is spent here.
  if (level == ComputerLevel::SometimesErrs &&
      std::uniform_int_distribution<int>(1, kErrsOnceIn)(random) != 1) {
    return ChooseComputerMove(state, variant);
  }
  const std::vector<Move> moves = LegalMoves(state, variant);
  // Must come before the draw below: size() is unsigned, so size() - 1 would wrap round on an
  // empty list.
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
