#include "canvas.h"

#include <QFontMetrics>
#include <QHashFunctions>
#include <QPainter>
#include <QtMath>
#include <algorithm>
#include <unordered_map>

#include "pixel_writer.h"

namespace {

// Below this many shapes shown, repeats are never looked for: a board is a few dozen shapes.
constexpr std::size_t kCompactionFloor = 64;

QRect BoxOf(int X1, int Y1, int X2, int Y2) {
  return QRect(QPoint(X1, Y1), QPoint(X2 - 1, Y2 - 1));
}

}  // namespace

TCanvas::TCanvas(QSize size, std::function<void(const QRect& area)> changed)
    : size_(size), changed_(std::move(changed)) {}

void TCanvas::Rectangle(int X1, int Y1, int X2, int Y2) {
  Add({Shape::Kind::Rectangle, BoxOf(X1, Y1, X2, Y2), Brush.Color, 0, std::nullopt});
}

void TCanvas::Ellipse(int X1, int Y1, int X2, int Y2) {
  const QRect box = BoxOf(X1, Y1, X2, Y2);
  Add({Shape::Kind::Ellipses, box, Brush.Color, box.width(), std::nullopt});
}

void TCanvas::TextOut(int X, int Y, const QString& Text) {
  if (Text != measured_.Text || Font != measured_.Font || measuredBand_.isNull()) {
    const QFontMetrics metrics(Font);
    measured_ = {Text, Font, metrics.ascent()};
    measuredBand_ = QSize(metrics.horizontalAdvance(Text), metrics.height());
  }
  Add({Shape::Kind::Text, QRect(QPoint(X, Y), measuredBand_), Brush.Color, 0, measured_});
}

// An ellipse whose cell continues the row of ellipses recorded last: same height, width and
// brush, starting where the row ends.
bool TCanvas::JoinsRow(const Shape& shape) const {
  if (pending_.empty() || shape.Kind != Shape::Kind::Ellipses) return false;
  const Shape& row = pending_.back();
  return row.Kind == Shape::Kind::Ellipses && row.Brush == shape.Brush &&
         row.CellWidth == shape.CellWidth && row.Box.top() == shape.Box.top() &&
         row.Box.bottom() == shape.Box.bottom() && row.Box.right() + 1 == shape.Box.left();
}

void TCanvas::Add(Shape shape) {
  const QRect reach = shape.Box;
  if (JoinsRow(shape)) {
    pending_.back().Box.setRight(shape.Box.right());
  } else {
    pending_.push_back(std::move(shape));
  }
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
    image_.fill(Qt::transparent);
    image_.setDevicePixelRatio(ratio_);
  }
  if (RepeatsShown()) pending_.clear();
  if (!pending_.empty()) Update();
  pendingReach_ = QRect();
  return image_;
}

// Paints what the recorded shapes change, and keeps what the image then shows.
void TCanvas::Update() {
  std::vector<Entry> visible = Visible();
  if (visible.size() > 2 * compacted_ + kCompactionFloor) {
    DropRepeated(visible);
    compacted_ = visible.size();
  }
  std::reverse(visible.begin(), visible.end());
  // Shapes that leave visible exactly what the image shows change nothing either.
  const bool unchanged =
      std::equal(visible.begin(), visible.end(), shown_.begin(), shown_.end(),
                 [](const Entry& entry, const Shape& shape) { return *entry.shape == shape; });
  if (!unchanged) PaintFresh(visible);
  std::vector<Shape> now;
  now.reserve(visible.size());
  for (const Entry& entry : visible) now.push_back(*entry.shape);
  shown_ = std::move(now);
  pending_.clear();
}

// Every shape paints the same pixels whatever lies under it, so shapes that repeat the last ones
// the image shows change nothing: each pixel they touch was last painted by the same shape.
bool TCanvas::RepeatsShown() const {
  return pending_.size() <= shown_.size() &&
         std::equal(pending_.begin(), pending_.end(), shown_.end() - pending_.size());
}

// What stays visible once the recorded shapes are drawn, latest first: every shape that no later
// rectangle covers, since a rectangle paints every pixel of its box whatever was there.
std::vector<TCanvas::Entry> TCanvas::Visible() const {
  std::vector<Entry> visible;
  std::vector<QRect> covers;
  const auto consider = [&](const Shape& shape, bool fresh) {
    const bool covered = std::any_of(covers.begin(), covers.end(),
                                     [&](const QRect& cover) { return cover.contains(shape.Box); });
    if (covered) return;
    visible.push_back({&shape, fresh});
    if (shape.Kind == Shape::Kind::Rectangle) covers.push_back(shape.Box);
  };
  for (auto it = pending_.rbegin(); it != pending_.rend(); ++it) consider(*it, true);
  for (auto it = shown_.rbegin(); it != shown_.rend(); ++it) consider(*it, false);
  return visible;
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

// The shapes the image lacks, oldest first; what lies under them is already there.
void TCanvas::PaintFresh(const std::vector<Entry>& visible) {
  rasters_.Trim();
  for (const Entry& entry : visible) {
    if (entry.fresh) Paint(*entry.shape);
  }
}

void TCanvas::Paint(const Shape& shape) {
  switch (shape.Kind) {
    case Shape::Kind::Rectangle:
      PixelWriter(image_).Box(DeviceBox(shape.Box), Pen(), ToQColor(shape.Brush).rgb());
      break;
    case Shape::Kind::Ellipses:
      PaintEllipses(shape);
      break;
    case Shape::Kind::Text:
      PaintText(shape);
      break;
  }
}

void TCanvas::PaintEllipses(const Shape& shape) {
  if (shape.Box.isEmpty()) return;
  std::vector<int> edges;
  for (int left = shape.Box.left(); left <= shape.Box.right() + 1; left += shape.CellWidth) {
    edges.push_back(Device(left));
  }
  PixelWriter(image_).Tokens(edges, Device(shape.Box.top()), Device(shape.Box.bottom() + 1) - 1,
                             Pen(), ToQColor(shape.Brush).rgb(), rasters_);
}

// The band is filled here rather than by Qt, whose band at a scale follows the scaled font's own
// metrics; kept to its band, the text then paints the same pixels whatever lies under it, even
// where a glyph's smoothed edge would stand out of the band. The glyphs are drawn through the
// scale, so that they are made at the device's resolution.
void TCanvas::PaintText(const Shape& shape) {
  const QRect device = DeviceBox(shape.Box);
  if (!(band_.Of == shape && band_.Ratio == ratio_)) {
    QImage pixels(device.size(), QImage::Format_ARGB32_Premultiplied);
    pixels.fill(ToQColor(shape.Brush));
    QPainter painter(&pixels);
    painter.translate(-device.topLeft());
    painter.scale(ratio_, ratio_);
    painter.setFont(shape.Text->Font);
    painter.setPen(ToQColor(TColor::clWindowText));
    painter.drawText(shape.Box.left(), shape.Box.top() + shape.Text->Ascent, shape.Text->Text);
    painter.end();
    band_ = {shape, ratio_, std::move(pixels)};
  }
  PixelWriter(image_).Copy(band_.Pixels, device.topLeft());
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
