#include "page_reader.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessibleTableInterface>
#include <QApplication>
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

void SayFocus(QAccessibleInterface* object) {
  if (object) CallPage("misereFocus", FocusWords(*object));
}

// A list's row as it becomes current, which a desktop reader hears from the list's focus event
// for the row: Qt sends none without a platform's accessibility, and the list's selection model
// tells the change instead.
QMetaObject::Connection FollowCurrentItem(QAbstractItemView& view) {
  if (!view.selectionModel()) return {};
  return QObject::connect(view.selectionModel(), &QItemSelectionModel::currentChanged, &view,
                          [&view] {
                            const QString words = CurrentItemWords(view);
                            if (!words.isEmpty()) CallPage("misereFocus", words);
                          });
}

// A control that gets the focus, and again when a key ticks it or checks it, or makes another
// of its rows current. The window itself is left to its board, which says where its focus
// stands.
void FollowFocus(QWidget* now) {
  static QMetaObject::Connection changed;
  QObject::disconnect(changed);
  if (!now || now->isWindow()) return;
  SayFocus(QAccessible::queryAccessibleInterface(now));
  if (auto* button = qobject_cast<QAbstractButton*>(now)) {
    changed = QObject::connect(button, &QAbstractButton::toggled, button, [button] {
      SayFocus(QAccessible::queryAccessibleInterface(button));
    });
  } else if (auto* view = qobject_cast<QAbstractItemView*>(now)) {
    changed = FollowCurrentItem(*view);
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

QString CurrentItemWords(QAbstractItemView& view) {
  const QModelIndex current = view.currentIndex();
  QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&view);
  if (!current.isValid() || !list || !list->tableInterface()) return QString();
  QAccessibleInterface* item = list->tableInterface()->cellAt(current.row(), current.column());
  return item ? FocusWords(*item) : QString();
}

void StartPageReader() {
#ifdef Q_OS_WASM
  // Qt's widgets tell their accessibility events only to a platform that has accessibility; the
  // application tells every move of the focus.
  QObject::connect(qApp, &QApplication::focusChanged,
                   [](QWidget*, QWidget* now) { FollowFocus(now); });
#endif
}

void ShowInPageOf([[maybe_unused]] QAccessibleEvent* event) {
#ifdef Q_OS_WASM
  QAccessibleInterface* object = event->accessibleInterface();
  if (!object) return;
  if (event->type() == QAccessible::ObjectShow && object->role() == QAccessible::Notification) {
    CallPage("misereTell", object->text(QAccessible::Name));
  } else if (event->type() == QAccessible::Focus) {
    SayFocus(object);
  }
#endif
}

void ShowInPage([[maybe_unused]] const QString& text) {
#ifdef Q_OS_WASM
  CallPage("misereTell", text);
#endif
}
