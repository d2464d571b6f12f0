#include "game_state.h"

#include <algorithm>
#include <span>

namespace misere {

bool IsWellFormed(const GameState& state) {
  if (state.HeapCount < 0 || state.HeapCount > kMaxHeaps) return false;
  const auto heaps = std::span(state.Heaps).first(static_cast<std::size_t>(state.HeapCount));
  return std::ranges::all_of(heaps,
                             [](std::int32_t size) { return size >= 0 && size <= kMaxHeapSize; });
}

}  // namespace misere
