#include "pixel_writer.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

const QRgb kPen = qRgb(0, 0, 0);

// The fewest cells after which the widths of a row repeat, when the row holds that pattern at
// least twice; 0 when it does not. At a fractional ratio cells of one logical width differ by a
// device pixel, in a pattern that repeats when the ratio is a simple fraction: 4 4 4 3 at 1.25.
std::size_t Period(std::span<const int> edges) {
  const std::size_t cells = edges.size() - 1;
  for (std::size_t period = 1; 2 * period <= cells; ++period) {
    std::size_t k = period;
    while (k < cells && edges[k + 1] - edges[k] == edges[k + 1 - period] - edges[k - period]) ++k;
    if (k == cells) return period;
  }
  return 0;
}

}  // namespace

PixelWriter::PixelWriter(QImage& image)
    : bits_(image.bits()),
      stride_(image.bytesPerLine()),
      width_(image.width()),
      height_(image.height()) {}

// Pixels [left, right) of line y.
void PixelWriter::Span(int y, int left, int right, QRgb colour) const {
  left = std::max(left, 0);
  right = std::min(right, width_);
  if (left < right) std::fill(Line(y) + left, Line(y) + right, colour);
}

void PixelWriter::Box(const QRect& box, int pen, QRgb fill) {
  const int left = box.left(), right = box.right() + 1;
  const int shownLeft = std::max(left, 0), shownRight = std::min(right, width_);
  if (shownLeft >= shownRight) return;
  const int top = std::max(box.top(), 0), bottom = std::min(box.bottom(), height_ - 1);
  const auto outlineAt = [&](int y) {
    return y < box.top() + pen || y > box.bottom() - pen || box.width() <= 2 * pen;
  };
  for (int y = top; y <= bottom; ++y) {
    const bool outline = outlineAt(y);
    // Most lines repeat the one above them: a copy is much faster than filling the spans again.
    if (y > top && outline == outlineAt(y - 1)) {
      std::memcpy(Line(y) + shownLeft, Line(y - 1) + shownLeft,
                  (shownRight - shownLeft) * sizeof(QRgb));
    } else if (outline) {
      Span(y, left, right, kPen);
    } else {
      Span(y, left, left + pen, kPen);
      Span(y, left + pen, right - pen, fill);
      Span(y, right - pen, right, kPen);
    }
  }
}

// One line of one token whose cell starts at x = left.
void PixelWriter::Token(int y, int left, const TokenLine& line, QRgb fill) const {
  Span(y, left + line.Left, left + line.InnerLeft, kPen);
  Span(y, left + line.InnerLeft, left + line.InnerRight, fill);
  Span(y, left + line.InnerRight, left + line.Right, kPen);
}

// Line `line` of the row's tokens, on image line y, cell k drawn from rasters[k]: where the image
// line already repeats with the period of the cells' widths, as under a fresh board, the first
// period is written and copied in ever longer pieces; elsewhere each cell is written.
void PixelWriter::TokensLine(int y, int line, std::span<const int> edges, std::size_t period,
                             std::span<const TokenRaster* const> rasters, QRgb fill) const {
  const std::size_t cells = edges.size() - 1;
  if (period > 0) {
    QRgb* const first = Line(y) + edges.front();
    const std::size_t piece = edges[period] - edges.front();
    const std::size_t all = edges.back() - edges.front();
    if (std::memcmp(first, first + piece, (all - piece) * sizeof(QRgb)) == 0) {
      for (std::size_t k = 0; k < period; ++k) Token(y, edges[k], rasters[k]->Line(line), fill);
      for (std::size_t done = piece; done < all;) {
        const std::size_t copied = std::min(done, all - done);
        std::memcpy(first + done, first, copied * sizeof(QRgb));
        done += copied;
      }
      return;
    }
  }
  for (std::size_t k = 0; k < cells; ++k) Token(y, edges[k], rasters[k]->Line(line), fill);
}

void PixelWriter::Tokens(std::span<const int> edges, int top, int bottom, int pen, QRgb fill,
                         TokenRasters& rasters) {
  if (edges.size() < 2 || bottom < top) return;
  // Each cell takes the raster of its own width: at a fractional ratio the cells of a row differ
  // in width, in any order.
  const int height = bottom - top + 1;
  std::vector<const TokenRaster*> cellRasters;
  cellRasters.reserve(edges.size() - 1);
  for (std::size_t k = 0; k + 1 < edges.size(); ++k) {
    const int width = edges[k + 1] - edges[k];
    const bool likeLast = k > 0 && width == edges[k] - edges[k - 1];
    cellRasters.push_back(likeLast ? cellRasters.back() : &rasters.Get(width, height, pen));
  }
  // Copying needs the whole row inside the image.
  const bool inside = edges.front() >= 0 && edges.back() <= width_;
  const std::size_t period = inside ? Period(edges) : 0;
  for (int y = std::max(top, 0); y <= std::min(bottom, height_ - 1); ++y) {
    TokensLine(y, y - top, edges, period, cellRasters, fill);
  }
}

void PixelWriter::Copy(const QImage& band, QPoint at) {
  const int left = std::max(at.x(), 0), right = std::min(at.x() + band.width(), width_);
  if (left >= right) return;
  for (int y = std::max(at.y(), 0); y < std::min(at.y() + band.height(), height_); ++y) {
    const auto* from = reinterpret_cast<const QRgb*>(band.constScanLine(y - at.y()));
    std::memcpy(Line(y) + left, from + (left - at.x()), (right - left) * sizeof(QRgb));
  }
}
