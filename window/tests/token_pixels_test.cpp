// Every token of the board, device pixel by device pixel, against the rule that tests/support
// writes out (token_rule.h). Around the tokens, up to two pixels past each row's cells, lies the
// board. CTest runs this at the display scales users have: 1, 1.1, 1.25, 1.5, 1.75, 2, 2.25, 2.5
// and 3; at a fractional scale the cells of a row differ in width, in an order that varies from
// board to board.

#include <QTest>

#include "test_classes.h"
#include "token_rule.h"
#include "window_fixture.h"

namespace {

// Heap row `heap` of the grabbed board against the rule.
void CompareRow(const QImage& image, const misere::GameState& game, int heap, qreal ratio,
                const QColor& board, token_rule::Mismatches& found) {
  const BoardLayout at = LayoutOf(game);
  const int centre = at.RowTop + heap * at.RowHeight, half = at.RowHeight / 4;
  std::vector<int> edges;
  for (int token = 0; token <= game.Heaps[heap]; ++token) {
    edges.push_back(token_rule::Device(at.LeftMargin + token * at.TokenWidth, ratio));
  }
  const QRgb under = board.rgb();
  token_rule::CompareRow(
      image, edges, token_rule::Device(centre - half, ratio),
      token_rule::Device(centre + half, ratio) - 1, token_rule::Pen(ratio), kWhite.rgb(),
      [under](int, int) { return under; }, 2, QStringLiteral("heap %1").arg(heap), found);
}

// The window as the screen shows it, every row against the rule on a board of colour `board`.
QString BoardFault(const Window& w, const QColor& board) {
  const qreal ratio = w.form->devicePixelRatioF();
  const QImage image = w.form->grab().toImage().convertToFormat(QImage::Format_RGB32);
  token_rule::Mismatches found;
  for (int heap = 0; heap < w.form->Game.HeapCount; ++heap) {
    CompareRow(image, w.form->Game, heap, ratio, board, found);
  }
  if (found.Count == 0) return QString();
  return QStringLiteral("at ratio %1, heaps %2, %3 pixels differ; first at %4")
      .arg(ratio)
      .arg(w.HeapText())
      .arg(found.Count)
      .arg(found.First);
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
    const QString fault = BoardFault(w, kYellow);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
  }

  // A game against the computer as a player makes it: the white preview at SET, the yellow board
  // at PLAY, then moves and replies, every row against the rule after each. Under the subtraction
  // game the Grundy line is drawn too.
  void aGameKeepsEveryTokenInscribed_data() {
    QTest::addColumn<QStringList>("sizes");
    QTest::addColumn<misere::RuleVariant>("variant");
    QTest::newRow("default board, subtraction {2 5 6}")
        << kDefaultSizes << misere::RuleVariant::MisereSubtraction;
    QTest::newRow("7 x 199, subtraction {2 5 6}")
        << QStringList(7, "199") << misere::RuleVariant::MisereSubtraction;
    QTest::newRow("heaps 1 0 1, Nim")
        << QStringList{"1", "0", "1"} << misere::RuleVariant::MisereNim;
  }

  void aGameKeepsEveryTokenInscribed() {
    QFETCH(QStringList, sizes);
    QFETCH(misere::RuleVariant, variant);

    Window w;
    QVERIFY(w.exposed);
    QVERIFY(w.Choose(variant));
    QVERIFY(w.Choose(PlayerMode::HumanFirst));
    QCOMPARE(w.SetUp(QString::number(sizes.size()), sizes), kNone);
    QString fault = BoardFault(w, kWhite);
    QVERIFY2(fault.isEmpty(), qPrintable("SET: " + fault));
    QCOMPARE(w.Play(), kNone);
    fault = BoardFault(w, kYellow);
    QVERIFY2(fault.isEmpty(), qPrintable("PLAY: " + fault));

    // Each move takes the smallest number the rules allow from the largest heap.
    const int take = variant == misere::RuleVariant::MisereNim ? 1 : 2;
    for (int move = 0; move < 3; ++move) {
      const QList<int> heaps = w.Heaps();
      const int largest = static_cast<int>(std::ranges::max_element(heaps) - heaps.begin());
      if (heaps[largest] < take) break;
      const QStringList shown = w.ClickToken({largest, heaps[largest] - take});
      QVERIFY2(w.Heaps() != heaps, qPrintable("the click took nothing: " + w.HeapText()));
      fault = BoardFault(w, kYellow);
      QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("move %1: ").arg(move + 1) + fault));
      if (!shown.isEmpty()) break;  // the game has ended
    }
  }
};

REGISTER_TEST_CLASS(TokenPixelsTest);
#include "token_pixels_test.moc"
