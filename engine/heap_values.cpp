/*
 * Builds the table in a copy of the state, then reads each heap's value from it and folds them
 * together.
 */
#include "heap_values.h"

#include <algorithm>
#include <span>

#include "grundy.h"

namespace misere {

HeapValues ValuesOfHeaps(const GameState& state, RuleVariant variant) {
  HeapValues values;
  if (!RequireWellFormed(state)) return values;
  GameState tabled = state;
  const auto heaps = std::span(state.Heaps).first(static_cast<std::size_t>(state.HeapCount));
  // With no heaps max_element returns the end iterator, which must not be dereferenced.
  BuildGrundyTableUpTo(tabled, variant,
                       heaps.empty() ? 0 : *std::max_element(heaps.begin(), heaps.end()));
  values.HeapCount = state.HeapCount;
  // Stays true with no heaps, while a malformed state has already returned false.
  values.MisereRule = true;
  for (std::int32_t i = 0; i < state.HeapCount; ++i) {
    const std::int32_t value = tabled.GrundyTable[state.Heaps[i]];
    values.Values[i] = value;
    values.NimSum = NimSum(values.NimSum, value);
    if (value > 1) values.MisereRule = false;
  }
  return values;
}

}  // namespace misere
