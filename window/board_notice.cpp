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
    ReportBoardPartEvent(QAccessibleEvent(shown, QAccessible::ObjectShow));
  }
}
