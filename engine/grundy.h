#pragma once

#include "game_state.h"

namespace misere {

// Fills GrundyTable with the normal-play Grundy value of a single heap of each size.
// MisereSubtraction reads SubtractionSet; MisereNim gives the identity and reads nothing.
void BuildGrundyTable(GameState& state, RuleVariant variant);

// The same for sizes 0..largestSize alone; the entries above are left as they were.
void BuildGrundyTableUpTo(GameState& state, RuleVariant variant, std::int32_t largestSize);

// Exclusive-or over the 20 low binary digits; operands are non-negative.
constexpr std::int32_t NimSum(std::int32_t a, std::int32_t b) {
  constexpr std::int32_t kLowTwentyDigits = (1 << 20) - 1;
  return (a ^ b) & kLowTwentyDigits;
}

// Nim-sum of the Grundy values of the heaps in play.
std::int32_t PositionValue(const GameState& state);

}  // namespace misere
