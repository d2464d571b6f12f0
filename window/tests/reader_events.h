#pragma once

// Every accessibility event of the board, its token and its notice, as Qt would hand it to a
// screen reader, recorded with what the reader would read of its object at that moment. Qt's own
// widgets tell nothing on the offscreen platform, where no reader listens.

#include <QAccessible>
#include <QList>
#include <QStringList>

#include "board_reader.h"

struct ReaderEvent {
  QAccessible::Event Kind;
  QAccessible::Role Role;
  QString Name;
  QAccessible::Id Object;
  // What a value change carries.
  QString Value;
};

class ReaderEvents {
 public:
  ReaderEvents()
      : board_(SetBoardEventListener(Record)), parts_(SetBoardPartsEventListener(Record)) {
    Current() = this;
  }
  ~ReaderEvents() {
    SetBoardEventListener(board_);
    SetBoardPartsEventListener(parts_);
    Current() = nullptr;
  }
  ReaderEvents(const ReaderEvents&) = delete;
  ReaderEvents& operator=(const ReaderEvents&) = delete;

  QList<ReaderEvent> events;

  // The names of the objects that got the focus, in order.
  QStringList Focused() const { return Names(QAccessible::Focus); }
  // The texts of the notices shown, in order.
  QStringList Notices() const { return Names(QAccessible::ObjectShow, QAccessible::Notification); }
  QStringList Names(QAccessible::Event kind, QAccessible::Role role = QAccessible::NoRole) const {
    QStringList names;
    for (const ReaderEvent& event : events) {
      if (event.Kind == kind && (role == QAccessible::NoRole || event.Role == role)) {
        names << event.Name;
      }
    }
    return names;
  }

 private:
  static ReaderEvents*& Current() {
    static ReaderEvents* current = nullptr;
    return current;
  }
  static void Record(QAccessibleEvent* event) {
    QAccessibleInterface* object = event->accessibleInterface();
    if (!Current() || !object) return;
    QString value;
    if (event->type() == QAccessible::ValueChanged) {
      value = static_cast<QAccessibleValueChangeEvent*>(event)->value().toString();
    }
    Current()->events.append({event->type(), object->role(), object->text(QAccessible::Name),
                              QAccessible::uniqueId(object), value});
  }

  BoardEventListener board_;
  BoardEventListener parts_;
};
