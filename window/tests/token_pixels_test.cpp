// Every token of the board, device pixel by device pixel, against a rule written out here: a pixel
// belongs to a token when its centre lies inside the ellipse inscribed in the device box of the
// token's cell, and is white when the pen's pixels on each of its four sides belong to it too,
// black otherwise. Around the tokens, up to two pixels past each row's cells, lies the board.
// CTest runs this at display scaling 1, 1.5 and 2.

#include <QTest>
#include <cmath>
#include <cstdint>

#include "test_classes.h"
#include "window_fixture.h"

namespace {

// The first device pixel whose centre lies at or after a logical coordinate.
int Device(int logical, qreal ratio) {
  return static_cast<int>(std::ceil(logical * ratio - 0.5));
}

// Whether the centre of device pixel (x, y) lies inside the ellipse inscribed in box.
bool InEllipse(const QRect& box, int x, int y) {
  if (!box.contains(x, y)) return false;
  const std::int64_t w = box.width(), h = box.height();
  const std::int64_t dx = 2 * (x - box.left()) + 1 - w, dy = 2 * (y - box.top()) + 1 - h;
  return dx * dx * h * h + dy * dy * w * w <= w * w * h * h;
}

QColor Expected(const QRect& cell, int x, int y, int pen, const QColor& background) {
  if (!InEllipse(cell, x, y)) return background;
  for (int k = 1; k <= pen; ++k) {
    if (!InEllipse(cell, x - k, y) || !InEllipse(cell, x + k, y) || !InEllipse(cell, x, y - k) ||
        !InEllipse(cell, x, y + k)) {
      return kBlack;
    }
  }
  return kWhite;
}

struct Mismatches {
  int Count = 0;
  QString First;
};

// Heap row `heap` of the grabbed board against the rule.
void CompareRow(const QImage& image, const misere::GameState& game, int heap, qreal ratio,
                Mismatches& found) {
  const BoardLayout at = LayoutOf(game);
  const int pen = std::max(1, static_cast<int>(std::lround(ratio)));
  const int centre = at.RowTop + heap * at.RowHeight, half = at.RowHeight / 4;
  const int top = Device(centre - half, ratio), bottom = Device(centre + half, ratio) - 1;
  const int rowEnd = at.LeftMargin + game.Heaps[heap] * at.TokenWidth;
  for (int y = top - 2; y <= bottom + 2; ++y) {
    int token = 0;
    for (int x = Device(at.LeftMargin, ratio) - 2; x <= Device(rowEnd, ratio) + 1; ++x) {
      while (token < game.Heaps[heap] &&
             x >= Device(at.LeftMargin + (token + 1) * at.TokenWidth, ratio)) {
        ++token;
      }
      const int left = at.LeftMargin + token * at.TokenWidth;
      const QRect cell(QPoint(Device(left, ratio), top),
                       QPoint(Device(left + at.TokenWidth, ratio) - 1, bottom));
      const QColor expected =
          token < game.Heaps[heap] ? Expected(cell, x, y, pen, kYellow) : kYellow;
      if (image.pixelColor(x, y) == expected) continue;
      if (found.Count++ == 0) {
        found.First = QStringLiteral("device %1,%2 (heap %3, token %4): %5, not %6")
                          .arg(x)
                          .arg(y)
                          .arg(heap)
                          .arg(token)
                          .arg(image.pixelColor(x, y).name(), expected.name());
      }
    }
  }
}

}  // namespace

class TokenPixelsTest : public QObject {
  Q_OBJECT

 private slots:
  // From the narrowest cell to the widest and flattest, and the default board.
  void everyTokenIsTheEllipseInscribedInItsCell_data() {
    QTest::addColumn<QString>("count");
    QTest::addColumn<QStringList>("sizes");

    QTest::newRow("7 x 199, cells 3 x 26") << "7" << QStringList(7, "199");
    QTest::newRow("seven heaps of one, 690 x 26") << "7" << QStringList(7, "1");
    QTest::newRow("five heaps of two, 345 x 34") << "5" << QStringList(5, "2");
    QTest::newRow("four heaps of two, 345 x 40") << "4" << QStringList(4, "2");
    QTest::newRow("heaps 1 0 1, 690 x 50") << "3" << QStringList{"1", "0", "1"};
    QTest::newRow("one heap of one, 690 x 82") << "1" << QStringList{"1"};
    QTest::newRow("default, 31 x 34") << "5" << kDefaultSizes;
  }

  void everyTokenIsTheEllipseInscribedInItsCell() {
    QFETCH(QString, count);
    QFETCH(QStringList, sizes);

    Window w;
    QVERIFY(w.Choose(misere::RuleVariant::MisereNim));
    QCOMPARE(w.SetUp(count, sizes), kNone);
    QCOMPARE(w.Play(), kNone);
    const qreal ratio = w.form->devicePixelRatioF();
    const QImage image = w.form->grab().toImage().convertToFormat(QImage::Format_RGB32);

    Mismatches found;
    for (int heap = 0; heap < w.form->Game.HeapCount; ++heap) {
      CompareRow(image, w.form->Game, heap, ratio, found);
    }
    QVERIFY2(found.Count == 0,
             qPrintable(QStringLiteral("at ratio %1, %2 pixels differ; first at %3")
                            .arg(ratio)
                            .arg(found.Count)
                            .arg(found.First)));
  }
};

REGISTER_TEST_CLASS(TokenPixelsTest);
#include "token_pixels_test.moc"
