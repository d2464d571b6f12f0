#include "computer.h"

#include <algorithm>

#include "grundy.h"
#include "misere_rule.h"
#include "rules.h"

namespace misere {

namespace {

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

  const std::int32_t total = CountsOf(state).NimSum;
  for (std::int32_t k = 0; k < state.HeapCount; ++k) {
    const std::int32_t others = NimSum(total, state.GrundyTable[state.Heaps[k]]);
    for (std::int32_t n = 0; n < state.Heaps[k]; ++n) {
      if (NimSum(others, state.GrundyTable[n]) == 0) return Move{k, n};
    }
  }
  const std::int32_t largest = FirstLargestHeap(state);
  return Move{largest, state.Heaps[largest] - 1};
}

// Called on well-formed states only, so legality needs no check of the state at each move.
std::optional<Move> ChooseSubtractionMove(const GameState& state) {
  const auto allowed = [&state](Move take) {
    return IsLegalMoveInWellFormed(state, RuleVariant::MisereSubtraction, take);
  };
  const GrundyCounts before = CountsOf(state);
  for (std::int32_t i = 0; i < state.HeapCount; ++i) {
    // Sizes further down would remove more than any member of the set allows.
    for (std::int32_t n = std::max(0, state.Heaps[i] - kMaxRemoval); n < state.Heaps[i]; ++n) {
      // The strategy aims for a position that misère Nim's rule counts as lost for the opponent.
      const Move take{i, n};
      if (allowed(take) && CountsAfter(state, before, take).LostForPlayerToMove()) return take;
    }
  }
  // No take leaves the opponent lost: take the smallest allowed amount from the largest heap.
  const std::int32_t largest = FirstLargestHeap(state);
  for (std::int32_t n = state.Heaps[largest] - 1; n >= 0; --n) {
    if (allowed({largest, n})) return Move{largest, n};
  }
  return std::nullopt;
}

}  // namespace

std::optional<Move> ChooseComputerMove(const GameState& state, RuleVariant variant) {
  // A state that is not well formed counts as a finished game.
  if (IsGameOver(state, variant)) return std::nullopt;
  return variant == RuleVariant::MisereNim ? ChooseNimMove(state) : ChooseSubtractionMove(state);
}

std::optional<Move> MakeComputerMove(GameState& state, RuleVariant variant) {
  const std::optional<Move> move = ChooseComputerMove(state, variant);
  if (move) state.Heaps[move->Heap] = move->NewSize;
  return move;
}

}  // namespace misere
