// The board on a scaled display: drawn at the display's resolution, not drawn small and enlarged.
// CTest runs this at a scale factor of 2 and of 1.5, and once on two screens of different scales.

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <QtMath>
#include <cmath>

#include "board.h"
#include "test_classes.h"
#include "window_fixture.h"

namespace {

// The default set-up, heaps 22 6 14 5 17: rows centred 71 apart from y = 71, cells 17 above and
// below the centre line and 31 wide from x = 30.
struct DefaultBoard {
  int Rows = 5, RowPitch = 71, HalfCell = 17, Left = 30, TokenWidth = 31, FirstHeap = 22;
};
constexpr DefaultBoard kBoard;

// The device pixels that a logical span [from, to) covers: those whose centre lies inside it.
int FirstDevicePixel(int logical, qreal ratio) {
  return static_cast<int>(std::ceil(logical * ratio - 0.5));
}
int LastDevicePixel(int logicalEnd, qreal ratio) {
  return FirstDevicePixel(logicalEnd, ratio) - 1;
}

bool Pure(const QColor& colour) {
  return colour == kBlack || colour == kWhite || colour == kYellow;
}

QImage Grab(QWidget* widget) {
  return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Rows of dark pixels in the rectangle, top and bottom, in device pixels.
std::pair<int, int> InkRows(const QImage& image, const QRect& area) {
  int top = -1, bottom = -1;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (image.pixelColor(x, y).lightness() < 128) {
        if (top < 0) top = y;
        bottom = y;
        break;
      }
    }
  }
  return {top, bottom};
}

QRect DeviceRect(const QRect& logical, qreal ratio) {
  return QRect(
      QPoint(FirstDevicePixel(logical.left(), ratio), FirstDevicePixel(logical.top(), ratio)),
      QPoint(LastDevicePixel(logical.right() + 1, ratio),
             LastDevicePixel(logical.bottom() + 1, ratio)));
}

// The first and the last black pixel of a line through the image, or -1.
std::pair<int, int> BlackEnds(const QImage& image, QPoint from, QPoint step, int count) {
  int first = -1, last = -1;
  for (int k = 0; k < count; ++k) {
    const QPoint at = from + k * step;
    if (image.pixelColor(at) != kBlack) continue;
    if (first < 0) first = k;
    last = k;
  }
  return {first, last};
}

// Everything a scaled board must show, checked on a grab of the window at the given ratio.
void CheckSharpBoard(const QImage& image, qreal ratio, const QColor& background) {
  QCOMPARE(image.size(), QSize(qCeil(850 * ratio), qCeil(500 * ratio)));

  // Token rows hold nothing but the three colours: anything in between is a scaled image.
  for (int row = 0; row < kBoard.Rows; ++row) {
    const int centre = kBoard.RowPitch + row * kBoard.RowPitch;
    for (int y = FirstDevicePixel(centre - kBoard.HalfCell, ratio);
         y <= LastDevicePixel(centre + kBoard.HalfCell, ratio); ++y) {
      for (int x = 0; x <= LastDevicePixel(kBoardWidth, ratio); ++x) {
        if (!Pure(image.pixelColor(x, y))) {
          QFAIL(qPrintable(QStringLiteral("colour %1 at device %2,%3")
                               .arg(image.pixelColor(x, y).name())
                               .arg(x)
                               .arg(y)));
        }
      }
    }
  }
  QCOMPARE(image.pixelColor(FirstDevicePixel(400, ratio), FirstDevicePixel(30, ratio)), background);

  // Heap 0's row: its first token starts at x = 30 and its last ends at 30 + 22 * 31; the black
  // outline runs exactly from the first to the last device pixel of that span.
  const int centreY = FirstDevicePixel(kBoard.RowPitch, ratio);
  const int rowEnd = kBoard.Left + kBoard.FirstHeap * kBoard.TokenWidth;
  const auto [left, right] =
      BlackEnds(image, QPoint(FirstDevicePixel(kBoard.Left, ratio) - 3, centreY), QPoint(1, 0),
                LastDevicePixel(rowEnd, ratio) + 7);
  QCOMPARE(left + FirstDevicePixel(kBoard.Left, ratio) - 3, FirstDevicePixel(kBoard.Left, ratio));
  QCOMPARE(right + FirstDevicePixel(kBoard.Left, ratio) - 3, LastDevicePixel(rowEnd, ratio));
  // Down through the middle of heap 0's first token: the cell's top and bottom edges.
  const int middleX = FirstDevicePixel(kBoard.Left + kBoard.TokenWidth / 2, ratio);
  const int top = kBoard.RowPitch - kBoard.HalfCell, bottom = kBoard.RowPitch + kBoard.HalfCell;
  const auto [upper, lower] =
      BlackEnds(image, QPoint(middleX, FirstDevicePixel(top, ratio) - 3), QPoint(0, 1),
                LastDevicePixel(bottom, ratio) - FirstDevicePixel(top, ratio) + 7);
  QCOMPARE(upper, 3);
  QCOMPARE(lower + FirstDevicePixel(top, ratio) - 3, LastDevicePixel(bottom, ratio));

  // The board's outline is one logical pixel wide: at a whole ratio, that many device pixels.
  if (ratio == std::floor(ratio)) {
    const int y = FirstDevicePixel(30, ratio);
    const int r = static_cast<int>(ratio);
    for (int x = 0; x < r; ++x) QCOMPARE(image.pixelColor(x, y), kBlack);
    QCOMPARE(image.pixelColor(r, y), background);
    for (int x = kBoardWidth * r - r; x < kBoardWidth * r; ++x) {
      QCOMPARE(image.pixelColor(x, y), kBlack);
    }
    QCOMPARE(image.pixelColor(kBoardWidth * r - r - 1, y), background);
    // So is a token's outline, where it touches the cell's left edge.
    for (int x = kBoard.Left * r; x < kBoard.Left * r + r; ++x)
      QCOMPARE(image.pixelColor(x, centreY), kBlack);
    QCOMPARE(image.pixelColor(kBoard.Left * r + r, centreY), kWhite);
  }
}

