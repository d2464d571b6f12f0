#include "computer.h"

#include <algorithm>

#include "grundy.h"
#include "rules.h"

namespace misere {

namespace {

// What the strategy needs to know of the Grundy values of all heaps in play. Taken once per
// decision, so that each candidate move is judged by swapping one heap's value in and out.
struct GrundySummary {
  std::int32_t NimSum = 0;
  std::int32_t AboveOne = 0;  // values greater than 1
  std::int32_t Ones = 0;      // values equal to 1

  // count is 1 to take a heap's value in and -1 to take it out again; the nim-sum undoes itself.
  void Add(std::int32_t value, std::int32_t count) {
    NimSum = misere::NimSum(NimSum, value);
    if (value > 1) AboveOne += count;
    if (value == 1) Ones += count;
  }
};

GrundySummary SummaryOf(const GameState& state) {
  GrundySummary summary;
  for (std::int32_t m = 0; m < state.HeapCount; ++m) {
    summary.Add(state.GrundyTable[state.Heaps[m]], 1);
  }
  return summary;
}

// The summary once heap k has been reduced to size n.
GrundySummary SummaryAfter(const GameState& state, GrundySummary summary, std::int32_t k,
                           std::int32_t n) {
  summary.Add(state.GrundyTable[state.Heaps[k]], -1);
  summary.Add(state.GrundyTable[n], 1);
  return summary;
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
  std::int32_t largeHeaps = 0;
  std::int32_t lastLarge = 0;
  std::int32_t oneHeaps = 0;
  for (std::int32_t i = 0; i < state.HeapCount; ++i) {
    if (state.Heaps[i] > 1) {
      ++largeHeaps;
      lastLarge = i;
    } else if (state.Heaps[i] == 1) {
      ++oneHeaps;
    }
  }
  if (largeHeaps == 0) {
    for (std::int32_t i = 0; i < state.HeapCount; ++i) {
      if (state.Heaps[i] != 0) return Move{i, 0};
    }
    return std::nullopt;
  }
  // Reduce the only large heap so that an odd number of 1-heaps remains and nothing larger.
  if (largeHeaps == 1) return Move{lastLarge, oneHeaps % 2 == 0 ? 1 : 0};

  const std::int32_t total = SummaryOf(state).NimSum;
  for (std::int32_t k = 0; k < state.HeapCount; ++k) {
    const std::int32_t others = NimSum(total, state.GrundyTable[state.Heaps[k]]);
    for (std::int32_t n = 0; n < state.Heaps[k]; ++n) {
      if (NimSum(others, state.GrundyTable[n]) == 0) return Move{k, n};
    }
  }
  const std::int32_t largest = FirstLargestHeap(state);
  return Move{largest, state.Heaps[largest] - 1};
}

// The positions the strategy aims for: nim-sum 0 while some Grundy value exceeds 1, otherwise an
// odd number of values equal to 1.
bool IsTargetPosition(const GrundySummary& after) {
  if (after.AboveOne > 0) return after.NimSum == 0;
  return after.Ones % 2 == 1;
}

std::optional<Move> ChooseSubtractionMove(const GameState& state) {
  const GrundySummary before = SummaryOf(state);
  for (std::int32_t i = 0; i < state.HeapCount; ++i) {
    // Sizes further down would remove more than any member of the set allows.
    for (std::int32_t n = std::max(0, state.Heaps[i] - kMaxRemoval); n < state.Heaps[i]; ++n) {
      if (IsLegalRemoval(state, i, n) && IsTargetPosition(SummaryAfter(state, before, i, n))) {
        return Move{i, n};
      }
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
