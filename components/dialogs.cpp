#include "dialogs.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>

QString TitleFromProgramPath(const QString& path) {
  const QString name = QFileInfo(path).fileName();
  const QString stem = name.left(name.indexOf(u'.'));
  return stem.left(1) + stem.mid(1).toLower();
}

QString ApplicationTitle() {
  return TitleFromProgramPath(QCoreApplication::applicationFilePath());
}

QString ErrorBoxText(const QString& message) {
  if (message.isEmpty() || message.back() <= u'.') return message;
  return message + u'.';
}

namespace {

void ShowModalBox(QWidget* owner, QMessageBox::Icon icon, const QString& text) {
  QMessageBox box(icon, ApplicationTitle(), text, QMessageBox::Ok,
                  owner ? owner->window() : nullptr);
  // A message may quote what the user typed; Qt would otherwise take text that looks like markup
  // for rich text and show "<b>5</b>" as a bold 5.
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

}  // namespace

void ShowMessage(QWidget& owner, const QString& text) {
  ShowModalBox(&owner, QMessageBox::NoIcon, text);
}

void ShowWarning(QWidget& owner, const QString& text) {
  ShowModalBox(&owner, QMessageBox::Warning, text);
}

void ShowErrorBox(QWidget* owner, const QString& message) {
  ShowModalBox(owner, QMessageBox::Critical, ErrorBoxText(message));
}
