// The engine's side of the lessons on the largest board: a move judged for the record, with the
// reply that refutes it, the heaps' values, and a practice position drawn at each level. Each
// answer is checked against what it is known to be before anything is timed. The goal for each
// is to be ready within one repaint of the board, which board_drawing_bench and
// teaching_aids_bench print.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>
#include <optional>
#include <random>
#include <string_view>

#include "heap_values.h"
#include "move_review.h"
#include "practice.h"
#include "rules_model.h"

namespace misere::teaching_bench {
namespace {

constexpr auto kSubtraction = RuleVariant::MisereSubtraction;
constexpr std::string_view kSevenLargest = "199 199 199 199 199 199 199";

void Check(bool condition, std::string_view what) {
  if (!condition) {
    std::cerr << "benchmark set-up check failed: " << what << '\n';
    std::abort();
  }
}

struct JudgedMove {
  GameState state;
  RuleVariant variant;
  Move move;
};

// Mistakes, the dearest judgement: the winning move instead is looked for as well.
JudgedMove CheckedMistake(std::string_view set, RuleVariant variant, Move move, Move instead,
                          Move refutation) {
  const GameState state = model::ReadyPosition(kSevenLargest, set, variant);
  Check(ReviewMove(state, variant, move) == MoveReview{MoveValue::Mistake, instead},
        "the move is the known mistake");
  Check(Refutation(state, variant, move) == refutation, "the known refutation");
  return {state, variant, move};
}

// Nim-sum 199, which emptying the first heap mends; 199 -> 100 there leaves nim-sum 100 instead,
// and emptying it is again the reply.
const JudgedMove& NimMistake() {
  static const JudgedMove c =
      CheckedMistake("", RuleVariant::MisereNim, {0, 100}, {0, 0}, Move{0, 0});
  return c;
}
// Under {2 5 6} every value is 0, and taking 6 leaves a single 1; taking 5 leaves a 3 instead,
// which the reply makes a single 1.
const JudgedMove& SubtractionMistake() {
  static const JudgedMove c =
      CheckedMistake("2 5 6", kSubtraction, {0, 194}, {0, 193}, Move{0, 189});
  return c;
}

void BM_ReviewMove(benchmark::State& bench, const JudgedMove& (*judged)()) {
  const JudgedMove& c = judged();
  GameState state = c.state;
  for (auto _ : bench) {
    benchmark::DoNotOptimize(state);
    benchmark::DoNotOptimize(ReviewMove(state, c.variant, c.move));
  }
}

// What a row of the record says of a losing move: its value and the reply that refutes it.
void BM_ReviewAndRefute(benchmark::State& bench, const JudgedMove& (*judged)()) {
  const JudgedMove& c = judged();
  GameState state = c.state;
  for (auto _ : bench) {
    benchmark::DoNotOptimize(state);
    benchmark::DoNotOptimize(ReviewMove(state, c.variant, c.move));
    benchmark::DoNotOptimize(Refutation(state, c.variant, c.move));
  }
}

void BM_ValuesOfHeaps(benchmark::State& bench, const JudgedMove& (*judged)()) {
  const JudgedMove& c = judged();
  GameState state = c.state;
  for (auto _ : bench) {
    benchmark::DoNotOptimize(state);
    benchmark::DoNotOptimize(ValuesOfHeaps(state, c.variant));
  }
}

BENCHMARK_CAPTURE(BM_ReviewMove, Nim_7x199, NimMistake);
BENCHMARK_CAPTURE(BM_ReviewMove, Sub_2_5_6_7x199, SubtractionMistake);
BENCHMARK_CAPTURE(BM_ReviewAndRefute, Nim_7x199, NimMistake);
BENCHMARK_CAPTURE(BM_ReviewAndRefute, Sub_2_5_6_7x199, SubtractionMistake);
BENCHMARK_CAPTURE(BM_ValuesOfHeaps, Nim_7x199, NimMistake);
BENCHMARK_CAPTURE(BM_ValuesOfHeaps, Sub_2_5_6_7x199, SubtractionMistake);

// One position a round, drawn on from one generator as a practice run would. {3 4} is a set whose
// positions seldom take thought, so that many are drawn for one; under {15} none can, which is
// known before the first draw.
void BM_DrawPracticePosition(benchmark::State& bench, RuleVariant variant, std::string_view set) {
  const GameState rules = model::Position("", set);
  const auto level = static_cast<std::int32_t>(bench.range(0));
  std::mt19937 random(20270103);
  for (auto _ : bench) {
    benchmark::DoNotOptimize(DrawPracticePosition(rules, variant, level, random));
  }
}

BENCHMARK_CAPTURE(BM_DrawPracticePosition, Nim, RuleVariant::MisereNim, "")
    ->DenseRange(1, kPracticeLevels);
BENCHMARK_CAPTURE(BM_DrawPracticePosition, Sub_2_5_6, kSubtraction, "2 5 6")
    ->DenseRange(1, kPracticeLevels);
BENCHMARK_CAPTURE(BM_DrawPracticePosition, Sub_3_4, kSubtraction, "3 4")
    ->DenseRange(1, kPracticeLevels);
BENCHMARK_CAPTURE(BM_DrawPracticePosition, Sub_15, kSubtraction, "15")
    ->DenseRange(1, kPracticeLevels);
BENCHMARK_CAPTURE(BM_DrawPracticePosition, Sub_1_to_15, kSubtraction,
                  "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15")
    ->DenseRange(1, kPracticeLevels);

}  // namespace
}  // namespace misere::teaching_bench
