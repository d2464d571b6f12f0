#pragma once

#include <cstdint>

#include "game_state.h"
#include "grundy.h"

namespace misere {

// What misère play needs to know of the Grundy values of the heaps in play, read from
// GrundyTable. Taken once per position, so that each take is judged by swapping one heap's value
// out and its new value in.
struct GrundyCounts {
  std::int32_t NimSum = 0;
  std::int32_t AboveOne = 0;  // values greater than 1
  std::int32_t Ones = 0;      // values equal to 1

  // count is 1 to take a value in and -1 to take it out again; the nim-sum undoes itself.
  void Add(std::int32_t value, std::int32_t count) {
    NimSum = misere::NimSum(NimSum, value);
    if (value > 1) AboveOne += count;
    if (value == 1) Ones += count;
  }

  // Misère Nim's rule, which holds for the subtraction games too: the player to move loses with
  // best play exactly when some value exceeds 1 and the nim-sum is 0, or when none does and an odd
  // number of values are 1. A position with no move has only values 0, and is won.
  bool LostForPlayerToMove() const { return AboveOne > 0 ? NimSum == 0 : Ones % 2 == 1; }
};

// Requires a well-formed state.
inline GrundyCounts CountsOf(const GameState& state) {
  GrundyCounts counts;
  for (std::int32_t i = 0; i < state.HeapCount; ++i) {
    counts.Add(state.GrundyTable[state.Heaps[i]], 1);
  }
  return counts;
}

// The counts of state, once the take has been made.
inline GrundyCounts CountsAfter(const GameState& state, GrundyCounts counts, Move take) {
  counts.Add(state.GrundyTable[state.Heaps[take.Heap]], -1);
  counts.Add(state.GrundyTable[take.NewSize], 1);
  return counts;
}

}  // namespace misere
