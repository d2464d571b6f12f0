// The engine on arbitrary positions: 1..7 heaps (now and then a heap count or sizes the set-up
// would refuse), any subtraction set, either variant, and garbage in every field the position
// does not use. The engine must stay inside its arrays, and whenever the game is not over the
// computer's move must be legal and must change that one heap and nothing else.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>

#include "computer.h"
#include "grundy.h"
#include "rules.h"
#include "rules_model.h"

namespace {

using misere::GameState;
using misere::kMaxHeaps;
using misere::kMaxHeapSize;
using misere::Move;
using misere::RuleVariant;
namespace model = misere::model;

void Check(bool condition, const GameState& state, RuleVariant variant, const char* what) {
  if (condition) return;
  std::cerr << "engine fuzz: " << what << "\nvariant " << misere::model::VariantName(variant)
            << '\n'
            << state << '\n';
  std::abort();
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
  Check(state->GrundyTable == model::GrundyTable(variant, state->SubtractionSet), *state, variant,
        "the Grundy table differs from the definition");

  const bool wellFormed = model::IsWellFormed(*state);
  Check(misere::IsWellFormed(*state) == wellFormed, *state, variant, "IsWellFormed is wrong");

  // Any (i, n) may be asked, also outside the heaps in play.
  const int probeHeap = input.ConsumeIntegralInRange(-2, kMaxHeaps + 2);
  const int probeSize = input.ConsumeIntegralInRange(-2, kMaxHeapSize + 20);
  const bool probeLegal = misere::IsLegalRemoval(*state, probeHeap, probeSize);
  const bool over = misere::IsGameOver(*state, variant);
  const std::int32_t value = misere::PositionValue(*state);
  if (!wellFormed) {
    // Release builds treat a malformed position as empty and finished.
    Check(!probeLegal, *state, variant, "a malformed position allows a removal");
    Check(over, *state, variant, "a malformed position is not treated as finished");
    Check(value == 0, *state, variant, "a malformed position has a value");
  } else {
    Check(
        probeLegal == model::IsLegal(*state, RuleVariant::MisereSubtraction, probeHeap, probeSize),
        *state, variant, "IsLegalRemoval is wrong");
    Check(over == model::IsOver(*state, variant), *state, variant, "IsGameOver is wrong");
    Check(value == model::PositionValue(*state), *state, variant, "PositionValue is wrong");
  }

  const std::optional<Move> chosen = misere::ChooseComputerMove(*state, variant);
  auto after = std::make_unique<GameState>(*state);
  const std::optional<Move> made = misere::MakeComputerMove(*after, variant);
  Check(chosen == made, *state, variant, "MakeComputerMove made another move than chosen");
  if (over) {
    Check(!chosen, *state, variant, "a move in a finished position");
    Check(*after == *state, *state, variant, "no move, yet the position changed");
    return 0;
  }
  Check(chosen.has_value(), *state, variant, "no move although one is legal");
  Check(model::IsLegal(*state, variant, chosen->Heap, chosen->NewSize), *state, variant,
        "the computer's move is illegal");
  GameState expected = *state;
  expected.Heaps[chosen->Heap] = chosen->NewSize;
  Check(*after == expected, *state, variant,
        "MakeComputerMove changed more than the heap it moved on");
  return 0;
}
