#include "canvas.h"

#include <QFontMetrics>
#include <QTest>
#include <QtMath>

#include "colors.h"
#include "form.h"
#include "test_classes.h"

namespace {

const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kYellow = qRgb(255, 255, 0);
const QRgb kWhite = qRgb(255, 255, 255);

// The canvas's image with everything drawn so far painted into it.
const QImage& PaintedNow(TCanvas& canvas) {
  canvas.PaintDrawn();
  return canvas.Image();
}

bool Painted(const QImage& image, int x, int y) {
  return qAlpha(image.pixel(x, y)) != 0;
}

// The smallest box holding every painted pixel, as X1, Y1, X2, Y2 with X2 and Y2 exclusive.
QRect PaintedBox(const QImage& image) {
  QRect box;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (Painted(image, x, y)) box |= QRect(x, y, 1, 1);
    }
  }
  return box;
}

}  // namespace

Q_DECLARE_METATYPE(TColor)

class Canvas : public QObject {
  Q_OBJECT
 private slots:
  void canvasHasTheClientSizeAndStartsBlank() {
    TForm form(120, 90);
    QCOMPARE(PaintedNow(*form.Canvas()).size(), QSize(120, 90));
    QVERIFY(PaintedBox(PaintedNow(*form.Canvas())).isEmpty());
  }

