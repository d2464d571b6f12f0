#pragma once

#include <QAccessible>
#include <QAccessibleEvent>
#include <QObject>
#include <QRect>
#include <QString>
#include <functional>
#include <map>

#include "board_cursor.h"
#include "form.h"
#include "game_state.h"

// Where the board's accessibility events go: to QAccessible::updateAccessibility, which hands
// them to a screen reader while one listens. Qt passes on nothing while none listens (on the
// offscreen platform, never), so tests listen here instead. Each returns the previous listener.
// The board's own events and those of its parts, the token under the cursor and the notice (see
// board_accessible.h), have a listener each.
using BoardEventListener = void (*)(QAccessibleEvent* event);
BoardEventListener SetBoardEventListener(BoardEventListener listener);
BoardEventListener SetBoardPartsEventListener(BoardEventListener listener);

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
  ~BoardKeyboard() override;

  // After the heaps changed, or what the cursor's token says of them.
  void HeapsChanged();
  bool HasFocus() const;
  // Tokens can be taken now: a game was started and still has a legal move.
  bool GameOn() const;
  QRect BoardRect() const;
  // A key of the board's own beyond the cursor's, such as a letter; action runs as a handler does.
  void AddKey(int key, std::function<void()> action);
  // Said after where the cursor stands, when not empty.
  void SetCursorNote(std::function<QString(Token at)> note);
  // The cursor goes onto this token while a game is on; told as any cursor move is.
  void PutCursor(Token at);

  // What screen readers hear: the heaps in play, and where the cursor stands while a game is on.
  QString HeapsTold() const;
  QString CursorTold() const;
  // The cell of the token under the cursor, while it is told.
  QRect CursorRect() const;

  // Tells screen readers what just happened, in the window's words: a move, a refusal, a new
  // board. The token under the cursor is told first when the cursor stands on a new one, so that
  // the notice is the last thing said.
  void Notify(const QString& notice);
  QString NoticeTold() const { return notice_; }

  // What the board shows screen readers beside itself: the token under the cursor while it is
  // told, and the notice.
  QAccessibleInterface* CursorInterface() const;
  QAccessibleInterface* NoticeInterface() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool KeyPressed(int key, Qt::KeyboardModifiers modifiers, bool repeated);
  void Take();
  // Draws the focus frame over what the form painted, while the form has the focus.
  void PaintFrame();
  QRect FrameRect() const;
  void RedrawFrame();
  void TellChanges();
  void TellFocus();
  // Gives the token under the cursor the reader's focus, once the cursor stands on a new one.
  void TellCursor();
  void ForgetCursorInterface();

  TForm& form_;
  const misere::GameState& game_;
  std::function<misere::RuleVariant()> variant_;
  std::map<int, std::function<void()>> keys_;
  std::function<QString(Token at)> cursorNote_;
  BoardCursor cursor_;
  QRect framed_;
  QString heapsTold_;
  QString cursorTold_;
  // Counts the focus coming and going, so that only the latest arrival is told.
  unsigned focusChanges_ = 0;
  // The children's objects, registered with Qt; 0 for none.
  mutable QAccessible::Id cursorId_ = 0;
  QAccessible::Id noticeId_ = 0;
  // The cursor stands on a token whose object did not get the focus yet.
  bool cursorToTell_ = false;
  QString notice_;
};
