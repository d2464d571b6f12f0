// One drawing of the board through the canvas against two references: the pixel floor, one fill
// of the board's device pixels (QImage::fill of an image the board's size), and the same
// rectangle, ellipses and text drawn with one QPainter straight on an image of the window's size.
// Each is timed in a loop of its own, so that none finds the caches warmed or flushed by another,
// at pixel ratios 1, 1.25 and 2; the medians and the board's ratio to each are printed. The goal
// is a board at most 5 fills.
//
//   board_drawing_bench [DRAWINGS]    (default 400 of each per set-up and ratio)

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QtMath>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#include "board.h"
#include "font.h"
#include "grundy.h"
#include "main_form.h"
#include "set_ups.h"

namespace {

using Clock = std::chrono::steady_clock;

misere::RuleVariant Variant(const SetUp& setUp) {
  return setUp.Set.empty() ? misere::RuleVariant::MisereNim
                           : misere::RuleVariant::MisereSubtraction;
}

misere::GameState Position(const SetUp& setUp) {
  misere::GameState state;
  state.HeapCount = static_cast<int>(setUp.Heaps.size());
  std::ranges::copy(setUp.Heaps, state.InitialHeaps.begin());
  state.Heaps = state.InitialHeaps;
  for (int k : setUp.Set) state.SubtractionSet[k] = true;
  ComputeLayout(state);
  misere::BuildGrundyTable(state, Variant(setUp));
  return state;
}

// The board as one painter draws it on an image in device pixels, shape for shape what the canvas
// is asked for: a rectangle, the tokens' ellipses with a one-pixel outline scaled to the ratio,
// and the line of text drawn through the scale.
void ReferenceDrawing(QImage& image, qreal ratio, const misere::GameState& state,
                      misere::RuleVariant variant, const QColor& background, const QFont& font) {
  QPainter painter(&image);
  painter.fillRect(QRectF(0, 0, kBoardWidth * ratio, kBoardHeight * ratio), Qt::black);
  painter.fillRect(QRectF(ratio, ratio, (kBoardWidth - 2) * ratio, (kBoardHeight - 2) * ratio),
                   background);
  const int half = state.RowHeight / 4;
  for (int heap = 0; heap < state.HeapCount; ++heap) {
    const int centre = state.RowTop + heap * state.RowHeight;
    for (int token = 0; token < state.Heaps[heap]; ++token) {
      const QRectF cell((state.LeftMargin + token * state.TokenWidth) * ratio,
                        (centre - half) * ratio, state.TokenWidth * ratio, 2 * half * ratio);
      if (ratio == 1) {
        painter.setPen(Qt::black);
        painter.setBrush(Qt::white);
        painter.drawEllipse(cell.adjusted(0, 0, -1, -1));
        continue;
      }
      painter.setPen(Qt::black);
      painter.setBrush(Qt::black);
      painter.drawEllipse(cell.adjusted(0, 0, -1, -1));
      painter.setPen(Qt::white);
      painter.setBrush(Qt::white);
      painter.drawEllipse(cell.adjusted(ratio, ratio, -ratio - 1, -ratio - 1));
    }
  }
  if (variant != misere::RuleVariant::MisereSubtraction) return;
  painter.scale(ratio, ratio);
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.setBackgroundMode(Qt::OpaqueMode);
  painter.setBackground(state.HeapCount > 0 ? QColor(Qt::white) : background);
  painter.drawText(30, 400 + QFontMetrics(font).ascent(), GrundyLine(state));
}

double Median(std::vector<double> samples) {
  std::ranges::sort(samples);
  return samples[samples.size() / 2];
}

double Microseconds(Clock::duration d) {
  return std::chrono::duration<double, std::micro>(d).count();
}

// The median time of drawings runs of draw, each given whether its background is yellow: the
// background alternates, so that every drawing differs from the one before.
template <typename Draw>
double MedianOf(int drawings, Draw draw) {
  std::vector<double> samples;
  samples.reserve(drawings);
  for (int drawing = 0; drawing < drawings; ++drawing) {
    const Clock::time_point start = Clock::now();
    draw(drawing % 2 == 0);
    samples.push_back(Microseconds(Clock::now() - start));
  }
  return Median(std::move(samples));
}

void Measure(const SetUp& setUp, qreal ratio, int drawings) {
  const misere::GameState state = Position(setUp);
  const misere::RuleVariant variant = Variant(setUp);
  const QFont font = kWindowFont.ToQFont();

  TCanvas canvas(QSize(kClientWidth, kClientHeight), {});
  canvas.Font = font;
  canvas.SetPixelRatio(ratio);
  const double drawn = MedianOf(drawings, [&](bool yellow) {
    canvas.Brush.Color = yellow ? TColor::clYellow : TColor::clWhite;
    DrawBoard(canvas, state, variant);
    canvas.PaintDrawn();
  });

  QImage board(qCeil(kBoardWidth * ratio), qCeil(kBoardHeight * ratio),
               QImage::Format_ARGB32_Premultiplied);
  const double fill =
      MedianOf(drawings, [&](bool yellow) { board.fill(yellow ? Qt::yellow : Qt::white); });

  QImage reference(canvas.Image().size(), QImage::Format_ARGB32_Premultiplied);
  const double painter = MedianOf(drawings, [&](bool yellow) {
    ReferenceDrawing(reference, ratio, state, variant, yellow ? Qt::yellow : Qt::white, font);
  });
  std::printf(
      "%-52s ratio %4.2f  board %7.1f us  one fill %6.1f us  one painter %8.1f us  "
      "board/fill %5.2f  board/one painter %.2f\n",
      setUp.Name, ratio, drawn, fill, painter, drawn / fill, drawn / painter);
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  LoadSubstituteFonts();
  const int drawings = argc > 1 ? std::max(1, std::atoi(argv[1])) : 400;
  for (const qreal ratio : {1.0, 1.25, 2.0}) {
    for (const SetUp& setUp : kBenchSetUps) Measure(setUp, ratio, drawings);
  }
  return 0;
}