  // A rectangle (X1, Y1, X2, Y2) covers exactly X1..X2-1 by Y1..Y2-1: a black one-pixel outline
  // round a fill in the brush colour.
  void rectangleCoversItsBoxExactly_data() {
    QTest::addColumn<QRect>("corners");  // X1, Y1 as the top left, X2, Y2 as the bottom right
    QTest::addColumn<TColor>("brush");
    QTest::newRow("yellow") << QRect(QPoint(10, 5), QPoint(20, 12)) << TColor::clYellow;
    QTest::newRow("white") << QRect(QPoint(3, 17), QPoint(30, 40)) << TColor::clWhite;
    QTest::newRow("one pixel inside") << QRect(QPoint(0, 0), QPoint(3, 3)) << TColor::clYellow;
    QTest::newRow("outline only") << QRect(QPoint(40, 40), QPoint(42, 42)) << TColor::clYellow;
    QTest::newRow("whole canvas") << QRect(QPoint(0, 0), QPoint(60, 50)) << TColor::clWhite;
  }
  void rectangleCoversItsBoxExactly() {
    QFETCH(QRect, corners);
    QFETCH(TColor, brush);
    TForm form(60, 50);
    TCanvas& canvas = *form.Canvas();
    canvas.Brush.Color = brush;
    const int x1 = corners.left(), y1 = corners.top(), x2 = corners.right(), y2 = corners.bottom();
    canvas.Rectangle(x1, y1, x2, y2);

    const QImage& image = PaintedNow(canvas);
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        const bool inside = x >= x1 && x < x2 && y >= y1 && y < y2;
        const bool edge = x == x1 || x == x2 - 1 || y == y1 || y == y2 - 1;
        const QString at = QStringLiteral("at %1,%2").arg(x).arg(y);
        if (!inside) {
          QVERIFY2(!Painted(image, x, y), qPrintable(at));
        } else {
          const QRgb expected = edge ? kBlack : ToQColor(brush).rgb();
          QVERIFY2(image.pixel(x, y) == expected, qPrintable(at));
        }
      }
    }
  }

  // An ellipse touches each side of its box (X1..X2-1 by Y1..Y2-1) and nothing outside it, is
  // outlined in black and filled with the brush.
  void ellipseIsInscribedInItsBox_data() {
    QTest::addColumn<QRect>("corners");
    QTest::newRow("odd sizes") << QRect(QPoint(10, 10), QPoint(41, 31));
    QTest::newRow("even sizes") << QRect(QPoint(5, 8), QPoint(45, 28));
    QTest::newRow("circle at the origin") << QRect(QPoint(0, 0), QPoint(24, 24));
  }
  void ellipseIsInscribedInItsBox() {
    QFETCH(QRect, corners);
    TForm form(60, 50);
    TCanvas& canvas = *form.Canvas();
    canvas.Brush.Color = TColor::clYellow;
    const int x1 = corners.left(), y1 = corners.top(), x2 = corners.right(), y2 = corners.bottom();
    canvas.Ellipse(x1, y1, x2, y2);

    const QImage& image = PaintedNow(canvas);
    QCOMPARE(PaintedBox(image), QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)));
    const int midX = (x1 + x2 - 1) / 2, midY = (y1 + y2 - 1) / 2;
    QCOMPARE(image.pixel(midX, midY), kYellow);
    QCOMPARE(image.pixel(midX, y1), kBlack);
    QCOMPARE(image.pixel(midX, y2 - 1), kBlack);
    QCOMPARE(image.pixel(x1, midY), kBlack);
    QCOMPARE(image.pixel(x2 - 1, midY), kBlack);
    for (const QPoint corner :
         {QPoint(x1, y1), QPoint(x2 - 1, y1), QPoint(x1, y2 - 1), QPoint(x2 - 1, y2 - 1)}) {
      QVERIFY(!Painted(image, corner.x(), corner.y()));
    }
  }

  // Text goes with its top-left corner at (X, Y) on an opaque band of the brush colour as wide
  // as the text's advance and as high as the font, in the window text colour.
  void textOutDrawsOnABandOfTheBrushColour() {
    TForm form(200, 60);
    TCanvas& canvas = *form.Canvas();
    canvas.Brush.Color = TColor::clYellow;
    canvas.Font.setPixelSize(14);
    const QString text = QStringLiteral("Grundy 0120");
    canvas.TextOut(12, 9, text);

    const QFontMetrics metrics(canvas.Font);
    const QRect band(12, 9, metrics.horizontalAdvance(text), metrics.height());
    const QImage& image = PaintedNow(canvas);
    QCOMPARE(PaintedBox(image), band);
    int yellow = 0, ink = 0;
    const QRgb textColour = ToQColor(TColor::clWindowText).rgb();
    for (int y = band.top(); y <= band.bottom(); ++y) {
      for (int x = band.left(); x <= band.right(); ++x) {
        QCOMPARE(qAlpha(image.pixel(x, y)), 255);
        if (image.pixel(x, y) == kYellow) ++yellow;
        if (image.pixel(x, y) == textColour) ++ink;
      }
    }
    // The corners of the band are background: the text sits inside it.
    QCOMPARE(image.pixel(band.topLeft()), kYellow);
    QCOMPARE(image.pixel(band.bottomRight()), kYellow);
    QVERIFY(ink > 0);
    QVERIFY(yellow > ink);
  }

  // A picture drawn again and again, as the board is at every paint, keeps one picture's shapes:
  // a text band and an ellipse that reach past the rectangle under them, and a shape wholly
  // outside the canvas, which shows nowhere.
  void drawingAgainKeepsOnePicture() {
    const auto draw = [](TCanvas& canvas) {
      canvas.Brush.Color = TColor::clYellow;
      canvas.Rectangle(0, 0, 100, 60);
      canvas.Brush.Color = TColor::clWhite;
      canvas.Ellipse(90, 10, 130, 30);
      canvas.TextOut(80, 40, QStringLiteral("0.01102 13021"));
      canvas.Ellipse(400, 10, 420, 30);
    };
    TCanvas once(QSize(200, 60), {});
    draw(once);
    TCanvas again(QSize(200, 60), {});
    draw(again);
    PaintedNow(again);
    const std::size_t kept = again.KeptShapes();
    for (int time = 0; time < 200; ++time) {
      draw(again);
      if (time % 3 == 0) PaintedNow(again);
    }
    QCOMPARE(again.KeptShapes(), kept);
    QCOMPARE(PaintedNow(again), PaintedNow(once));
    QCOMPARE(kept, std::size_t{3});
  }

  // An ellipse that continues a row already painted is painted too.
  void ellipseBesideAPaintedRowIsPainted() {
    TCanvas stepwise(QSize(60, 40), {});
    TCanvas together(QSize(60, 40), {});
    stepwise.Ellipse(10, 10, 30, 30);
    PaintedNow(stepwise);
    for (TCanvas* canvas : {&stepwise, &together}) {
      if (canvas == &together) canvas->Ellipse(10, 10, 30, 30);
      canvas->Ellipse(30, 10, 50, 30);
    }
    QCOMPARE(PaintedNow(stepwise), PaintedNow(together));
  }

  // At a fractional ratio a text's glyphs fall on the device's pixels by its place, and a font
  // of another size measures another band: each text shows as it would on a canvas of its own.
  void eachTextShowsAsOnItsOwn_data() {
    QTest::addColumn<int>("firstSize");
    QTest::addColumn<QPoint>("first");
    QTest::newRow("the same text elsewhere") << 12 << QPoint(0, 0);
    QTest::newRow("the same text in a smaller font") << 8 << QPoint(1, 20);
  }
  void eachTextShowsAsOnItsOwn() {
    QFETCH(int, firstSize);
    QFETCH(QPoint, first);
    const QString text = QStringLiteral("0.01102 13021");
    const QPoint second(1, 20);
    const auto write = [&](TCanvas& canvas, int size, QPoint at) {
      canvas.Font.setPixelSize(size);
      canvas.TextOut(at.x(), at.y(), text);
    };
    TCanvas both(QSize(120, 40), {});
    TCanvas alone(QSize(120, 40), {});
    for (TCanvas* canvas : {&both, &alone}) canvas->SetPixelRatio(1.25);
    write(both, firstSize, first);
    PaintedNow(both);
    write(both, 12, second);
    write(alone, 12, second);
    const QRect below(0, qCeil(second.y() * 1.25), PaintedNow(both).width(), 20);
    QCOMPARE(PaintedNow(both).copy(below), PaintedNow(alone).copy(below));
  }

  // A picture of many texts, as a board with a value beside every row, drawn again and again:
  // each text keeps its own band and glyphs, also the same text narrowed to two widths, and also
  // more texts than the canvas keeps measured.
  void manyTextsDrawnAgainShowAsDrawnOnce() {
    const auto draw = [](TCanvas& canvas, int texts) {
      canvas.Brush.Color = TColor::clYellow;
      canvas.Rectangle(0, 0, 200, 300);
      for (int i = 0; i < texts; ++i) canvas.TextOut(150, 20 * i, QString::number(i * 37));
      canvas.TextOutWithin(0, 10, 60, QStringLiteral("0.01102 13021 31021"));
      canvas.TextOutWithin(0, 40, 40, QStringLiteral("0.01102 13021 31021"));
    };
    for (const int texts : {7, 14}) {
      TCanvas once(QSize(200, 300), {});
      draw(once, texts);
      TCanvas again(QSize(200, 300), {});
      for (int time = 0; time < 5; ++time) {
        draw(again, texts);
        PaintedNow(again);
      }
      QCOMPARE(PaintedNow(again), PaintedNow(once));
    }
  }

  // Outside its token a cell keeps what lay under it, wherever along the row that is.
  void tokensKeepWhatLiesOutsideThem() {
    TCanvas canvas(QSize(140, 30), {});
    canvas.Brush.Color = TColor::clWhite;
    canvas.Rectangle(0, 0, 140, 30);
    canvas.Brush.Color = TColor::clYellow;
    canvas.Rectangle(70, 5, 76, 11);  // in the top-left corner of the fourth cell
    canvas.Brush.Color = TColor::clWhite;
    for (int left = 10; left < 130; left += 20) canvas.Ellipse(left, 5, left + 20, 25);
    QCOMPARE(PaintedNow(canvas).pixel(71, 6), kYellow);
    QCOMPARE(PaintedNow(canvas).pixel(11, 6), kWhite);
  }

  // What is drawn stays on the canvas and is what the form shows.
  void formShowsWhatWasDrawn() {
    TForm form(80, 60);
    form.SetColor(TColor::clBtnFace);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.Canvas()->Brush.Color = TColor::clWhite;
    form.Canvas()->Rectangle(10, 10, 30, 20);
    form.Canvas()->Brush.Color = TColor::clYellow;
    form.Canvas()->Ellipse(40, 30, 60, 50);

    const QImage shown = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.pixel(10, 10), kBlack);
    QCOMPARE(shown.pixel(20, 15), kWhite);
    QCOMPARE(shown.pixel(49, 39), kYellow);
    QCOMPARE(shown.pixel(5, 5), ToQColor(TColor::clBtnFace).rgb());
  }
};

REGISTER_TEST_CLASS(Canvas);
#include "canvas_test.moc"
