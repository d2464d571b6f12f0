#include "page_reader.h"

#include <QStringList>

#ifdef Q_OS_WASM
#include <emscripten/val.h>

#include <string>
#endif

namespace {

// The kinds a desktop reader names, in its words.
QString KindWords(QAccessible::Role role) {
  switch (role) {
    case QAccessible::Button:
      return QStringLiteral("button");
    case QAccessible::RadioButton:
      return QStringLiteral("radio button");
    case QAccessible::CheckBox:
      return QStringLiteral("check box");
    case QAccessible::EditableText:
      return QStringLiteral("text");
    case QAccessible::Canvas:
      return QStringLiteral("canvas");
    default:
      return QString();
  }
}

#ifdef Q_OS_WASM
// The page's functions; a page without them hears nothing.
void CallPage(const char* function, const QString& text) {
  const emscripten::val handler = emscripten::val::global(function);
  if (handler.typeOf().as<std::string>() == "function") handler(text.toStdString());
}

QAccessibleInterface* focused = nullptr;

void HandEventToPage(QAccessibleEvent* event) {
  QAccessibleInterface* object = event->accessibleInterface();
  if (!object) return;
  const bool notice = object->role() == QAccessible::Notification;
  if (event->type() == QAccessible::ObjectShow && notice) {
    CallPage("misereTell", object->text(QAccessible::Name));
  } else if (event->type() == QAccessible::Focus ||
             (event->type() == QAccessible::StateChanged && object == focused)) {
    focused = object;
    CallPage("misereFocus", FocusWords(*object));
  }
}
#endif

}  // namespace

QString FocusWords(QAccessibleInterface& object) {
  QStringList words{object.text(QAccessible::Name)};
  words << KindWords(object.role());
  const QAccessible::State state = object.state();
  if (state.checkable)
    words << (state.checked ? QStringLiteral("checked") : QStringLiteral("not checked"));
  if (object.role() == QAccessible::EditableText) words << object.text(QAccessible::Value);
  // The board is described by the heaps in play.
  words << object.text(QAccessible::Description);
  words.removeAll(QString());
  return words.join(u' ');
}

void StartPageReader() {
#ifdef Q_OS_WASM
  // Qt tells its objects' events only while accessibility is on, which a platform without it never
  // turns on itself.
  QAccessible::installUpdateHandler(HandEventToPage);
  QAccessible::setActive(true);
#endif
}

void TellPage([[maybe_unused]] const QString& text) {
#ifdef Q_OS_WASM
  CallPage("misereTell", text);
#endif
}
