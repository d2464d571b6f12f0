// Boards of random heaps drawn on the canvas at random pixel ratios from 1 to 4, some drawn at one
// ratio and shown at another as on a move between screens, every token against the rule that
// tests/support writes out (token_rule.h). The suite draws from a fixed list of seeds, each one a
// row named by its seed, so that every failure names the seed that repeats it; MISERE_RANDOM_SEED
// runs that seed alone (the fuzzing step gives a fresh one), and MISERE_RANDOM_BOARDS (default
// 16) sets the length of a run.

#include <QRandomGenerator>
#include <QTest>

#include "board.h"
#include "grundy.h"
#include "main_form.h"
#include "test_classes.h"
#include "token_rule.h"
#include "window_fixture.h"

namespace {

quint64 SettingOr(const char* name, quint64 fallback) {
  bool ok = false;
  const quint64 value = qgetenv(name).toULongLong(&ok);
  return ok ? value : fallback;
}

// A set-up of 1 to 7 heaps, not all empty, and a position of it: each heap at most its initial
// size.
misere::GameState RandomBoard(QRandomGenerator& random) {
  misere::GameState state;
  state.HeapCount = random.bounded(1, misere::kMaxHeaps + 1);
  // Small heaps give wide cells, large ones cells a few pixels wide.
  const int largest = random.bounded(2) ? random.bounded(1, 12) : random.bounded(1, 200);
  for (int heap = 0; heap < state.HeapCount; ++heap) {
    state.InitialHeaps[heap] = random.bounded(largest + 1);
  }
  state.InitialHeaps[random.bounded(state.HeapCount)] = largest;
  for (int heap = 0; heap < state.HeapCount; ++heap) {
    const int initial = state.InitialHeaps[heap];
    state.Heaps[heap] = random.bounded(4) == 0 ? random.bounded(initial + 1) : initial;
  }
  for (int k = 1; k <= misere::kMaxRemoval; ++k) state.SubtractionSet[k] = random.bounded(2);
  state.SubtractionSet[random.bounded(1, misere::kMaxRemoval + 1)] = true;
  ComputeLayout(state);
  return state;
}

QString HeapsOf(const misere::GameState& state) {
  QStringList text;
  for (int heap = 0; heap < state.HeapCount; ++heap) {
    text << QStringLiteral("%1/%2").arg(state.Heaps[heap]).arg(state.InitialHeaps[heap]);
  }
  return text.join(u' ');
}

qreal RandomRatio(QRandomGenerator& random) {
  return 1 + 3 * random.generateDouble();
}

}  // namespace

class TokenPixelsRandomTest : public QObject {
  Q_OBJECT

 private slots:
  void everyTokenIsTheRuleAtAnyRatio_data() {
    QTest::addColumn<quint64>("seed");
    const auto row = [](quint64 seed) {
      QTest::addRow("seed %llu (MISERE_RANDOM_SEED)", static_cast<unsigned long long>(seed))
          << seed;
    };
    if (qEnvironmentVariableIsSet("MISERE_RANDOM_SEED"))
      return row(SettingOr("MISERE_RANDOM_SEED", 0));
    for (const quint64 seed : {1ull, 2ull, 7160487241125537303ull}) row(seed);
  }
  void everyTokenIsTheRuleAtAnyRatio() {
    QFETCH(quint64, seed);
    const quint64 boards = SettingOr("MISERE_RANDOM_BOARDS", 16);
    QRandomGenerator random(seed);
    for (quint64 drawn = 0; drawn < boards; ++drawn) {
      misere::GameState state = RandomBoard(random);
      const auto variant = random.bounded(2) ? misere::RuleVariant::MisereSubtraction
                                             : misere::RuleVariant::MisereNim;
      misere::BuildGrundyTable(state, variant);
      const QColor board = random.bounded(2) ? kYellow : kWhite;
      const qreal drawnAt = RandomRatio(random);
      const qreal shownAt = random.bounded(3) == 0 ? RandomRatio(random) : drawnAt;

      TCanvas canvas(QSize(kClientWidth, kClientHeight), {});
      canvas.Font = kWindowFont.ToQFont();
      canvas.SetPixelRatio(drawnAt);
      canvas.Brush.Color = board == kYellow ? TColor::clYellow : TColor::clWhite;
      DrawBoard(canvas, state, variant);
      canvas.PaintDrawn();
      canvas.SetPixelRatio(shownAt);
      canvas.PaintDrawn();
      const QImage& image = canvas.Image();

      const BoardLayout at = LayoutOf(state);
      const int pen = token_rule::Pen(shownAt);
      token_rule::Mismatches found;
      for (int heap = 0; heap < state.HeapCount; ++heap) {
        const int centre = at.RowTop + heap * at.RowHeight, half = at.RowHeight / 4;
        std::vector<int> edges;
        for (int token = 0; token <= state.Heaps[heap]; ++token) {
          edges.push_back(token_rule::Device(at.LeftMargin + token * at.TokenWidth, shownAt));
        }
        token_rule::CompareRow(
            image, edges, token_rule::Device(centre - half, shownAt),
            token_rule::Device(centre + half, shownAt) - 1, pen, kWhite.rgb(),
            [under = board.rgb()](int, int) { return under; }, 2,
            QStringLiteral("heap %1").arg(heap), found);
      }
      QVERIFY2(found.Count == 0,
               qPrintable(QStringLiteral("seed %1 (MISERE_RANDOM_SEED), board %2: heaps %3 drawn "
                                         "at ratio %4, shown at %5: %6 pixels differ; first at %7")
                              .arg(seed)
                              .arg(drawn)
                              .arg(HeapsOf(state))
                              .arg(drawnAt, 0, 'g', 17)
                              .arg(shownAt, 0, 'g', 17)
                              .arg(found.Count)
                              .arg(found.First)));
    }
  }
};

REGISTER_TEST_CLASS(TokenPixelsRandomTest);
#include "token_pixels_random_test.moc"
