#include "message_box_catcher.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTextDocument>

MessageBoxCatcher::MessageBoxCatcher() {
  poll_.setInterval(1);
  QObject::connect(&poll_, &QTimer::timeout, [this] { AnswerOpenBox(); });
  poll_.start();
}

void MessageBoxCatcher::AnswerOpenBox() {
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  if (!box || !box->isVisible()) return;
  boxes_.push_back(Read(*box));
  box->button(QMessageBox::Ok)->click();
}

MessageBoxCatcher::Box MessageBoxCatcher::Read(const QMessageBox& box) {
  Box read{box.windowTitle(), box.text(), box.icon(), Qt::AutoText, box.text()};
  const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  if (!label) return read;
  read.Format = label->textFormat();
  read.Shown = label->text();
  const bool rich = read.Format == Qt::RichText ||
                    (read.Format == Qt::AutoText && Qt::mightBeRichText(read.Shown));
  if (rich) {
    QTextDocument document;
    document.setHtml(read.Shown);
    read.Shown = document.toPlainText();
  }
  return read;
}

QStringList MessageBoxCatcher::TakeTexts() {
  QStringList texts;
  for (const Box& box : boxes_) texts << box.Text;
  boxes_.clear();
  return texts;
}
