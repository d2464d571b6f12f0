#include "message_box_catcher.h"

#include <QAbstractButton>
#include <QApplication>

MessageBoxCatcher::MessageBoxCatcher() {
  poll_.setInterval(1);
  QObject::connect(&poll_, &QTimer::timeout, [this] { AnswerOpenBox(); });
  poll_.start();
}

void MessageBoxCatcher::AnswerOpenBox() {
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  if (!box || !box->isVisible()) return;
  if (WhileOpen) WhileOpen();
  boxes_.push_back({box->windowTitle(), box->text(), box->icon()});
  box->button(QMessageBox::Ok)->click();
}

QStringList MessageBoxCatcher::TakeTexts() {
  QStringList texts;
  for (const Box& box : boxes_) texts << box.Text;
  boxes_.clear();
  return texts;
}
