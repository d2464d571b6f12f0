#include "termination.h"

#include <QtGlobal>

// A page in a browser counts as Unix to Qt, but has no signals: the browser ends it with its tab.
#if defined(Q_OS_UNIX) && !defined(Q_OS_WASM)

#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QSocketNotifier>
#include <csignal>

namespace {

// A signal handler may do next to nothing, so it only writes a byte into one of a pair of
// connected sockets; the event loop reads it from the other.
int signalSockets[2] = {-1, -1};

void OnTerminationSignal(int) {
  const char byte = 1;
  [[maybe_unused]] const auto written = ::write(signalSockets[1], &byte, 1);
}

}  // namespace

void QuitOnTerminationSignals() {
  if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalSockets) != 0) return;
  auto* notifier = new QSocketNotifier(signalSockets[0], QSocketNotifier::Read, qApp);
  QObject::connect(notifier, &QSocketNotifier::activated, qApp, [] {
    char byte = 0;
    [[maybe_unused]] const auto read = ::read(signalSockets[0], &byte, 1);
    QApplication::quit();
  });

  struct sigaction action = {};
  action.sa_handler = OnTerminationSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
}

#else

// Windows sends a program with a window no termination signal: it closes the window, and that
// already ends the event loop. A page is closed with its tab.
void QuitOnTerminationSignals() {}

#endif
