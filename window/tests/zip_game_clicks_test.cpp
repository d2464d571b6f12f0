// The clicks with which the check of the Windows zip plays a whole game (zip_game_clicks.txt,
// which scripts/windows/zip-check.sh reads too) land on the controls they name, and in the window
// they play that game to its end: each click on a row's token takes that row's whole heap, and
// the last take ends the game with the second player's box. A change of the layout that would make
// the zip's check click beside a control fails here first, with the control's name.

#include <QFile>
#include <map>

#include "test_classes.h"
#include "window_fixture.h"

namespace {

struct ZipClick {
  QString Kind, Name;
  int X = 0, Y = 0;
};

// The table's clicks; a line that is not "KIND NAME X Y" fails the test that reads it.
QList<ZipClick> ReadZipClicks(QString* error) {
  QFile file(QStringLiteral(ZIP_GAME_CLICKS));
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
    *error = QStringLiteral("cannot read ") + file.fileName();
    return {};
  }
  QList<ZipClick> clicks;
  while (!file.atEnd()) {
    const QString line = QString::fromUtf8(file.readLine()).trimmed();
    if (line.isEmpty() || line.startsWith(u'#')) continue;
    const QStringList words = line.split(u' ', Qt::SkipEmptyParts);
    bool xRead = false, yRead = false;
    ZipClick click;
    if (words.size() == 4)
      click = {words[0], words[1], words[2].toInt(&xRead), words[3].toInt(&yRead)};
    if (!xRead || !yRead || (click.Kind != "control" && click.Kind != "token")) {
      *error = QStringLiteral("not KIND NAME X Y: ") + line;
      return {};
    }
    clicks << click;
  }
  return clicks;
}

}  // namespace

class ZipGameClicks : public QObject {
  Q_OBJECT

 private slots:
  void PlaysAWholeGameOnTheNamedControls() {
    QString error;
    const QList<ZipClick> clicks = ReadZipClicks(&error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(!clicks.isEmpty());
    Window window;
    QVERIFY(window.exposed);
    TForm1& form = *window.form;
    const std::map<QString, QWidget*> controls = {
        {"RadioButton5", form.RadioButton5}, {"Button1", form.Button1}, {"Button2", form.Button2}};

    QStringList lastShown;
    for (const ZipClick& click : clicks) {
      const QString where =
          QStringLiteral("%1 at (%2, %3)").arg(click.Name).arg(click.X).arg(click.Y);
      if (click.Kind == "control") {
        QVERIFY2(controls.contains(click.Name), qPrintable("no such control: " + where));
        QWidget* under = form.childAt(click.X, click.Y);
        QWidget* control = controls.at(click.Name);
        QVERIFY2(under == control || control->isAncestorOf(under),
                 qPrintable("the click misses its control: " + where));
        lastShown = window.Click(click.X, click.Y);
      } else {
        // "rowN" names heap N, counted from 1: the click empties it and changes nothing else.
        const int row = click.Name.mid(3).toInt() - 1;
        QList<int> expected = window.Heaps();
        QVERIFY2(click.Name.startsWith("row") && row >= 0 && row < expected.size(),
                 qPrintable("no such row: " + where));
        expected[row] = 0;
        const QList<int> before = window.Heaps();
        lastShown = window.Click(click.X, click.Y);
        QVERIFY2(window.Heaps() == expected,
                 qPrintable("the click did not take its row whole: " + where + ", heaps " +
                            Window::Text(before) + " -> " + Window::Text(window.Heaps())));
      }
    }
    QCOMPARE(window.Heaps(), QList<int>(window.Heaps().size(), 0));
    // Five takes between two players: the first player took the last token, so the second wins.
    QCOMPARE(lastShown, QStringList{kSecondPlayerWins});
  }
};

REGISTER_TEST_CLASS(ZipGameClicks);
#include "zip_game_clicks_test.moc"
