// The band behind the Grundy line: white whenever the board shows a token, else the colour the
// board is painted in; and the line on it always the set's own.

#include <QFontMetrics>
#include <QHash>

#include "board.h"
#include "test_classes.h"
#include "window_fixture.h"

namespace {

// The colour covering most of a stretch of the line's band; the digits cover less than half.
QColor BandColour(const Window& w) {
  const QImage board = w.BoardImage();
  QHash<QRgb, int> counts;
  for (int x = 30; x < 230; ++x) {
    for (int y = 400; y < 410; ++y) ++counts[board.pixel(x, y)];
  }
  QRgb most = 0;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
    if (it.value() > counts.value(most)) most = it.key();
  }
  return QColor::fromRgb(most);
}

}  // namespace

class GrundyLineBand : public QObject {
  Q_OBJECT
 private slots:
  void bandIsWhiteOnlyWhenATokenWasDrawn_data() {
    QTest::addColumn<QStringList>("steps");  // as Window::Run reads them
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QColor>("board");
    QTest::addColumn<QColor>("band");
    QTest::newRow("PLAY before any SET") << QStringList{"PLAY"} << kNone << kYellow << kYellow;
    QTest::newRow("SET") << QStringList{"SET"} << kNone << kWhite << kWhite;
    QTest::newRow("PLAY") << QStringList{"SET", "PLAY"} << kNone << kYellow << kWhite;
    QTest::newRow("repainted during a game")
        << QStringList{"SET", "PLAY", "repaint"} << kNone << kYellow << kWhite;
    // One heap of two under {2}: the first move takes every token.
    const QStringList takeAll{"tick 2", "SET 2", "PLAY", "click 0 0"};
    QTest::newRow("last token taken")
        << takeAll << QStringList{kSecondPlayerWins} << kYellow << kYellow;
    QTest::newRow("last token taken, repainted")
        << takeAll + QStringList{"repaint"} << QStringList{kSecondPlayerWins} << kYellow << kYellow;
  }
  void bandIsWhiteOnlyWhenATokenWasDrawn() {
    QFETCH(QStringList, steps);
    QFETCH(QStringList, shown);
    QFETCH(QColor, board);
    QFETCH(QColor, band);
    Window w;
    QVERIFY(w.exposed);
    QCOMPARE(w.Run(steps), shown);
    QCOMPARE(w.Pixel(10, 405), board);
    QCOMPARE(BandColour(w), band);
  }

  // A new subtraction set gives a new line of the same width in the same place: the band must
  // show the new digits, as a window that never showed the old line does.
  void newSetShowsItsOwnLineOfTheSameWidth() {
    Window changed;
    QCOMPARE(changed.Run({"SET"}), kNone);
    const QString before = GrundyLine(changed.form->Game);
    const QImage old = changed.form->grab(kGrundyBand).toImage();
    QCOMPARE(changed.Run({"tick 1", "SET"}), kNone);
    const QString after = GrundyLine(changed.form->Game);
    QVERIFY(after != before);
    const QFontMetrics metrics(changed.form->Canvas()->Font);
    QCOMPARE(metrics.horizontalAdvance(after), metrics.horizontalAdvance(before));

    Window fresh;
    QCOMPARE(fresh.Run({"tick 1", "SET"}), kNone);
    const QImage shown = changed.form->grab(kGrundyBand).toImage();
    QVERIFY(shown != old);
    QCOMPARE(shown, fresh.form->grab(kGrundyBand).toImage());
  }
};

REGISTER_TEST_CLASS(GrundyLineBand);
#include "grundy_line_band_test.moc"
