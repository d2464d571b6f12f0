#pragma once

#include <QAccessible>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

// What the board last told screen readers, in the window's words (a move, a refusal, a new
// board), and the notification object that shows it to them: a child of the window, beside the
// board, where a reader does not count it among the board's tokens.
class Notification {
 public:
  // area: the board's, in the window's coordinates.
  Notification(QWidget& window, QRect area);
  ~Notification();
  Notification(const Notification&) = delete;
  Notification& operator=(const Notification&) = delete;

  // Keeps the text and tells it, which a reader then says.
  void Show(const QString& text);
  QString Text() const { return text_; }
  QAccessibleInterface* Interface() const;
  // Null once the window is gone.
  QWidget* Window() const { return window_; }
  QRect Area() const { return area_; }

 private:
  QPointer<QWidget> window_;
  QRect area_;
  QAccessible::Id id_ = 0;
  QString text_;
};
