// The board: its layout, where clicks land, and what the window shows, read from its pixels.

#include <QTest>

#include "board.h"
#include "test_classes.h"
#include "window_fixture.h"

namespace {

bool BandIsAll(const QImage& image, const QColor& colour) {
  for (int y = kGrundyBand.top(); y <= kGrundyBand.bottom(); ++y) {
    for (int x = kGrundyBand.left(); x <= kGrundyBand.right(); ++x) {
      if (image.pixelColor(x, y) != colour) return false;
    }
  }
  return true;
}

}  // namespace

class BoardTest : public QObject {
  Q_OBJECT

 private slots:
  void layoutFollowsTheSetUp_data() {
    QTest::addColumn<QString>("count");
    QTest::addColumn<QStringList>("sizes");
    QTest::addColumn<int>("rowHeight");
    QTest::addColumn<int>("tokenWidth");

    QTest::newRow("default") << "5" << kDefaultSizes << 71 << 31;
    QTest::newRow("one heap") << "1" << QStringList{"10"} << 166 << 69;
    QTest::newRow("seven heaps, largest last")
        << "7" << QStringList{"1", "2", "3", "4", "5", "6", "30"} << 55 << 23;
    QTest::newRow("largest possible heap") << "2" << QStringList{"0", "199"} << 125 << 3;
    QTest::newRow("single token") << "3" << QStringList{"0", "1", "0"} << 100 << 690;
  }

  void layoutFollowsTheSetUp() {
    QFETCH(QString, count);
    QFETCH(QStringList, sizes);
    QFETCH(int, rowHeight);
    QFETCH(int, tokenWidth);

    Window w;
    QCOMPARE(w.SetUp(count, sizes), kNone);
    const misere::GameState& game = w.form->Game;
    QCOMPARE(game.RowHeight, rowHeight);
    QCOMPARE(game.RowTop, rowHeight);
    QCOMPARE(game.LeftMargin, 30);
    QCOMPARE(game.TokenWidth, tokenWidth);

    // PLAY keeps the layout of the set-up.
    QCOMPARE(w.Play(), kNone);
    QCOMPARE(game.RowHeight, rowHeight);
    QCOMPARE(game.TokenWidth, tokenWidth);
  }

  // Under Nim every token is a move, so the heaps show exactly which token a click hit, if any.
  void clickHitsTheTokenStrictlyInsideItsCell_data() {
    QTest::addColumn<QString>("count");
    QTest::addColumn<QStringList>("sizes");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QString>("heaps");

    const QString unchanged = "22 6 14 5 17";
    // Default: rows centred at 71, 142, 213, 284, 355, cells 17 above and below, 31 wide from 30.
    QTest::newRow("inside token 20") << "5" << kDefaultSizes << QPoint(665, 71) << "20 6 14 5 17";
    QTest::newRow("border of tokens 20 and 21")
        << "5" << kDefaultSizes << QPoint(681, 71) << unchanged;
    QTest::newRow("left of that border")
        << "5" << kDefaultSizes << QPoint(680, 71) << "20 6 14 5 17";
    QTest::newRow("right of that border")
        << "5" << kDefaultSizes << QPoint(682, 71) << "21 6 14 5 17";
    QTest::newRow("left edge of the row") << "5" << kDefaultSizes << QPoint(30, 71) << unchanged;
    QTest::newRow("first token") << "5" << kDefaultSizes << QPoint(31, 71) << "0 6 14 5 17";
    QTest::newRow("right end of the row") << "5" << kDefaultSizes << QPoint(712, 71) << unchanged;
    QTest::newRow("last token") << "5" << kDefaultSizes << QPoint(711, 71) << "21 6 14 5 17";
    QTest::newRow("top edge of a cell") << "5" << kDefaultSizes << QPoint(200, 196) << unchanged;
    QTest::newRow("below the top edge")
        << "5" << kDefaultSizes << QPoint(200, 197) << "22 6 5 5 17";
    QTest::newRow("bottom edge of a cell") << "5" << kDefaultSizes << QPoint(200, 230) << unchanged;
    QTest::newRow("above the bottom edge")
        << "5" << kDefaultSizes << QPoint(200, 229) << "22 6 5 5 17";
    QTest::newRow("between two rows") << "5" << kDefaultSizes << QPoint(200, 106) << unchanged;
    QTest::newRow("past the end of a short heap")
        << "5" << kDefaultSizes << QPoint(231, 142) << unchanged;
    QTest::newRow("last token of a short heap")
        << "5" << kDefaultSizes << QPoint(200, 142) << "22 5 14 5 17";
    QTest::newRow("last row") << "5" << kDefaultSizes << QPoint(61 + 15, 355) << "22 6 14 5 1";

    // One heap: the row at 166, cells 41 above and below.
    const QStringList one = {"10"};
    QTest::newRow("one heap, centre") << "1" << one << QPoint(271, 166) << "3";
    QTest::newRow("one heap, top edge") << "1" << one << QPoint(271, 125) << "10";
    QTest::newRow("one heap, below the top edge") << "1" << one << QPoint(271, 126) << "3";
    QTest::newRow("one heap, bottom edge") << "1" << one << QPoint(271, 207) << "10";
    QTest::newRow("one heap, above the bottom edge") << "1" << one << QPoint(271, 206) << "3";

    // Seven heaps: rows 55 apart, the last centred at 385 with cells from 372 to 398.
    const QStringList seven = {"1", "2", "3", "4", "5", "6", "30"};
    QTest::newRow("seven heaps, first row") << "7" << seven << QPoint(41, 55) << "0 2 3 4 5 6 30";
    QTest::newRow("seven heaps, last row") << "7" << seven << QPoint(271, 385) << "1 2 3 4 5 6 10";
    QTest::newRow("seven heaps, last row's top edge")
        << "7" << seven << QPoint(271, 372) << "1 2 3 4 5 6 30";
    QTest::newRow("seven heaps, below it") << "7" << seven << QPoint(271, 373) << "1 2 3 4 5 6 10";
    QTest::newRow("seven heaps, last row's bottom edge")
        << "7" << seven << QPoint(271, 398) << "1 2 3 4 5 6 30";
    QTest::newRow("seven heaps, above it") << "7" << seven << QPoint(271, 397) << "1 2 3 4 5 6 10";
    QTest::newRow("seven heaps, on the Grundy line")
        << "7" << seven << QPoint(271, 405) << "1 2 3 4 5 6 30";
  }

