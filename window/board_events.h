#pragma once

#include <QAccessibleEvent>

// Where the board's accessibility events go: to QAccessible::updateAccessibility, which hands
// them to a screen reader while one listens, and in a browser to the page's reader. Qt passes on
// nothing while none listens (on the offscreen platform, never), so tests listen here instead.
// The board's own events and those of its parts, the token under the cursor and the notice, have
// a listener each. Each setter returns the previous listener.
using BoardEventListener = void (*)(QAccessibleEvent* event);
BoardEventListener SetBoardEventListener(BoardEventListener listener);
BoardEventListener SetBoardPartsEventListener(BoardEventListener listener);

void ReportBoardEvent(QAccessibleEvent&& event);
// An event of the token under the cursor or of the notice.
void ReportBoardPartEvent(QAccessibleEvent&& event);
