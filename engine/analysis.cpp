#include "analysis.h"

#include <algorithm>

#include "computer.h"
#include "grundy.h"
#include "rules.h"

namespace misere {

namespace {

// The state with GrundyTable built for the variant in force, as far as the heaps in play reach:
// the analysis reads no other entry. Called on well-formed states only.
GameState WithTableOf(GameState state, RuleVariant variant) {
  std::int32_t largest = 0;
  for (std::int32_t i = 0; i < state.HeapCount; ++i) largest = std::max(largest, state.Heaps[i]);
  BuildGrundyTableUpTo(state, variant, largest);
  return state;
}

bool IsLegalTake(const GameState& state, RuleVariant variant, Move take) {
  if (take.Heap < 0 || take.Heap >= state.HeapCount) return false;
  if (take.NewSize < 0 || take.NewSize >= state.Heaps[take.Heap]) return false;
  return variant == RuleVariant::MisereNim || IsLegalRemoval(state, take.Heap, take.NewSize);
}

// The Grundy values of the heaps, as the rule of analysis.h needs them.
struct ValueCounts {
  std::int32_t NimSum = 0;
  std::int32_t AboveOne = 0;
  std::int32_t Ones = 0;

  void Add(std::int32_t value, std::int32_t count) {
    NimSum = misere::NimSum(NimSum, value);
    if (value > 1) AboveOne += count;
    if (value == 1) Ones += count;
  }
  bool LostForPlayerToMove() const { return AboveOne > 0 ? NimSum == 0 : Ones % 2 == 1; }
};

ValueCounts CountsOf(const GameState& tabled) {
  ValueCounts counts;
  for (std::int32_t i = 0; i < tabled.HeapCount; ++i) {
    counts.Add(tabled.GrundyTable[tabled.Heaps[i]], 1);
  }
  return counts;
}

// Whoever faces a finished game has won; the rule of analysis.h says the same of every position
// with no move, since all its Grundy values are 0.
bool LeavesOpponentLost(const GameState& tabled, ValueCounts counts, Move take) {
  counts.Add(tabled.GrundyTable[tabled.Heaps[take.Heap]], -1);
  counts.Add(tabled.GrundyTable[take.NewSize], 1);
  return counts.LostForPlayerToMove();
}

}  // namespace

bool PlayerToMoveWins(const GameState& state, RuleVariant variant) {
  if (!RequireWellFormed(state)) return true;
  return !CountsOf(WithTableOf(state, variant)).LostForPlayerToMove();
}

TakeValue ValueOfTake(const GameState& state, RuleVariant variant, Move take) {
  if (!RequireWellFormed(state) || !IsLegalTake(state, variant, take)) return TakeValue::NotLegal;
  const GameState tabled = WithTableOf(state, variant);
  return LeavesOpponentLost(tabled, CountsOf(tabled), take) ? TakeValue::Winning
                                                            : TakeValue::Losing;
}

TakeValues ValuesOfTakes(const GameState& state, RuleVariant variant) {
  TakeValues values{};
  if (!RequireWellFormed(state)) return values;
  const GameState tabled = WithTableOf(state, variant);
  const ValueCounts counts = CountsOf(tabled);
  for (std::int32_t i = 0; i < tabled.HeapCount; ++i) {
    for (std::int32_t n = 0; n < tabled.Heaps[i]; ++n) {
      const Move take{i, n};
      if (!IsLegalTake(tabled, variant, take)) continue;
      values[i][n] =
          LeavesOpponentLost(tabled, counts, take) ? TakeValue::Winning : TakeValue::Losing;
    }
  }
  return values;
}

std::optional<Move> HintMove(const GameState& state, RuleVariant variant) {
  if (!RequireWellFormed(state)) return std::nullopt;
  // The strategy reads the values of sizes up to the heaps' alone.
  return ChooseComputerMove(WithTableOf(state, variant), variant);
}

}  // namespace misere
