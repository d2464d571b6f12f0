#include "popup_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QContextMenuEvent>
#include <QShortcut>

#include "dispatch.h"

namespace {

bool IsSingleKey(const QKeySequence& sequence) {
  return sequence.count() == 1 && sequence[0].keyboardModifiers() == Qt::NoModifier;
}

// Shift+F10 and the Menu key open the menu of whatever has the focus. Some platforms make a menu
// event of the Menu key themselves, after the key: the menu is open by then and takes that event.
// Others (Qt's offscreen platform among them) make none, and the key alone must open it.
void OpenFocusedMenuByKeys(QWidget& owner) {
  for (const QKeySequence& keys :
       {QKeySequence(Qt::SHIFT | Qt::Key_F10), QKeySequence(Qt::Key_Menu)}) {
    auto* shortcut = new QShortcut(keys, &owner);
    QObject::connect(shortcut, &QShortcut::activated, &owner, [&owner] {
      QWidget* focused = QApplication::focusWidget();
      if (!focused || focused->window() != &owner) focused = &owner;
      const QPoint at = focused->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
      QContextMenuEvent event(QContextMenuEvent::Keyboard, at, focused->mapToGlobal(at));
      QApplication::sendEvent(focused, &event);
    });
  }
}

}  // namespace

TPopupMenu::TPopupMenu(QWidget* owner) : QMenu(owner), owner_(*owner) {
  OpenFocusedMenuByKeys(owner_);
  connect(this, &QMenu::aboutToShow, this, [this] {
    if (OnPopup) Dispatch(owner_, OnPopup);
  });
}

QAction* TPopupMenu::Add(const QString& caption, const QList<QKeySequence>& shortcuts,
                         std::function<void()> onClick) {
  QAction* item = addAction(caption);
  item->setShortcuts(shortcuts);
  if (!shortcuts.isEmpty() && IsSingleKey(shortcuts.first())) {
    // Shown, and pressed within the open menu, but no window shortcut.
    item->setShortcutContext(Qt::WidgetShortcut);
  } else if (!shortcuts.isEmpty()) {
    item->setShortcutContext(Qt::WindowShortcut);
    owner_.addAction(item);
  }
  // The item, not the menu, holds the connection: a menu drops its own connections to an item
  // taken out of it, and an item may be taken out and put back.
  connect(item, &QAction::triggered, item,
          [this, onClick = std::move(onClick)] { Dispatch(owner_, onClick); });
  return item;
}

QAction* TPopupMenu::AddCheckable(const QString& caption, const QList<QKeySequence>& shortcuts,
                                  std::function<void()> onClick) {
  QAction* item = Add(caption, shortcuts, std::move(onClick));
  item->setCheckable(true);
  return item;
}

QAction* TPopupMenu::AddRadio(QActionGroup& group, const QString& caption,
                              std::function<void()> onClick) {
  QAction* item = AddCheckable(caption, {}, std::move(onClick));
  group.addAction(item);
  return item;
}

void TPopupMenu::Popup(const QPoint& at, bool byKeyboard) {
  popup(at);
  if (byKeyboard && !actions().isEmpty()) setActiveAction(actions().first());
}
