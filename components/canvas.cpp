#include "canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <QtMath>
#include <algorithm>
#include <utility>

#include "pixel_writer.h"

namespace {

QRect BoxOf(int X1, int Y1, int X2, int Y2) {
  return QRect(QPoint(X1, Y1), QPoint(X2 - 1, Y2 - 1));
}

// Whether every pixel of box, which is not empty, lies in area. Asked for every token of a board,
// so written out here rather than through QRect::contains, which Qt does not inline.
bool Holds(const QRect& area, const QRect& box) {
  return area.left() <= box.left() && box.right() <= area.right() && area.top() <= box.top() &&
         box.bottom() <= area.bottom();
}

}  // namespace

TCanvas::TCanvas(QSize size, std::function<void(const QRect& area)> changed)
    : size_(size), changed_(std::move(changed)) {}

void TCanvas::Rectangle(int X1, int Y1, int X2, int Y2) {
  Add({ShapeKind::Rectangle, BoxOf(X1, Y1, X2, Y2), Brush.Color, 0, std::nullopt});
}

void TCanvas::Ellipse(int X1, int Y1, int X2, int Y2) {
  const QRect box = BoxOf(X1, Y1, X2, Y2);
  Add({ShapeKind::Ellipses, box, Brush.Color, box.width(), std::nullopt});
}

void TCanvas::TextOut(int X, int Y, const QString& Text) {
  if (Text != measured_.Run.Text || Font != measured_.Run.Font || !measured_.Band.isValid()) {
    const QFontMetrics metrics(Font);
    measured_ = {{Text, Font, metrics.ascent()},
                 QSize(metrics.horizontalAdvance(Text), metrics.height())};
  }
  Add({ShapeKind::Text, QRect(QPoint(X, Y), measured_.Band), Brush.Color, 0, measured_.Run});
}

void TCanvas::Add(Shape&& shape) {
  // A shape of no pixels paints nothing and hides nothing.
  if (shape.Box.isEmpty()) return;
  Tell(shape.Box);
  if (JoinsLastRow(shape)) {
    shapes_.back().Box.setRight(shape.Box.right());
    return;
  }
  if (shape.Kind == ShapeKind::Rectangle) DropCoveredBy(shape.Box);
  shapes_.push_back(std::move(shape));
}

// An ellipse whose cell continues the row of ellipses added last, not yet painted: same height,
// width and brush, starting where the row ends.
bool TCanvas::JoinsLastRow(const Shape& shape) const {
  if (shape.Kind != ShapeKind::Ellipses || shapes_.size() == paintedCount_) return false;
  const Shape& row = shapes_.back();
  return row.Kind == ShapeKind::Ellipses && row.Box.right() + 1 == shape.Box.left() &&
         row.Box.top() == shape.Box.top() && row.Box.bottom() == shape.Box.bottom() &&
         row.CellWidth == shape.CellWidth && row.Brush == shape.Brush;
}

// A rectangle paints every pixel of its box whatever lay there, so the shapes inside it no longer
// show. Those already painted stay in the image until the rectangle is painted over them.
void TCanvas::DropCoveredBy(const QRect& box) {
  std::size_t kept = 0, keptPainted = 0;
  for (std::size_t k = 0; k < shapes_.size(); ++k) {
    if (Holds(box, shapes_[k].Box)) continue;
    if (k < paintedCount_) ++keptPainted;
    if (kept != k) shapes_[kept] = std::move(shapes_[k]);
    ++kept;
  }
  shapes_.resize(kept);
  paintedCount_ = keptPainted;
}

void TCanvas::Tell(const QRect& area) {
  if (!changed_) return;
  if (std::any_of(told_.begin(), told_.end(), [&](const QRect& told) { return Holds(told, area); }))
    return;
  told_.push_back(area);
  changed_(area);
}

void TCanvas::SetPixelRatio(qreal ratio) {
  if (ratio == ratio_) return;
  ratio_ = ratio;
  // Made again at the new size when it is next looked at, with every shape painted anew.
  image_ = QImage();
  paintedCount_ = 0;
  if (!shapes_.empty()) Tell(QRect(QPoint(0, 0), size_));
}

const QImage& TCanvas::Image() {
  if (image_.isNull()) {
    image_ = QImage(qCeil(size_.width() * ratio_), qCeil(size_.height() * ratio_),
                    QImage::Format_ARGB32_Premultiplied);
    image_.fill(Qt::transparent);
    image_.setDevicePixelRatio(ratio_);
  }
  for (; paintedCount_ < shapes_.size(); ++paintedCount_) Paint(shapes_[paintedCount_]);
  told_.clear();
  return image_;
}

void TCanvas::Paint(const Shape& shape) {
  switch (shape.Kind) {
    case ShapeKind::Rectangle:
      PixelWriter(image_).Box(DeviceBox(shape.Box), Pen(), ToQColor(shape.Brush).rgb());
      break;
    case ShapeKind::Ellipses:
      PaintEllipses(shape);
      break;
    case ShapeKind::Text:
      PaintText(shape);
      break;
  }
}

void TCanvas::PaintEllipses(const Shape& shape) {
  std::vector<int> edges;
  for (int left = shape.Box.left(); left <= shape.Box.right() + 1; left += shape.CellWidth) {
    edges.push_back(Device(left));
  }
  rasters_.Trim();
  PixelWriter(image_).Tokens(edges, Device(shape.Box.top()), Device(shape.Box.bottom() + 1) - 1,
                             Pen(), ToQColor(shape.Brush).rgb(), rasters_);
}

// The band is filled here rather than by Qt, whose band at a scale follows the scaled font's own
// metrics; kept to its band, the text then paints the same pixels whatever lies under it, even
// where a glyph's smoothed edge would stand out of the band. The glyphs are drawn through the
// scale, so that they are made at the device's resolution. Their pixels depend on the whole
// shape, the place included (at a fractional ratio the glyphs fall differently on the device's
// pixels), and on the ratio: so is the last text's band kept.
void TCanvas::PaintText(const Shape& shape) {
  const QRect device = DeviceBox(shape.Box);
  if (!(textPixels_.Drawn == shape && textPixels_.Ratio == ratio_)) {
    QImage band(device.size(), QImage::Format_ARGB32_Premultiplied);
    band.fill(ToQColor(shape.Brush));
    QPainter painter(&band);
    painter.translate(-device.topLeft());
    painter.scale(ratio_, ratio_);
    painter.setFont(shape.Run->Font);
    painter.setPen(ToQColor(TColor::clWindowText));
    painter.drawText(shape.Box.left(), shape.Box.top() + shape.Run->Ascent, shape.Run->Text);
    painter.end();
    textPixels_ = {shape, ratio_, std::move(band)};
  }
  PixelWriter(image_).Copy(textPixels_.Band, device.topLeft());
}

// The first device pixel whose centre lies at or right of (below) a logical coordinate.
int TCanvas::Device(int logical) const {
  return qCeil(logical * ratio_ - 0.5);
}

// The device pixels of a logical box: those whose centres lie inside it.
QRect TCanvas::DeviceBox(const QRect& box) const {
  return QRect(QPoint(Device(box.left()), Device(box.top())),
               QPoint(Device(box.right() + 1) - 1, Device(box.bottom() + 1) - 1));
}

// The pen's one logical pixel, in whole device pixels.
int TCanvas::Pen() const {
  return std::max(1, qRound(ratio_));
}
