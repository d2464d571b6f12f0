#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "game_state.h"

namespace misere {

// Fills GrundyTable with the normal-play Grundy value of a single heap of each size.
// MisereSubtraction reads SubtractionSet; MisereNim gives the identity and reads nothing.
void BuildGrundyTable(GameState& state, RuleVariant variant);

// The same for sizes 0..largestSize alone; the entries above are left as they were.
void BuildGrundyTableUpTo(GameState& state, RuleVariant variant, std::int32_t largestSize);

// The Grundy value of the heap size that follows earlier, the values of sizes 0, 1, ... under the
// set: the smallest value that no removal in the set reaches. Values come from this function,
// so each is at most 15.
std::int32_t NextGrundyValue(const std::array<bool, kMaxRemoval + 1>& set,
                             std::span<const std::int32_t> earlier);

// Exclusive-or over the 20 low binary digits; operands are non-negative.
constexpr std::int32_t NimSum(std::int32_t a, std::int32_t b) {
  constexpr std::int32_t kLowTwentyDigits = (1 << 20) - 1;
  return (a ^ b) & kLowTwentyDigits;
}

// Nim-sum of the Grundy values of the heaps in play.
std::int32_t PositionValue(const GameState& state);

}  // namespace misere
