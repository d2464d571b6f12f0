// The band behind the Grundy line: white whenever the board shows a token, else the colour the
// board is painted in.

#include <QHash>

#include "test_classes.h"
#include "window_fixture.h"

namespace {

// The colour covering most of a stretch of the line's band; the digits cover less than half.
QColor BandColour(const Window& w) {
  QHash<QRgb, int> counts;
  for (int x = 30; x < 230; ++x) {
    for (int y = 400; y < 410; ++y) ++counts[w.Pixel(x, y).rgb()];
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
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QColor>("board");
    QTest::addColumn<QColor>("band");
    QTest::newRow("PLAY before any SET") << QStringList{"PLAY"} << kYellow << kYellow;
    QTest::newRow("SET") << QStringList{"SET"} << kWhite << kWhite;
    QTest::newRow("PLAY") << QStringList{"SET", "PLAY"} << kYellow << kWhite;
    QTest::newRow("repainted during a game")
        << QStringList{"SET", "PLAY", "repaint"} << kYellow << kWhite;
    // One heap of two under {2}: the first move takes every token.
    QTest::newRow("last token taken")
        << QStringList{"one heap of 2", "PLAY", "take all"} << kYellow << kYellow;
    QTest::newRow("last token taken, repainted")
        << QStringList{"one heap of 2", "PLAY", "take all", "repaint"} << kYellow << kYellow;
  }
  void bandIsWhiteOnlyWhenATokenWasDrawn() {
    QFETCH(QStringList, steps);
    QFETCH(QColor, board);
    QFETCH(QColor, band);
    Window w;
    QVERIFY(w.exposed);
    for (const QString& step : steps) {
      if (step == "SET") QCOMPARE(w.Set(), QStringList{});
      if (step == "PLAY") QCOMPARE(w.Play(), QStringList{});
      if (step == "repaint") w.form->repaint();
      if (step == "one heap of 2") {
        QVERIFY(w.Tick({2}));
        QCOMPARE(w.SetUp("1", {"2"}), QStringList{});
      }
      if (step == "take all") {
        QCOMPARE(w.ClickToken({0, 0}), QStringList{kSecondPlayerWins});
        QCOMPARE(w.HeapText(), QStringLiteral("0"));
      }
    }
    QCOMPARE(w.Pixel(10, 405), board);
    QCOMPARE(BandColour(w), band);
  }
};

REGISTER_TEST_CLASS(GrundyLineBand);
#include "grundy_line_band_test.moc"
