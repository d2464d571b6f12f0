#pragma once

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRegion>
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
// From Ellipse() to the screen: the call adds its box to a list of shapes, where an ellipse that
// continues the row of ellipses added just before it joins that row, and asks the owner to show
// the box again. When the image is next painted, which the form does in its paint event, the
// shapes added since are painted into it in device pixels by PixelWriter, a row of tokens line by
// line; the form then copies the image to the screen. The list holds what the image shows,
// oldest first, less every shape that no longer shows:
// - a shape that a later rectangle covers, since a rectangle paints every pixel of its box: so a
//   handler that draws the board for a move and once more for the computer's reply has the first
//   board painted not at all;
// - a shape that a later one repeats, which paints the same pixels over it;
// - a shape wholly outside the canvas;
// - and, checked whenever the list has doubled, a shape whose pixels inside the canvas the later
//   rectangles and text bands together paint over.
// So a picture drawn again and again keeps one picture's shapes, whatever reaches past the
// rectangle under it; and a new pixel ratio, which makes a new image, paints the list again at
// the new resolution.
//
// A picture drawn again over the rectangle under the picture the image shows paints only where
// the two differ: the boxes of the shapes that one has and the other lacks, in which every shape
// of the new picture over them is painted again, in order, kept to them. Elsewhere both pictures
// have the same shapes in the same order, which painted the same pixels. So marks added to a
// board, or a board that differs from the last in a row, paint about as much as they change.
class TCanvas {
 public:
  // changed(area) is asked to show the box of each shape drawn again, and the whole canvas at a
  // new ratio, unless an area asked for since the image was last painted holds it.
  TCanvas(QSize size, std::function<void(const QRect& area)> changed);

  TBrush Brush;
  QFont Font;

  void Rectangle(int X1, int Y1, int X2, int Y2);
  void Ellipse(int X1, int Y1, int X2, int Y2);
  // Text in Font with its top-left corner at (X, Y), on a band of the brush colour as wide as its
  // advance and as high as the font; nothing of it shows outside the band.
  void TextOut(int X, int Y, const QString& Text);
  // The same, in Font narrowed as far as it takes for the band to end left of x = Right: a face
  // wider than the one a layout was measured with keeps the text in its place.
  void TextOutWithin(int X, int Y, int Right, const QString& Text);

  // Paints the shapes drawn since into the image, at the current pixel ratio.
  void PaintDrawn();
  // What is painted so far; null until something was painted.
  const QImage& Image() const { return image_; }
  // Nothing was drawn yet: the image would be all transparent.
  bool Blank() const { return shapes_.empty(); }
  // How many shapes are kept, to be painted again at a new ratio.
  std::size_t KeptShapes() const { return shapes_.size(); }

  qreal PixelRatio() const { return ratio_; }
  // A new ratio draws everything again at the new resolution.
  void SetPixelRatio(qreal ratio);

 private:
  enum class ShapeKind { Rectangle, Ellipses, Text };
  // What a text shape writes: Text in Font, its baseline Ascent below the top of its band.
  struct TextRun {
    QString Text;
    QFont Font;
    int Ascent = 0;
    bool operator==(const TextRun&) const = default;
  };
  // One call, or a row of ellipses side by side: a board's row of tokens is one shape.
  struct Shape {
    ShapeKind Kind = ShapeKind::Rectangle;
    QRect Box;  // exactly the pixels it paints: every cell of a row, the band of a text
    TColor Brush = TColor::clWhite;
    int CellWidth = 0;           // ellipses: Box holds Box.width() / CellWidth cells
    std::optional<TextRun> Run;  // text only; a font is costly to make for every token
    bool operator==(const Shape&) const = default;
  };
  // What a text's band measures in Font, narrowed where needed to the width it may take (0 for
  // any), at any ratio.
  struct TextMetrics {
    QString Text;
    QFont Font;
    int Width = 0;
    TextRun Run;
    QSize Band;
  };
  // The pixels of a text shape at a ratio: its band, glyphs and all.
  struct TextPixels {
    Shape Drawn;
    qreal Ratio = 0;
    QImage Band;
  };

  void Measure(const QString& text, int width);
  void AddText(int X, int Y);
  void Add(Shape&& shape);
  bool JoinsLastRow(const Shape& shape) const;
  void DropCoveredBy(const QRect& box);
  void DropRepeatOf(const Shape& shape);
  void DropHidden();
  template <typename Keep, typename Dropped>
  void KeepOnly(Keep keep, Dropped dropped);
  QRect Shown(const QRect& box) const;
  void AskRepaint(const QRect& area);
  bool PaintDifferencesOnly();
  std::optional<QRegion> Differences(std::size_t first) const;
  void PaintPart(const QRect& part, std::size_t first);
  // Each paints into target, whose top-left pixel is the image's device pixel origin.
  void PaintShape(QImage& target, QPoint origin, const Shape& shape);
  void PaintEllipses(QImage& target, QPoint origin, const Shape& shape);
  void PaintText(QImage& target, QPoint origin, const Shape& shape);
  QRect DeviceBox(const QRect& box) const;
  int Device(int logical) const;
  int Pen() const;

  // What is kept, and why:
  // - the logical size, the pixel ratio, and the image at that ratio;
  QSize size_;
  qreal ratio_ = 1;
  QImage image_;
  // - whom to ask to show an area again, and what it was asked since the image was painted;
  std::function<void(const QRect&)> changed_;
  std::vector<QRect> asked_;
  // - what the image shows, oldest first, less the shapes that no longer show, of which the first
  //   paintedCount_ are painted into the image and the others wait for PaintDrawn(); the first
  //   outlastedCount_ are those that the last rectangle did not cover, among which a shape drawn
  //   again finds its repeat; the list's length at which the shapes that no longer show are next
  //   looked for;
  std::vector<Shape> shapes_;
  std::size_t paintedCount_ = 0;
  std::size_t outlastedCount_ = 0;
  std::size_t hiddenCheckAt_ = kFewestChecked;
  static constexpr std::size_t kFewestChecked = 64;
  // - the painted shapes that a rectangle drawn since the image was painted covered, oldest
  //   first: with the rectangle under them first, the picture the image shows there; and whether
  //   they are all the painted shapes dropped since, so that the picture is whole;
  std::vector<Shape> covered_;
  bool coveredWhole_ = true;
  // - the metrics of the last texts drawn and the pixels of the last texts painted, newest last,
  //   for the same lines drawn again and again, a few to a picture; the pixels of each token
  //   size, made once and copied.
  static constexpr std::size_t kTextsKept = 12;
  std::vector<TextMetrics> measured_;
  std::vector<TextPixels> textPixels_;
  TokenRasters rasters_;
};
