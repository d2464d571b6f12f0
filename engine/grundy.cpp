/*
 * Fills the table of single-heap values and folds the heaps' values into one nim-sum.
 * PositionValue reads whatever table is there, so it must be built first, up to the largest heap.
 */
#include "grundy.h"

#include <algorithm>

namespace misere {

namespace {

void BuildSubtractionTable(GameState& state, std::int32_t largestSize) {
  state.GrundyTable[0] = 0;
  const std::span<const std::int32_t> table(state.GrundyTable);
  // Sizes must rise, as each value is worked out from the entries written before it: with the set
  // {1, 2}, size 3 reaches values 2 and 1 and gets 0.
  for (std::int32_t size = 1; size <= largestSize; ++size) {
    state.GrundyTable[size] = NextGrundyValue(state.SubtractionSet, table.first(size));
  }
}

void BuildIdentityTable(GameState& state, std::int32_t largestSize) {
  for (std::int32_t size = 0; size <= largestSize; ++size) state.GrundyTable[size] = size;
}

}  // namespace

void BuildGrundyTable(GameState& state, RuleVariant variant) {
  BuildGrundyTableUpTo(state, variant, kMaxHeapSize);
}

void BuildGrundyTableUpTo(GameState& state, RuleVariant variant, std::int32_t largestSize) {
  largestSize = std::clamp(largestSize, 0, kMaxHeapSize);
  if (variant == RuleVariant::MisereNim) {
    BuildIdentityTable(state, largestSize);
  } else {
    BuildSubtractionTable(state, largestSize);
  }
}

std::int32_t PositionValue(const GameState& state) {
  if (!RequireWellFormed(state)) return 0;
  std::int32_t value = 0;
  for (std::int32_t i = 0; i < state.HeapCount; ++i) {
    value = NimSum(value, state.GrundyTable[state.Heaps[i]]);
  }
  return value;
}

}  // namespace misere
