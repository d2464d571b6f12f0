#include "practice.h"

#include <algorithm>
#include <optional>
#include <span>

#include "analysis.h"
#include "grundy.h"
#include "heap_values.h"
#include "move_review.h"

namespace misere {

namespace {

// Draws before the hardest so far is taken when none takes thought.
constexpr int kDraws = 64;
// Every level holds a won position with a move for every non-empty set: heaps of its smallest
// member, an even number of them, or with one heap of 1 or 2 tokens in place of one of them. So a
// draw keeps finding one, and this bound is never reached.
constexpr int kMostDraws = 1 << 16;

// One table for both variants; the subtraction game widens MaxSize by the set's largest member.
constexpr std::array<PracticeSizes, kPracticeLevels> kLevelSizes{{
    {2, 3, 7},
    {3, 3, 12},
    {3, 4, 20},
    {4, 5, 50},
    {5, 5, kMaxHeapSize},
}};

// low..high taken from the generator's own output, whose sequence the standard fixes, unlike
// that of its distributions; the slight bias of the remainder does not matter here.
std::int32_t Draw(std::mt19937& random, std::int32_t low, std::int32_t high) {
  const auto span = static_cast<std::uint32_t>(high - low + 1);
  return low + static_cast<std::int32_t>(random() % span);
}

PracticePosition PositionOf(const GameState& state) {
  PracticePosition position;
  position.HeapCount = state.HeapCount;
  std::copy_n(state.Heaps.begin(), state.HeapCount, position.Heaps.begin());
  return position;
}

bool IsPlainEnding(const PracticeMeasure& measure) {
  return measure.HeapsWithMoves < 2 || measure.HeapsAboveOne == 0;
}

// Whether a is the harder to play right: no plain ending, then fewer winning moves among the legal
// ones.
bool Harder(const PracticeMeasure& a, const PracticeMeasure& b) {
  if (IsPlainEnding(a) != IsPlainEnding(b)) return IsPlainEnding(b);
  return a.WinningMoves * b.LegalMoves < b.WinningMoves * a.LegalMoves;
}

// Whether some heap of 1..largest has a value above 1: otherwise no position of those sizes takes
// thought, and drawing on for one would only cost time.
bool ThoughtPossible(GameState rules, RuleVariant variant, std::int32_t largest) {
  BuildGrundyTableUpTo(rules, variant, largest);
  const auto values = std::span(rules.GrundyTable).first(static_cast<std::size_t>(largest) + 1);
  return std::any_of(values.begin(), values.end(), [](std::int32_t value) { return value > 1; });
}

bool HasMember(const GameState& rules) {
  return std::any_of(rules.SubtractionSet.begin() + 1, rules.SubtractionSet.end(),
                     [](bool member) { return member; });
}

}  // namespace

GameState PracticeState(const GameState& rules, const PracticePosition& position) {
  GameState state = rules;
  state.HeapCount = position.HeapCount;
  state.InitialHeaps = position.Heaps;
  state.Heaps = position.Heaps;
  state.Turn = 0;
  return state;
}

PracticeMeasure MeasureOf(const GameState& state, RuleVariant variant) {
  PracticeMeasure measure;
  for (const auto& heap : ValuesOfTakes(state, variant)) {
    const auto legal = std::count_if(heap.begin(), heap.end(),
                                     [](TakeValue v) { return v != TakeValue::NotLegal; });
    measure.LegalMoves += static_cast<std::int32_t>(legal);
    measure.WinningMoves +=
        static_cast<std::int32_t>(std::count(heap.begin(), heap.end(), TakeValue::Winning));
    if (legal > 0) ++measure.HeapsWithMoves;
  }
  const HeapValues values = ValuesOfHeaps(state, variant);
  measure.HeapsAboveOne = static_cast<std::int32_t>(
      std::count_if(values.Values.begin(), values.Values.begin() + values.HeapCount,
                    [](std::int32_t value) { return value > 1; }));
  return measure;
}

bool TakesThought(const PracticeMeasure& measure) {
  return measure.WinningMoves >= 1 && measure.WinningMoves * 4 <= measure.LegalMoves &&
         !IsPlainEnding(measure);
}

PracticeSizes SizesOfLevel(std::int32_t level, const GameState& rules, RuleVariant variant) {
  PracticeSizes sizes = kLevelSizes[std::clamp(level, 1, kPracticeLevels) - 1];
  if (variant == RuleVariant::MisereSubtraction) {
    std::int32_t largest = 0;
    for (std::int32_t k = 1; k <= kMaxRemoval; ++k) {
      if (rules.SubtractionSet[k]) largest = k;
    }
    sizes.MaxSize = std::min(sizes.MaxSize + largest, kMaxHeapSize);
  }
  return sizes;
}

PracticePosition DrawPracticePosition(const GameState& rules, RuleVariant variant,
                                      std::int32_t level, std::mt19937& random) {
  // With an empty set no position has a move.
  if (variant == RuleVariant::MisereSubtraction && !HasMember(rules)) return {};
  const PracticeSizes sizes = SizesOfLevel(level, rules, variant);
  const bool thoughtPossible = ThoughtPossible(rules, variant, sizes.MaxSize);
  std::optional<PracticePosition> hardest;
  PracticeMeasure hardestMeasure;
  for (int draw = 0; draw < kDraws || (!hardest && draw < kMostDraws); ++draw) {
    PracticePosition position;
    position.HeapCount = Draw(random, sizes.MinHeaps, sizes.MaxHeaps);
    for (std::int32_t i = 0; i < position.HeapCount; ++i) {
      position.Heaps[i] = Draw(random, 1, sizes.MaxSize);
    }
    const PracticeMeasure measure = MeasureOf(PracticeState(rules, position), variant);
    if (measure.WinningMoves == 0) continue;
    if (TakesThought(measure) || !thoughtPossible) return position;
    if (!hardest || Harder(measure, hardestMeasure)) {
      hardest = position;
      hardestMeasure = measure;
    }
  }
  return hardest.value_or(PracticePosition{});
}

std::vector<PracticePosition> PracticeFromMistakes(const GameState& start, RuleVariant variant,
                                                   std::span<const Move> moves, Movers movers) {
  const std::vector<MoveReview> reviews = ReviewGame(start, variant, moves);
  std::vector<PracticePosition> positions;
  GameState before = start;
  for (std::size_t i = 0; i < reviews.size(); ++i) {
    const bool byFirst = i % 2 == 0;
    const bool counted = movers == Movers::Both || (movers == Movers::First) == byFirst;
    if (counted && reviews[i].Value == MoveValue::Mistake) positions.push_back(PositionOf(before));
    before.Heaps[moves[i].Heap] = moves[i].NewSize;
  }
  return positions;
}

}  // namespace misere
