#pragma once

#include <QRect>
#include <QString>
#include <optional>

#include "board.h"
#include "game_state.h"

enum class CursorKey { Up, Down, Left, Right, Home, End };

// The token the keyboard points at. It always stands on a token still on the board, or nowhere
// when the board holds none; whatever changed the heaps, Settle puts it back on one.
class BoardCursor {
 public:
  std::optional<Token> At() const { return at_; }

  // Up and Down go to the previous and next heap that has tokens, keeping the column the cursor
  // last had where that heap is long enough; the others move within the heap. Returns whether the
  // cursor moved.
  bool Move(const misere::GameState& state, CursorKey key);

  // After the heaps changed: the same token if it is still there, else the heap's last token, else
  // the nearest heap that has tokens (the next one down on a tie); the first heap with tokens when
  // the cursor stood nowhere.
  void Settle(const misere::GameState& state);

  // Onto a token still on the board, which then gives the column.
  void Put(const misere::GameState& state, Token at);

 private:
  void Land(const misere::GameState& state, int heap);

  std::optional<Token> at_;
  int column_ = 0;
};

// The token's cell with the border lines round it, from (X1, Y1) to (X2, Y2) inclusive: its centre
// is where a click takes that token.
QRect CellWithBorders(const misere::GameState& state, Token at);

// Where the cursor stands, as the window words it: "山2 5/14" is token 5 of the 14 in heap 2, both
// counted from 1.
QString CursorText(const misere::GameState& state, Token at);
