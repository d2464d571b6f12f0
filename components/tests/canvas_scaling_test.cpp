// The canvas draws later than it is asked to and skips what would not show; whenever it is looked
// at, at whatever pixel ratio, the image must be what drawing every shape at once would give.

#include <QRandomGenerator>
#include <QTest>
#include <QtMath>
#include <functional>
#include <vector>

#include "canvas.h"
#include "test_classes.h"

namespace {

const QSize kSize(120, 90);

// One call on a canvas, so that the same drawing can be made on several canvases.
using Step = std::function<void(TCanvas&)>;

std::vector<Step> RandomDrawing(quint32 seed, int count) {
  QRandomGenerator random(seed);
  std::vector<Step> steps;
  for (int k = 0; k < count; ++k) {
    const TColor brush = random.bounded(2) ? TColor::clWhite : TColor::clYellow;
    // Now and then a large rectangle that covers much of what came before.
    const int most = random.bounded(8) == 0 ? 110 : 40;
    const int x1 = random.bounded(kSize.width() - 2), y1 = random.bounded(kSize.height() - 2);
    const int x2 = std::min(kSize.width(), x1 + 2 + random.bounded(most));
    const int y2 = std::min(kSize.height(), y1 + 2 + random.bounded(most));
    switch (random.bounded(5)) {
      case 0:
      case 1:
        steps.push_back([=](TCanvas& c) {
          c.Brush.Color = brush;
          c.Rectangle(x1, y1, x2, y2);
        });
        break;
      case 2:
      case 3:
        steps.push_back([=](TCanvas& c) {
          c.Brush.Color = brush;
          c.Ellipse(x1, y1, x2, y2);
        });
        break;
      default:
        steps.push_back([=](TCanvas& c) {
          c.Brush.Color = brush;
          c.TextOut(x1, y1, QString::number(x2 * y2));
        });
    }
  }
  return steps;
}

// The canvas's image with everything drawn so far painted into it.
const QImage& ImageNow(TCanvas& canvas) {
  canvas.PaintDrawn();
  return canvas.Image();
}

QImage Plain(const QImage& image) {
  QImage copy = image.convertToFormat(QImage::Format_ARGB32);
  copy.setDevicePixelRatio(1);
  return copy;
}

}  // namespace

class CanvasScalingTest : public QObject {
  Q_OBJECT

 private slots:
  // Looked at after every shape, or only now and then: the same image, at ratio 1 and 2. A shape
  // wrongly taken as covered, or a repeat wrongly taken as shown, makes the two differ.
  void lookingLessOftenGivesTheSameImage_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<quint32>("seed");
    for (const qreal ratio : {1.0, 2.0}) {
      for (quint32 seed = 1; seed <= 4; ++seed) {
        QTest::addRow("ratio %g, seed %u", ratio, seed) << ratio << seed;
      }
    }
  }
  void lookingLessOftenGivesTheSameImage() {
    QFETCH(qreal, ratio);
    QFETCH(quint32, seed);
    const std::vector<Step> drawing = RandomDrawing(seed, 300);

    TCanvas eager(kSize, {});
    TCanvas lazy(kSize, {});
    eager.SetPixelRatio(ratio);
    lazy.SetPixelRatio(ratio);
    QRandomGenerator when(seed);
    for (std::size_t k = 0; k < drawing.size(); ++k) {
      drawing[k](eager);
      ImageNow(eager);
      drawing[k](lazy);
      // Repeat the last few shapes now and then: nothing changes by drawing them again.
      if (when.bounded(10) == 0) {
        for (std::size_t back = k - std::min<std::size_t>(k, 3); back <= k; ++back) {
          drawing[back](lazy);
        }
      }
      if (when.bounded(25) == 0) {
        QCOMPARE(Plain(ImageNow(lazy)), Plain(ImageNow(eager)));
      }
    }
    QCOMPARE(Plain(ImageNow(lazy)), Plain(ImageNow(eager)));
  }

  // A new ratio draws everything again at the new resolution: the same image as a canvas that
  // had that ratio all along.
  void newRatioRedrawsWhatWasDrawn_data() {
    QTest::addColumn<qreal>("from");
    QTest::addColumn<qreal>("to");
    QTest::newRow("1 to 2") << 1.0 << 2.0;
    QTest::newRow("2 to 1") << 2.0 << 1.0;
    QTest::newRow("1 to 1.5") << 1.0 << 1.5;
  }
  void newRatioRedrawsWhatWasDrawn() {
    QFETCH(qreal, from);
    QFETCH(qreal, to);
    const std::vector<Step> drawing = RandomDrawing(7, 60);

    TCanvas moved(kSize, {});
    moved.SetPixelRatio(from);
    for (const Step& step : drawing) step(moved);
    ImageNow(moved);
    moved.SetPixelRatio(to);

    TCanvas native(kSize, {});
    native.SetPixelRatio(to);
    for (const Step& step : drawing) step(native);

    QCOMPARE(ImageNow(moved).size(), QSize(qCeil(kSize.width() * to), qCeil(kSize.height() * to)));
    QCOMPARE(ImageNow(moved).devicePixelRatio(), to);
    QCOMPARE(Plain(ImageNow(moved)), Plain(ImageNow(native)));
  }

  // The canvas tells its owner which area to show again: at the first shape drawn, at a shape
  // outside what it already told, and after a new ratio; not for shapes inside a told area.
  void ownerIsToldWhatToShowAgain() {
    std::vector<QRect> told;
    TCanvas canvas(kSize, [&told](const QRect& area) { told.push_back(area); });
    QVERIFY(told.empty());

    canvas.Rectangle(0, 0, 100, 80);
    canvas.Ellipse(10, 10, 30, 30);
    QCOMPARE(told.size(), std::size_t{1});
    QVERIFY(told.back().contains(QRect(0, 0, 100, 80)));

    canvas.Ellipse(100, 70, 120, 90);
    QCOMPARE(told.size(), std::size_t{2});
    QVERIFY(told.back().contains(QRect(100, 70, 20, 20)));

    // Exactly the shape's box: an ellipse paints nothing outside it.
    ImageNow(canvas);
    canvas.Ellipse(10, 10, 30, 30);
    QCOMPARE(told.size(), std::size_t{3});
    QCOMPARE(told.back(), QRect(10, 10, 20, 20));

    canvas.SetPixelRatio(2);
    QCOMPARE(told.size(), std::size_t{4});
    QCOMPARE(told.back(), QRect(QPoint(0, 0), kSize));
  }
};

REGISTER_TEST_CLASS(CanvasScalingTest);
#include "canvas_scaling_test.moc"
