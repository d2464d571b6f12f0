#include "page_touch.h"

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWidget>

#ifdef Q_OS_WASM
#include <emscripten/bind.h>
#endif

namespace {

bool FromTouch(const QEvent& event) {
  return static_cast<const QMouseEvent&>(event).source() == Qt::MouseEventSynthesizedByQt;
}

// A control that takes a press as its own: a long press there is still a press.
bool TakesPress(const QWidget& widget) {
  return qobject_cast<const QAbstractButton*>(&widget) || qobject_cast<const QLineEdit*>(&widget);
}

void SendContextMenu(QWidget& widget, QContextMenuEvent::Reason reason, const QPoint& local) {
  QContextMenuEvent event(reason, local, widget.mapToGlobal(local));
  QApplication::sendEvent(&widget, &event);
}

}  // namespace

TouchAids::TouchAids(QObject* parent) : QObject(parent) {
  hold_.setSingleShot(true);
  hold_.setInterval(kLongPressMs);
  connect(&hold_, &QTimer::timeout, this, &TouchAids::OpenMenu);
}

bool TouchAids::eventFilter(QObject* target, QEvent* event) {
  if (!target->isWidgetType()) return false;
  auto& widget = static_cast<QWidget&>(*target);
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      if (FromTouch(*event)) Pressed(widget, static_cast<QMouseEvent&>(*event));
      break;
    case QEvent::MouseMove:
      if (FromTouch(*event)) Moved(static_cast<QMouseEvent&>(*event));
      break;
    case QEvent::MouseButtonRelease:
      hold_.stop();
      // After the edit has placed its cursor at the tap.
      if (auto* edit = qobject_cast<QLineEdit*>(&widget); edit && FromTouch(*event))
        QMetaObject::invokeMethod(edit, &QLineEdit::selectAll, Qt::QueuedConnection);
      break;
    case QEvent::KeyPress:
      if (static_cast<QKeyEvent&>(*event).key() != Qt::Key_Menu) break;
      SendContextMenu(widget, QContextMenuEvent::Keyboard,
                      widget.inputMethodQuery(Qt::ImCursorRectangle).toRect().center());
      return true;
    default:
      break;
  }
  return false;
}

void TouchAids::Pressed(QWidget& widget, const QMouseEvent& press) {
  // A press that no widget takes goes on to the parents: the first one is the widget touched.
  if (hold_.isActive()) return;
  held_ = &widget;
  heldAt_ = press.globalPosition();
  if (press.button() == Qt::LeftButton && !TakesPress(widget)) hold_.start();
}

void TouchAids::Moved(const QMouseEvent& move) {
  if ((move.globalPosition() - heldAt_).manhattanLength() >
      QGuiApplication::styleHints()->startDragDistance())
    hold_.stop();
}

void TouchAids::OpenMenu() {
  if (!held_) return;
  SendContextMenu(*held_, QContextMenuEvent::Mouse, held_->mapFromGlobal(heldAt_.toPoint()));
}

#ifdef Q_OS_WASM
namespace {

QPointer<QWidget> pageMenuWindow;

// The page's menu button, beside the window at (x, y) of the window's own pixels: the window's
// menu opens there, as from the keyboard, unless a box or a menu is open.
void OpenMenuAt(int x, int y) {
  if (!pageMenuWindow || QApplication::activeModalWidget() || QApplication::activePopupWidget())
    return;
  SendContextMenu(*pageMenuWindow, QContextMenuEvent::Keyboard, QPoint(x, y));
}

}  // namespace

EMSCRIPTEN_BINDINGS(misere_page_touch) {
  emscripten::function("misereOpenMenu", &OpenMenuAt);
}

void StartPageTouch(QWidget& mainWindow) {
  pageMenuWindow = &mainWindow;
  qApp->installEventFilter(new TouchAids(qApp));
}
#else
void StartPageTouch(QWidget&) {}
#endif