  void clickHitsTheTokenStrictlyInsideItsCell() {
    QFETCH(QString, count);
    QFETCH(QStringList, sizes);
    QFETCH(QPoint, at);
    QFETCH(QString, heaps);

    Window w;
    QVERIFY(w.Choose(misere::RuleVariant::MisereNim));
    QCOMPARE(w.SetUp(count, sizes), kNone);
    QCOMPARE(w.Play(), kNone);
    QCOMPARE(w.Click(at.x(), at.y()), kNone);
    QCOMPARE(w.HeapText(), heaps);
  }

  // Tokens already taken are gone: their cells hit nothing.
  void takenTokensCannotBeClicked() {
    Window w;
    QVERIFY(w.Choose(misere::RuleVariant::MisereNim));
    QCOMPARE(w.Set(), kNone);
    QCOMPARE(w.Play(), kNone);
    QCOMPARE(w.ClickToken({0, 10}), kNone);
    QCOMPARE(w.HeapText(), "10 6 14 5 17");
    for (int index = 10; index < 22; ++index) QCOMPARE(w.ClickToken({0, index}), kNone);
    QCOMPARE(w.HeapText(), "10 6 14 5 17");
    QCOMPARE(w.ClickToken({0, 9}), kNone);
    QCOMPARE(w.HeapText(), "9 6 14 5 17");
  }

  void backgroundIsWhiteAtSetAndYellowInAGame_data() {
    QTest::addColumn<bool>("play");
    QTest::addColumn<QColor>("background");

    QTest::newRow("preview after SET") << false << kWhite;
    QTest::newRow("game after PLAY") << true << kYellow;
  }

  void backgroundIsWhiteAtSetAndYellowInAGame() {
    QFETCH(bool, play);
    QFETCH(QColor, background);

    Window w;
    QVERIFY(w.exposed);
    QCOMPARE(w.Set(), kNone);
    if (play) QCOMPARE(w.Play(), kNone);

    for (const QPoint at :
         {QPoint(400, 30), QPoint(10, 10), QPoint(745, 300), QPoint(10, 410), QPoint(400, 106)}) {
      QCOMPARE(w.Pixel(at.x(), at.y()), background);
      QCOMPARE(w.OnScreen(at.x(), at.y()), background);
    }
    QCOMPARE(w.Pixel(45, 71), kWhite);       // centre of token 0 of heap 0
    QCOMPARE(w.Pixel(665, 71), kWhite);      // token 20
    QCOMPARE(w.Pixel(727, 71), background);  // past the end of the row
    QCOMPARE(w.Pixel(0, 200), kBlack);       // the board's outline
    QCOMPARE(w.Pixel(749, 200), kBlack);

    // The preview is kept by the window: a repaint shows it again rather than erasing it.
    w.form->repaint();
    QCOMPARE(w.OnScreen(400, 30), background);
    QCOMPARE(w.OnScreen(45, 71), kWhite);
  }

