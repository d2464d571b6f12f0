#pragma once

#include <QMessageBox>
#include <QString>
#include <QTimer>
#include <functional>
#include <vector>

// Answers the modal message boxes that open while it lives: records each box's title, text, icon
// and what its text label shows to the eye, then presses its OK button, so that a handler waiting
// on the box resumes.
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
  };

  MessageBoxCatcher();

  // Runs while each box is still open, before it is answered.
  std::function<void()> WhileOpen;

  const std::vector<Box>& Boxes() const { return boxes_; }
  // The texts of the boxes seen so far, in order; then forgets them.
  QStringList TakeTexts();

 private:
  void AnswerOpenBox();

  QTimer poll_;
  std::vector<Box> boxes_;
};
