// One drawing of the board through the canvas against two references: the pixel floor, one fill
// of the board's device pixels (QImage::fill of an image the board's size), and the same
// rectangle, ellipses and text drawn with one QPainter straight on an image of the window's size.
// All three run in turn, at pixel ratios 1 and 2, and the medians and the board's ratio to each
// are printed. The goal is a board at most 5 fills.
//
//   board_drawing_bench [DRAWINGS]    (default 400 of each per set-up and ratio)

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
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
void ReferenceDrawing(QImage& image, int ratio, const misere::GameState& state,
                      misere::RuleVariant variant, const QColor& background, const QFont& font) {
  QPainter painter(&image);
  painter.fillRect(0, 0, kBoardWidth * ratio, kBoardHeight * ratio, Qt::black);
  painter.fillRect(ratio, ratio, (kBoardWidth - 2) * ratio, (kBoardHeight - 2) * ratio, background);
  const int half = state.RowHeight / 4;
  for (int heap = 0; heap < state.HeapCount; ++heap) {
    const int centre = state.RowTop + heap * state.RowHeight;
    for (int token = 0; token < state.Heaps[heap]; ++token) {
      const QRect cell((state.LeftMargin + token * state.TokenWidth) * ratio,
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

void Measure(const SetUp& setUp, int ratio, int drawings) {
  const misere::GameState state = Position(setUp);
  const misere::RuleVariant variant = Variant(setUp);
  const QFont font = kWindowFont.ToQFont();

  TCanvas canvas(QSize(kClientWidth, kClientHeight), {});
  canvas.Font = font;
  canvas.SetPixelRatio(ratio);
  QImage reference(canvas.Image().size(), QImage::Format_ARGB32_Premultiplied);
  QImage board(kBoardWidth * ratio, kBoardHeight * ratio, QImage::Format_ARGB32_Premultiplied);

  std::vector<double> canvasSamples, referenceSamples, fillSamples;
  for (int drawing = 0; drawing < drawings; ++drawing) {
    // Alternate the background, so that every drawing differs from the one before.
    const bool yellow = drawing % 2 == 0;
    Clock::time_point start = Clock::now();
    canvas.Brush.Color = yellow ? TColor::clYellow : TColor::clWhite;
    DrawBoard(canvas, state, variant);
    canvas.Image();
    canvasSamples.push_back(Microseconds(Clock::now() - start));

    start = Clock::now();
    ReferenceDrawing(reference, ratio, state, variant, yellow ? Qt::yellow : Qt::white, font);
    referenceSamples.push_back(Microseconds(Clock::now() - start));

    start = Clock::now();
    board.fill(yellow ? Qt::yellow : Qt::white);
    fillSamples.push_back(Microseconds(Clock::now() - start));
  }
  const double drawn = Median(canvasSamples), painter = Median(referenceSamples),
               fill = Median(fillSamples);
  std::printf(
      "%-52s ratio %d  board %7.1f us  one fill %6.1f us  one painter %8.1f us  "
      "board/fill %5.2f  board/one painter %.2f\n",
      setUp.Name, ratio, drawn, fill, painter, drawn / fill, drawn / painter);
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  LoadSubstituteFonts();
  const int drawings = argc > 1 ? std::max(1, std::atoi(argv[1])) : 400;
  for (const int ratio : {1, 2}) {
    for (const SetUp& setUp : kBenchSetUps) Measure(setUp, ratio, drawings);
  }
  return 0;
}
