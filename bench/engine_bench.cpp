// The engine's Grundy table, position value and computer move on the largest positions, each
// beside a reference written for speed (a bitmask mex, one running nim-sum, candidates checked as
// T ^ G[h] ^ G[n] without rescanning the heaps). Engine and reference run in the same binary, so
// their ratio comes from one run. Every reference is checked against the engine before timing.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <numeric>
#include <optional>
#include <string_view>

#include "computer.h"
#include "grundy.h"
#include "rules.h"

namespace misere {
namespace {

constexpr auto kSub = RuleVariant::MisereSubtraction;
constexpr auto kNim = RuleVariant::MisereNim;
using Table = std::array<std::int32_t, kGrundyTableSize>;

void Require(bool condition, std::string_view what) {
  if (!condition) {
    std::cerr << "benchmark set-up check failed: " << what << '\n';
    std::abort();
  }
}

GameState MakeState(std::initializer_list<std::int32_t> heaps, std::initializer_list<int> set,
                    RuleVariant variant) {
  GameState state{};
  for (const std::int32_t heap : heaps) state.Heaps[state.HeapCount++] = heap;
  for (const int k : set) state.SubtractionSet[k] = true;
  BuildGrundyTable(state, variant);
  return state;
}

constexpr std::initializer_list<int> kDefaultSet{2, 5, 6};
constexpr std::initializer_list<int> kFullSet{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};

// ---- Reference implementations ----

std::uint32_t SetMask(const GameState& state) {
  std::uint32_t mask = 0;
  for (int k = 1; k <= kMaxRemoval; ++k) mask |= std::uint32_t{state.SubtractionSet[k]} << k;
  return mask;
}

void ReferenceSubtractionTable(const GameState& state, Table& table) {
  const std::uint32_t set = SetMask(state);
  table[0] = 0;
  for (int size = 1; size < kGrundyTableSize; ++size) {
    std::uint32_t reachable = 0;
    for (int k = 1; k <= kMaxRemoval && k <= size; ++k) {
      if (set >> k & 1U) reachable |= 1U << table[size - k];
    }
    table[size] = std::countr_one(reachable);
  }
}

std::int32_t ReferencePositionValue(const GameState& state) {
  std::int32_t value = 0;
  for (int i = 0; i < state.HeapCount; ++i) value ^= state.GrundyTable[state.Heaps[i]];
  return value;
}

int FirstLargest(const GameState& state) {
  int largest = 0;
  for (int i = 1; i < state.HeapCount; ++i) {
    if (state.Heaps[i] > state.Heaps[largest]) largest = i;
  }
  return largest;
}

// Both reference moves set *fell_back when no candidate reached a target position.
std::optional<Move> ReferenceNimMove(const GameState& state, bool* fell_back) {
  *fell_back = false;
  int large = 0;
  int last_large = 0;
  int ones = 0;
  int first_nonzero = -1;
  std::int32_t total = 0;
  for (int i = 0; i < state.HeapCount; ++i) {
    const std::int32_t h = state.Heaps[i];
    total ^= h;
    if (h > 1) {
      ++large;
      last_large = i;
    }
    if (h == 1) ++ones;
    if (h != 0 && first_nonzero < 0) first_nonzero = i;
  }
  if (large == 0) {
    if (first_nonzero < 0) return std::nullopt;
    return Move{first_nonzero, 0};
  }
  if (large == 1) return Move{last_large, ones % 2 == 0 ? 1 : 0};
  for (int k = 0; k < state.HeapCount; ++k) {
    const std::int32_t h = state.Heaps[k];
    for (std::int32_t n = 0; n < h; ++n) {
      if ((total ^ h ^ n) == 0) return Move{k, n};
    }
  }
  *fell_back = true;
  const int largest = FirstLargest(state);
  return Move{largest, state.Heaps[largest] - 1};
}

std::optional<Move> ReferenceSubtractionMove(const GameState& state, bool* fell_back) {
  *fell_back = false;
  const std::uint32_t set = SetMask(state);
  const auto& g = state.GrundyTable;
  std::int32_t total = 0;
  int large = 0;  // heaps whose value exceeds 1
  int ones = 0;
  for (int i = 0; i < state.HeapCount; ++i) {
    const std::int32_t v = g[state.Heaps[i]];
    total ^= v;
    large += v > 1;
    ones += v == 1;
  }
  for (int k = 0; k < state.HeapCount; ++k) {
    const std::int32_t h = state.Heaps[k];
    const std::int32_t vh = g[h];
    for (std::int32_t n = std::max(0, h - kMaxRemoval); n < h; ++n) {
      if (!(set >> (h - n) & 1U)) continue;
      const std::int32_t vn = g[n];
      if (large - (vh > 1) + (vn > 1) > 0) {
        if ((total ^ vh ^ vn) == 0) return Move{k, n};
      } else if ((ones - (vh == 1) + (vn == 1)) % 2 == 1) {
        return Move{k, n};
      }
    }
  }
  *fell_back = true;
  const int largest = FirstLargest(state);
  for (std::int32_t n = state.Heaps[largest] - 1; n >= 0; --n) {
    const std::int32_t d = state.Heaps[largest] - n;
    if (d <= kMaxRemoval && (set >> d & 1U)) return Move{largest, n};
  }
  return std::nullopt;
}

std::optional<Move> ReferenceMove(const GameState& state, RuleVariant variant, bool* fell_back) {
  return variant == kNim ? ReferenceNimMove(state, fell_back)
                         : ReferenceSubtractionMove(state, fell_back);
}

// ---- Positions ----

struct MoveCase {
  GameState state;
  RuleVariant variant;
};

MoveCase Checked(GameState state, RuleVariant variant, bool fallback) {
  const std::optional<Move> engine = ChooseComputerMove(state, variant);
  Require(engine.has_value(), "the position has a move");
  bool fell_back = false;
  Require(engine == ReferenceMove(state, variant, &fell_back),
          "reference and engine choose the same move");
  Require(fell_back == fallback, "the last-resort move is made exactly where intended");
  return {state, variant};
}

// Seven heaps of 199 under Nim: nim-sum 199, so emptying the first heap is found at once.
const MoveCase& NimSevenFull() {
  static const MoveCase c =
      Checked(MakeState({199, 199, 199, 199, 199, 199, 199}, {}, kNim), kNim, false);
  return c;
}
// Nim-sum 0 with six large heaps: every candidate is tried before the fallback.
const MoveCase& NimFallback() {
  static const MoveCase c =
      Checked(MakeState({199, 199, 199, 199, 199, 199, 0}, {}, kNim), kNim, true);
  return c;
}
// Seven heaps of 199 with {2 5 6}: every value is 0; a move to value 1 on the first heap wins.
const MoveCase& SubSevenFull() {
  static const MoveCase c =
      Checked(MakeState({199, 199, 199, 199, 199, 199, 199}, kDefaultSet, kSub), kSub, false);
  return c;
}
// All fifteen removals, so G[s] = s mod 16: six heaps of value 7 and one of value 0 (192) leave
// no move to nim-sum 0 while values above 1 remain, and every heap is scanned.
const MoveCase& SubFallback() {
  static const MoveCase c =
      Checked(MakeState({199, 199, 199, 199, 199, 199, 192}, kFullSet, kSub), kSub, true);
  return c;
}

// ---- Benchmarks ----

void BM_BuildGrundyTable_Engine(benchmark::State& bench, RuleVariant variant,
                                std::initializer_list<int> set) {
  GameState state = MakeState({}, set, variant);
  for (auto _ : bench) {
    benchmark::DoNotOptimize(state);
    BuildGrundyTable(state, variant);
    benchmark::ClobberMemory();
  }
}

void BM_BuildGrundyTable_Reference(benchmark::State& bench, RuleVariant variant,
                                   std::initializer_list<int> set) {
  GameState state = MakeState({}, set, variant);
  Table table{};
  if (variant == kNim) {
    std::iota(table.begin(), table.end(), 0);
  } else {
    ReferenceSubtractionTable(state, table);
  }
  Require(table == state.GrundyTable, "reference table equals the engine's");
  for (auto _ : bench) {
    benchmark::DoNotOptimize(state);
    if (variant == kNim) {
      std::iota(table.begin(), table.end(), 0);
    } else {
      ReferenceSubtractionTable(state, table);
    }
    benchmark::DoNotOptimize(table);
  }
}

BENCHMARK_CAPTURE(BM_BuildGrundyTable_Engine, Nim, kNim, {});
BENCHMARK_CAPTURE(BM_BuildGrundyTable_Reference, Nim, kNim, {});
BENCHMARK_CAPTURE(BM_BuildGrundyTable_Engine, Sub_2_5_6, kSub, kDefaultSet);
BENCHMARK_CAPTURE(BM_BuildGrundyTable_Reference, Sub_2_5_6, kSub, kDefaultSet);
// Fifteen options per heap, listed in descending value order: the most passes for the mex.
BENCHMARK_CAPTURE(BM_BuildGrundyTable_Engine, Sub_1_to_15, kSub, kFullSet);
BENCHMARK_CAPTURE(BM_BuildGrundyTable_Reference, Sub_1_to_15, kSub, kFullSet);

void BM_PositionValue_Engine(benchmark::State& bench, RuleVariant variant) {
  GameState state = MakeState({199, 199, 199, 199, 199, 199, 199}, kDefaultSet, variant);
  for (auto _ : bench) {
    benchmark::DoNotOptimize(state);
    benchmark::DoNotOptimize(PositionValue(state));
  }
}

void BM_PositionValue_Reference(benchmark::State& bench, RuleVariant variant) {
  GameState state = MakeState({199, 199, 199, 199, 199, 199, 199}, kDefaultSet, variant);
  Require(ReferencePositionValue(state) == PositionValue(state), "reference value");
  for (auto _ : bench) {
    benchmark::DoNotOptimize(state);
    benchmark::DoNotOptimize(ReferencePositionValue(state));
  }
}

BENCHMARK_CAPTURE(BM_PositionValue_Engine, Nim_7x199, kNim);
BENCHMARK_CAPTURE(BM_PositionValue_Reference, Nim_7x199, kNim);
BENCHMARK_CAPTURE(BM_PositionValue_Engine, Sub_7x199, kSub);
BENCHMARK_CAPTURE(BM_PositionValue_Reference, Sub_7x199, kSub);

void BM_ChooseComputerMove_Engine(benchmark::State& bench, const MoveCase& (*position)()) {
  const MoveCase& c = position();
  GameState state = c.state;
  for (auto _ : bench) {
    benchmark::DoNotOptimize(state);
    benchmark::DoNotOptimize(ChooseComputerMove(state, c.variant));
  }
}

void BM_ChooseComputerMove_Reference(benchmark::State& bench, const MoveCase& (*position)()) {
  const MoveCase& c = position();
  GameState state = c.state;
  for (auto _ : bench) {
    benchmark::DoNotOptimize(state);
    bool fell_back = false;
    benchmark::DoNotOptimize(ReferenceMove(state, c.variant, &fell_back));
    benchmark::DoNotOptimize(fell_back);
  }
}

BENCHMARK_CAPTURE(BM_ChooseComputerMove_Engine, Nim_7x199, NimSevenFull);
BENCHMARK_CAPTURE(BM_ChooseComputerMove_Reference, Nim_7x199, NimSevenFull);
BENCHMARK_CAPTURE(BM_ChooseComputerMove_Engine, Nim_6x199_0_fallback, NimFallback);
BENCHMARK_CAPTURE(BM_ChooseComputerMove_Reference, Nim_6x199_0_fallback, NimFallback);
BENCHMARK_CAPTURE(BM_ChooseComputerMove_Engine, Sub_2_5_6_7x199, SubSevenFull);
BENCHMARK_CAPTURE(BM_ChooseComputerMove_Reference, Sub_2_5_6_7x199, SubSevenFull);
BENCHMARK_CAPTURE(BM_ChooseComputerMove_Engine, Sub_1_to_15_6x199_192_fallback, SubFallback);
BENCHMARK_CAPTURE(BM_ChooseComputerMove_Reference, Sub_1_to_15_6x199_192_fallback, SubFallback);

}  // namespace
}  // namespace misere
