#include "analysis.h"

#include <algorithm>

#include "computer.h"
#include "grundy.h"
#include "misere_rule.h"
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

// A legal take wins when it leaves its opponent lost; one that ends the game leaves them a
// finished game, which misere_rule.h counts as won for them.
TakeValue ValueOfLegalTake(const GameState& tabled, const GrundyCounts& counts, Move take) {
  return CountsAfter(tabled, counts, take).LostForPlayerToMove() ? TakeValue::Winning
                                                                 : TakeValue::Losing;
}

}  // namespace

bool PlayerToMoveWins(const GameState& state, RuleVariant variant) {
  if (!RequireWellFormed(state)) return true;
  return !CountsOf(WithTableOf(state, variant)).LostForPlayerToMove();
}

TakeValue ValueOfTake(const GameState& state, RuleVariant variant, Move take) {
  if (!RequireWellFormed(state) || !IsLegalMove(state, variant, take)) return TakeValue::NotLegal;
  const GameState tabled = WithTableOf(state, variant);
  return ValueOfLegalTake(tabled, CountsOf(tabled), take);
}

TakeValues ValuesOfTakes(const GameState& state, RuleVariant variant) {
  TakeValues values{};
  if (!RequireWellFormed(state)) return values;
  const GameState tabled = WithTableOf(state, variant);
  const GrundyCounts counts = CountsOf(tabled);
  for (std::int32_t i = 0; i < tabled.HeapCount; ++i) {
    for (std::int32_t n = 0; n < tabled.Heaps[i]; ++n) {
      const Move take{i, n};
      if (IsLegalMoveInWellFormed(tabled, variant, take))
        values[i][n] = ValueOfLegalTake(tabled, counts, take);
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
