#include "grundy.h"

#include <cassert>
#include <vector>

namespace misere {

namespace {

// Minimum excluded value of the options, found by repeated passes in their given order.
std::int32_t MinimumExcluded(const std::vector<std::int32_t>& options) {
  std::int32_t x = 0;
  bool matched = true;
  while (matched) {
    matched = false;
    for (const std::int32_t value : options) {
      if (value == x) {
        matched = true;
        ++x;
      }
    }
  }
  return x;
}

void BuildSubtractionTable(GameState& state) {
  std::vector<std::int32_t> options;
  options.reserve(kMaxRemoval);
  state.GrundyTable[0] = 0;
  for (std::int32_t size = 1; size < kGrundyTableSize; ++size) {
    options.clear();
    for (std::int32_t k = 1; k <= kMaxRemoval && k <= size; ++k) {
      if (state.SubtractionSet[k]) options.push_back(state.GrundyTable[size - k]);
    }
    state.GrundyTable[size] = MinimumExcluded(options);
  }
}

void BuildIdentityTable(GameState& state) {
  for (std::int32_t size = 0; size < kGrundyTableSize; ++size) state.GrundyTable[size] = size;
}

}  // namespace

void BuildGrundyTable(GameState& state, RuleVariant variant) {
  if (variant == RuleVariant::MisereNim) {
    BuildIdentityTable(state);
  } else {
    BuildSubtractionTable(state);
  }
}

std::int32_t NimSum(std::int32_t a, std::int32_t b) {
  assert(a >= 0 && b >= 0);
  constexpr std::int32_t kLowTwentyDigits = (1 << 20) - 1;
  return (a ^ b) & kLowTwentyDigits;
}

std::int32_t PositionValue(const GameState& state) {
  assert(IsWellFormed(state));
  if (!IsWellFormed(state)) return 0;
  std::int32_t value = 0;
  for (std::int32_t i = 0; i < state.HeapCount; ++i) {
    value = NimSum(value, state.GrundyTable[state.Heaps[i]]);
  }
  return value;
}

}  // namespace misere
