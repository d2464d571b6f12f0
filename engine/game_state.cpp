/*
 * Checks the heap counts and sizes of a state and prints a state as text. Both checks share one
 * range test, run on the current heaps or on the initial ones. Printing covers unused slots too,
 * since operator== compares them as well.
 */
#include "game_state.h"

#include <algorithm>
#include <ostream>
#include <span>

namespace misere {

namespace {

bool HeapsInPlayWellFormed(std::int32_t heapCount,
                           const std::array<std::int32_t, kMaxHeaps>& sizes) {
  if (heapCount < 0 || heapCount > kMaxHeaps) return false;
  // The count has to be checked first, since first() with more than kMaxHeaps elements is
  // undefined. Slots past heapCount are not looked at, so they may hold anything.
  const auto heaps = std::span(sizes).first(static_cast<std::size_t>(heapCount));
  return std::all_of(heaps.begin(), heaps.end(),
                     [](std::int32_t size) { return size >= 0 && size <= kMaxHeapSize; });
}

}  // namespace

bool IsWellFormed(const GameState& state) {
  return HeapsInPlayWellFormed(state.HeapCount, state.Heaps);
}

bool IsWellFormedSetUp(const GameState& state) {
  return HeapsInPlayWellFormed(state.HeapCount, state.InitialHeaps);
}

namespace {

template <typename Values>
void PrintValues(std::ostream& out, const Values& values) {
  out << '{';
  for (std::size_t i = 0; i < values.size(); ++i) out << (i > 0 ? " " : "") << values[i];
  out << '}';
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const GameState& state) {
  out << "HeapCount " << state.HeapCount << "\nInitialHeaps ";
  PrintValues(out, state.InitialHeaps);
  out << "\nLayout RowTop " << state.RowTop << " LeftMargin " << state.LeftMargin << " RowHeight "
      << state.RowHeight << " TokenWidth " << state.TokenWidth << "\nPlaying " << state.Playing
      << "\nHeaps ";
  PrintValues(out, state.Heaps);
  out << "\nSubtractionSet {";
  // Stays empty until a member is printed, so 2, 5 and 6 come out as {2 5 6}.
  const char* separator = "";
  for (std::int32_t k = 0; k <= kMaxRemoval; ++k) {
    if (!state.SubtractionSet[k]) continue;
    out << separator << k;
    separator = " ";
  }
  out << "}\nGrundyTable ";
  PrintValues(out, state.GrundyTable);
  return out << "\nTurn " << state.Turn;
}

}  // namespace misere
