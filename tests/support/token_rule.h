#pragma once

// The pixels of a row of tokens, written out on the test side. A device pixel belongs to a token
// when its centre lies inside the ellipse inscribed in the device box of the token's cell; it is
// the token's fill when the pen's pixels on each of its four sides belong to the token too, and
// black otherwise. Every other pixel of a cell, and every pixel around the row, keeps what lay
// under it.

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace token_rule {

inline const QRgb kPen = qRgb(0, 0, 0);

// The first device pixel whose centre lies at or after a logical coordinate.
inline int Device(int logical, qreal ratio) {
  return static_cast<int>(std::ceil(logical * ratio - 0.5));
}

// One logical pixel of pen, in whole device pixels.
inline int Pen(qreal ratio) {
  return std::max(1, static_cast<int>(std::lround(ratio)));
}

// Whether the centre of device pixel (x, y) lies inside the ellipse inscribed in box.
inline bool InEllipse(const QRect& box, int x, int y) {
  if (!box.contains(x, y)) return false;
  const std::int64_t w = box.width(), h = box.height();
  const std::int64_t dx = 2 * (x - box.left()) + 1 - w, dy = 2 * (y - box.top()) + 1 - h;
  return dx * dx * h * h + dy * dy * w * w <= w * w * h * h;
}

// Pixel (x, y) of a token in cell, over `under`.
inline QRgb Expected(const QRect& cell, int x, int y, int pen, QRgb fill, QRgb under) {
  if (!InEllipse(cell, x, y)) return under;
  for (int k = 1; k <= pen; ++k) {
    if (!InEllipse(cell, x - k, y) || !InEllipse(cell, x + k, y) || !InEllipse(cell, x, y - k) ||
        !InEllipse(cell, x, y + k)) {
      return kPen;
    }
  }
  return fill;
}

struct Mismatches {
  int Count = 0;
  QString First;
};

// A row of tokens, cell k from device column edges[k] to edges[k + 1] - 1 on lines top..bottom,
// and `margin` pixels around it, against the rule over under(x, y); a row of no token is its first
// edge alone. Pixels outside the image are not looked at. `row` names the row in the first
// mismatch.
template <typename Under>
void CompareRow(const QImage& image, const std::vector<int>& edges, int top, int bottom, int pen,
                QRgb fill, Under under, int margin, const QString& row, Mismatches& found) {
  if (edges.empty()) return;
  const int cells = static_cast<int>(edges.size()) - 1;
  for (int y = top - margin; y <= bottom + margin; ++y) {
    int cell = 0;
    for (int x = edges.front() - margin; x < edges.back() + margin; ++x) {
      if (!image.valid(x, y)) continue;
      while (cell < cells - 1 && x >= edges[cell + 1]) ++cell;
      const QRgb expected =
          cells == 0
              ? under(x, y)
              : Expected(QRect(QPoint(edges[cell], top), QPoint(edges[cell + 1] - 1, bottom)), x, y,
                         pen, fill, under(x, y));
      const QRgb shown = image.pixel(x, y);
      if (shown == expected) continue;
      if (found.Count++ == 0) {
        found.First = QStringLiteral("device %1,%2 (%3, token %4): %5, not %6")
                          .arg(x)
                          .arg(y)
                          .arg(row)
                          .arg(cell)
                          .arg(QColor::fromRgba(shown).name(QColor::HexArgb),
                               QColor::fromRgba(expected).name(QColor::HexArgb));
      }
    }
  }
}

}  // namespace token_rule
