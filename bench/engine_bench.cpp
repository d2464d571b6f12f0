// The engine's Grundy table, position value and computer move on the largest positions. The table
// and the value are timed beside the rules model, which computes them from their definitions, so
// the ratio shows what the engine's shortcuts buy. Every position is checked against the model,
// and every move against the move the strategy is known to make, before anything is timed.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string_view>

#include "computer.h"
#include "grundy.h"
#include "rules_model.h"

namespace misere {
namespace {

constexpr auto kSub = RuleVariant::MisereSubtraction;
constexpr auto kNim = RuleVariant::MisereNim;
constexpr std::string_view kDefaultSet = "2 5 6";
constexpr std::string_view kFullSet = "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15";
constexpr std::string_view kSevenFull = "199 199 199 199 199 199 199";

void Require(bool condition, std::string_view what) {
  if (!condition) {
    std::cerr << "benchmark set-up check failed: " << what << '\n';
    std::abort();
  }
}

// The position with the engine's own table, checked against the model's.
GameState EnginePosition(std::string_view heaps, std::string_view set, RuleVariant variant) {
  GameState state = model::Position(heaps, set);
  BuildGrundyTable(state, variant);
  Require(state.GrundyTable == model::GrundyTable(variant, state.SubtractionSet),
          "the engine's table follows the definition");
  return state;
}

struct MoveCase {
  GameState state;
  RuleVariant variant;
};

MoveCase Checked(std::string_view heaps, std::string_view set, RuleVariant variant, Move known) {
  const GameState state = EnginePosition(heaps, set, variant);
  const std::optional<Move> move = ChooseComputerMove(state, variant);
  Require(move == known, "the engine makes the known move");
  Require(model::IsLegal(state, variant, known.Heap, known.NewSize), "the known move is legal");
  return {state, variant};
}

// Nim-sum 199, so emptying the first heap is found at once.
const MoveCase& NimSevenFull() {
  static const MoveCase c = Checked(kSevenFull, "", kNim, {0, 0});
  return c;
}
// Nim-sum 0 with six large heaps: every candidate is tried before one token is taken.
const MoveCase& NimFallback() {
  static const MoveCase c = Checked("199 199 199 199 199 199 0", "", kNim, {0, 198});
  return c;
}
// With {2 5 6} every value is 0; taking 6 from the first heap leaves one value 1 and wins.
const MoveCase& SubSevenFull() {
  static const MoveCase c = Checked(kSevenFull, kDefaultSet, kSub, {0, 193});
  return c;
}
// All fifteen removals, so G[s] = s mod 16: six heaps of value 7 and one of value 0 (192) leave
// no move to nim-sum 0 while values above 1 remain, and every heap is scanned.
const MoveCase& SubFallback() {
  static const MoveCase c = Checked("199 199 199 199 199 199 192", kFullSet, kSub, {0, 198});
  return c;
}

void BM_BuildGrundyTable_Engine(benchmark::State& bench, RuleVariant variant,
                                std::string_view set) {
  GameState state = EnginePosition("", set, variant);
  for (auto _ : bench) {
    benchmark::DoNotOptimize(state);
    BuildGrundyTable(state, variant);
    benchmark::ClobberMemory();
  }
}

void BM_BuildGrundyTable_Model(benchmark::State& bench, RuleVariant variant, std::string_view set) {
  const GameState state = EnginePosition("", set, variant);
  for (auto _ : bench) {
    benchmark::DoNotOptimize(model::GrundyTable(variant, state.SubtractionSet));
  }
}

// Nim's model table is built once and kept, so only the subtraction tables are worth comparing.
BENCHMARK_CAPTURE(BM_BuildGrundyTable_Engine, Nim, kNim, "");
BENCHMARK_CAPTURE(BM_BuildGrundyTable_Engine, Sub_2_5_6, kSub, kDefaultSet);
BENCHMARK_CAPTURE(BM_BuildGrundyTable_Model, Sub_2_5_6, kSub, kDefaultSet);
// Fifteen options per heap: the most work for the minimum excluded value.
BENCHMARK_CAPTURE(BM_BuildGrundyTable_Engine, Sub_1_to_15, kSub, kFullSet);
BENCHMARK_CAPTURE(BM_BuildGrundyTable_Model, Sub_1_to_15, kSub, kFullSet);

// The states handed to DoNotOptimize are not const: newer Google Benchmark deprecates its const
// form, which lets the compiler keep values it should reload.
void BM_PositionValue_Engine(benchmark::State& bench, RuleVariant variant) {
  GameState state = EnginePosition(kSevenFull, kDefaultSet, variant);
  Require(PositionValue(state) == model::PositionValue(state), "the engine's value");
  for (auto _ : bench) {
    benchmark::DoNotOptimize(state);
    benchmark::DoNotOptimize(PositionValue(state));
  }
}

BENCHMARK_CAPTURE(BM_PositionValue_Engine, Nim_7x199, kNim);
BENCHMARK_CAPTURE(BM_PositionValue_Engine, Sub_7x199, kSub);

void BM_ChooseComputerMove(benchmark::State& bench, const MoveCase& (*position)()) {
  const MoveCase& c = position();
  GameState state = c.state;
  for (auto _ : bench) {
    benchmark::DoNotOptimize(state);
    benchmark::DoNotOptimize(ChooseComputerMove(state, c.variant));
  }
}

BENCHMARK_CAPTURE(BM_ChooseComputerMove, Nim_7x199, NimSevenFull);
BENCHMARK_CAPTURE(BM_ChooseComputerMove, Nim_6x199_0_fallback, NimFallback);
BENCHMARK_CAPTURE(BM_ChooseComputerMove, Sub_2_5_6_7x199, SubSevenFull);
BENCHMARK_CAPTURE(BM_ChooseComputerMove, Sub_1_to_15_6x199_192_fallback, SubFallback);

}  // namespace
}  // namespace misere
