#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <map>

#include "board_cursor.h"
#include "form.h"
#include "game_state.h"

class BoardFocusFrame;
class BoardReader;
class QKeyEvent;

// Play on the board from the keyboard. The window joins the focus chain after its last control,
// reachable by Tab alone: a click never gives it the focus. While it has the focus the arrows,
// Home and End move the cursor, and Enter or Space takes the token under it, as a click on it
// does. The window hands over its keys and its focus; the frame and screen readers follow the
// cursor. A child of the window.
class BoardKeyboard : public QObject {
 public:
  // gameOn: tokens can be taken now, a game was started and still has a legal move. take takes
  // a token as a handler does.
  BoardKeyboard(TForm& form, const misere::GameState& game, BoardCursor& cursor,
                BoardReader& reader, BoardFocusFrame& frame, std::function<bool()> gameOn,
                std::function<void(Token at)> take);

  // A key of the board's own beyond the cursor's, such as a letter; action runs as a handler does.
  void AddKey(int key, std::function<void()> action);
  // The key is no longer the board's.
  void RemoveKey(int key);
  // The cursor goes onto this token while a game is on; told as any cursor move is.
  void PutCursor(Token at);
  // After the heaps changed, or what the cursor's token says of them.
  void HeapsChanged();

  // Whether the key was the board's; keys reach the window that its controls let pass too.
  bool KeyPressed(const QKeyEvent& key);
  void FocusIn();
  void FocusOut();

 private:
  void Take();
  // The cursor moved, or the game: the frame and screen readers follow.
  void Follow();

  TForm& form_;
  const misere::GameState& game_;
  BoardCursor& cursor_;
  BoardReader& reader_;
  BoardFocusFrame& frame_;
  std::function<bool()> gameOn_;
  std::function<void(Token at)> take_;
  std::map<int, std::function<void()>> keys_;
};
