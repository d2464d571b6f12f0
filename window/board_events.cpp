/*
 * Sends events through two replaceable function pointers shared by the whole program, both
 * starting at PassToReaders; a replacement stays until another is set.
 */
#include "board_events.h"

#include <QAccessible>
#include <utility>

#include "page_reader.h"

namespace {

void PassToReaders(QAccessibleEvent* event) {
  QAccessible::updateAccessibility(event);
  ShowInPageOf(event);
}

BoardEventListener listener = PassToReaders;
BoardEventListener partsListener = PassToReaders;

}  // namespace

BoardEventListener SetBoardEventListener(BoardEventListener replacement) {
  return std::exchange(listener, replacement);
}

BoardEventListener SetBoardPartsEventListener(BoardEventListener replacement) {
  return std::exchange(partsListener, replacement);
}

// The listener must not keep the pointer: the event may be a temporary that ends with the caller's
// statement.
void ReportBoardEvent(QAccessibleEvent&& event) {
  listener(&event);
}

void ReportBoardPartEvent(QAccessibleEvent&& event) {
  partsListener(&event);
}
