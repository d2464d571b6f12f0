/*
 * Keeps the keyboard's cursor on a token as heaps shrink, empty or leave play. Move first settles
 * the cursor against the current heaps and then steps. Settle and the vertical moves place it
 * through Land, which clips the remembered column_ to the heap without changing it; sideways moves
 * and Put set that column anew. A state that fails RequireWellFormed counts as having no heaps, so
 * settling on it leaves the cursor nowhere.
 */
#include "board_cursor.h"

#include <algorithm>

#include "translation.h"

namespace {

int HeapsInPlay(const misere::GameState& state) {
  return misere::RequireWellFormed(state) ? state.HeapCount : 0;
}

bool HasTokens(const misere::GameState& state, int heap) {
  return heap >= 0 && heap < HeapsInPlay(state) && state.Heaps[heap] > 0;
}

// The nearest heap with tokens in the direction step (+1 or -1), not counting from itself.
std::optional<int> NextHeapWithTokens(const misere::GameState& state, int from, int step) {
  for (int heap = from + step; heap >= 0 && heap < HeapsInPlay(state); heap += step) {
    if (HasTokens(state, heap)) return heap;
  }
  return std::nullopt;
}

}  // namespace

// The heap must hold tokens, as an empty one would give index -1. With column_ 9, a heap of 4 gets
// index 3, and a later heap of 12 gets 9 again.
void BoardCursor::Land(const misere::GameState& state, int heap) {
  at_ = Token{heap, std::min(column_, state.Heaps[heap] - 1)};
}

bool BoardCursor::Move(const misere::GameState& state, CursorKey key) {
  Settle(state);
  if (!at_) return false;
  const Token before = *at_;
  const int last = state.Heaps[before.Heap] - 1;
  if (key == CursorKey::Up || key == CursorKey::Down) {
    const auto heap = NextHeapWithTokens(state, before.Heap, key == CursorKey::Up ? -1 : 1);
    if (heap) Land(state, *heap);
    return *at_ != before;
  }
  if (key == CursorKey::Left) at_->Index = std::max(before.Index - 1, 0);
  if (key == CursorKey::Right) at_->Index = std::min(before.Index + 1, last);
  if (key == CursorKey::Home) at_->Index = 0;
  if (key == CursorKey::End) at_->Index = last;
  column_ = at_->Index;
  return *at_ != before;
}

void BoardCursor::Settle(const misere::GameState& state) {
  if (at_ && HasTokens(state, at_->Heap)) {
    at_->Index = std::min(at_->Index, state.Heaps[at_->Heap] - 1);
    return;
  }
  // A heap that a new set-up took out of play counts as standing just below the last one.
  const int from = at_ ? std::min(at_->Heap, HeapsInPlay(state)) : -1;
  const auto below = NextHeapWithTokens(state, from, 1);
  const auto above = from >= 0 ? NextHeapWithTokens(state, from, -1) : std::nullopt;
  if (!below && !above) {
    at_.reset();
    return;
  }
  // With from 3, below 5 and above 1, the distances are 2 and 2, so heap 5 is taken.
  const bool takeBelow = below && (!above || *below - from <= from - *above);
  const int heap = takeBelow ? *below : *above;
  // A cursor that stood nowhere drops its old column: a heap of 14 puts it on index 13.
  if (!at_) column_ = state.Heaps[heap] - 1;
  Land(state, heap);
}

void BoardCursor::Put(const misere::GameState& state, Token at) {
  if (!HasTokens(state, at.Heap) || at.Index < 0 || at.Index >= state.Heaps[at.Heap]) return;
  at_ = at;
  column_ = at.Index;
}

QRect CellWithBorders(const misere::GameState& state, Token at) {
  const Cell cell = TokenCell(state, at);
  return QRect(QPoint(cell.X1, cell.Y1), QPoint(cell.X2, cell.Y2));
}

QString CursorText(const misere::GameState& state, Token at) {
  return Tr(QT_TRANSLATE_NOOP("misere", "山%1 %2/%3"))
      .arg(at.Heap + 1)
      .arg(at.Index + 1)
      .arg(state.Heaps[at.Heap]);
}
