#pragma once

#include <QObject>
#include <QRect>
#include <functional>

#include "board_cursor.h"
#include "game_state.h"

class QWidget;

// The frame in the style's focus look that marks the cursor's token while the board has the
// keyboard's focus, or the whole board when no game is on. The window draws it over what it
// painted, and the frame asks for its old and new places to be painted again when it moves. A
// child of the window.
class BoardFocusFrame : public QObject {
 public:
  // gameOn: tokens can be taken now.
  BoardFocusFrame(QWidget& window, const misere::GameState& game, const BoardCursor& cursor,
                  std::function<bool()> gameOn);

  // After the cursor, the game or the focus changed.
  void Update();
  // Over what the window painted, while it has the focus.
  void Paint();

 private:
  QRect Rect() const;

  QWidget& window_;
  const misere::GameState& game_;
  const BoardCursor& cursor_;
  std::function<bool()> gameOn_;
  // Where the frame was last asked to be shown; null for nowhere.
  QRect shown_;
};
