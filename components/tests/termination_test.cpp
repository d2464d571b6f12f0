#include <QApplication>
#include <QTest>
#include <QTimer>
#include <csignal>

#include "termination.h"
#include "test_classes.h"

class Termination : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { QuitOnTerminationSignals(); }

  // The event loop must end normally, as when the window is closed; without the handler each of
  // these signals would kill the test process outright.
  void signalEndsTheEventLoopNormally_data() {
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGINT") << SIGINT;
    QTest::newRow("SIGHUP") << SIGHUP;
  }
  void signalEndsTheEventLoopNormally() {
    QFETCH(int, signal);
    QTimer::singleShot(0, [signal] { std::raise(signal); });
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    giveUp.start(10000);
    QCOMPARE(QApplication::exec(), 0);
  }
};

REGISTER_TEST_CLASS(Termination);
#include "termination_test.moc"
