#include <QApplication>
#include <QTest>
#include <QTimer>
#include <csignal>

#include "termination.h"

class Termination : public QObject {
  Q_OBJECT
 private slots:
  // The event loop must end normally, as when the window is closed; without the handler SIGTERM
  // would kill the test process outright.
  void sigtermEndsTheEventLoopNormally() {
    QuitOnTerminationSignals();
    QTimer::singleShot(0, [] { std::raise(SIGTERM); });
    QTimer::singleShot(10000, [] { QCoreApplication::exit(1); });
    QCOMPARE(QApplication::exec(), 0);
  }
};

QTEST_MAIN(Termination)
#include "termination_test.moc"
