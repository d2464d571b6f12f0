// The program answers --help and --version in a terminal: on standard output, with exit status
// 0, and with no display, as a program that made a window would fail to start on a platform that
// does not exist. Any other argument opens the window, and one it refuses is said on standard
// error too.

#include <QProcess>
#include <QTest>

#include "expected_start_texts.h"
#include "expected_texts.h"
#include "test_classes.h"

namespace {

// The program, on a display platform that does not exist and with no display named.
void StartProgram(QProcess& program, const QStringList& arguments, const QString& platform) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove(QStringLiteral("DISPLAY"));
  environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
  // Qt 6.8 warns on standard error of a locale that is not UTF-8 (a bare system's C locale); the
  // warning is Qt's, and the answers are judged in a UTF-8 locale.
  environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
  program.setProcessEnvironment(environment);
  // As text, so that Windows' line ends read as "\n".
  program.start(QStringLiteral(MISERE_PROGRAM), arguments, QIODevice::ReadOnly | QIODevice::Text);
}

}  // namespace

class TerminalAnswers : public QObject {
  Q_OBJECT
 private slots:
  void helpAndVersionNeedNoDisplay_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("printed");
    QTest::newRow("--help") << QStringList{"--help"} << kUsage;
    QTest::newRow("--help in English") << QStringList{"--lang", "en", "--help"} << kEnglishUsage;
    QTest::newRow("--lang after --help") << QStringList{"--help", "--lang=en"} << kEnglishUsage;
    // Help is asked for: what else was written is not read as a position.
    QTest::newRow("--help beside a wrong position")
        << QStringList{"--heaps", "300", "--help", "--colour"} << kUsage;
    QTest::newRow("--version") << QStringList{"--version"} << VersionText(MISERE_VERSION);
    QTest::newRow("the first asked is answered")
        << QStringList{"--version", "--help"} << VersionText(MISERE_VERSION);
  }
  void helpAndVersionNeedNoDisplay() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, printed);
    QProcess program;
    StartProgram(program, arguments, QStringLiteral("no-such-platform"));
    QVERIFY(program.waitForFinished(60000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(program.readAllStandardError()), QString());
    QCOMPARE(QString::fromUtf8(program.readAllStandardOutput()), printed);
  }

  // The window opens all the same, with its box, which this leaves open.
  void aRefusedArgumentIsSaidOnStandardErrorToo() {
    QProcess program;
    StartProgram(program, {"--colour", "red"}, QStringLiteral("offscreen"));
    const QString said = RefusedInTerminal(
        "--colour red",
        QString::fromUtf8(expected_start::kNames.data(), expected_start::kNames.size()));
    program.setReadChannel(QProcess::StandardError);
    QString heard;
    while (!heard.contains(said) && program.waitForReadyRead(30000)) {
      heard += QString::fromUtf8(program.readAllStandardError());
    }
    QVERIFY2(heard.contains(said), qPrintable(heard));
    QCOMPARE(program.state(), QProcess::Running);
    program.kill();
    QVERIFY(program.waitForFinished(30000));
  }
};

REGISTER_TEST_CLASS(TerminalAnswers);
#include "terminal_answers_test.moc"
