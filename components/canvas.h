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

struct TBrush {
  TColor Color = TColor::clWhite;
};

// Drawing surface of a form. Shapes are filled with the brush and outlined with a black pen one
// pixel wide; a shape given as (X1, Y1, X2, Y2) covers X1..X2-1 and Y1..Y2-1. Everything is drawn
// on an image that the form keeps and shows, so what is drawn stays until it is drawn over.
//
// Coordinates are logical pixels; the image has PixelRatio() device pixels for each of them, so
// the drawing stays sharp on a scaled display. The pen is then the nearest whole number of device
// pixels to one logical pixel.
//
// Drawing is deferred: each call records a shape, and the image is brought up to date when it is
// next looked at, all recorded shapes with one painter. Shapes that a later rectangle covers
// entirely are never drawn, and drawing again exactly what the image already shows costs nothing,
// so a handler that draws the board twice and a repaint that draws it once more paint it once.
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
  struct Shape {
    enum class Kind { Rectangle, Ellipse, Text } Kind;
    QRect Box;  // the covered pixels; for text, its band
    TColor Brush;
    QRect Reach;  // every pixel the shape may touch
    std::optional<Words> Text;
    bool operator==(const Shape& other) const {
      return Kind == other.Kind && Box == other.Box && Brush == other.Brush && Text == other.Text;
    }
  };
  // What the painter was last set to while the image is brought up to date.
  struct PainterState {
    std::optional<QRgb> Outline;
    std::optional<QRgb> Brush;
  };

  struct Entry {
    const Shape* shape;
    bool fresh;
  };

  void Add(Shape shape);
  static void DropRepeated(std::vector<Entry>& latestFirst);
  QRect DeviceBox(const QRect& box) const;
  void Paint(QPainter& painter, PainterState& state, const Shape& shape) const;

  QSize size_;
  qreal ratio_ = 1;
  QImage image_;
  std::function<void(const QRect&)> changed_;
  // What the image shows, oldest first, without the shapes covered by a later rectangle; then
  // the shapes recorded since it was last brought up to date.
  std::vector<Shape> shown_;
  std::vector<Shape> pending_;
  QRect pendingReach_;
  std::size_t compacted_ = 0;
  // The last text measured and the size of its band: the same line is drawn again and again.
  Words measured_{};
  QSize measuredBand_;
};
