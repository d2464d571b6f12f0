#include "canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRegion>
#include <QtMath>
#include <algorithm>
#include <map>
#include <tuple>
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

// A face is narrowed no further than this, in per cent of its width; a condensed cut is about 85.
constexpr int kNarrowestStretch = 70;
// Nor made smaller than this, where it cannot be narrowed.
constexpr int kSmallestPixelSize = 6;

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
  Measure(Text, 0);
  AddText(X, Y);
}

void TCanvas::TextOutWithin(int X, int Y, int Right, const QString& Text) {
  Measure(Text, std::max(1, Right - X));
  AddText(X, Y);
}

// The run and band of text in Font, narrowed to width when it is wider (0: any width). The last
// text measured is kept: the same line is drawn at every paint.
void TCanvas::Measure(const QString& text, int width) {
  const auto kept = std::find_if(measured_.begin(), measured_.end(), [&](const TextMetrics& each) {
    return text == each.Text && Font == each.Font && width == each.Width;
  });
  if (kept != measured_.end()) {
    std::rotate(kept, kept + 1, measured_.end());
    return;
  }
  QFont font = Font;
  QFontMetrics metrics(font);
  const auto tooWide = [&] { return width > 0 && metrics.horizontalAdvance(text) > width; };
  // A face with a condensed cut answers with that cut; any other has its glyphs narrowed.
  for (int stretch = 100; tooWide() && stretch > kNarrowestStretch;) {
    stretch = std::min(stretch - 1, 100 * width / metrics.horizontalAdvance(text));
    font.setStretch(std::max(stretch, kNarrowestStretch));
    metrics = QFontMetrics(font);
  }
  while (tooWide() && font.pixelSize() > kSmallestPixelSize) {
    font.setPixelSize(font.pixelSize() - 1);
    metrics = QFontMetrics(font);
  }
  if (measured_.size() == kTextsKept) measured_.erase(measured_.begin());
  measured_.push_back({text,
                       Font,
                       width,
                       {text, font, metrics.ascent()},
                       QSize(metrics.horizontalAdvance(text), metrics.height())});
}

void TCanvas::AddText(int X, int Y) {
  const TextMetrics& measured = measured_.back();
  Add({ShapeKind::Text, QRect(QPoint(X, Y), measured.Band), Brush.Color, 0, measured.Run});
}

