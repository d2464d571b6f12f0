// What a screen reader hears for the controls that have no caption beside them: the edits and the
// label that shows the position's value.

#include <QAccessible>

#include "test_classes.h"
#include "window_fixture.h"

namespace {

QString Spoken(QWidget* widget, QAccessible::Text kind) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
  return accessible ? accessible->text(kind) : QStringLiteral("(not accessible)");
}

}  // namespace

class ScreenReaderNames : public QObject {
  Q_OBJECT
 private slots:
  // Each edit is named after what it holds; its value is still what it shows.
  void editsAreNamedAfterWhatTheyHold() {
    Window w;
    QVERIFY(w.exposed);
    const struct {
      TEdit* Edit;
      const char* Name;
      const char* Text;
    } edits[] = {
        {w.form->Edit1, "山の個数", "5"},    {w.form->Edit2, "山1の大きさ", "22"},
        {w.form->Edit3, "山2の大きさ", "6"}, {w.form->Edit4, "山3の大きさ", "14"},
        {w.form->Edit5, "山4の大きさ", "5"}, {w.form->Edit6, "山5の大きさ", "17"},
        {w.form->Edit7, "山6の大きさ", "7"}, {w.form->Edit8, "山7の大きさ", "30"},
    };
    for (const auto& edit : edits) {
      QCOMPARE(Spoken(edit.Edit, QAccessible::Name), QString::fromUtf8(edit.Name));
      QCOMPARE(Spoken(edit.Edit, QAccessible::Value), QString::fromUtf8(edit.Text));
      QCOMPARE(edit.Edit->text(), QString::fromUtf8(edit.Text));
    }
  }

  // The label says what its number is, and the number is still heard with it; on screen it shows
  // the bare number as before.
  void valueLabelSaysItIsThePositionsValue_data() {
    QTest::addColumn<QStringList>("steps");  // as Window::Run reads them
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("heard");
    QTest::newRow("before any set-up") << QStringList{} << ""
                                       << "局面の値";
    QTest::newRow("after SET") << QStringList{"SET"} << ""
                               << "局面の値";
    QTest::newRow("after PLAY") << QStringList{"SET", "PLAY"} << "3"
                                << "局面の値 3";
    QTest::newRow("after the computer's opening") << QStringList{"SET", "後手", "PLAY"} << "0"
                                                  << "局面の値 0";
    QTest::newRow("SET again clears it") << QStringList{"SET", "PLAY", "SET"} << ""
                                         << "局面の値";
  }
  void valueLabelSaysItIsThePositionsValue() {
    QFETCH(QStringList, steps);
    QFETCH(QString, shown);
    QFETCH(QString, heard);
    Window w;
    QVERIFY(w.exposed);
    QCOMPARE(w.Run(steps), kNone);
    QCOMPARE(w.Label(), shown);
    QCOMPARE(Spoken(w.form->Label2, QAccessible::Name), heard);
    QCOMPARE(Spoken(w.form->Label2, QAccessible::Description),
             QStringLiteral("各山のグランディ数のニム和"));
  }
};

REGISTER_TEST_CLASS(ScreenReaderNames);
#include "screen_reader_names_test.moc"
