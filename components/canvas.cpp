#include "canvas.h"

#include <QFontMetrics>
#include <QHashFunctions>
#include <QPainter>
#include <QtMath>
#include <algorithm>
#include <unordered_map>

TCanvas::TCanvas(QSize size, std::function<void(const QRect& area)> changed)
    : size_(size), changed_(std::move(changed)) {}

void TCanvas::Rectangle(int X1, int Y1, int X2, int Y2) {
  const QRect box(QPoint(X1, Y1), QPoint(X2 - 1, Y2 - 1));
  Add({Shape::Kind::Rectangle, box, Brush.Color, box, std::nullopt});
}

void TCanvas::Ellipse(int X1, int Y1, int X2, int Y2) {
  const QRect box(QPoint(X1, Y1), QPoint(X2 - 1, Y2 - 1));
  // An outline between device pixels may reach one pixel over the box at a fractional ratio.
  Add({Shape::Kind::Ellipse, box, Brush.Color, box.adjusted(-1, -1, 1, 1), std::nullopt});
}

void TCanvas::TextOut(int X, int Y, const QString& Text) {
  if (Text != measured_.Text || Font != measured_.Font || measuredBand_.isNull()) {
    const QFontMetrics metrics(Font);
    measured_ = {Text, Font, metrics.ascent()};
    measuredBand_ = QSize(metrics.horizontalAdvance(Text), metrics.height());
  }
  const QRect band(QPoint(X, Y), measuredBand_);
  Add({Shape::Kind::Text, band, Brush.Color, band, measured_});
}

void TCanvas::Add(Shape shape) {
  const QRect reach = shape.Reach;
  pending_.push_back(std::move(shape));
  if (pendingReach_.contains(reach)) return;
  pendingReach_ |= reach;
  if (changed_) changed_(pendingReach_);
}

void TCanvas::SetPixelRatio(qreal ratio) {
  if (ratio == ratio_) return;
  ratio_ = ratio;
  // Made again at the new size when it is next looked at, with everything it showed drawn anew.
  image_ = QImage();
  if (shown_.empty()) return;
  pending_.insert(pending_.begin(), shown_.begin(), shown_.end());
  shown_.clear();
  pendingReach_ = QRect(QPoint(0, 0), size_);
  if (changed_) changed_(pendingReach_);
}

const QImage& TCanvas::Image() {
  if (image_.isNull()) {
    image_ = QImage(qCeil(size_.width() * ratio_), qCeil(size_.height() * ratio_),
                    QImage::Format_ARGB32_Premultiplied);
    image_.setDevicePixelRatio(ratio_);
    image_.fill(Qt::transparent);
  }
  // Every shape paints the same pixels whatever lies under it, so shapes that repeat the last ones
  // the image shows change nothing: each pixel they touch was last painted by the same shape.
  if (pending_.size() <= shown_.size() &&
      std::equal(pending_.begin(), pending_.end(), shown_.end() - pending_.size())) {
    pending_.clear();
  }
  if (pending_.empty()) {
    pendingReach_ = QRect();
    return image_;
  }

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

  // The same holds when the shapes left visible are those the image shows.
  const bool unchanged = std::ranges::equal(
      visible, shown_,
      [](const Entry& entry, const Shape& shape) { return *entry.shape == shape; });
  if (!unchanged) {
    // The painter works in device pixels, where Qt's quick aliased shapes land exactly; only
    // text is drawn through a scale, so that its glyphs are made at the device's resolution.
    image_.setDevicePixelRatio(1);
    {
      QPainter painter(&image_);
      PainterState state;
      for (const Entry& entry : visible) {
        if (entry.fresh) Paint(painter, state, *entry.shape);
      }
    }
    image_.setDevicePixelRatio(ratio_);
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
    const std::size_t key =
        qHashMulti(0, static_cast<int>(shape.Kind), shape.Box.left(), shape.Box.top(),
                   shape.Box.width(), shape.Box.height(), static_cast<int>(shape.Brush));
    const auto [at, added] = seen.try_emplace(key, &shape);
    return !added && *at->second == shape;
  });
}

// The device pixels of a logical box: those whose centres lie inside it.
QRect TCanvas::DeviceBox(const QRect& box) const {
  const auto device = [this](int logical) { return qCeil(logical * ratio_ - 0.5); };
  return QRect(QPoint(device(box.left()), device(box.top())),
               QPoint(device(box.right() + 1) - 1, device(box.bottom() + 1) - 1));
}

void TCanvas::Paint(QPainter& painter, PainterState& state, const Shape& shape) const {
  const QColor brush = ToQColor(shape.Brush);
  // The pen's one logical pixel, in whole device pixels.
  const int pen = std::max(1, qRound(ratio_));
  const auto use = [&](const QColor& outline, const QColor& fill) {
    if (state.Outline != outline.rgba()) painter.setPen(QPen(outline, 1));
    if (state.Brush != fill.rgba()) painter.setBrush(fill);
    state.Outline = outline.rgba();
    state.Brush = fill.rgba();
  };
  switch (shape.Kind) {
    case Shape::Kind::Rectangle: {
      const QRect box = DeviceBox(shape.Box);
      painter.fillRect(box, Qt::black);
      const QRect inside = box.adjusted(pen, pen, -pen, -pen);
      if (inside.isValid()) painter.fillRect(inside, brush);
      break;
    }
    case Shape::Kind::Ellipse: {
      // Qt draws a one-pixel outline right of and below the line it is given, so the box one
      // pixel smaller puts it on the box's edge pixels. A wider outline is a black ellipse
      // round one of the brush colour, both drawn so.
      const QRect box = DeviceBox(shape.Box);
      if (pen == 1) {
        use(Qt::black, brush);
        painter.drawEllipse(box.adjusted(0, 0, -1, -1));
        break;
      }
      use(Qt::black, Qt::black);
      painter.drawEllipse(box.adjusted(0, 0, -1, -1));
      const QRect inside = box.adjusted(pen, pen, -pen, -pen);
      if (!inside.isValid()) break;
      use(brush, brush);
      painter.drawEllipse(inside.adjusted(0, 0, -1, -1));
      break;
    }
    case Shape::Kind::Text: {
      // The band is filled here rather than by Qt, whose band at a scale follows the scaled
      // font's own metrics; kept to its band, the text then paints the same pixels whatever lies
      // under it, even where a glyph's smoothed edge would stand out of the band.
      const QRect band = DeviceBox(shape.Box);
      painter.fillRect(band, brush);
      painter.save();
      painter.setClipRect(band);
      painter.scale(ratio_, ratio_);
      painter.setFont(shape.Text->Font);
      painter.setPen(ToQColor(TColor::clWindowText));
      painter.drawText(shape.Box.left(), shape.Box.top() + shape.Text->Ascent, shape.Text->Text);
      painter.restore();
      break;
    }
  }
}
