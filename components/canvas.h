#pragma once

#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "colors.h"
#include "token_raster.h"

struct TBrush {
  TColor Color = TColor::clWhite;
};

// Drawing surface of a form. Shapes are filled with the brush and outlined with a black pen one
// pixel wide; a shape given as (X1, Y1, X2, Y2) covers X1..X2-1 and Y1..Y2-1 and paints nothing
// outside. Everything is drawn on an image that the form keeps and shows, so what is drawn stays
// until it is drawn over.
//
// Coordinates are logical pixels; the image has PixelRatio() device pixels for each of them, so
// the drawing stays sharp on a scaled display. A logical box covers the device pixels whose
// centres lie inside it, and the pen is the nearest whole number of device pixels to one logical
// pixel. An ellipse is drawn as token_raster.h describes, in its box's device pixels.
//
// Drawing is deferred: each call records a shape, and the image is brought up to date when it is
// next looked at. Shapes that a later rectangle covers entirely are never drawn, and drawing again
// exactly what the image already shows costs nothing, so a handler that draws the board twice and
// a repaint that draws it once more paint it once.
class TCanvas {
 public:
  // changed(area) is told when the image no longer shows what was drawn in area.
  TCanvas(QSize size, std::function<void(const QRect& area)> changed);

  TBrush Brush;
  QFont Font;

  void Rectangle(int X1, int Y1, int X2, int Y2);
  void Ellipse(int X1, int Y1, int X2, int Y2);
  // Text in Font with its top-left corner at (X, Y), on a band of the brush colour as wide as its
  // advance and as high as the font; nothing of it shows outside the band.
  void TextOut(int X, int Y, const QString& Text);

  // Everything drawn so far, at the current pixel ratio.
  const QImage& Image();
  // Nothing was drawn yet: the image would be all transparent.
  bool Blank() const { return shown_.empty() && pending_.empty(); }

  qreal PixelRatio() const { return ratio_; }
  // A new ratio draws everything again at the new resolution.
  void SetPixelRatio(qreal ratio);

 private:
  struct Words {
    QString Text;
    QFont Font;
    int Ascent;
    bool operator==(const Words&) const = default;
  };
  // One call, or a row of ellipses side by side: a board's row of tokens is one shape.
  struct Shape {
    enum class Kind { Rectangle, Ellipses, Text } Kind;
    QRect Box;  // exactly the pixels it paints: every cell of a row, the band of a text
    TColor Brush;
    int CellWidth = 0;  // ellipses: Box holds Box.width() / CellWidth cells
    std::optional<Words> Text;
    bool operator==(const Shape&) const = default;
  };
  // A shape to show, and whether the image lacks it yet.
  struct Entry {
    const Shape* shape;
    bool fresh;
  };
  // The text band last drawn, kept: a board draws the same line each time.
  struct Band {
    Shape Of;
    qreal Ratio = 0;
    QImage Pixels;
  };

  void Add(Shape shape);
  bool JoinsRow(const Shape& shape) const;
  bool RepeatsShown() const;
  void Update();
  std::vector<Entry> Visible() const;
  static void DropRepeated(std::vector<Entry>& latestFirst);
  void PaintFresh(const std::vector<Entry>& visible);
  void Paint(const Shape& shape);
  void PaintEllipses(const Shape& shape);
  void PaintText(const Shape& shape);
  QRect DeviceBox(const QRect& box) const;
  int Device(int logical) const;
  int Pen() const;

  // What is kept, and why:
  // - the logical size, the pixel ratio, and the image at that ratio;
  QSize size_;
  qreal ratio_ = 1;
  QImage image_;
  // - whom to tell which area to show again;
  std::function<void(const QRect&)> changed_;
  // - what the image shows, oldest first, without the shapes covered by a later rectangle, so
  //   that a new ratio can draw it again and a repeat of it is seen to change nothing;
  std::vector<Shape> shown_;
  // - the shapes recorded since the image was last brought up to date, and the area they reach,
  //   so that the owner is told only of an area it was not told yet;
  std::vector<Shape> pending_;
  QRect pendingReach_;
  // - how many shapes the image showed after repeats were last dropped: they are dropped again
  //   only once the list has doubled, so that the dropping costs little a shape;
  std::size_t compacted_ = 0;
  // - the last text measured and the size of its band, for the same line drawn again and again;
  Words measured_{};
  QSize measuredBand_;
  // - the pixels of each token size and of the last text band, made once and copied.
  TokenRasters rasters_;
  Band band_;
};
