#include "dialogs.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <iostream>
#include <memory>

#include "page_reader.h"

QString TitleFromProgramPath(const QString& path) {
  const QString name = QFileInfo(path).fileName();
  const QString stem = name.left(name.indexOf(u'.'));
  return stem.left(1) + stem.mid(1).toLower();
}

QString ApplicationTitle() {
#ifdef Q_OS_WASM
  // A page runs no program file; the page names the program in its arguments instead.
  return TitleFromProgramPath(QCoreApplication::arguments().value(0));
#else
  return TitleFromProgramPath(QCoreApplication::applicationFilePath());
#endif
}

QString ErrorBoxText(const QString& message) {
  if (message.isEmpty() || message.back() <= u'.') return message;
  return message + u'.';
}

namespace {

void ShowModalBox(QWidget* owner, QMessageBox::Icon icon, const QString& text,
                  const std::function<void()>& closed = {}) {
  auto box = std::make_unique<QMessageBox>(icon, ApplicationTitle(), text, QMessageBox::Ok,
                                           owner ? owner->window() : nullptr);
  // A message may quote what the user typed; Qt would otherwise take text that looks like markup
  // for rich text and show "<b>5</b>" as a bold 5.
  box->setTextFormat(Qt::PlainText);
#ifdef Q_OS_WASM
  // In a browser a handler cannot wait for the box: the event loop is the page's, and returns to
  // the handler only once it has returned itself. Every box is the last thing its handler does, so
  // the box opens and the handler ends; modal, the box keeps the window from input until OK
  // closes it, as a box that the handler waits for does.
  box->setAttribute(Qt::WA_DeleteOnClose);
  // A box in a page is pixels on a canvas, out of reach of a screen reader or a copy: the
  // browser's console keeps its words, where the browser tests read them too.
  std::cout << "box: " << box->windowTitle().toStdString() << ": " << text.toStdString()
            << std::endl;
  // The page's reader tells it, as a desktop reader reads the box that opens.
  ShowInPage(text);
  box->setWindowModality(Qt::ApplicationModal);
  // Qt's canvas passes the page's keys to the active window, and once the box has gone it makes
  // none active until a click: the window the box stood over takes them again at once, with the
  // focus on what had it before, as a desktop's window manager gives them back.
  QPointer<QWidget> window = owner ? owner->window() : nullptr;
  QPointer<QWidget> focused = QApplication::focusWidget();
  if (focused && focused->window() != window) focused = nullptr;
  QObject::connect(box.get(), &QMessageBox::finished, box.get(), [window, focused] {
    if (!window) return;
    window->activateWindow();
    if (focused) focused->setFocus(Qt::ActiveWindowFocusReason);
  });
  if (closed) QObject::connect(box.get(), &QMessageBox::finished, box.get(), closed);
  box.release()->show();
#else
  box->exec();
  if (closed) closed();
#endif
}

}  // namespace

void ShowMessage(QWidget& owner, const QString& text) {
  ShowModalBox(&owner, QMessageBox::NoIcon, text);
}

void ShowMessage(QWidget& owner, const QString& text, const std::function<void()>& closed) {
  ShowModalBox(&owner, QMessageBox::NoIcon, text, closed);
}

void ShowWarning(QWidget& owner, const QString& text) {
  ShowModalBox(&owner, QMessageBox::Warning, text);
}

void ShowErrorBox(QWidget* owner, const QString& message) {
  ShowModalBox(owner, QMessageBox::Critical, ErrorBoxText(message));
}
