#include "canvas.h"

#include <QFontMetrics>
#include <QHashFunctions>
#include <QPainter>
#include <QtMath>
#include <algorithm>
#include <unordered_map>

TCanvas::TCanvas(QSize size, std::function<void(const QRect& area)> changed)
    : size_(size), changed_(std::move(changed)) {
  SetPixelRatio(1);
}

bool TCanvas::Shape::operator==(const Shape& other) const {
  return Kind == other.Kind && Box == other.Box && Brush == other.Brush && Text == other.Text &&
         (Kind != Kind::Text || Font == other.Font);
}

void TCanvas::Rectangle(int X1, int Y1, int X2, int Y2) {
  const QRect box(QPoint(X1, Y1), QPoint(X2 - 1, Y2 - 1));
  Add({Shape::Kind::Rectangle, box, Brush.Color, {}, {}, box});
}

void TCanvas::Ellipse(int X1, int Y1, int X2, int Y2) {
  const QRect box(QPoint(X1, Y1), QPoint(X2 - 1, Y2 - 1));
  // An outline between device pixels may reach one pixel over the box at a fractional ratio.
  Add({Shape::Kind::Ellipse, box, Brush.Color, {}, {}, box.adjusted(-1, -1, 1, 1)});
}

void TCanvas::TextOut(int X, int Y, const QString& Text) {
  const QFontMetrics metrics(Font);
  const QRect band(X, Y, metrics.horizontalAdvance(Text), metrics.height());
  // Glyphs may stand out of the band by their bearings, and smoothed edges by a pixel more.
  const QRect ink = metrics.boundingRect(Text).translated(X, Y + metrics.ascent());
  Add({Shape::Kind::Text, band, Brush.Color, Text, Font, (band | ink).adjusted(-1, -1, 1, 1)});
}

void TCanvas::Add(Shape shape) {
  const QRect reach = shape.Reach;
  pending_.push_back(std::move(shape));
  if (pendingReach_.contains(reach)) return;
  pendingReach_ |= reach;
  if (changed_) changed_(pendingReach_);
}

void TCanvas::SetPixelRatio(qreal ratio) {
  if (ratio == ratio_ && !image_.isNull()) return;
  ratio_ = ratio;
  image_ = QImage(qCeil(size_.width() * ratio), qCeil(size_.height() * ratio),
                  QImage::Format_ARGB32_Premultiplied);
  image_.setDevicePixelRatio(ratio);
  image_.fill(Qt::transparent);
  // Everything the old image showed is drawn anew.
  if (shown_.empty()) return;
  pending_.insert(pending_.begin(), shown_.begin(), shown_.end());
  shown_.clear();
  pendingReach_ = QRect(QPoint(0, 0), size_);
  if (changed_) changed_(pendingReach_);
}

const QImage& TCanvas::Image() {
  if (pending_.empty()) return image_;

  // What stays visible once the recorded shapes are drawn: every shape that no later rectangle
  // covers, since a rectangle paints every pixel of its box whatever was there.
  std::vector<Entry> visible;
  std::vector<QRect> covers;
  const auto consider = [&](const Shape& shape, bool fresh) {
    const bool covered = std::ranges::any_of(
        covers, [&](const QRect& cover) { return cover.contains(shape.Reach); });
    if (covered) return;
    visible.push_back({&shape, fresh});
    if (shape.Kind == Shape::Kind::Rectangle) covers.push_back(shape.Box);
  };
  for (auto it = pending_.rbegin(); it != pending_.rend(); ++it) consider(*it, true);
  for (auto it = shown_.rbegin(); it != shown_.rend(); ++it) consider(*it, false);
  if (visible.size() > 2 * compacted_ + 64) {
    DropRepeated(visible);
    compacted_ = visible.size();
  }
  std::ranges::reverse(visible);

  // Every shape paints the same pixels whatever lies under it, so shapes that only repeat what
  // the image shows change nothing.
  const bool unchanged = std::ranges::equal(
      visible, shown_,
      [](const Entry& entry, const Shape& shape) { return *entry.shape == shape; });
  if (!unchanged) {
    QPainter painter(&image_);
    for (const Entry& entry : visible) {
      if (entry.fresh) Paint(painter, *entry.shape);
    }
  }

  std::vector<Shape> now;
  now.reserve(visible.size());
  for (const Entry& entry : visible) now.push_back(*entry.shape);
  shown_ = std::move(now);
  pending_.clear();
  pendingReach_ = QRect();
  return image_;
}

// Drops every shape that a later identical shape paints over again. Rarely needed: only shapes
// drawn again and again with no rectangle over them would pile up.
void TCanvas::DropRepeated(std::vector<Entry>& latestFirst) {
  std::unordered_map<std::size_t, const Shape*> seen;
  std::erase_if(latestFirst, [&](const Entry& entry) {
    const Shape& shape = *entry.shape;
    const std::size_t key = qHashMulti(0, static_cast<int>(shape.Kind), shape.Box.left(),
                                       shape.Box.top(), shape.Box.width(), shape.Box.height(),
                                       static_cast<int>(shape.Brush), shape.Text);
    const auto [at, added] = seen.try_emplace(key, &shape);
    return !added && *at->second == shape;
  });
}

void TCanvas::Paint(QPainter& painter, const Shape& shape) const {
  const QColor brush = ToQColor(shape.Brush);
  switch (shape.Kind) {
    case Shape::Kind::Rectangle: {
      // The outline is the box's border, one logical pixel wide, at any ratio.
      const QRectF box(shape.Box);
      painter.fillRect(box, Qt::black);
      const QRectF inside = box.adjusted(1, 1, -1, -1);
      if (!inside.isEmpty()) painter.fillRect(inside, brush);
      break;
    }
    case Shape::Kind::Ellipse:
      painter.setPen(QPen(Qt::black, 1));
      painter.setBrush(brush);
      if (ratio_ == 1) {
        // Qt draws a one-pixel outline right of and below the line it is given, so the box one
        // pixel smaller puts it on the box's edge pixels.
        painter.drawEllipse(shape.Box.adjusted(0, 0, -1, -1));
      } else {
        // Scaled, the pen is centred on its line: half a pen inside the box.
        painter.drawEllipse(QRectF(shape.Box).adjusted(0.5, 0.5, -0.5, -0.5));
      }
      break;
    case Shape::Kind::Text:
      painter.setFont(shape.Font);
      painter.setPen(ToQColor(TColor::clWindowText));
      painter.setBackgroundMode(Qt::OpaqueMode);
      painter.setBackground(brush);
      painter.drawText(shape.Box.left(), shape.Box.top() + QFontMetrics(shape.Font).ascent(),
                       shape.Text);
      painter.setBackgroundMode(Qt::TransparentMode);
      break;
  }
}
