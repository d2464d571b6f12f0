#include "board_keyboard.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <utility>

#include "board_accessible.h"
#include "dispatch.h"
#include "rules.h"

namespace {

constexpr std::pair<int, CursorKey> kCursorKeys[] = {
    {Qt::Key_Up, CursorKey::Up},     {Qt::Key_Down, CursorKey::Down},
    {Qt::Key_Left, CursorKey::Left}, {Qt::Key_Right, CursorKey::Right},
    {Qt::Key_Home, CursorKey::Home}, {Qt::Key_End, CursorKey::End}};

BoardEventListener listener = QAccessible::updateAccessibility;
BoardEventListener partsListener = QAccessible::updateAccessibility;

void Report(QAccessibleEvent&& event) {
  listener(&event);
}

void ReportOfPart(QAccessibleEvent&& event) {
  partsListener(&event);
}

QAccessibleInterface* Registered(QAccessible::Id id) {
  return id ? QAccessible::accessibleInterface(id) : nullptr;
}

bool TakesToken(int key) {
  return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}

}  // namespace

BoardEventListener SetBoardEventListener(BoardEventListener replacement) {
  return std::exchange(listener, replacement);
}

BoardEventListener SetBoardPartsEventListener(BoardEventListener replacement) {
  return std::exchange(partsListener, replacement);
}

BoardKeyboard::BoardKeyboard(TForm& form, const misere::GameState& game,
                             std::function<misere::RuleVariant()> variant)
    : QObject(&form), form_(form), game_(game), variant_(std::move(variant)) {
  InstallBoardAccessibility(form_);
  noticeId_ = QAccessible::registerAccessibleInterface(NewNoticeInterface(*this));
  form_.setFocusPolicy(Qt::TabFocus);
  form_.installEventFilter(this);
}

BoardKeyboard::~BoardKeyboard() {
  for (QAccessible::Id id : {cursorId_, noticeId_}) {
    if (id) QAccessible::deleteAccessibleInterface(id);
  }
}

// Made when first asked for: with no reader, a cursor move makes no object.
QAccessibleInterface* BoardKeyboard::CursorInterface() const {
  if (cursorTold_.isEmpty()) return nullptr;
  if (!cursorId_) {
    cursorId_ = QAccessible::registerAccessibleInterface(NewCursorInterface(*this, cursorTold_));
  }
  return Registered(cursorId_);
}

QAccessibleInterface* BoardKeyboard::NoticeInterface() const {
  return Registered(noticeId_);
}

bool BoardKeyboard::HasFocus() const {
  return form_.hasFocus();
}

bool BoardKeyboard::GameOn() const {
  return game_.Playing && !misere::IsGameOver(game_, variant_());
}

QRect BoardKeyboard::BoardRect() const {
  return QRect(0, 0, kBoardWidth, kBoardHeight);
}

QString BoardKeyboard::HeapsTold() const {
  return HeapsText(game_);
}

void BoardKeyboard::AddKey(int key, std::function<void()> action) {
  keys_[key] = std::move(action);
}

void BoardKeyboard::SetCursorNote(std::function<QString(Token at)> note) {
  cursorNote_ = std::move(note);
}

void BoardKeyboard::PutCursor(Token at) {
  if (!GameOn()) return;
  cursor_.Put(game_, at);
  TellChanges();
  RedrawFrame();
}

QString BoardKeyboard::CursorTold() const {
  const auto at = cursor_.At();
  if (!GameOn() || !at) return QString();
  const QString note = cursorNote_ ? cursorNote_(*at) : QString();
  return note.isEmpty() ? CursorText(game_, *at) : CursorText(game_, *at) + u' ' + note;
}

QRect BoardKeyboard::CursorRect() const {
  const auto at = cursor_.At();
  return GameOn() && at ? CellWithBorders(game_, *at) : QRect();
}

void BoardKeyboard::HeapsChanged() {
  cursor_.Settle(game_);
  TellChanges();
  RedrawFrame();
  // A handler that changes the heaps tells its notice before it returns, and the cursor with it;
  // a cursor that nothing told by then is told on its own.
  if (cursorToTell_ && HasFocus()) {
    QMetaObject::invokeMethod(this, &BoardKeyboard::TellCursor, Qt::QueuedConnection);
  }
}

void BoardKeyboard::Notify(const QString& notice) {
  TellCursor();
  notice_ = notice;
  if (QAccessibleInterface* shown = NoticeInterface()) {
    ReportOfPart(QAccessibleEvent(shown, QAccessible::ObjectShow));
  }
}

