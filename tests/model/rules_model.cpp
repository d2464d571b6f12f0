/*
 * Tries every candidate move to settle legality and Grundy values. One predicate judges a take for
 * both the move search and the table builder, so the two cannot differ on the rules. The text
 * helpers at the end build states for tests; PositionValue reads whichever table it is handed.
 */
#include "rules_model.h"

#include <algorithm>
#include <sstream>

namespace misere::model {

bool MayTake(RuleVariant variant, const SubtractionSet& set, std::int64_t taken) {
  if (taken <= 0) return false;
  if (variant == RuleVariant::MisereNim) return true;
  // The bound comes first, so a take of 16 is refused before it can index past the set.
  return taken <= kMaxRemoval && set[static_cast<std::size_t>(taken)];
}

bool IsLegal(const GameState& state, RuleVariant variant, std::int64_t i, std::int64_t n) {
  // The second bound on i matters for a malformed count: with HeapCount 8, heap 7 passes the
  // first.
  if (i < 0 || i >= state.HeapCount || i >= kMaxHeaps || n < 0) return false;
  const std::int64_t size = state.Heaps[static_cast<std::size_t>(i)];
  return n < size && MayTake(variant, state.SubtractionSet, size - n);
}

std::optional<Move> FirstLegalMove(const GameState& state, RuleVariant variant) {
  for (std::int32_t i = 0; i < state.HeapCount && i < kMaxHeaps; ++i) {
    for (std::int32_t n = 0; n < state.Heaps[i]; ++n) {
      // With set 2 5 6, a heap of 7 fails at n = 0 (takes 7) and answers n = 1 (takes 6).
      if (IsLegal(state, variant, i, n)) return Move{i, n};
    }
  }
  return std::nullopt;
}

bool IsOver(const GameState& state, RuleVariant variant) {
  return !FirstLegalMove(state, variant);
}

namespace {

// An empty list gives 0, so a heap without a move has value 0; the list 0 1 3 gives 2.
std::int32_t SmallestMissing(const std::vector<std::int32_t>& values) {
  std::int32_t missing = 0;
  while (std::ranges::find(values, missing) != values.end()) ++missing;
  return missing;
}

Table BuildTable(RuleVariant variant, const SubtractionSet& set) {
  Table table{};
  std::vector<std::int32_t> reachable;
  // Sizes must rise, since smaller sizes' values are read back: with set 2 5 6, size 5 reaches
  // sizes 3 and 0, of values 1 and 0, and gets 2.
  for (std::int32_t size = 0; size < kGrundyTableSize; ++size) {
    reachable.clear();
    const std::int32_t most = variant == RuleVariant::MisereNim ? size : kMaxRemoval;
    for (std::int32_t taken = 1; taken <= std::min(size, most); ++taken) {
      if (MayTake(variant, set, taken)) reachable.push_back(table[size - taken]);
    }
    table[size] = SmallestMissing(reachable);
  }
  return table;
}

}  // namespace

Table GrundyTable(RuleVariant variant, const SubtractionSet& set) {
  if (variant == RuleVariant::MisereNim) {
    // The same for every set, and the slowest to build: kept once built.
    static const Table nim = BuildTable(variant, {});
    return nim;
  }
  return BuildTable(variant, set);
}

std::int32_t PositionValue(const GameState& state, const Table& table) {
  std::int32_t value = 0;
  for (std::int32_t i = 0; i < state.HeapCount && i < kMaxHeaps; ++i) {
    // Under Nim, heaps 4 2 3 give 4 ^ 2 = 6, then 6 ^ 3 = 5.
    value ^= table[static_cast<std::size_t>(state.Heaps[i])];
  }
  return value;
}

bool IsWellFormed(const GameState& state) {
  if (state.HeapCount < 0 || state.HeapCount > kMaxHeaps) return false;
  for (std::int32_t i = 0; i < state.HeapCount; ++i) {
    if (state.Heaps[i] < 0 || state.Heaps[i] > kMaxHeapSize) return false;
  }
  return true;
}

std::vector<std::int32_t> Numbers(std::string_view text) {
  std::istringstream in{std::string(text)};
  std::vector<std::int32_t> numbers;
  // Stops at the first piece that is not a number: "4 x 3" yields only 4.
  for (std::int32_t n = 0; in >> n;) numbers.push_back(n);
  return numbers;
}

GameState Position(std::string_view heaps, std::string_view set) {
  GameState state{};
  // One heap too many throws from at(), but sizes go in unchecked.
  for (const std::int32_t size : Numbers(heaps)) state.Heaps.at(state.HeapCount++) = size;
  for (const std::int32_t k : Numbers(set)) state.SubtractionSet.at(k) = true;
  return state;
}

GameState ReadyPosition(std::string_view heaps, std::string_view set, RuleVariant variant) {
  GameState state = Position(heaps, set);
  state.GrundyTable = GrundyTable(variant, state.SubtractionSet);
  return state;
}

std::string HeapsText(const GameState& state) {
  std::string text;
  for (std::int32_t i = 0; i < state.HeapCount && i < kMaxHeaps; ++i) {
    if (i > 0) text += ' ';
    text += std::to_string(state.Heaps[i]);
  }
  return text;
}

std::string SetText(const SubtractionSet& set) {
  std::string text;
  for (std::int32_t k = 1; k <= kMaxRemoval; ++k) {
    if (!set[k]) continue;
    if (!text.empty()) text += ' ';
    text += std::to_string(k);
  }
  return text;
}

const char* VariantName(RuleVariant variant) {
  return variant == RuleVariant::MisereNim ? "Nim" : "Subtraction";
}

}  // namespace misere::model
