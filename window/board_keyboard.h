#pragma once

#include <QAccessibleEvent>
#include <QObject>
#include <QRect>
#include <QString>
#include <functional>

#include "board_cursor.h"
#include "form.h"
#include "game_state.h"

// Where the board's accessibility events go: to QAccessible::updateAccessibility, which hands them
// to a screen reader while one listens. Qt passes on nothing while none listens (on the offscreen
// platform, never), so tests listen here instead. Returns the previous listener.
using BoardEventListener = void (*)(QAccessibleEvent* event);
BoardEventListener SetBoardEventListener(BoardEventListener listener);

// Play on the board from the keyboard. The window joins the focus chain after its last control,
// reachable by Tab alone: a click never gives it the focus. While it has the focus a frame in the
// style's focus look marks the cursor's token, or the whole board when no game is on; the arrows,
// Home and End move the cursor, and Enter or Space does what a left click at the token's centre
// does. Screen readers meet the board as an object of its own (see board_accessible.h).
class BoardKeyboard : public QObject {
  Q_OBJECT
 public:
  BoardKeyboard(TForm& form, const misere::GameState& game,
                std::function<misere::RuleVariant()> variant);

  // After every drawing of the board: the heaps may have changed.
  void BoardDrawn();
  bool HasFocus() const;
  // Tokens can be taken now: a game was started and still has a legal move.
  bool GameOn() const;
  QRect BoardRect() const;
  // What screen readers hear: the heaps in play, and where the cursor stands while a game is on.
  QString HeapsTold() const;
  QString CursorTold() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool KeyPressed(int key, bool repeated);
  void Take();
  // Draws the focus frame over what the form painted, while the form has the focus.
  void PaintFrame();
  QRect FrameRect() const;
  void RedrawFrame();
  void TellChanges();
  void TellFocus();

  TForm& form_;
  const misere::GameState& game_;
  std::function<misere::RuleVariant()> variant_;
  BoardCursor cursor_;
  QRect framed_;
  QString heapsTold_;
  QString cursorTold_;
  // Counts the focus coming and going, so that only the latest arrival is told.
  unsigned focusChanges_ = 0;
};
