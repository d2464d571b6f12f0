#pragma once

#include <QMessageBox>
#include <QString>
#include <QTimer>
#include <functional>
#include <vector>

// Answers the modal message boxes that open while it lives: records each box's title, text, icon,
// what its text label shows to the eye and the window it belongs to, then presses its OK button,
// so that a handler waiting on the box resumes.
class MessageBoxCatcher {
 public:
  struct Box {
    QString Title;
    QString Text;
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    // How the box's label takes its text, and the text it shows: markup rendered, entities
    // resolved, when the label renders the text as rich text.
    Qt::TextFormat Format = Qt::AutoText;
    QString Shown{};
    // The window the box belongs to, and whether it opened over that window, its centre inside
    // the window's frame.
    const QWidget* Parent = nullptr;
    bool OverParent = false;
  };

  // When owner is given, every box must belong to it and open over it; TakeTexts marks the text of
  // a box that does not, so that every comparison of the texts also checks where the box opened.
  explicit MessageBoxCatcher(const QWidget* owner = nullptr);

  // Runs while each box is still open, before it is answered.
  std::function<void()> WhileOpen;

  const std::vector<Box>& Boxes() const { return boxes_; }
  // The texts of the boxes seen so far, in order; then forgets them.
  QStringList TakeTexts();
  // What TakeTexts puts before the text of a box that is not over the owner.
  static const QString kNotOverOwner;

 private:
  void AnswerOpenBox();

  const QWidget* owner_;
  QTimer poll_;
  std::vector<Box> boxes_;
};
