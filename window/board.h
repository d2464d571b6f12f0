#pragma once

#include <QString>
#include <optional>

#include "analysis.h"
#include "board_layout.h"
#include "canvas.h"
#include "game_state.h"
#include "heap_values.h"
#include "window_size.h"

// The board occupies x 0..kBoardWidth, y 0..kBoardHeight of the window: one row of tokens per
// heap, heap 0 at the top, tokens from left to right, and under the subtraction game a line of
// Grundy values.

struct Token {
  int Heap = 0;
  int Index = 0;
  friend bool operator==(const Token&, const Token&) = default;
};

// Every function here requires misere::IsWellFormed(state), ComputeLayout the well-formed set-up it
// reads (misere::IsWellFormedSetUp): the window stores no other state, because the set-up is
// checked before it is stored. Debug builds assert it; release builds treat a malformed position
// as an empty board: no layout rows, nothing drawn, nothing hit.

// Token Index of heap Heap covers X1..X2-1 and Y1..Y2-1, as the canvas's shapes do: a quarter row
// above and below the row's centre line, TokenWidth wide. The cells of a row touch: X2 of one is
// X1 of the next, a border line that belongs to no token.
struct Cell {
  int X1, Y1, X2, Y2;
};
Cell TokenCell(const misere::GameState& state, Token at);

// What the teaching aids add to the board while they are asked for; by default nothing.
struct BoardMarks {
  // A blue ring round this token, and HintText over the heaps.
  std::optional<Token> Hint;
  QString HintText;
  // Every token that is a legal take carries the take's value: a green disc within it when the
  // take wins, a flat red bar across it when it loses.
  const misere::TakeValues* Values = nullptr;
  // Each heap's Grundy value, right of the largest heap's row, level with the heap's own.
  const misere::HeapValues* HeapValues = nullptr;
};

// Paints the board in the canvas's brush colour, and leaves the brush so: tokens are white
// ellipses, and the Grundy line's band is white once a token was drawn, else the board's colour.
void DrawBoard(TCanvas& canvas, const misere::GameState& state, misere::RuleVariant variant,
               const BoardMarks& marks = {});

// "0." then the Grundy values of sizes 1..99, in groups of five split by a blank and groups of ten
// by two.
QString GrundyLine(const misere::GameState& state);

// The heaps in play as "22 6 14 5 17": what the board shows, told to screen readers.
QString HeapsText(const misere::GameState& state);

// The token whose cell holds (X, Y) strictly inside its borders, if any.
std::optional<Token> TokenAt(const misere::GameState& state, int X, int Y);