void TCanvas::Add(Shape&& shape) {
  // A shape with no pixel in the image paints nothing and hides nothing.
  if (Shown(shape.Box).isEmpty()) return;
  AskRepaint(shape.Box);
  if (JoinsLastRow(shape)) {
    shapes_.back().Box.setRight(shape.Box.right());
    return;
  }
  if (shape.Kind == ShapeKind::Rectangle) {
    DropCoveredBy(shape.Box);
    outlastedCount_ = shapes_.size();
  } else {
    DropRepeatOf(shape);
  }
  shapes_.push_back(std::move(shape));
  if (shapes_.size() >= hiddenCheckAt_) {
    DropHidden();
    hiddenCheckAt_ = std::max(kFewestChecked, 2 * shapes_.size());
  }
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

// The part of a box that the image can show: a device pixel just past the logical size may
// still hold part of it at a fractional ratio.
QRect TCanvas::Shown(const QRect& box) const {
  return box & QRect(0, 0, size_.width() + 1, size_.height() + 1);
}

// Keeps the shapes at the indices for which keep holds, in order, with the counts that refer to
// the list's first shapes; hands each painted shape that goes to dropped.
template <typename Keep, typename Dropped>
void TCanvas::KeepOnly(Keep keep, Dropped dropped) {
  std::size_t kept = 0, keptPainted = 0, keptOutlasted = 0;
  for (std::size_t k = 0; k < shapes_.size(); ++k) {
    if (!keep(k)) {
      if (k < paintedCount_) dropped(std::move(shapes_[k]));
      continue;
    }
    if (k < paintedCount_) ++keptPainted;
    if (k < outlastedCount_) ++keptOutlasted;
    if (kept != k) shapes_[kept] = std::move(shapes_[k]);
    ++kept;
  }
  shapes_.resize(kept);
  paintedCount_ = keptPainted;
  outlastedCount_ = keptOutlasted;
}

// A rectangle paints every pixel of its box whatever lay there, so the shapes inside it no longer
// show. Those already painted stay in the image until the rectangle is painted over them.
// The painted ones are what the image shows under it, when this is the first rectangle since the
// image was painted to cover any.
void TCanvas::DropCoveredBy(const QRect& box) {
  const bool first = covered_.empty();
  KeepOnly(
      [&](std::size_t k) {
        const QRect& covered = shapes_[k].Box;
        return !Holds(box, covered) && !Holds(box, Shown(covered));
      },
      [&](Shape&& painted) {
        if (first) {
          covered_.push_back(std::move(painted));
        } else {
          coveredWhole_ = false;
        }
      });
}

// A shape drawn again paints the same pixels over the one it repeats. A picture drawn again over
// a rectangle leaves the repeated shapes among those that reach past the rectangle.
void TCanvas::DropRepeatOf(const Shape& shape) {
  const auto outlasted = shapes_.begin() + static_cast<std::ptrdiff_t>(outlastedCount_);
  const auto repeated = std::find(shapes_.begin(), outlasted, shape);
  if (repeated == outlasted) return;
  const auto at = static_cast<std::size_t>(repeated - shapes_.begin());
  KeepOnly([at](std::size_t k) { return k != at; }, [this](Shape&&) { coveredWhole_ = false; });
}

// The shapes that no longer show, however they came to be hidden: those whose pixels in the
// image the later rectangles and text bands together paint over, each of which paints every
// pixel of its box, and those that a later shape repeats.
void TCanvas::DropHidden() {
  using Place = std::tuple<ShapeKind, int, int, int, int>;
  std::map<Place, std::vector<std::size_t>> later;
  QRegion paintedOver;
  std::vector<bool> shows(shapes_.size(), false);
  for (std::size_t k = shapes_.size(); k-- > 0;) {
    const Shape& shape = shapes_[k];
    const QRect shown = Shown(shape.Box);
    if ((QRegion(shown) - paintedOver).isEmpty()) continue;
    std::vector<std::size_t>& samePlace = later[{shape.Kind, shape.Box.left(), shape.Box.top(),
                                                 shape.Box.right(), shape.Box.bottom()}];
    if (std::any_of(samePlace.begin(), samePlace.end(),
                    [&](std::size_t repeat) { return shapes_[repeat] == shape; })) {
      continue;
    }
    shows[k] = true;
    samePlace.push_back(k);
    if (shape.Kind != ShapeKind::Ellipses) paintedOver += shown;
  }
  KeepOnly([&](std::size_t k) { return shows[k]; }, [this](Shape&&) { coveredWhole_ = false; });
}

void TCanvas::AskRepaint(const QRect& area) {
  if (!changed_) return;
  if (std::any_of(asked_.begin(), asked_.end(),
                  [&](const QRect& asked) { return Holds(asked, area); }))
    return;
  asked_.push_back(area);
  changed_(area);
}

void TCanvas::SetPixelRatio(qreal ratio) {
  if (ratio == ratio_) return;
  ratio_ = ratio;
  // Made again at the new size when it is next painted, with every shape painted anew.
  image_ = QImage();
  paintedCount_ = 0;
  covered_.clear();
  if (!shapes_.empty()) AskRepaint(QRect(QPoint(0, 0), size_));
}

void TCanvas::PaintDrawn() {
  if (image_.isNull()) {
    image_ = QImage(qCeil(size_.width() * ratio_), qCeil(size_.height() * ratio_),
                    QImage::Format_ARGB32_Premultiplied);
    image_.fill(Qt::transparent);
    image_.setDevicePixelRatio(ratio_);
  }
  if (!PaintDifferencesOnly()) {
    for (std::size_t k = paintedCount_; k < shapes_.size(); ++k) {
      PaintShape(image_, QPoint(), shapes_[k]);
    }
  }
  paintedCount_ = shapes_.size();
  covered_.clear();
  coveredWhole_ = true;
  asked_.clear();
}

// When the shapes to paint are a picture over the rectangle under the picture that the image
// shows there, and no painted shape beside them reaches into it: then only the device pixels
// where the two pictures differ are painted, when that is much less than the picture. A shape
// that reaches past the rectangle is painted over what lies there, as in full.
bool TCanvas::PaintDifferencesOnly() {
  const std::size_t first = paintedCount_;
  if (!coveredWhole_ || covered_.empty() || first == shapes_.size()) return false;
  const Shape& under = shapes_[first];
  if (under.Kind != ShapeKind::Rectangle || !(covered_.front() == under)) return false;
  const QRect area = Shown(under.Box);
  for (std::size_t k = 0; k < first; ++k) {
    if (Shown(shapes_[k].Box).intersects(area)) return false;
  }
  const std::optional<QRegion> differences = Differences(first);
  if (!differences) return false;
  const QRect device = DeviceBox(area);
  qint64 painted = 0;
  for (const QRect& part : *differences) painted += qint64(part.width()) * part.height();
  if (2 * painted > qint64(device.width()) * device.height()) return false;
  for (const QRect& part : *differences) PaintPart(part, first);
  return true;
}

// The device pixels of the shapes that one picture has and the other lacks, the shapes over the
// rectangle matched in order as far as they repeat each other: a shape is looked for a few places
// on in the other picture, beyond which the two differ too much to look further. Shapes on the
// same lines one after the other, as a row's marks, make one box together, which paints a little
// more than they do and is far quicker to keep. None when the boxes are too many to be worth it.
std::optional<QRegion> TCanvas::Differences(std::size_t first) const {
  constexpr std::size_t kLookAhead = 16;
  constexpr std::size_t kMostParts = 32;
  const QRect image = image_.rect();
  std::vector<QRect> parts;
  const auto differs = [&](const Shape& shape) {
    const QRect box = DeviceBox(Shown(shape.Box)) & image;
    if (box.isEmpty()) return;
    if (!parts.empty() && parts.back().top() == box.top() &&
        parts.back().bottom() == box.bottom()) {
      parts.back() |= box;
    } else {
      parts.push_back(box);
    }
  };
  std::size_t old = 1;
  for (std::size_t k = first + 1; k < shapes_.size() && parts.size() <= kMostParts; ++k) {
    const std::size_t end = std::min(covered_.size(), old + kLookAhead);
    const auto same = std::find(covered_.begin() + static_cast<std::ptrdiff_t>(old),
                                covered_.begin() + static_cast<std::ptrdiff_t>(end), shapes_[k]);
    if (same == covered_.begin() + static_cast<std::ptrdiff_t>(end)) {
      differs(shapes_[k]);
      continue;
    }
    const auto found = static_cast<std::size_t>(same - covered_.begin());
    for (; old < found; ++old) differs(covered_[old]);
    old = found + 1;
  }
  for (; old < covered_.size(); ++old) differs(covered_[old]);
  if (parts.size() > kMostParts) return std::nullopt;
  QRegion differences;
  for (const QRect& part : parts) differences += part;
  return differences;
}

// The new picture's shapes over part, painted into the image's pixels there alone.
void TCanvas::PaintPart(const QRect& part, std::size_t first) {
  uchar* const topLeft = image_.bits() + part.top() * image_.bytesPerLine() + part.left() * 4;
  QImage target(topLeft, part.width(), part.height(), image_.bytesPerLine(), image_.format());
  for (std::size_t k = first; k < shapes_.size(); ++k) {
    if (DeviceBox(shapes_[k].Box).intersects(part)) PaintShape(target, part.topLeft(), shapes_[k]);
  }
}

void TCanvas::PaintShape(QImage& target, QPoint origin, const Shape& shape) {
  switch (shape.Kind) {
    case ShapeKind::Rectangle:
      PixelWriter(target).Box(DeviceBox(shape.Box).translated(-origin), Pen(),
                              ToQColor(shape.Brush).rgb());
      break;
    case ShapeKind::Ellipses:
      PaintEllipses(target, origin, shape);
      break;
    case ShapeKind::Text:
      PaintText(target, origin, shape);
      break;
  }
}

void TCanvas::PaintEllipses(QImage& target, QPoint origin, const Shape& shape) {
  std::vector<int> edges;
  for (int left = shape.Box.left(); left <= shape.Box.right() + 1; left += shape.CellWidth) {
    edges.push_back(Device(left) - origin.x());
  }
  rasters_.Trim();
  PixelWriter(target).Tokens(edges, Device(shape.Box.top()) - origin.y(),
                             Device(shape.Box.bottom() + 1) - 1 - origin.y(), Pen(),
                             ToQColor(shape.Brush).rgb(), rasters_);
}

// The band is filled here rather than by Qt, whose band at a scale follows the scaled font's own
// metrics; kept to its band, the text then paints the same pixels whatever lies under it, even
// where a glyph's smoothed edge would stand out of the band. The glyphs are drawn through the
// scale, so that they are made at the device's resolution. Their pixels depend on the whole
// shape, the place included (at a fractional ratio the glyphs fall differently on the device's
// pixels), and on the ratio: so is the last text's band kept.
void TCanvas::PaintText(QImage& target, QPoint origin, const Shape& shape) {
  const QRect device = DeviceBox(shape.Box);
  auto kept = std::find_if(textPixels_.begin(), textPixels_.end(), [&](const TextPixels& each) {
    return each.Drawn == shape && each.Ratio == ratio_;
  });
  if (kept == textPixels_.end()) {
    QImage band(device.size(), QImage::Format_ARGB32_Premultiplied);
    band.fill(ToQColor(shape.Brush));
    QPainter painter(&band);
    painter.translate(-device.topLeft());
    painter.scale(ratio_, ratio_);
    painter.setFont(shape.Run->Font);
    painter.setPen(ToQColor(TColor::clWindowText));
    painter.drawText(shape.Box.left(), shape.Box.top() + shape.Run->Ascent, shape.Run->Text);
    painter.end();
    if (textPixels_.size() == kTextsKept) textPixels_.erase(textPixels_.begin());
    textPixels_.push_back({shape, ratio_, std::move(band)});
    kept = textPixels_.end() - 1;
  }
  PixelWriter(target).Copy(kept->Band, device.topLeft() - origin);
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
