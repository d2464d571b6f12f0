#pragma once

// The board's fixed geometry, written out here from the form's numbers rather than taken from the
// window: rows 500 / (heaps + 2) apart starting one row down, tokens 690 / (largest heap) wide
// from x = 30, each cell a quarter row above and below its row's centre line.

#include <QPoint>
#include <QRect>
#include <algorithm>
#include <optional>

#include "game_state.h"

struct TokenRef {
  int Heap = 0;
  int Index = 0;
};

// The Grundy line's band: from its left end to the right of the board, down to the board's edge.
inline const QRect kGrundyBand(30, 400, 700, 19);

struct BoardLayout {
  int RowTop = 0;
  int LeftMargin = 0;
  int RowHeight = 0;
  int TokenWidth = 0;
};

// The layout of a set-up of HeapCount heaps sized InitialHeaps.
inline BoardLayout LayoutOf(const misere::GameState& game) {
  const int count = std::clamp(game.HeapCount, 0, misere::kMaxHeaps);
  const auto first = game.InitialHeaps.begin();
  const int largest = count > 0 ? *std::max_element(first, first + count) : 0;
  const int rowHeight = 500 / (count + 2);
  return {rowHeight, 30, rowHeight, largest > 0 ? 690 / largest : 0};
}

inline QPoint TokenCentre(const misere::GameState& game, TokenRef token) {
  const BoardLayout at = LayoutOf(game);
  return {at.LeftMargin + token.Index * at.TokenWidth + at.TokenWidth / 2,
          at.RowTop + token.Heap * at.RowHeight};
}

// The token still on the board whose cell holds the point strictly inside its borders.
inline std::optional<TokenRef> TokenUnder(const misere::GameState& game, QPoint point) {
  const BoardLayout at = LayoutOf(game);
  if (at.TokenWidth <= 0) return std::nullopt;
  for (int heap = 0; heap < std::clamp(game.HeapCount, 0, misere::kMaxHeaps); ++heap) {
    const int centre = at.RowTop + heap * at.RowHeight;
    const int half = at.RowHeight / 4;
    if (point.y() <= centre - half || point.y() >= centre + half) continue;
    const int offset = point.x() - at.LeftMargin;
    if (offset <= 0 || offset % at.TokenWidth == 0) return std::nullopt;
    const int index = offset / at.TokenWidth;
    if (index < game.Heaps[heap]) return TokenRef{heap, index};
    return std::nullopt;
  }
  return std::nullopt;
}
