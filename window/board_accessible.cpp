#include "board_accessible.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QWidget>

#include "board_keyboard.h"

namespace {

const QString kBoardName = QStringLiteral("盤面");

BoardKeyboard* BoardOf(QObject* window) {
  return window->findChild<BoardKeyboard*>(QString(), Qt::FindDirectChildrenOnly);
}

class BoardAccessible : public QAccessibleObject {
 public:
  explicit BoardAccessible(BoardKeyboard* board) : QAccessibleObject(board) {}

  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(Board()->parent());
  }
  int childCount() const override { return 0; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QWindow* window() const override { return Window()->windowHandle(); }

  // The board is drawn freely on the window: a canvas, not a control of the toolkit.
  QAccessible::Role role() const override { return QAccessible::Canvas; }

  QAccessible::State state() const override {
    QAccessible::State state;
    state.focusable = true;
    state.focused = Board()->HasFocus();
    state.invisible = !Window()->isVisible();
    return state;
  }

  QRect rect() const override {
    const QRect board = Board()->BoardRect();
    return QRect(Window()->mapToGlobal(board.topLeft()), board.size());
  }

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name) return kBoardName;
    if (kind == QAccessible::Description) return Board()->HeapsTold();
    if (kind == QAccessible::Value) return Board()->CursorTold();
    return QString();
  }

 private:
  BoardKeyboard* Board() const { return static_cast<BoardKeyboard*>(object()); }
  QWidget* Window() const { return static_cast<QWidget*>(Board()->parent()); }
};

// The window as Qt describes any widget, with the board after its controls.
class WindowAccessible : public QAccessibleWidget {
 public:
  explicit WindowAccessible(QWidget* window) : QAccessibleWidget(window) {}

  int childCount() const override { return QAccessibleWidget::childCount() + 1; }
  QAccessibleInterface* child(int index) const override {
    if (index == QAccessibleWidget::childCount()) return Board();
    return QAccessibleWidget::child(index);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (child && child->object() == BoardOf(widget())) return QAccessibleWidget::childCount();
    return QAccessibleWidget::indexOfChild(child);
  }
  QAccessibleInterface* focusChild() const override {
    if (widget()->hasFocus()) return Board();
    return QAccessibleWidget::focusChild();
  }

 private:
  QAccessibleInterface* Board() const {
    return QAccessible::queryAccessibleInterface(BoardOf(widget()));
  }
};

QAccessibleInterface* MakeInterface(const QString& key, QObject* object) {
  if (auto* board = qobject_cast<BoardKeyboard*>(object)) return new BoardAccessible(board);
  // Every other widget of the window is left to Qt; the window alone holds a board.
  if (key == QLatin1String("QWidget") && object && object->isWidgetType() && BoardOf(object)) {
    return new WindowAccessible(static_cast<QWidget*>(object));
  }
  return nullptr;
}

}  // namespace

void InstallBoardAccessibility(QWidget& window) {
  static const bool installed = [] {
    QAccessible::installFactory(MakeInterface);
    return true;
  }();
  (void)installed;
  // Qt may have described the window already, while it was being built, before it held a board.
  QAccessibleInterface* described = QAccessible::queryAccessibleInterface(&window);
  if (described && !dynamic_cast<WindowAccessible*>(described)) {
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(described));
  }
}
