// The rasteriser on its own: PixelWriter::Tokens writing rows of tokens into an image, each token
// against the rule that tests/support writes out (token_rule.h), and every pixel around the row
// kept as it was.

#include <QTest>
#include <numeric>

#include "pixel_writer.h"
#include "test_classes.h"
#include "token_raster.h"
#include "token_rule.h"

namespace {

const QRgb kFill = qRgb(255, 255, 255);

// What lies under the row: one colour, or stripes that do not repeat with the cells, so that a
// row copied from its first cells would show the wrong pixels between the tokens.
QRgb Under(bool striped, int x, int y) {
  if (!striped) return qRgb(255, 255, 0);
  return (x * 7 + y) % 5 == 0 ? qRgb(0, 0, 255) : qRgb(255, 255, 0);
}

// Draws a row of cells of the given widths from device column `left` on an image `imageWidth`
// wide, and compares every pixel of the row and two around it with the rule.
QString RowFault(const QList<int>& widths, int height, int pen, int left, int imageWidth,
                 bool striped) {
  constexpr int kTop = 2;
  QImage image(imageWidth, height + 2 * kTop, QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, Under(striped, x, y));
  }
  std::vector<int> edges{left};
  for (const int width : widths) edges.push_back(edges.back() + width);

  TokenRasters rasters;
  PixelWriter(image).Tokens(edges, kTop, kTop + height - 1, pen, kFill, rasters);

  token_rule::Mismatches found;
  token_rule::CompareRow(
      image, edges, kTop, kTop + height - 1, pen, kFill,
      [striped](int x, int y) { return Under(striped, x, y); }, 2, QStringLiteral("the row"),
      found);
  if (found.Count == 0) return QString();
  return QStringLiteral("%1 pixels differ; first at %2").arg(found.Count).arg(found.First);
}

QList<int> Repeated(const QList<int>& period, int times) {
  QList<int> widths;
  for (int k = 0; k < times; ++k) widths += period;
  return widths;
}

}  // namespace

class TokenRasterTest : public QObject {
  Q_OBJECT

 private slots:
  // One token in a box of width x height, outlined pen pixels thick: from a single pixel to the
  // long flat and the tall thin, and pens as thick as the box is narrow.
  void oneTokenIsTheRule_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("pen");
    const struct {
      int width, height, pen;
    } boxes[] = {{1, 1, 1},   {2, 2, 1},   {3, 26, 1},   {4, 33, 1},    {31, 34, 1},
                 {38, 43, 1}, {39, 43, 1}, {690, 26, 1}, {26, 690, 1},  {863, 33, 1},
                 {6, 52, 2},  {9, 78, 3},  {5, 5, 3},    {104, 136, 4}, {2760, 104, 4}};
    for (const auto& box : boxes) {
      QTest::addRow("%d x %d, pen %d", box.width, box.height, box.pen)
          << box.width << box.height << box.pen;
    }
  }
  void oneTokenIsTheRule() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, pen);
    const QString fault = RowFault({width}, height, pen, 2, width + 4, false);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
  }

  // Rows whose cells differ in width, as a fractional display scale makes them: the wider cell
  // first or last, periods of several cells, and rows that run off either side of the image.
  void rowOfMixedWidthsIsTheRule_data() {
    QTest::addColumn<QList<int>>("widths");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("pen");
    QTest::addColumn<int>("left");  // the first cell's first column; negative: cut off
    QTest::addColumn<int>("clip");  // columns cut off on the right
    QTest::addColumn<bool>("striped");
    // The default board's first row at 125 %: the wider cells come first.
    QTest::newRow("39 39 39 38") << QList<int>{39, 39, 39, 38} << 43 << 1 << 2 << 0 << false;
    QTest::newRow("38 39 39 39") << QList<int>{38, 39, 39, 39} << 43 << 1 << 2 << 0 << false;
    QTest::newRow("4 4 4 3 repeated") << Repeated({4, 4, 4, 3}, 12) << 33 << 1 << 2 << 0 << false;
    QTest::newRow("3 4 4 4 repeated") << Repeated({3, 4, 4, 4}, 12) << 33 << 1 << 2 << 0 << false;
    QTest::newRow("4 3 repeated, pen 2") << Repeated({4, 3}, 9) << 29 << 2 << 2 << 0 << false;
    QTest::newRow("one narrow cell inside")
        << QList<int>{9, 9, 9, 8, 9, 9} << 20 << 1 << 2 << 0 << false;
    QTest::newRow("no period") << QList<int>{5, 6, 5, 5, 6, 5, 6, 6, 5} << 21 << 1 << 2 << 0
                               << false;
    QTest::newRow("4 4 4 3 over stripes") << Repeated({4, 4, 4, 3}, 6) << 33 << 1 << 2 << 0 << true;
    QTest::newRow("same widths over stripes") << Repeated({6}, 10) << 26 << 2 << 2 << 0 << true;
    QTest::newRow("cut off on the left")
        << Repeated({4, 4, 4, 3}, 4) << 33 << 1 << -9 << 0 << false;
    QTest::newRow("cut off on the right")
        << Repeated({3, 4, 4, 4}, 4) << 33 << 1 << 2 << 11 << false;
    QTest::newRow("cut off on both sides") << Repeated({7}, 5) << 20 << 1 << -10 << 10 << false;
  }
  void rowOfMixedWidthsIsTheRule() {
    QFETCH(QList<int>, widths);
    QFETCH(int, height);
    QFETCH(int, pen);
    QFETCH(int, left);
    QFETCH(int, clip);
    QFETCH(bool, striped);
    const int end = left + std::accumulate(widths.begin(), widths.end(), 0);
    const QString fault = RowFault(widths, height, pen, left, end + 2 - clip, striped);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
  }
};

REGISTER_TEST_CLASS(TokenRasterTest);
#include "token_raster_test.moc"
