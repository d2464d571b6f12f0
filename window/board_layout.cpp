#include "board_layout.h"

#include <algorithm>

#include "window_size.h"

namespace {

constexpr int kRowsWidth = 690;

}  // namespace

void ComputeLayout(misere::GameState& state) {
  const int heaps = misere::RequireWellFormedSetUp(state) ? state.HeapCount : 0;
  const int* first = state.InitialHeaps.data();
  const int largest = heaps > 0 ? *std::max_element(first, first + heaps) : 0;
  // The rows are spread over the window's whole height, the panel below the board included.
  state.RowHeight = kClientHeight / (heaps + 2);
  state.RowTop = state.RowHeight;
  state.LeftMargin = kLeftMargin;
  // The set-up refuses a board whose heaps are all empty; keep the division defined regardless.
  state.TokenWidth = largest > 0 ? kRowsWidth / largest : 0;
}
