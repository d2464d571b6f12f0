#pragma once

#include <QAccessible>
#include <QAccessibleEvent>
#include <QObject>
#include <QRect>
#include <QString>
#include <functional>

#include "board_cursor.h"
#include "board_events.h"
#include "game_state.h"
#include "notification.h"

class QAccessibleInterface;
class QWidget;
class BoardReader;

// The board's accessibility, which board_accessible.cpp gives the reader: declared here, so that
// the accessible objects build on the reader and the reader on nothing of theirs.
//
// Lets Qt find the board's object and the window that holds it; window holds the board already.
void InstallBoardAccessibility(QWidget& window);
// The token under the cursor. It is no widget: the reader registers it with Qt and deletes it
// again.
QAccessibleInterface* NewCursorInterface(const BoardReader& board, const QString& name);

// What screen readers meet of the board: the heaps in play, where the cursor stands while a game
// is on, the token under the cursor as an object of its own, and the notice. It reports each
// change as an accessibility event; the window's accessibility factory finds it among the
// window's children and describes it (board_accessible.cpp).
class BoardReader : public QObject {
  Q_OBJECT
 public:
  // gameOn: tokens can be taken now.
  BoardReader(QWidget& window, const misere::GameState& game, const BoardCursor& cursor,
              std::function<bool()> gameOn);
  ~BoardReader() override;

  bool HasFocus() const;
  QRect BoardRect() const;
  // Said after where the cursor stands, when not empty.
  void SetCursorAddendum(std::function<QString(Token at)> note);

  // The heaps in play, and where the cursor stands while a game is on.
  QString HeapsNotice() const;
  QString CursorNotice() const;
  // The cell of the token under the cursor, while it is told.
  QRect CursorRect() const;
  // The token under the cursor while it is told, made when first asked for: with no reader, a
  // cursor move makes no object.
  QAccessibleInterface* CursorInterface() const;
  const Notification& Notice() const { return notice_; }

  // Reports the heaps and the cursor's place where they changed since they were last reported.
  void ReportChanges();
  // The board got the focus: reported once the window's own focus was, then the token under
  // the cursor. Focus that passed on before then is not reported.
  void ReportFocus();
  void FocusLeft();
  // Gives the token under the cursor the reader's focus, once the cursor stands on a new one.
  void ReportCursor();
  // The same after the current handler, unless it tells its notice first.
  void ReportCursorLater();
  // Tells what just happened, in the window's words: the token under the cursor first when the
  // cursor stands on a new one, so that the notice is the last thing said.
  void ShowNotice(const QString& notice);

 private:
  void ForgetCursorInterface();

  QWidget& window_;
  const misere::GameState& game_;
  const BoardCursor& cursor_;
  std::function<bool()> gameOn_;
  std::function<QString(Token at)> cursorAddendum_;
  QString heapsNotice_;
  QString cursorNotice_;
  // Counts the focus coming and going, so that only the latest arrival is reported.
  unsigned focusChanges_ = 0;
  // The token's object, registered with Qt; 0 for none.
  mutable QAccessible::Id cursorId_ = 0;
  // The cursor stands on a token whose object did not get the focus yet.
  bool cursorToReport_ = false;
  Notification notice_;
};
