#include "form.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <utility>

#include "controls.h"
#include "dispatch.h"
#include "popup_menu.h"

TForm::TForm(int ClientWidth, int ClientHeight) {
  resize(ClientWidth, ClientHeight);
  setAutoFillBackground(true);
  // Drawing in a handler only records shapes; the window draws and shows them at its next paint,
  // which must not be asked for again while the paint itself is drawing.
  canvas_ = std::make_unique<TCanvas>(QSize(ClientWidth, ClientHeight), [this](const QRect& area) {
    if (!painting_) update(area);
  });
  canvas_->SetPixelRatio(devicePixelRatioF());
}

TForm::~TForm() = default;

void TForm::SetColor(TColor Color) {
  QPalette colours = palette();
  colours.setColor(QPalette::Window, ToQColor(Color));
  setPalette(colours);
}

void TForm::SetFont(const TFont& Font) {
  setFont(Font.ToQFont());
  canvas_->Font = Font.ToQFont();
}

void TForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!std::exchange(centreOnShow_, false)) return;
  const QScreen* display = screen();
  if (!display) return;
  // On a screen lower than the window the title bar stays on the screen, where it can be grabbed;
  // the window then reaches below the screen's free area rather than above it.
  const QRect area = display->availableGeometry();
  QRect frame = frameGeometry();
  frame.moveCenter(area.center());
  move(frame.left(), std::max(frame.top(), area.top()));
}

void TForm::Create() {
  ApplyTabOrder();
  Dispatch(*this, OnCreate);
}

namespace {

int TabOrderOf(const QWidget* widget) {
  return widget->property(TControl<QWidget>::kTabOrderProperty).toInt();
}

// The controls under parent in focus order: siblings by tab order, each followed by its children.
void CollectInTabOrder(const QWidget* parent, std::vector<QWidget*>& order) {
  std::vector<QWidget*> children;
  for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (child->property(TControl<QWidget>::kTabOrderProperty).isValid()) children.push_back(child);
  }
  std::stable_sort(children.begin(), children.end(), [](const QWidget* a, const QWidget* b) {
    return TabOrderOf(a) < TabOrderOf(b);
  });
  for (QWidget* child : children) {
    order.push_back(child);
    CollectInTabOrder(child, order);
  }
}

}  // namespace

void TForm::ApplyTabOrder() {
  std::vector<QWidget*> order;
  CollectInTabOrder(this, order);
  for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

void TForm::paintEvent(QPaintEvent*) {
  // The ratio changes when the window moves to a screen of another scale; it is read here, where
  // the window is about to be shown at it.
  painting_ = true;
  canvas_->SetPixelRatio(devicePixelRatioF());
  Dispatch(*this, OnPaint);
  painting_ = false;
  // Until something is drawn, the board's area shows the window's background alone, and the
  // image is not even made.
  if (!canvas_->Blank()) {
    canvas_->PaintDrawn();
    QPainter(this).drawImage(0, 0, canvas_->Image());
  }
  if (OnPaintOver) OnPaintOver();
}

void TForm::keyPressEvent(QKeyEvent* event) {
  if (!OnKeyDown || !OnKeyDown(*event)) QWidget::keyPressEvent(event);
}

void TForm::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  if (OnFocusIn) OnFocusIn();
}

void TForm::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  if (OnFocusOut) OnFocusOut();
}

namespace {

TMouseButton ToMouseButton(Qt::MouseButton button) {
  if (button == Qt::RightButton) return TMouseButton::mbRight;
  if (button == Qt::MiddleButton) return TMouseButton::mbMiddle;
  return TMouseButton::mbLeft;
}

}  // namespace

void TForm::mousePressEvent(QMouseEvent* event) {
  if (!OnMouseDown) return;
  const QPoint at = event->position().toPoint();
  Dispatch(*this, [&] {
    OnMouseDown(ToMouseButton(event->button()), event->modifiers(), at.x(), at.y());
  });
}

void TForm::contextMenuEvent(QContextMenuEvent* event) {
  if (!popupMenu_ || event->reason() != QContextMenuEvent::Keyboard) return event->ignore();
  popupMenu_->Popup(event->globalPos(), event->reason() == QContextMenuEvent::Keyboard);
}
