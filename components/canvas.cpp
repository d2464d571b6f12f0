#include "canvas.h"

#include <QFontMetrics>
#include <QPainter>

TCanvas::TCanvas(QSize size, std::function<void()> changed)
    : image_(size, QImage::Format_ARGB32_Premultiplied), changed_(std::move(changed)) {
  image_.fill(Qt::transparent);
}

template <typename Draw>
void TCanvas::Paint(Draw draw) {
  {
    QPainter painter(&image_);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(ToQColor(Brush.Color));
    draw(painter);
  }
  if (changed_) changed_();
}

namespace {

// Qt strokes a rectangle one pixel wider and taller than its size, so the box that covers
// X1..X2-1 is given one pixel smaller.
QRect OutlineBox(int X1, int Y1, int X2, int Y2) {
  return QRect(X1, Y1, X2 - X1 - 1, Y2 - Y1 - 1);
}

}  // namespace

void TCanvas::Rectangle(int X1, int Y1, int X2, int Y2) {
  Paint([&](QPainter& painter) { painter.drawRect(OutlineBox(X1, Y1, X2, Y2)); });
}

void TCanvas::Ellipse(int X1, int Y1, int X2, int Y2) {
  Paint([&](QPainter& painter) { painter.drawEllipse(OutlineBox(X1, Y1, X2, Y2)); });
}

void TCanvas::TextOut(int X, int Y, const QString& Text) {
  Paint([&](QPainter& painter) {
    painter.setFont(Font);
    painter.setPen(ToQColor(TColor::clWindowText));
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.setBackground(ToQColor(Brush.Color));
    painter.drawText(X, Y + QFontMetrics(Font).ascent(), Text);
  });
}