bool BoardKeyboard::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &form_) return false;
  if (event->type() == QEvent::Paint) {
    // The window paints itself as ever; the frame goes over it. QObject's event() is public.
    static_cast<QObject&>(form_).event(event);
    PaintFrame();
    return true;
  }
  if (event->type() == QEvent::FocusIn) {
    cursor_.Settle(game_);
    TellChanges();
    RedrawFrame();
    TellFocus();
  } else if (event->type() == QEvent::FocusOut) {
    ++focusChanges_;
    RedrawFrame();
  } else if (event->type() == QEvent::KeyPress && HasFocus()) {
    // A key that a control let pass reaches the window too; only the board's own keys count.
    const auto* key = static_cast<QKeyEvent*>(event);
    return KeyPressed(key->key(), key->modifiers(), key->isAutoRepeat());
  }
  return false;
}

bool BoardKeyboard::KeyPressed(int key, Qt::KeyboardModifiers modifiers, bool repeated) {
  // A letter with Ctrl, Alt or Meta is a shortcut of the window's, not the board's key.
  const bool plain = !(modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
  if (const auto own = keys_.find(key); plain && own != keys_.end()) {
    if (!repeated) Dispatch(form_, own->second);
    return true;
  }
  for (const auto& [code, move] : kCursorKeys) {
    if (key != code) continue;
    if (GameOn() && cursor_.Move(game_, move)) {
      TellChanges();
      TellCursor();
      RedrawFrame();
    }
    return true;
  }
  if (!TakesToken(key)) return false;
  // A held key would take again and again; a mouse button takes once a press. With no game on,
  // the click itself takes nothing.
  if (!repeated) Take();
  return true;
}

void BoardKeyboard::Take() {
  const auto at = cursor_.At();
  // A finished game keeps its last tokens on the board, but no key takes them.
  if (!GameOn() || !at || !form_.OnMouseDown) return;
  const QPoint centre = CellWithBorders(game_, *at).center();
  Dispatch(form_, [&] { form_.OnMouseDown(TMouseButton::mbLeft, {}, centre.x(), centre.y()); });
}

QRect BoardKeyboard::FrameRect() const {
  const auto at = cursor_.At();
  if (GameOn() && at) return CellWithBorders(game_, *at).adjusted(-1, -1, 1, 1);
  // Inside the board's black outline, where the frame shows.
  return BoardRect().adjusted(2, 2, -2, -2);
}

// Asks for the frame's old and new places to be painted again, when either changed.
void BoardKeyboard::RedrawFrame() {
  const QRect now = HasFocus() ? FrameRect() : QRect();
  if (now == framed_) return;
  // The style may draw a little outside the rectangle it is given.
  constexpr int kReach = 2;
  if (!framed_.isNull()) form_.update(framed_.adjusted(-kReach, -kReach, kReach, kReach));
  if (!now.isNull()) form_.update(now.adjusted(-kReach, -kReach, kReach, kReach));
  framed_ = now;
}

void BoardKeyboard::PaintFrame() {
  if (!HasFocus()) return;
  QPainter painter(&form_);
  QStyleOptionFocusRect option;
  option.initFrom(&form_);
  option.rect = FrameRect();
  // The board takes the focus from the keyboard alone, so its frame is always shown.
  option.state |= QStyle::State_KeyboardFocusChange | QStyle::State_HasFocus;
  form_.style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, &form_);
}

void BoardKeyboard::TellChanges() {
  if (const QString heaps = HeapsTold(); heaps != heapsTold_) {
    heapsTold_ = heaps;
    Report(QAccessibleEvent(this, QAccessible::DescriptionChanged));
  }
  if (const QString cursor = CursorTold(); cursor != cursorTold_) {
    cursorTold_ = cursor;
    ForgetCursorInterface();
    Report(QAccessibleValueChangeEvent(this, cursor));
  }
}

// The old token's object goes; a reader that still points at it finds it gone and follows the
// focus to the new one.
void BoardKeyboard::ForgetCursorInterface() {
  if (cursorId_) QAccessible::deleteAccessibleInterface(std::exchange(cursorId_, 0));
  cursorToTell_ = !cursorTold_.isEmpty();
}

void BoardKeyboard::TellCursor() {
  if (!std::exchange(cursorToTell_, false) || !HasFocus()) return;
  if (QAccessibleInterface* cursor = CursorInterface()) {
    ReportOfPart(QAccessibleEvent(cursor, QAccessible::Focus));
  }
}

// Qt tells of the window's focus after the window has handled it; the board's own focus is told
// after that, so that a screen reader lands on the board rather than on the window, and then the
// token under the cursor, the board's focused child. Focus that passed on before then is not told:
// Tab may cross the board many times before events are run.
void BoardKeyboard::TellFocus() {
  const unsigned arrival = ++focusChanges_;
  QMetaObject::invokeMethod(
      this,
      [this, arrival] {
        if (arrival != focusChanges_ || !HasFocus()) return;
        Report(QAccessibleEvent(this, QAccessible::Focus));
        cursorToTell_ = CursorInterface() != nullptr;
        TellCursor();
      },
      Qt::QueuedConnection);
}
