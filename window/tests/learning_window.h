#pragma once

// The window as a learner uses the aids that explain a position: active, as a desktop makes it,
// with keys going to whatever has the focus and the board given the focus by Tab.

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QImage>
#include <QMenu>
#include <QTest>

#include "window_fixture.h"

struct LearningWindow : Window {
  LearningWindow() { active = Reactivate(); }
  bool active = false;

  // A desktop makes the window active again when its box closes; the offscreen platform leaves
  // that to the program.
  bool Reactivate() {
    form->activateWindow();
    return QTest::qWaitForWindowActive(form.get());
  }
  // A key for whatever has the focus, the window itself when nothing in it has.
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focused = QApplication::focusWidget();
    QTest::keyClick(focused ? focused : form.get(), key, modifiers);
  }
  bool FocusBoard() {
    form->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    return form->hasFocus();
  }
  // The item of the panels' menu with this caption; null when there is none.
  QAction* Item(const QString& caption) const {
    for (QAction* item : form->PopupMenu1->actions()) {
      if (item->text() == caption) return item;
    }
    return nullptr;
  }
  // Chooses the item of the panels' menu whose caption starts with caption, by keys; false when
  // there is none.
  bool ChooseItem(const QString& caption) {
    const QPoint at = form->Panel2->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Keyboard, at, form->Panel2->mapToGlobal(at));
    QApplication::sendEvent(form->Panel2, &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return false;
    for (QAction* item : menu->actions()) {
      if (!item->text().startsWith(caption)) continue;
      menu->setActiveAction(item);
      QTest::keyClick(menu, Qt::Key_Return);
      return true;
    }
    menu->close();
    return false;
  }
  // The window painted anew, in device pixels.
  QImage Screen() { return form->grab().toImage().convertToFormat(QImage::Format_RGB32); }
};
