#include "board_events.h"

#include <QAccessible>
#include <utility>

#include "page_reader.h"

namespace {

void Tell(QAccessibleEvent* event) {
  QAccessible::updateAccessibility(event);
  TellPageOf(event);
}

BoardEventListener listener = Tell;
BoardEventListener partsListener = Tell;

}  // namespace

BoardEventListener SetBoardEventListener(BoardEventListener replacement) {
  return std::exchange(listener, replacement);
}

BoardEventListener SetBoardPartsEventListener(BoardEventListener replacement) {
  return std::exchange(partsListener, replacement);
}

void ReportBoardEvent(QAccessibleEvent&& event) {
  listener(&event);
}

void ReportBoardPartEvent(QAccessibleEvent&& event) {
  partsListener(&event);
}
