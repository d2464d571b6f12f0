#pragma once

#include <QImage>
#include <QRect>
#include <cstddef>
#include <span>

#include "token_raster.h"

// Writes opaque pixels straight into a 32-bit image, in device pixels, each call clipped to the
// image. A painter would do the same work through many more layers: the board is mostly long
// horizontal spans of one colour.
class PixelWriter {
 public:
  explicit PixelWriter(QImage& image);

  // Every pixel of box: the outer pen pixels black, the rest fill.
  void Box(const QRect& box, int pen, QRgb fill);
  // A row of tokens, cell k from edges[k] to edges[k + 1] - 1, on lines top..bottom; the pixels
  // of a cell outside its token keep what they showed.
  void Tokens(std::span<const int> edges, int top, int bottom, int pen, QRgb fill,
              TokenRasters& rasters);
  // The whole of band with its top-left pixel at `at`.
  void Copy(const QImage& band, QPoint at);

 private:
  QRgb* Line(int y) const { return reinterpret_cast<QRgb*>(bits_ + y * stride_); }
  void Span(int y, int left, int right, QRgb colour) const;
  void Token(int y, int left, const TokenLine& line, QRgb fill) const;
  void TokensLine(int y, int line, std::span<const int> edges, std::size_t period,
                  std::span<const TokenRaster* const> rasters, QRgb fill) const;

  uchar* bits_;
  qsizetype stride_;
  int width_, height_;
};
