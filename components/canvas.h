#pragma once

#include <QFont>
#include <QImage>
#include <QString>
#include <functional>

#include "colors.h"

struct TBrush {
  TColor Color = TColor::clWhite;
};

// Drawing surface of a form. Shapes are filled with the brush and outlined with a black pen one
// pixel wide; a shape given as (X1, Y1, X2, Y2) covers X1..X2-1 and Y1..Y2-1. Everything is drawn
// on an image that the form keeps and shows, so what is drawn stays until it is drawn over.
class TCanvas {
 public:
  TCanvas(QSize size, std::function<void()> changed);

  TBrush Brush;
  QFont Font;

  void Rectangle(int X1, int Y1, int X2, int Y2);
  void Ellipse(int X1, int Y1, int X2, int Y2);
  // Text in Font with its top-left corner at (X, Y), on a band of the brush colour.
  void TextOut(int X, int Y, const QString& Text);

  const QImage& Image() const { return image_; }

 private:
  template <typename Draw>
  void Paint(Draw draw);

  QImage image_;
  std::function<void()> changed_;
};
