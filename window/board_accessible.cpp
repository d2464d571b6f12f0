// What screen readers meet of the window and the board. The window is a window and its two panels
// are groups. The board is an object of its own inside the window, named "盤面", described by the
// heaps in play, and valued by where the keyboard's cursor stands ("山2 5/14"). Its child is the
// token under the cursor, named like the value, which holds the focus while the board has it.
// Beside the board, the notice tells what the board last told (notification.h). While the window
// itself has the focus, that is the board's focus.

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWidget>

#include "board_reader.h"
#include "controls.h"
#include "translation.h"

namespace {

constexpr const char* kBoardName = QT_TRANSLATE_NOOP("misere", "盤面");

BoardReader* BoardOf(QObject* window) {
  return window->findChild<BoardReader*>(QString(), Qt::FindDirectChildrenOnly);
}

QWidget* WindowOf(const BoardReader* board) {
  return static_cast<QWidget*>(board->parent());
}

class BoardAccessible : public QAccessibleObject {
 public:
  explicit BoardAccessible(BoardReader* board) : QAccessibleObject(board) {}

  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(Board()->parent());
  }
  // The token under the cursor, while one is told.
  int childCount() const override { return Board()->CursorInterface() ? 1 : 0; }
  QAccessibleInterface* child(int index) const override {
    return index == 0 ? Board()->CursorInterface() : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child && child == Board()->CursorInterface() ? 0 : -1;
  }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* focusChild() const override {
    return Board()->HasFocus() ? Board()->CursorInterface() : nullptr;
  }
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
    if (kind == QAccessible::Name) return Tr(kBoardName);
    if (kind == QAccessible::Description) return Board()->HeapsNotice();
    if (kind == QAccessible::Value) return Board()->CursorNotice();
    return QString();
  }

 private:
  BoardReader* Board() const { return static_cast<BoardReader*>(object()); }
  QWidget* Window() const { return WindowOf(Board()); }
};

// A child of the board that no widget stands for.
class BoardPart : public QAccessibleInterface {
 public:
  explicit BoardPart(const BoardReader& board) : board_(&board) {}

  bool isValid() const override { return !board_.isNull(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return board_ ? WindowOf(board_)->windowHandle() : nullptr; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  void setText(QAccessible::Text, const QString&) override {}

 protected:
  QPointer<const BoardReader> board_;
  QRect Global(const QRect& area) const {
    if (!board_) return QRect();
    return QRect(WindowOf(board_)->mapToGlobal(area.topLeft()), area.size());
  }
  bool Shown() const { return board_ && WindowOf(board_)->isVisible(); }
};

// The token under the cursor. Each place of the cursor is an object of its own, whose name never
// changes: a reader tells the focus arriving on a new object, never one coming back to the same.
class CursorAccessible : public BoardPart {
 public:
  CursorAccessible(const BoardReader& board, const QString& name) : BoardPart(board), name_(name) {}

  QAccessibleInterface* parent() const override {
    // Qt's lookup takes the object as non-const, and only reads it.
    return QAccessible::queryAccessibleInterface(const_cast<BoardReader*>(board_.data()));
  }

  QString text(QAccessible::Text kind) const override {
    return kind == QAccessible::Name ? name_ : QString();
  }
  QRect rect() const override { return board_ ? Global(board_->CursorRect()) : QRect(); }
  // A token of the heap's row, as an item of a list.
  QAccessible::Role role() const override { return QAccessible::ListItem; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.focusable = true;
    state.focused = board_ && board_->HasFocus();
    state.invisible = !Shown();
    return state;
  }

 private:
  QString name_;
};

// The window as Qt describes any widget, a window in role, with the board's notice and then the
// board after its controls. While the board has the focus, the window's focus is the board's and
// the window reports none.
class WindowAccessible : public QAccessibleWidget {
 public:
  explicit WindowAccessible(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.focused = false;
    return state;
  }
  int childCount() const override { return QAccessibleWidget::childCount() + 2; }
  QAccessibleInterface* child(int index) const override {
    const int controls = QAccessibleWidget::childCount();
    if (index == controls) return Notice();
    if (index == controls + 1) return Board();
    return QAccessibleWidget::child(index);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    const int controls = QAccessibleWidget::childCount();
    if (child && child == Notice()) return controls;
    if (child && child->object() == BoardOf(widget())) return controls + 1;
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
  QAccessibleInterface* Notice() const {
    const BoardReader* board = BoardOf(widget());
    return board ? board->Notice().Interface() : nullptr;
  }
};

QAccessibleInterface* MakeInterface(const QString& key, QObject* object) {
  if (auto* board = qobject_cast<BoardReader*>(object)) return new BoardAccessible(board);
  // A panel groups controls; Qt would make it a frame, which readers take for a window of its
  // own, one that is never active, and whose controls they then leave unspoken.
  if (key == QLatin1String("QFrame") && dynamic_cast<TPanel*>(object)) {
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Grouping);
  }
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
  // Qt may have described the window and its panels already, while they were being built, before
  // the window held a board.
  QAccessibleInterface* described = QAccessible::queryAccessibleInterface(&window);
  if (described && !dynamic_cast<WindowAccessible*>(described)) {
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(described));
  }
  // TPanel has no meta-object of its own: Qt's casts would take any frame, a label too, for one.
  for (QFrame* frame : window.findChildren<QFrame*>()) {
    if (!dynamic_cast<TPanel*>(frame)) continue;
    QAccessibleInterface* group = QAccessible::queryAccessibleInterface(frame);
    if (group && group->role() != QAccessible::Grouping) {
      QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(group));
    }
  }
}

QAccessibleInterface* NewCursorInterface(const BoardReader& board, const QString& name) {
  return new CursorAccessible(board, name);
}
