// A picture drawn again over the rectangle under the one the canvas shows paints only where the
// two differ; whatever the difference, the image must be what painting the new picture in full
// would give.

#include <QTest>
#include <functional>
#include <vector>

#include "canvas.h"
#include "test_classes.h"

// Named, not anonymous: the test files are built as one unity batch.
namespace canvas_difference {

const QSize kCanvasSize(160, 100);

// A board-like picture: the rectangle under it, rows of tokens, marks on them and text lines.
struct Picture {
  std::vector<int> Rows{7, 3, 5};
  TColor Under = TColor::clYellow;
  bool Ring = false;
  std::vector<int> Discs;  // tokens of the first row that carry a disc
  std::vector<int> Values;
  bool HintText = true;
  // A token that reaches past the rectangle's right edge.
  bool PastTheEdge = false;
};

constexpr int kCell = 12;

void Draw(TCanvas& canvas, const Picture& picture) {
  canvas.Brush.Color = picture.Under;
  canvas.Rectangle(0, 0, 150, 90);
  if (picture.Ring) {
    canvas.Brush.Color = TColor::clBlue;
    canvas.Ellipse(20, 14, 38, 30);
  }
  canvas.Brush.Color = TColor::clWhite;
  for (std::size_t row = 0; row < picture.Rows.size(); ++row) {
    const int top = 16 + 20 * static_cast<int>(row);
    for (int token = 0; token < picture.Rows[row]; ++token) {
      canvas.Ellipse(10 + token * kCell, top, 10 + (token + 1) * kCell, top + 12);
    }
  }
  canvas.Brush.Color = TColor::clGreen;
  for (const int token : picture.Discs) {
    canvas.Ellipse(13 + token * kCell, 19, 19 + token * kCell, 25);
  }
  if (picture.PastTheEdge) {
    canvas.Brush.Color = TColor::clWhite;
    canvas.Ellipse(140, 60, 158, 72);
  }
  canvas.Brush.Color = TColor::clWhite;
  canvas.TextOut(10, 74, QStringLiteral("0.01102 1302"));
  canvas.Brush.Color = picture.Under;
  for (std::size_t row = 0; row < picture.Values.size(); ++row) {
    canvas.TextOut(130, 14 + 20 * static_cast<int>(row), QString::number(picture.Values[row]));
  }
  if (picture.HintText) canvas.TextOut(10, 1, QStringLiteral("hint"));
}

QImage PlainPixels(const QImage& image) {
  QImage copy = image.convertToFormat(QImage::Format_ARGB32);
  copy.setDevicePixelRatio(1);
  return copy;
}

}  // namespace canvas_difference

using canvas_difference::Picture;
Q_DECLARE_METATYPE(Picture)

class CanvasDifferenceTest : public QObject {
  Q_OBJECT

 private slots:
  // Shown after the first picture, then after the second; against the second painted at once on
  // a canvas where the first was only drawn.
  void pictureDrawnAgainShowsAsPaintedInFull_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<Picture>("before");
    QTest::addColumn<Picture>("after");
    const Picture board;
    Picture valued = board;
    valued.Values = {3, 0, 12};
    Picture shorter = board;
    shorter.Rows = {7, 1, 5};
    Picture longer = board;
    longer.Rows = {7, 3, 9};
    Picture ringed = board;
    ringed.Ring = true;
    Picture discs = board;
    discs.Discs = {0, 1, 2, 3, 4, 5, 6};
    Picture fewerDiscs = board;
    fewerDiscs.Discs = {0, 2, 3, 4, 5, 6};
    Picture past = board;
    past.PastTheEdge = true;
    Picture white = board;
    white.Under = TColor::clWhite;
    Picture allRows = board;
    allRows.Rows = {2, 9, 1};
    Picture noHint = valued;
    noHint.HintText = false;
    const struct {
      const char* name;
      Picture before, after;
    } cases[] = {
        {"the same picture", board, board},
        {"values added amid the texts", board, valued},
        {"values taken away", valued, board},
        {"a row shorter", board, shorter},
        {"a row longer", board, longer},
        {"a ring added under the tokens", board, ringed},
        {"a disc taken away among many", discs, fewerDiscs},
        {"a disc added among many", fewerDiscs, discs},
        {"a token past the rectangle added", board, past},
        {"a token past the rectangle taken away", past, board},
        {"another colour under it", board, white},
        {"every row changed", board, allRows},
        {"the last text taken away", valued, noHint},
    };
    for (const qreal ratio : {1.0, 1.25, 2.0}) {
      for (const auto& each : cases) {
        QTest::addRow("%s, ratio %g", each.name, ratio) << ratio << each.before << each.after;
      }
    }
  }
  void pictureDrawnAgainShowsAsPaintedInFull() {
    QFETCH(qreal, ratio);
    QFETCH(Picture, before);
    QFETCH(Picture, after);
    TCanvas again(canvas_difference::kCanvasSize, {});
    TCanvas once(canvas_difference::kCanvasSize, {});
    for (TCanvas* canvas : {&again, &once}) {
      canvas->SetPixelRatio(ratio);
      canvas_difference::Draw(*canvas, before);
    }
    again.PaintDrawn();
    for (TCanvas* canvas : {&again, &once}) {
      canvas_difference::Draw(*canvas, after);
      canvas->PaintDrawn();
    }
    QCOMPARE(canvas_difference::PlainPixels(again.Image()),
             canvas_difference::PlainPixels(once.Image()));
  }
};

REGISTER_TEST_CLASS(CanvasDifferenceTest);

#include "canvas_difference_test.moc"
