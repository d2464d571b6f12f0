#include "board_notice.h"

#include "board_accessible.h"
#include "board_reader.h"

BoardNotice::BoardNotice(const BoardReader& board)
    : id_(QAccessible::registerAccessibleInterface(NewNoticeInterface(board))) {}

BoardNotice::~BoardNotice() {
  QAccessible::deleteAccessibleInterface(id_);
}

QAccessibleInterface* BoardNotice::Interface() const {
  return QAccessible::accessibleInterface(id_);
}

void BoardNotice::Show(const QString& text) {
  text_ = text;
  if (QAccessibleInterface* shown = Interface()) {
    // A reader that keeps objects' names (Orca 48 does) learns the new text before the notice
    // shows again; one that reads the name afresh says the notice once all the same.
    ReportBoardPartEvent(QAccessibleEvent(shown, QAccessible::NameChanged));
    ReportBoardPartEvent(QAccessibleEvent(shown, QAccessible::ObjectShow));
  }
}
