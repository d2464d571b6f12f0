// An exception that escapes start-up is shown in the error box, and the program still ends
// normally. The program under test is the real start-up built with a window that throws.

#include <QMessageBox>
#include <QProcess>
#include <QTest>

#include "test_classes.h"

class StartupFailure : public QObject {
  Q_OBJECT
 private slots:
  void escapingExceptionIsShownAndTheProgramEndsNormally_data() {
    QTest::addColumn<QString>("thrown");
    QTest::addColumn<QString>("shown");
    QTest::newRow("Exception") << "Exception"
                               << "起動できません.";
    QTest::newRow("EConvertError ending in a stop") << "EConvertError"
                                                    << "'x' は整数ではありません.";
    // Anything that is not an Exception is shown as one with an empty message.
    QTest::newRow("int") << "int"
                         << "";
    QTest::newRow("std::runtime_error") << "std::runtime_error"
                                        << "";
  }
  void escapingExceptionIsShownAndTheProgramEndsNormally() {
    QFETCH(QString, thrown);
    QFETCH(QString, shown);
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("STARTUP_THROWS"), thrown);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    // As text, so that Windows' line ends read as "\n".
    program.start(QStringLiteral(STARTUP_FAILURE_PROBE), {},
                  QIODevice::ReadWrite | QIODevice::Text);
    QVERIFY(program.waitForFinished(60000));

    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    const QString box = QStringLiteral("%1|%2|%3\n")
                            .arg(int(QMessageBox::Critical))
                            .arg(int(Qt::PlainText))
                            .arg(shown);
    QCOMPARE(QString::fromUtf8(program.readAllStandardOutput()), box);
  }
};

REGISTER_TEST_CLASS(StartupFailure);
#include "startup_failure_test.moc"
