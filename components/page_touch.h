#pragma once

// A touch screen in a browser. Qt turns a tap into a click by itself; what a touch cannot do
// otherwise is done here, only in a browser, where touch-only devices open the game:
// - a long press acts as a right-click does, so that a panel opens its context menu; on a
//   control that takes a tap as its own (a button, an edit) it stays a press, and on the board
//   the window ignores it as it ignores a right-click;
// - a tap on an edit selects its text, as Tab does, so that what the on-screen keyboard types
//   replaces it;
// - the Menu key opens the context menu of what has the focus, as Shift+F10 does: Qt's web
//   platform does not make a context-menu event of it, as the desktop's platforms do;
// - the page's own menu button opens the main window's context menu (misereOpenMenu).

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QTimer>

class QMouseEvent;
class QWidget;

// Watches an application's touch-made mouse presses for the long press and the taps on edits,
// and its Menu key.
class TouchAids : public QObject {
 public:
  explicit TouchAids(QObject* parent);
  // How long a press must last, unmoved, to be a long one.
  static constexpr int kLongPressMs = 500;

 protected:
  bool eventFilter(QObject* target, QEvent* event) override;

 private:
  void Pressed(QWidget& widget, const QMouseEvent& press);
  void Moved(const QMouseEvent& move);
  void OpenMenu();

  QTimer hold_;
  QPointer<QWidget> held_;
  QPointF heldAt_;
};

// In a browser, gives the application its TouchAids and the page its way to the main window's
// menu; elsewhere does nothing.
void StartPageTouch(QWidget& mainWindow);
