#pragma once

#include <array>
#include <cstdint>

#include "game_state.h"

namespace misere {

// Each heap's Grundy value under the rules asked for, and what they make together: what a
// learner needs to follow why a position is won or lost. Worked out, as analysis.h is, from the
// heaps, the variant and SubtractionSet, never from GrundyTable.
struct HeapValues {
  std::int32_t HeapCount = 0;
  std::array<std::int32_t, kMaxHeaps> Values{};
  // The exclusive-or of the values.
  std::int32_t NimSum = 0;
  // No value exceeds 1, so the nim-sum no longer decides: misère Nim's rule takes over, and the
  // player to move wins exactly when an even number of values are 1.
  bool MisereRule = false;
  friend bool operator==(const HeapValues&, const HeapValues&) = default;
};

// A malformed position has no heaps here.
HeapValues ValuesOfHeaps(const GameState& state, RuleVariant variant);

}  // namespace misere
