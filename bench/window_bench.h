#pragma once

// What the window benchmarks share: a form set up as a set-up says, a click that keeps the game
// going long, message boxes answered, and samples summed up as median and tails.

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

#include "main_form.h"
#include "set_ups.h"
#include "window_size.h"

namespace window_bench {

using Clock = std::chrono::steady_clock;

// Answers any message box, counting it.
class BoxCloser {
 public:
  BoxCloser() {
    poll_.setInterval(1);
    QObject::connect(&poll_, &QTimer::timeout, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || !box->isVisible()) return;
      ++seen;
      box->button(QMessageBox::Ok)->click();
    });
    poll_.start();
  }
  int seen = 0;

 private:
  QTimer poll_;
};

inline void Check(bool condition, const char* what) {
  if (!condition) {
    std::fprintf(stderr, "window benchmark: %s\n", what);
    std::exit(1);
  }
}

inline void Configure(TForm1& form, const SetUp& setUp) {
  form.Edit1->setText(QString::number(setUp.Heaps.size()));
  for (std::size_t heap = 0; heap < setUp.Heaps.size(); ++heap) {
    form.HeapSizeEdit(static_cast<int>(heap))->setText(QString::number(setUp.Heaps[heap]));
  }
  for (int k = 1; k <= misere::kMaxRemoval; ++k) {
    form.CheckBox(k)->setChecked(std::ranges::count(setUp.Set, k) > 0);
  }
  (setUp.Set.empty() ? form.RadioButton5 : form.RadioButton4)->setChecked(true);
  form.RadioButton1->setChecked(true);  // the human moves first, the computer replies
  QTest::mouseClick(form.Button2, Qt::LeftButton);
  Check(form.Game.HeapCount == static_cast<int>(setUp.Heaps.size()), "SET was refused");
}

// The smallest removal the rules allow from the largest heap, so that games last long.
inline std::optional<QPoint> LongGameClick(const TForm1& form, bool nim) {
  const misere::GameState& game = form.Game;
  int largest = 0;
  for (int heap = 1; heap < game.HeapCount; ++heap) {
    if (game.Heaps[heap] > game.Heaps[largest]) largest = heap;
  }
  for (int take = 1; take <= std::min(game.Heaps[largest], misere::kMaxRemoval); ++take) {
    if (nim || game.SubtractionSet[take]) {
      const int token = game.Heaps[largest] - take;
      return QPoint(game.LeftMargin + token * game.TokenWidth + game.TokenWidth / 2,
                    game.RowTop + largest * game.RowHeight);
    }
  }
  return std::nullopt;
}

// Makes the next repaint draw the whole board. The canvas paints only where a picture differs from
// the one its image shows: a rectangle in another colour over the whole board makes it differ
// everywhere.
inline void CoverBoard(TForm1& form) {
  form.Canvas()->Brush.Color = TColor::clBlue;
  form.Canvas()->Rectangle(0, 0, kBoardWidth, kBoardHeight);
  form.Canvas()->PaintDrawn();
}

inline double Microseconds(Clock::duration d) {
  return std::chrono::duration<double, std::micro>(d).count();
}

inline double Median(std::vector<double> samples) {
  std::ranges::sort(samples);
  return samples[samples.size() / 2];
}

inline void Report(const char* what, std::vector<double> samples) {
  std::ranges::sort(samples);
  const auto at = [&](double q) {
    return samples[static_cast<std::size_t>(q * (samples.size() - 1))];
  };
  std::printf("  %-28s n=%5zu  median %8.1f us  p90 %8.1f us  p99 %8.1f us\n", what, samples.size(),
              at(0.5), at(0.9), at(0.99));
}

}  // namespace window_bench