// The Grundy line's glyphs are as high as the same text drawn at the window's size times the
// ratio, give or take a pixel of rounding; drawn at twice the size, they are not made of 2 x 2
// blocks as an enlarged image would be.
void CheckSharpGrundyLine(const QImage& image, qreal ratio, TForm1& form) {
  const QFont font = form.Canvas()->Font;
  QImage small(800, 40, QImage::Format_RGB32);
  small.fill(Qt::white);
  {
    QPainter painter(&small);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(0, QFontMetrics(font).ascent() + 5, GrundyLine(form.Game));
  }
  const auto [smallTop, smallBottom] = InkRows(small, small.rect());
  QVERIFY(smallTop >= 0);
  const int smallHeight = smallBottom - smallTop + 1;

  const QRect band = DeviceRect(kGrundyBand, ratio);
  const auto [top, bottom] = InkRows(image, band);
  QVERIFY(top >= 0);
  const int height = bottom - top + 1;
  QVERIFY2(std::abs(height - smallHeight * ratio) <= 1.0,
           qPrintable(QStringLiteral("glyphs %1 device pixels high, %2 at ratio 1")
                          .arg(height)
                          .arg(smallHeight)));

  if (ratio != 2) return;
  bool detail = false;
  for (int y = band.top() & ~1; y < band.bottom() && !detail; y += 2) {
    for (int x = band.left() & ~1; x < band.right() && !detail; x += 2) {
      const QRgb corner = image.pixel(x, y);
      detail = image.pixel(x + 1, y) != corner || image.pixel(x, y + 1) != corner ||
               image.pixel(x + 1, y + 1) != corner;
    }
  }
  QVERIFY2(detail, "the text is an enlarged image");
}

}  // namespace

class ScaledBoardTest : public QObject {
  Q_OBJECT

 private slots:
  void boardIsDrawnAtTheDisplayResolution_data() {
    QTest::addColumn<bool>("play");
    QTest::newRow("preview after SET") << false;
    QTest::newRow("game after PLAY") << true;
  }

  void boardIsDrawnAtTheDisplayResolution() {
    QFETCH(bool, play);
    if (QGuiApplication::screens().size() > 1) QSKIP("run with a single scaled screen");

    Window w;
    const qreal ratio = w.form->devicePixelRatioF();
    QVERIFY2(ratio > 1, "the display is not scaled");
    QCOMPARE(w.Set(), kNone);
    if (play) QCOMPARE(w.Play(), kNone);

    const QImage image = Grab(w.form.get());
    CheckSharpBoard(image, ratio, play ? kYellow : kWhite);
    CheckSharpGrundyLine(image, ratio, *w.form);
  }

  // Hit testing stays in logical pixels: a click at a token's logical centre takes it.
  void clicksLandOnTheTokensDrawn() {
    if (QGuiApplication::screens().size() > 1) QSKIP("run with a single scaled screen");
    Window w;
    QVERIFY(w.Choose(misere::RuleVariant::MisereNim));
    QCOMPARE(w.Set(), kNone);
    QCOMPARE(w.Play(), kNone);
    QCOMPARE(w.Click(kBoard.Left + 20 * kBoard.TokenWidth + 15, kBoard.RowPitch), kNone);
    QCOMPARE(w.HeapText(), "20 6 14 5 17");

    const QImage image = Grab(w.form.get());
    const qreal ratio = w.form->devicePixelRatioF();
    const int y = FirstDevicePixel(kBoard.RowPitch, ratio);
    QCOMPARE(
        image.pixelColor(FirstDevicePixel(kBoard.Left + 19 * kBoard.TokenWidth + 15, ratio), y),
        kWhite);
    QCOMPARE(
        image.pixelColor(FirstDevicePixel(kBoard.Left + 20 * kBoard.TokenWidth + 15, ratio), y),
        kYellow);
  }

  // A window moved to a screen of another scale draws its board again at the new resolution.
  void boardFollowsTheWindowToAScreenOfAnotherScale() {
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.size() < 2) QSKIP("needs two screens");
    QCOMPARE(screens[0]->devicePixelRatio(), 1.0);
    QCOMPARE(screens[1]->devicePixelRatio(), 2.0);

    Window w;
    QCOMPARE(w.Set(), kNone);
    QCOMPARE(w.Play(), kNone);
    w.form->move(screens[0]->geometry().topLeft() + QPoint(20, 20));
    QTRY_COMPARE(w.form->devicePixelRatioF(), 1.0);
    QCOMPARE(Grab(w.form.get()).size(), QSize(850, 500));

    w.form->windowHandle()->setScreen(screens[1]);
    w.form->move(screens[1]->geometry().topLeft() + QPoint(20, 20));
    QTRY_COMPARE(w.form->devicePixelRatioF(), 2.0);
    // A desktop that scales each screen on its own keeps a window's size in logical pixels when
    // it changes screens (Windows sends the new size with its DPI change). The offscreen platform
    // of newer Qt keeps it in device pixels instead, halving the window; it is given its size
    // back, as such a desktop does.
    w.form->resize(850, 500);
    QTRY_COMPARE(w.form->size(), QSize(850, 500));
    const QImage image = Grab(w.form.get());
    CheckSharpBoard(image, 2, kYellow);
    CheckSharpGrundyLine(image, 2, *w.form);
  }
};

REGISTER_TEST_CLASS(ScaledBoardTest);
#include "scaled_board_test.moc"
