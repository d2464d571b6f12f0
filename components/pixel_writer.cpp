#include "pixel_writer.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

const QRgb kPen = qRgb(0, 0, 0);

bool SameWidths(std::span<const int> edges) {
  for (std::size_t k = 2; k < edges.size(); ++k) {
    if (edges[k] - edges[k - 1] != edges[1] - edges[0]) return false;
  }
  return true;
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
  for (int y = std::max(box.top(), 0); y <= std::min(box.bottom(), height_ - 1); ++y) {
    if (y < box.top() + pen || y > box.bottom() - pen || box.width() <= 2 * pen) {
      Span(y, left, right, kPen);
      continue;
    }
    Span(y, left, left + pen, kPen);
    Span(y, left + pen, right - pen, fill);
    Span(y, right - pen, right, kPen);
  }
}

// One line of one token whose cell starts at x = left.
void PixelWriter::Token(int y, int left, const TokenLine& line, QRgb fill) const {
  Span(y, left + line.Left, left + line.InnerLeft, kPen);
  Span(y, left + line.InnerLeft, left + line.InnerRight, fill);
  Span(y, left + line.InnerRight, left + line.Right, kPen);
}

// Where every cell of the row shows the same pixels on line y, as under a fresh board, the
// line is the first cell's line repeated: written once, then copied in ever longer pieces.
bool PixelWriter::RepeatedTokens(int y, std::span<const int> edges, const TokenLine& line,
                                 QRgb fill) const {
  QRgb* const first = Line(y) + edges.front();
  const std::size_t cell = edges[1] - edges[0];
  const std::size_t all = edges.back() - edges.front();
  if (std::memcmp(first, first + cell, (all - cell) * sizeof(QRgb)) != 0) return false;
  Token(y, edges.front(), line, fill);
  for (std::size_t done = cell; done < all;) {
    const std::size_t piece = std::min(done, all - done);
    std::memcpy(first + done, first, piece * sizeof(QRgb));
    done += piece;
  }
  return true;
}

void PixelWriter::Tokens(std::span<const int> edges, int top, int bottom, int pen, QRgb fill,
                         TokenRasters& rasters) {
  if (edges.size() < 2) return;
  const bool repeats =
      SameWidths(edges) && edges.size() > 2 && edges.front() >= 0 && edges.back() <= width_;
  // At a fractional ratio the cells of a row differ in width, in any order: each cell takes the
  // raster of its own width.
  const int height = bottom - top + 1;
  std::vector<const TokenRaster*> cellRasters;
  cellRasters.reserve(edges.size() - 1);
  for (std::size_t k = 0; k + 1 < edges.size(); ++k) {
    cellRasters.push_back(&rasters.Get(edges[k + 1] - edges[k], height, pen));
  }
  for (int y = std::max(top, 0); y <= std::min(bottom, height_ - 1); ++y) {
    if (repeats && RepeatedTokens(y, edges, cellRasters.front()->Line(y - top), fill)) continue;
    for (std::size_t k = 0; k < cellRasters.size(); ++k) {
      Token(y, edges[k], cellRasters[k]->Line(y - top), fill);
    }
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
