#include "board_reader.h"

#include <QWidget>
#include <utility>

#include "window_size.h"

BoardReader::BoardReader(QWidget& window, const misere::GameState& game, const BoardCursor& cursor,
                         std::function<bool()> gameOn)
    : QObject(&window),
      window_(window),
      game_(game),
      cursor_(cursor),
      gameOn_(std::move(gameOn)),
      notice_(window, BoardRect()) {
  InstallBoardAccessibility(window_);
}

BoardReader::~BoardReader() {
  if (cursorId_) QAccessible::deleteAccessibleInterface(cursorId_);
}

bool BoardReader::HasFocus() const {
  return window_.hasFocus();
}

QRect BoardReader::BoardRect() const {
  return QRect(0, 0, kBoardWidth, kBoardHeight);
}

void BoardReader::SetCursorAddendum(std::function<QString(Token at)> note) {
  cursorAddendum_ = std::move(note);
}

QString BoardReader::HeapsNotice() const {
  return HeapsText(game_);
}

QString BoardReader::CursorNotice() const {
  const auto at = cursor_.At();
  if (!gameOn_() || !at) return QString();
  const QString note = cursorAddendum_ ? cursorAddendum_(*at) : QString();
  return note.isEmpty() ? CursorText(game_, *at) : CursorText(game_, *at) + u' ' + note;
}

QRect BoardReader::CursorRect() const {
  const auto at = cursor_.At();
  return gameOn_() && at ? CellWithBorders(game_, *at) : QRect();
}

QAccessibleInterface* BoardReader::CursorInterface() const {
  if (cursorNotice_.isEmpty()) return nullptr;
  if (!cursorId_) {
    cursorId_ = QAccessible::registerAccessibleInterface(NewCursorInterface(*this, cursorNotice_));
  }
  return QAccessible::accessibleInterface(cursorId_);
}

void BoardReader::ReportChanges() {
  if (const QString heaps = HeapsNotice(); heaps != heapsNotice_) {
    heapsNotice_ = heaps;
    ReportBoardEvent(QAccessibleEvent(this, QAccessible::DescriptionChanged));
  }
  if (const QString cursor = CursorNotice(); cursor != cursorNotice_) {
    cursorNotice_ = cursor;
    ForgetCursorInterface();
    ReportBoardEvent(QAccessibleValueChangeEvent(this, cursor));
  }
}

// The old token's object goes; a reader that still points at it finds it gone and follows the
// focus to the new one.
void BoardReader::ForgetCursorInterface() {
  if (cursorId_) QAccessible::deleteAccessibleInterface(std::exchange(cursorId_, 0));
  cursorToReport_ = !cursorNotice_.isEmpty();
}

void BoardReader::ReportCursor() {
  if (!std::exchange(cursorToReport_, false) || !HasFocus()) return;
  if (QAccessibleInterface* cursor = CursorInterface()) {
    ReportBoardPartEvent(QAccessibleEvent(cursor, QAccessible::Focus));
  }
}

// A handler that changes the heaps tells its notice before it returns, and the cursor with it;
// a cursor that nothing told by then is reported on its own.
void BoardReader::ReportCursorLater() {
  if (cursorToReport_ && HasFocus()) {
    QMetaObject::invokeMethod(this, &BoardReader::ReportCursor, Qt::QueuedConnection);
  }
}

void BoardReader::ShowNotice(const QString& notice) {
  ReportCursor();
  notice_.Show(notice);
}

void BoardReader::FocusLeft() {
  ++focusChanges_;
}

// Qt tells of the window's focus after the window has handled it; the board's own focus is told
// after that, so that a screen reader lands on the board rather than on the window, and then the
// token under the cursor, the board's focused child. Tab may cross the board many times before
// events are run.
void BoardReader::ReportFocus() {
  const unsigned arrival = ++focusChanges_;
  QMetaObject::invokeMethod(
      this,
      [this, arrival] {
        if (arrival != focusChanges_ || !HasFocus()) return;
        ReportBoardEvent(QAccessibleEvent(this, QAccessible::Focus));
        cursorToReport_ = CursorInterface() != nullptr;
        ReportCursor();
      },
      Qt::QueuedConnection);
}
