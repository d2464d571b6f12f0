// The engine on arbitrary positions: 1..7 heaps (now and then a heap count or sizes the set-up
// would refuse), any subtraction set, either variant, and garbage in every field the position
// does not use. The engine must stay inside its arrays, and whenever the game is not over the
// computer's move must be legal and must change that one heap and nothing else.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

#include "computer.h"
#include "grundy.h"
#include "rules.h"

namespace {

using misere::GameState;
using misere::kGrundyTableSize;
using misere::kMaxHeaps;
using misere::kMaxHeapSize;
using misere::kMaxRemoval;
using misere::Move;
using misere::RuleVariant;

void Fail(const GameState& state, RuleVariant variant, const char* what) {
  std::fprintf(stderr, "engine fuzz: %s\n  variant %s, heap count %d, heaps", what,
               variant == RuleVariant::MisereNim ? "Nim" : "subtraction", state.HeapCount);
  for (const std::int32_t heap : state.Heaps) std::fprintf(stderr, " %d", heap);
  std::fprintf(stderr, ", set");
  for (int k = 1; k <= kMaxRemoval; ++k) {
    if (state.SubtractionSet[k]) std::fprintf(stderr, " %d", k);
  }
  std::fprintf(stderr, "\n");
  std::abort();
}

void Check(bool condition, const GameState& state, RuleVariant variant, const char* what) {
  if (!condition) Fail(state, variant, what);
}

// Field by field: padding bytes take no part.
bool SameState(const GameState& a, const GameState& b) {
  return a.HeapCount == b.HeapCount && a.InitialHeaps == b.InitialHeaps && a.RowTop == b.RowTop &&
         a.LeftMargin == b.LeftMargin && a.RowHeight == b.RowHeight &&
         a.TokenWidth == b.TokenWidth && a.Playing == b.Playing && a.Heaps == b.Heaps &&
         a.SubtractionSet == b.SubtractionSet && a.GrundyTable == b.GrundyTable && a.Turn == b.Turn;
}

std::int32_t HeapSize(FuzzedDataProvider& input) {
  switch (input.ConsumeIntegralInRange(0, 15)) {
    case 0:
      return input.ConsumeIntegral<std::int32_t>();
    case 1:
      return input.ConsumeIntegralInRange(-3, -1);
    case 2:
      return input.ConsumeIntegralInRange(kMaxHeapSize + 1, kMaxHeapSize + 3);
    case 3:
      return input.ConsumeIntegralInRange(0, 2);
    default:
      return input.ConsumeIntegralInRange(0, kMaxHeapSize);
  }
}

std::int32_t HeapCount(FuzzedDataProvider& input) {
  switch (input.ConsumeIntegralInRange(0, 31)) {
    case 0:
      return input.ConsumeIntegral<std::int32_t>();
    case 1:
      return input.ConsumeIntegralInRange(-1, 0);
    case 2:
      return kMaxHeaps + 1;
    default:
      return input.ConsumeIntegralInRange(1, kMaxHeaps);
  }
}

bool WellFormed(const GameState& state) {
  if (state.HeapCount < 0 || state.HeapCount > kMaxHeaps) return false;
  for (int i = 0; i < state.HeapCount; ++i) {
    if (state.Heaps[i] < 0 || state.Heaps[i] > kMaxHeapSize) return false;
  }
  return true;
}

bool Legal(const GameState& state, RuleVariant variant, int heap, int size) {
  if (heap < 0 || heap >= state.HeapCount || size < 0 || size >= state.Heaps[heap]) return false;
  const int removed = state.Heaps[heap] - size;
  return variant == RuleVariant::MisereNim ||
         (removed <= kMaxRemoval && state.SubtractionSet[removed]);
}

bool AnyLegalMove(const GameState& state, RuleVariant variant) {
  for (int i = 0; i < state.HeapCount; ++i) {
    for (int n = 0; n < state.Heaps[i]; ++n) {
      if (Legal(state, variant, i, n)) return true;
    }
  }
  return false;
}

// Each value is the least one not reachable by a single removal.
void CheckGrundyTable(const GameState& state, RuleVariant variant) {
  for (int size = 0; size < kGrundyTableSize; ++size) {
    const std::int32_t value = state.GrundyTable[size];
    if (variant == RuleVariant::MisereNim) {
      Check(value == size, state, variant, "the Nim table is not the identity");
      continue;
    }
    std::uint32_t reachable = 0;
    for (int k = 1; k <= kMaxRemoval && k <= size; ++k) {
      if (state.SubtractionSet[k]) reachable |= 1u << state.GrundyTable[size - k];
    }
    Check(value >= 0 && value <= kMaxRemoval, state, variant, "Grundy value out of range");
    Check((reachable >> value & 1u) == 0, state, variant, "Grundy value is reachable");
    const std::uint32_t smaller = (1u << value) - 1;
    Check((reachable & smaller) == smaller, state, variant,
          "a smaller Grundy value is unreachable");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  // On the heap, so that a read past the end of the position lands in a red zone.
  auto state = std::make_unique<GameState>();
  const RuleVariant variant =
      input.ConsumeBool() ? RuleVariant::MisereNim : RuleVariant::MisereSubtraction;
  state->HeapCount = HeapCount(input);
  // Heaps outside the count get sizes too: the engine must not look at them.
  for (std::int32_t& heap : state->Heaps) heap = HeapSize(input);
  for (std::int32_t& heap : state->InitialHeaps) heap = input.ConsumeIntegral<std::int32_t>();
  for (bool& member : state->SubtractionSet) member = input.ConsumeBool();
  for (std::int32_t& value : state->GrundyTable) value = input.ConsumeIntegral<std::int32_t>();
  state->RowTop = input.ConsumeIntegral<std::int32_t>();
  state->LeftMargin = input.ConsumeIntegral<std::int32_t>();
  state->RowHeight = input.ConsumeIntegral<std::int32_t>();
  state->TokenWidth = input.ConsumeIntegral<std::int32_t>();
  state->Turn = input.ConsumeIntegral<std::int32_t>();
  state->Playing = input.ConsumeBool();

  misere::BuildGrundyTable(*state, variant);
  CheckGrundyTable(*state, variant);

  const bool well_formed = WellFormed(*state);
  Check(misere::IsWellFormed(*state) == well_formed, *state, variant, "IsWellFormed is wrong");

  // Any (i, n) may be asked, also outside the heaps in play.
  const int probe_heap = input.ConsumeIntegralInRange(-2, kMaxHeaps + 2);
  const int probe_size = input.ConsumeIntegralInRange(-2, kMaxHeapSize + 20);
  const bool probe_legal = misere::IsLegalRemoval(*state, probe_heap, probe_size);
  if (well_formed) {
    Check(probe_legal == Legal(*state, RuleVariant::MisereSubtraction, probe_heap, probe_size),
          *state, variant, "IsLegalRemoval is wrong");
  }

  const bool over = misere::IsGameOver(*state, variant);
  const std::int32_t value = misere::PositionValue(*state);
  if (!well_formed) {
    Check(over, *state, variant, "a malformed position is not treated as finished");
    Check(value == 0, *state, variant, "a malformed position has a value");
  } else {
    Check(over == !AnyLegalMove(*state, variant), *state, variant, "IsGameOver is wrong");
    std::int32_t expected = 0;
    for (int i = 0; i < state->HeapCount; ++i) expected ^= state->GrundyTable[state->Heaps[i]];
    Check(value == expected, *state, variant, "PositionValue is wrong");
  }

  const std::optional<Move> chosen = misere::ChooseComputerMove(*state, variant);
  auto after = std::make_unique<GameState>(*state);
  const std::optional<Move> made = misere::MakeComputerMove(*after, variant);
  Check(chosen == made, *state, variant, "MakeComputerMove made another move than chosen");
  if (over) {
    Check(!chosen, *state, variant, "a move in a finished position");
    Check(SameState(*after, *state), *state, variant, "no move, yet the position changed");
    return 0;
  }
  Check(chosen.has_value(), *state, variant, "no move although one is legal");
  Check(Legal(*state, variant, chosen->Heap, chosen->NewSize), *state, variant,
        "the computer's move is illegal");
  GameState expected = *state;
  expected.Heaps[chosen->Heap] = chosen->NewSize;
  Check(SameState(*after, expected), *state, variant,
        "MakeComputerMove changed more than the heap it moved on");
  return 0;
}
