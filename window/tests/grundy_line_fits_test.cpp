// The line of Grundy values lies inside the board in whichever face the window's font resolves
// to: its band leaves the board's right border whole, and its digits are all there. CTest runs
// this once for each face the window may end up with, as it runs the captions test.

#include <QTest>

#include "test_classes.h"
#include "window_fixture.h"

namespace {

// The line's rows: its band is as high as the window's 11-pixel font.
constexpr int kLineTop = 400;
constexpr int kLineBottom = 414;
constexpr int kBoardRightBorder = 749;

// The leftmost and rightmost x of the line's ink, pixels much darker than its band, between the
// board's borders.
std::pair<int, int> InkSpan(const QImage& board) {
  int first = -1, last = -1;
  for (int x = 1; x < kBoardRightBorder; ++x) {
    for (int y = kLineTop; y <= kLineBottom; ++y) {
      if (qGray(board.pixel(x, y)) >= 128) continue;
      if (first < 0) first = x;
      last = x;
    }
  }
  return {first, last};
}

}  // namespace

class GrundyLineFits : public QObject {
  Q_OBJECT
 private slots:
  void lineStaysInsideTheBoard_data() {
    QTest::addColumn<QStringList>("steps");  // as Window::Run reads them
    QTest::newRow("the preview") << QStringList{"SET"};
    QTest::newRow("a game") << QStringList{"SET", "PLAY", "repaint"};
  }
  void lineStaysInsideTheBoard() {
    QFETCH(QStringList, steps);
    Window w;
    QVERIFY(w.exposed);
    QCOMPARE(w.Run(steps), kNone);
    const QImage board = w.BoardImage();
    for (int y = kLineTop; y <= kLineBottom; ++y) {
      QVERIFY2(
          board.pixelColor(kBoardRightBorder, y) == kBlack,
          qPrintable(QStringLiteral("the line's band covers the board's border at y = %1 in %2")
                         .arg(y)
                         .arg(qEnvironmentVariable("WINDOW_FACE"))));
    }
    // Its first digit at its place, and the last of its 99 values well right of the middle.
    const auto [first, last] = InkSpan(board);
    QVERIFY2(first >= 30 && first < 40, qPrintable(QStringLiteral("ink from x = %1").arg(first)));
    QVERIFY2(last > 600 && last < kBoardRightBorder - 4,
             qPrintable(QStringLiteral("ink to x = %1").arg(last)));
  }
};

REGISTER_TEST_CLASS(GrundyLineFits);
#include "grundy_line_fits_test.moc"
