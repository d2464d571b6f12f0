#include "notification.h"

#include <QAccessibleEvent>
#include <QWidget>

#include "board_events.h"

namespace {

// What the board last told; told again each time it tells something. It holds the notice's text
// as its name and as its value.
class NoticeAccessible : public QAccessibleInterface {
 public:
  explicit NoticeAccessible(const Notification& notice) : notice_(notice) {}

  bool isValid() const override { return notice_.Window() != nullptr; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override {
    return notice_.Window() ? notice_.Window()->windowHandle() : nullptr;
  }
  QAccessibleInterface* parent() const override {
    return notice_.Window() ? QAccessible::queryAccessibleInterface(notice_.Window()) : nullptr;
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* focusChild() const override { return nullptr; }

  QString text(QAccessible::Text kind) const override {
    const bool told = kind == QAccessible::Name || kind == QAccessible::Value;
    return told && isValid() ? notice_.Text() : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (!notice_.Window()) return QRect();
    return QRect(notice_.Window()->mapToGlobal(notice_.Area().topLeft()), notice_.Area().size());
  }
  QAccessible::Role role() const override { return QAccessible::Notification; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.invisible = !notice_.Window() || !notice_.Window()->isVisible();
    return state;
  }

 private:
  const Notification& notice_;
};

}  // namespace

Notification::Notification(QWidget& window, QRect area)
    : window_(&window),
      area_(area),
      id_(QAccessible::registerAccessibleInterface(new NoticeAccessible(*this))) {}

Notification::~Notification() {
  QAccessible::deleteAccessibleInterface(id_);
}

QAccessibleInterface* Notification::Interface() const {
  return QAccessible::accessibleInterface(id_);
}

void Notification::Show(const QString& text) {
  text_ = text;
  QAccessibleInterface* shown = Interface();
  if (!shown) return;
  // A reader that keeps objects' names (Orca 48 does) learns the new text before the notice
  // shows again; one that reads the name afresh says the notice once all the same.
  ReportBoardPartEvent(QAccessibleEvent(shown, QAccessible::NameChanged));
  ReportBoardPartEvent(QAccessibleEvent(shown, QAccessible::ObjectShow));
  // Qt's UI Automation bridge tells a new text value as a notification that a Windows reader
  // says in place of what it said before, and shows nothing else of an object's showing. Over
  // AT-SPI, Qt passes on no value of an object with no value interface.
  ReportBoardPartEvent(QAccessibleValueChangeEvent(shown, text));
}
