#pragma once

// The window as a learner uses the aids that explain a position: active, as a desktop makes it,
// with keys going to whatever has the focus and the board given the focus by Tab.

#include <QAction>
#include <QApplication>
#include <QImage>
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
  void Press(Qt::Key key) {
    QWidget* focused = QApplication::focusWidget();
    QTest::keyClick(focused ? focused : form.get(), key);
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
  // The window painted anew, in device pixels.
  QImage Screen() { return form->grab().toImage().convertToFormat(QImage::Format_RGB32); }
};
