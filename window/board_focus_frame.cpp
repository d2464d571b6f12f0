#include "board_focus_frame.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QWidget>
#include <utility>

#include "window_size.h"

BoardFocusFrame::BoardFocusFrame(QWidget& window, const misere::GameState& game,
                                 const BoardCursor& cursor, std::function<bool()> gameOn)
    : QObject(&window), window_(window), game_(game), cursor_(cursor), gameOn_(std::move(gameOn)) {}

QRect BoardFocusFrame::Rect() const {
  const auto at = cursor_.At();
  if (gameOn_() && at) return CellWithBorders(game_, *at).adjusted(-1, -1, 1, 1);
  // Inside the board's black outline, where the frame shows.
  return QRect(0, 0, kBoardWidth, kBoardHeight).adjusted(2, 2, -2, -2);
}

void BoardFocusFrame::Update() {
  const QRect now = window_.hasFocus() ? Rect() : QRect();
  if (now == shown_) return;
  // The style may draw a little outside the rectangle it is given.
  constexpr int kReach = 2;
  if (!shown_.isNull()) window_.update(shown_.adjusted(-kReach, -kReach, kReach, kReach));
  if (!now.isNull()) window_.update(now.adjusted(-kReach, -kReach, kReach, kReach));
  shown_ = now;
}

void BoardFocusFrame::Paint() {
  if (!window_.hasFocus()) return;
  QPainter painter(&window_);
  QStyleOptionFocusRect option;
  option.initFrom(&window_);
  option.rect = Rect();
  // The board takes the focus from the keyboard alone, so its frame is always shown.
  option.state |= QStyle::State_KeyboardFocusChange | QStyle::State_HasFocus;
  window_.style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, &window_);
}
