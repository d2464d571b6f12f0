#pragma once

#include <QAccessible>
#include <QString>

class BoardReader;

// What the board last told screen readers, in the window's words (a move, a refusal, a new
// board), and the notification object that shows it to them, beside the board.
class BoardNotice {
 public:
  explicit BoardNotice(const BoardReader& board);
  ~BoardNotice();
  BoardNotice(const BoardNotice&) = delete;
  BoardNotice& operator=(const BoardNotice&) = delete;

  // Keeps the text and shows the object again, which a reader then says.
  void Show(const QString& text);
  QString Text() const { return text_; }
  QAccessibleInterface* Interface() const;

 private:
  QAccessible::Id id_ = 0;
  QString text_;
};