  // Each token is the ellipse inscribed in its cell: white inside, a black outline touching the
  // cell's edges, the cell's corners and everything outside it left to the background.
  void tokenIsTheEllipseInItsCell_data() {
    QTest::addColumn<QString>("count");
    QTest::addColumn<QStringList>("sizes");
    QTest::addColumn<bool>("play");
    QTest::addColumn<QRect>("cell");  // the pixels the cell covers

    QTest::newRow("default, heap 0 token 0")
        << "5" << kDefaultSizes << true << QRect(QPoint(30, 54), QPoint(60, 87));
    QTest::newRow("default preview, heap 2 token 5")
        << "5" << kDefaultSizes << false << QRect(QPoint(185, 196), QPoint(215, 229));
    QTest::newRow("one heap, token 3")
        << "1" << QStringList{"10"} << true << QRect(QPoint(237, 125), QPoint(305, 206));
    QTest::newRow("seven heaps, heap 6 token 10")
        << "7" << QStringList{"1", "2", "3", "4", "5", "6", "30"} << true
        << QRect(QPoint(260, 372), QPoint(282, 397));
  }

  void tokenIsTheEllipseInItsCell() {
    QFETCH(QString, count);
    QFETCH(QStringList, sizes);
    QFETCH(bool, play);
    QFETCH(QRect, cell);

    Window w;
    QCOMPARE(w.SetUp(count, sizes), kNone);
    if (play) QCOMPARE(w.Play(), kNone);
    const QColor background = play ? kYellow : kWhite;
    const QPoint centre = cell.center();

    QCOMPARE(w.Pixel(centre.x(), centre.y()), kWhite);
    // Corners of the cell lie outside the ellipse; with a white preview only yellow tells them
    // apart from the token, so the corners are checked in the game.
    if (play) {
      for (const QPoint corner :
           {cell.topLeft() + QPoint(1, 1), cell.topRight() + QPoint(-1, 1),
            cell.bottomLeft() + QPoint(1, -1), cell.bottomRight() + QPoint(-1, -1)}) {
        QCOMPARE(w.Pixel(corner.x(), corner.y()), background);
      }
    }
    // The outline on the centre lines, at the cell's four edges.
    const auto blackNear = [&w](int x, int y, QPoint step) {
      for (int k = -1; k <= 1; ++k) {
        if (w.Pixel(x + k * step.x(), y + k * step.y()) == kBlack) return true;
      }
      return false;
    };
    QVERIFY(blackNear(cell.left(), centre.y(), {0, 1}));
    QVERIFY(blackNear(cell.right(), centre.y(), {0, 1}));
    QVERIFY(blackNear(centre.x(), cell.top(), {1, 0}));
    QVERIFY(blackNear(centre.x(), cell.bottom(), {1, 0}));
    // Just above and below the cell is the board, not the token.
    for (int x = cell.left(); x <= cell.right(); ++x) {
      QCOMPARE(w.Pixel(x, cell.top() - 1), background);
      QCOMPARE(w.Pixel(x, cell.bottom() + 1), background);
    }
  }

  // The window asks for repaints at any time: during a game the board is drawn again in yellow;
  // outside a game nothing is drawn, so the canvas keeps whatever was drawn last.
  void repaintDrawsTheBoardOnlyInAGame_data() {
    QTest::addColumn<bool>("play");
    QTest::newRow("after SET") << false;
    QTest::newRow("in a game") << true;
  }

