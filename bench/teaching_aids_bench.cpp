// The teaching aids against one repaint of the board and against a click: a hint, the values of
// the takes turned on, a repaint while they are shown, and undo and redo, each through to the
// repainted board, on the real window on the offscreen platform. Each move of a long game against
// the computer is one round: the click, undo, redo, the hint, the values on (then off, untimed),
// the heaps' Grundy values likewise, and one plain repaint; then practice positions drawn and set
// in play. QT_SCALE_FACTOR sets the display scaling.
//
//   teaching_aids_bench [ROUNDS]    (default 300 per set-up)

#include <QApplication>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "main_form.h"
#include "set_ups.h"
#include "window_bench.h"

namespace {

using namespace window_bench;

// The time of action through the repainted board.
double Timed(TForm1& form, const std::function<void()>& action) {
  const Clock::time_point start = Clock::now();
  action();
  form.repaint();
  return Microseconds(Clock::now() - start);
}

void Measure(const SetUp& setUp, int rounds) {
  auto form = MakeForm<TForm1>();
  form->show();
  Check(QTest::qWaitForWindowExposed(form.get()), "the window was never shown");
  BoxCloser boxes;
  Configure(*form, setUp);
  const bool nim = setUp.Set.empty();
  std::map<std::string, std::vector<double>> samples;

  QTest::mouseClick(form->Button1, Qt::LeftButton);
  while (static_cast<int>(samples["one repaint of the board"].size()) < rounds) {
    const std::optional<QPoint> at = LongGameClick(*form, nim);
    const int boxesBefore = boxes.seen;
    const double click =
        at ? Timed(*form, [&] { QTest::mouseClick(form.get(), Qt::LeftButton, {}, *at); }) : 0;
    if (!at || boxes.seen != boxesBefore) {
      QTest::mouseClick(form->Button1, Qt::LeftButton);
      continue;
    }
    samples["click -> reply -> repainted"].push_back(click);
    const misere::GameState after = form->Game;
    samples["undo"].push_back(Timed(*form, [&] { form->UndoClick(); }));
    samples["redo"].push_back(Timed(*form, [&] { form->RedoClick(); }));
    Check(form->Game == after, "undo and redo did not come back");
    samples["hint"].push_back(Timed(*form, [&] { form->HintClick(); }));
    samples["values on"].push_back(Timed(*form, [&] { form->ValuesClick(); }));
    samples["repaint with values shown"].push_back(Timed(*form, [] {}));
    form->ValuesClick();
    samples["heap values on"].push_back(Timed(*form, [&] { form->HeapValuesClick(); }));
    form->HeapValuesClick();
    form->repaint();
    CoverBoard(*form);
    samples["one repaint of the board"].push_back(Timed(*form, [] {}));
  }
  // A practice position drawn under the set-up's rules and set in play; leaving, untimed, goes
  // back to the set-up.
  for (int round = 0; round < rounds; ++round) {
    samples["practice position"].push_back(Timed(*form, [&] { form->PracticeClick(); }));
    form->PracticeClick();
  }
  std::printf("%s\n", setUp.Name);
  const double repaint = Median(samples["one repaint of the board"]);
  const double click = Median(samples["click -> reply -> repainted"]);
  for (const auto& [what, taken] : samples) {
    Report(what.c_str(), taken);
    std::printf("    / one repaint %.2f   / click %.2f\n", Median(taken) / repaint,
                Median(taken) / click);
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication application(argc, argv);
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 300;
  for (const SetUp& setUp : kBenchSetUps) Measure(setUp, rounds);
  return 0;
}
