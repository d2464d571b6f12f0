// Time from a click on a token to the repainted board: the human's move, the computer's reply,
// form->repaint() and the events the click left, on the real window on the offscreen platform,
// against one repaint that draws the board and shows it. The two are measured in turn and the
// ratio of their medians printed. Clicks that end a game open a message box and are left out; the
// game then starts again with PLAY. The program runs itself at display scaling 1, 1.25 and 2. Each
// set-up is measured again with the record of the game open beside the window, and the two
// clicks' medians compared.
//
//   click_latency_bench [CLICKS]    (default 2000 per set-up)

#include <sys/wait.h>
#include <unistd.h>
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QTest>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

#include "main_form.h"
#include "set_ups.h"
#include "window_bench.h"

namespace {

using namespace window_bench;

// Turns the event loop until a turn finds nothing to do: the work a turn posts or times at zero
// runs only in a later one.
void ProcessPendingEvents() {
  QAbstractEventDispatcher* loop = QThread::currentThread()->eventDispatcher();
  while (loop->processEvents(QEventLoop::AllEvents)) {
  }
}

// The median click, with the record open or not.
double Measure(const SetUp& setUp, int clicks, bool recordOpen) {
  auto form = MakeForm<TForm1>();
  form->show();
  Check(QTest::qWaitForWindowExposed(form.get()), "the window was not exposed");
  BoxCloser boxes;
  Configure(*form, setUp);
  if (recordOpen) form->RecordClick();
  const bool nim = setUp.Set.empty();

  std::vector<double> clickSamples;
  std::vector<double> repaintSamples;
  std::vector<double> eventSamples;
  int leftOut = 0;
  QTest::mouseClick(form->Button1, Qt::LeftButton);
  while (static_cast<int>(clickSamples.size()) < clicks) {
    const std::optional<QPoint> at = LongGameClick(*form, nim);
    if (!at) {
      QTest::mouseClick(form->Button1, Qt::LeftButton);
      continue;
    }
    const misere::GameState before = form->Game;
    const int boxesBefore = boxes.seen;
    const Clock::time_point start = Clock::now();
    QTest::mouseClick(form.get(), Qt::LeftButton, {}, *at);
    form->repaint();
    // What the click left to the event loop is part of its cost: the record window, when open,
    // shows the new rows there and repaints them.
    ProcessPendingEvents();
    const Clock::duration took = Clock::now() - start;
    Check(form->Game.Heaps != before.Heaps, "the click made no move");
    if (boxes.seen != boxesBefore) {
      ++leftOut;
      QTest::mouseClick(form->Button1, Qt::LeftButton);
      continue;
    }
    clickSamples.push_back(Microseconds(took));

    // One repaint that draws the whole board.
    CoverBoard(*form);
    const Clock::time_point paintStart = Clock::now();
    form->repaint();
    repaintSamples.push_back(Microseconds(Clock::now() - paintStart));

    // What is left to the event loop after that, which the click above should have counted.
    const Clock::time_point eventsStart = Clock::now();
    QCoreApplication::processEvents();
    eventSamples.push_back(Microseconds(Clock::now() - eventsStart));
  }
  std::printf("%s%s  (%d game-ending clicks left out)\n", setUp.Name,
              recordOpen ? ", the record open" : "", leftOut);
  Report("click -> reply -> repainted", clickSamples);
  Report("one repaint of the board", repaintSamples);
  Report("events left after the click", eventSamples);
  std::printf("  click / one repaint: %.2f\n", Median(clickSamples) / Median(repaintSamples));
  return Median(clickSamples);
}

// Runs this program again with the display scaled by factor, and waits for it.
int RunScaled(const char* factor, char* argv[]) {
  std::printf("display scaling %s\n", factor);
  std::fflush(stdout);
  const pid_t child = fork();
  if (child == 0) {
    setenv("QT_SCALE_FACTOR", factor, 1);
    setenv("MISERE_BENCH_SCALED", "1", 1);
    execv("/proc/self/exe", argv);
    std::perror("click_latency_bench");
    _exit(127);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (!std::getenv("MISERE_BENCH_SCALED")) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    int failed = 0;
    for (const char* factor : {"1", "1.25", "2"}) failed |= RunScaled(factor, argv);
    return failed;
  }
  QApplication application(argc, argv);
  const int clicks = argc > 1 ? std::max(1, std::atoi(argv[1])) : 2000;
  for (const SetUp& setUp : kBenchSetUps) {
    const double closed = Measure(setUp, clicks, false);
    const double open = Measure(setUp, clicks, true);
    std::printf("  click with the record open / without: %.2f\n", open / closed);
  }
  return 0;
}
