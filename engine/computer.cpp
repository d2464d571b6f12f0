#include "computer.h"

#include "grundy.h"
#include "rules.h"

namespace misere {

namespace {

// Grundy value of heap m once heap k has been reduced to size n.
std::int32_t GrundyAfter(const GameState& state, std::int32_t m, std::int32_t k, std::int32_t n) {
  return state.GrundyTable[m == k ? n : state.Heaps[m]];
}

std::int32_t NimSumAfter(const GameState& state, std::int32_t k, std::int32_t n) {
  std::int32_t value = 0;
  for (std::int32_t m = 0; m < state.HeapCount; ++m)
    value = NimSum(value, GrundyAfter(state, m, k, n));
  return value;
}

// The heap of greatest size, the lowest index winning ties.
std::int32_t FirstLargestHeap(const GameState& state) {
  std::int32_t largest = 0;
  for (std::int32_t i = 1; i < state.HeapCount; ++i) {
    if (state.Heaps[i] > state.Heaps[largest]) largest = i;
  }
  return largest;
}

std::optional<Move> ChooseNimMove(const GameState& state) {
  std::int32_t large_heaps = 0;
  std::int32_t last_large = 0;
  std::int32_t one_heaps = 0;
  for (std::int32_t i = 0; i < state.HeapCount; ++i) {
    if (state.Heaps[i] > 1) {
      ++large_heaps;
      last_large = i;
    } else if (state.Heaps[i] == 1) {
      ++one_heaps;
    }
  }
  if (large_heaps == 0) {
    for (std::int32_t i = 0; i < state.HeapCount; ++i) {
      if (state.Heaps[i] != 0) return Move{i, 0};
    }
    return std::nullopt;
  }
  // Reduce the only large heap so that an odd number of 1-heaps remains and nothing larger.
  if (large_heaps == 1) return Move{last_large, one_heaps % 2 == 0 ? 1 : 0};

  for (std::int32_t k = 0; k < state.HeapCount; ++k) {
    for (std::int32_t n = 0; n < state.Heaps[k]; ++n) {
      if (NimSumAfter(state, k, n) == 0) return Move{k, n};
    }
  }
  const std::int32_t largest = FirstLargestHeap(state);
  return Move{largest, state.Heaps[largest] - 1};
}

// Whether the position after reducing heap k to n is one the strategy aims for: nim-sum 0 while
// some Grundy value exceeds 1, otherwise an odd number of values equal to 1.
bool LeavesTargetPosition(const GameState& state, std::int32_t k, std::int32_t n) {
  std::int32_t ones = 0;
  for (std::int32_t m = 0; m < state.HeapCount; ++m) {
    const std::int32_t value = GrundyAfter(state, m, k, n);
    if (value > 1) return NimSumAfter(state, k, n) == 0;
    if (value == 1) ++ones;
  }
  return ones % 2 == 1;
}

std::optional<Move> ChooseSubtractionMove(const GameState& state) {
  for (std::int32_t i = 0; i < state.HeapCount; ++i) {
    for (std::int32_t n = 0; n < state.Heaps[i]; ++n) {
      if (IsLegalRemoval(state, i, n) && LeavesTargetPosition(state, i, n)) return Move{i, n};
    }
  }
  // Nothing reaches a target position: take the smallest allowed amount from the largest heap.
  const std::int32_t largest = FirstLargestHeap(state);
  for (std::int32_t n = state.Heaps[largest] - 1; n >= 0; --n) {
    if (IsLegalRemoval(state, largest, n)) return Move{largest, n};
  }
  return std::nullopt;
}

}  // namespace

std::optional<Move> ChooseComputerMove(const GameState& state, RuleVariant variant) {
  if (IsGameOver(state, variant)) return std::nullopt;
  return variant == RuleVariant::MisereNim ? ChooseNimMove(state) : ChooseSubtractionMove(state);
}

std::optional<Move> MakeComputerMove(GameState& state, RuleVariant variant) {
  const std::optional<Move> move = ChooseComputerMove(state, variant);
  if (move) state.Heaps[move->Heap] = move->NewSize;
  return move;
}

}  // namespace misere
