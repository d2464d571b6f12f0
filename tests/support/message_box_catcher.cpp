/*
 * Polls on a short timer for an open message box, records it and presses OK. This works while a
 * handler is blocked in a modal box, because the box's own event loop still delivers the timer.
 * Records pile up until TakeTexts hands over their texts.
 */
#include "message_box_catcher.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTextDocument>

namespace {

// What the box's text label shows: its text as it is, or rendered when the label takes it for
// rich text.
void ReadLabel(const QMessageBox& box, MessageBoxCatcher::Box& read) {
  const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  if (!label) return;
  read.Format = label->textFormat();
  read.Shown = label->text();
  if (read.Format == Qt::RichText ||
      (read.Format == Qt::AutoText && Qt::mightBeRichText(read.Shown))) {
    QTextDocument document;
    document.setHtml(read.Shown);
    read.Shown = document.toPlainText();
  }
}

void ReadParent(const QMessageBox& box, MessageBoxCatcher::Box& read) {
  read.Parent = box.parentWidget();
  // Only the centre must lie inside, so a box larger than its window still counts.
  read.OverParent =
      read.Parent && read.Parent->frameGeometry().contains(box.frameGeometry().center());
}

}  // namespace

const QString MessageBoxCatcher::kNotOverOwner = QStringLiteral("(not over its window) ");

MessageBoxCatcher::MessageBoxCatcher(const QWidget* owner) : owner_(owner) {
  poll_.setInterval(1);
  QObject::connect(&poll_, &QTimer::timeout, [this] { AnswerOpenBox(); });
  poll_.start();
}

void MessageBoxCatcher::AnswerOpenBox() {
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  if (!box || !box->isVisible()) return;
  // Runs before the record is added, so Boxes() does not yet show this box.
  if (WhileOpen) WhileOpen();
  boxes_.push_back({box->windowTitle(), box->text(), box->icon()});
  ReadLabel(*box, boxes_.back());
  ReadParent(*box, boxes_.back());
  // Comes last, as the click closes the box and everything must be read before that.
  box->button(QMessageBox::Ok)->click();
}

QStringList MessageBoxCatcher::TakeTexts() {
  QStringList texts;
  for (const Box& box : boxes_) {
    const bool misplaced = owner_ && (box.Parent != owner_ || !box.OverParent);
    texts << (misplaced ? kNotOverOwner + box.Text : box.Text);
  }
  boxes_.clear();
  return texts;
}