  void repaintDrawsTheBoardOnlyInAGame() {
    QFETCH(bool, play);

    Window w;
    QVERIFY(w.exposed);
    QCOMPARE(w.Set(), kNone);
    if (play) {
      QCOMPARE(w.Play(), kNone);
      QCOMPARE(w.ClickToken({0, 16}), kNone);  // a move, so the tokens shown have changed
      QCOMPARE(w.HeapText(), "16 6 14 5 17");
    }

    TCanvas& canvas = *w.form->Canvas();
    canvas.Brush.Color = TColor::clWindowText;
    canvas.Rectangle(0, 0, kBoardWidth, kBoardHeight);
    canvas.PaintDrawn();
    QCOMPARE(canvas.Image().pixelColor(400, 30), kBlack);

    w.form->repaint();
    if (play) {
      QCOMPARE(w.Pixel(400, 30), kYellow);
      QCOMPARE(w.OnScreen(400, 30), kYellow);
      QCOMPARE(w.OnScreen(45, 71), kWhite);    // token 0 of heap 0 is still there
      QCOMPARE(w.OnScreen(665, 71), kYellow);  // token 20 was taken
    } else {
      QCOMPARE(w.Pixel(400, 30), kBlack);
      QCOMPARE(w.OnScreen(45, 71), kBlack);
    }
  }

  void grundyLineOfTheTickedSet_data() {
    QTest::addColumn<QList<int>>("set");
    QTest::addColumn<QString>("line");

    QTest::newRow("{2,5,6}") << QList<int>{2, 5, 6}
                             << "0.01102 13021  00110 21302  10011 02130  21001 10213  02100 11021 "
                                " 30210 01102  13021 00110  21302 10011  02130 21001  10213 0210";
    QTest::newRow("{1}") << QList<int>{1}
                         << "0.10101 01010  10101 01010  10101 01010  10101 01010  10101 01010 "
                            " 10101 01010  10101 01010  10101 01010  10101 01010  10101 0101";
    // Values of 10 and more are written with both digits and nothing between.
    QTest::newRow("1..15") << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}
                           << "0.12345 678910  1112131415 01234  56789 1011121314  150123 45678 "
                              " 910111213 1415012  34567 89101112  13141501 23456  7891011 "
                              "121314150  12345 678910  1112131415 0123";
  }

  void grundyLineOfTheTickedSet() {
    QFETCH(QList<int>, set);
    QFETCH(QString, line);

    Window w;
    QVERIFY(w.Tick(set));
    QCOMPARE(w.Set(), kNone);
    QCOMPARE(GrundyLine(w.form->Game), line);
    QCOMPARE(w.Play(), kNone);
    QCOMPARE(GrundyLine(w.form->Game), line);
  }

  void grundyLineIsDrawnOnlyInTheSubtractionGame_data() {
    QTest::addColumn<bool>("play");
    QTest::addColumn<misere::RuleVariant>("atSet");
    QTest::addColumn<misere::RuleVariant>("atDrawing");
    QTest::addColumn<bool>("drawn");

    const auto sub = misere::RuleVariant::MisereSubtraction;
    const auto nim = misere::RuleVariant::MisereNim;
    QTest::newRow("subtraction preview") << false << sub << sub << true;
    QTest::newRow("nim preview") << false << nim << nim << false;
    QTest::newRow("subtraction game") << true << sub << sub << true;
    QTest::newRow("nim game") << true << nim << nim << false;
    QTest::newRow("subtraction game repainted as nim") << true << sub << nim << false;
    QTest::newRow("nim game repainted as subtraction") << true << nim << sub << true;
  }

  void grundyLineIsDrawnOnlyInTheSubtractionGame() {
    QFETCH(bool, play);
    QFETCH(misere::RuleVariant, atSet);
    QFETCH(misere::RuleVariant, atDrawing);
    QFETCH(bool, drawn);

    Window w;
    QVERIFY(w.exposed);
    QVERIFY(w.Choose(atSet));
    QCOMPARE(w.Set(), kNone);
    if (play) QCOMPARE(w.Play(), kNone);
    QVERIFY(w.Choose(atDrawing));
    w.form->repaint();

    const QColor background = play ? kYellow : kWhite;
    const QImage image = w.form->grab().toImage();
    QCOMPARE(!BandIsAll(image, background), drawn);
    if (drawn) {
      // Text of the window's colour on its own band.
      bool ink = false;
      for (int x = kGrundyBand.left(); x <= kGrundyBand.right() && !ink; ++x) {
        for (int y = kGrundyBand.top(); y <= kGrundyBand.bottom() && !ink; ++y) {
          ink = image.pixelColor(x, y).lightness() < 64;
        }
      }
      QVERIFY(ink);
    }
  }
};

REGISTER_TEST_CLASS(BoardTest);
#include "board_test.moc"
