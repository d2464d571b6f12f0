#pragma once

#include <QString>
#include <optional>

#include "canvas.h"
#include "game_state.h"

// The board occupies x 0..750, y 0..420 of the window: one row of tokens per heap, heap 0 at the
// top, tokens from left to right, and under the subtraction game a line of Grundy values.
inline constexpr int kBoardWidth = 750;
inline constexpr int kBoardHeight = 420;

struct Token {
  int Heap = 0;
  int Index = 0;
  friend bool operator==(const Token&, const Token&) = default;
};

// Sets the row positions and token width from HeapCount and InitialHeaps.
void ComputeLayout(misere::GameState& state);

// Paints the board in the brush colour the caller set; tokens are white ellipses.
void DrawBoard(TCanvas& canvas, const misere::GameState& state, misere::RuleVariant variant);

// "0." then the Grundy values of sizes 1..99, in groups of five split by a blank and groups of ten
// by two.
QString GrundyLine(const misere::GameState& state);

// The token whose cell holds (X, Y) strictly inside its borders, if any.
std::optional<Token> TokenAt(const misere::GameState& state, int X, int Y);
