// Linked into a program to time its start-up: with MISERE_EXIT_AFTER_FIRST_PAINT set, the first
// paint of a top-level window prints "first paint: <ms> ms" on standard output and ends the event
// loop. The clock starts at MISERE_LAUNCH_US (microseconds since the epoch, set by whoever starts
// the program, so that loading the executable counts too), else at the process's start time.

#include <unistd.h>
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace {

double MillisecondsSinceLaunch() {
  using namespace std::chrono;
  if (const char* launch = std::getenv("MISERE_LAUNCH_US")) {
    const auto now = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    return static_cast<double>(now - std::atoll(launch)) / 1000.0;
  }
  // Field 22 of /proc/self/stat: start time in clock ticks after boot.
  std::ifstream stat("/proc/self/stat");
  const std::string text{std::istreambuf_iterator<char>(stat), {}};
  std::size_t at = text.rfind(')');
  for (int field = 2; field < 22 && at != std::string::npos; ++field) at = text.find(' ', at + 1);
  const double started = std::strtod(text.c_str() + at + 1, nullptr) / sysconf(_SC_CLK_TCK);
  timespec uptime{};
  clock_gettime(CLOCK_BOOTTIME, &uptime);
  return (static_cast<double>(uptime.tv_sec) + uptime.tv_nsec / 1e9 - started) * 1000.0;
}

class FirstPaint : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!seen_ && event->type() == QEvent::Paint && widget && widget->isWindow()) {
      seen_ = true;
      // Once this paint and the flush of the frame it belongs to are done.
      QTimer::singleShot(0, [] {
        std::printf("first paint: %.1f ms\n", MillisecondsSinceLaunch());
        std::fflush(stdout);
        QCoreApplication::exit(0);
      });
    }
    return false;
  }

 private:
  bool seen_ = false;
};

void InstallProbe() {
  if (!std::getenv("MISERE_EXIT_AFTER_FIRST_PAINT")) return;
  qApp->installEventFilter(new FirstPaint);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallProbe)
