#pragma once

#include <array>
#include <bit>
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
// set: the smallest value that no removal in the set reaches. earlier holds values of this
// function alone.
inline std::int32_t NextGrundyValue(const std::array<bool, kMaxRemoval + 1>& set,
                                    std::span<const std::int32_t> earlier) {
  const auto size = static_cast<std::int32_t>(earlier.size());
  // Every value is at most the size of the set, at most 15, so one bit per value will do; the
  // minimum excluded value is the number of low bits set.
  std::uint32_t reachable = 0;
  for (std::int32_t k = 1; k <= kMaxRemoval && k <= size; ++k) {
    if (set[k]) reachable |= std::uint32_t{1} << earlier[size - k];
  }
  return std::countr_one(reachable);
}

// Exclusive-or over the 20 low binary digits; operands are non-negative.
constexpr std::int32_t NimSum(std::int32_t a, std::int32_t b) {
  constexpr std::int32_t kLowTwentyDigits = (1 << 20) - 1;
  return (a ^ b) & kLowTwentyDigits;
}

// Nim-sum of the Grundy values of the heaps in play.
std::int32_t PositionValue(const GameState& state);

}  // namespace misere
