// What a screen reader learns of the board: the window describes the heaps it shows.

#include <QAccessible>
#include <QTest>

#include "test_classes.h"
#include "window_fixture.h"

namespace {

QString Description(QWidget* window) {
  QAccessibleInterface* board = QAccessible::queryAccessibleInterface(window);
  return board ? board->text(QAccessible::Description) : QStringLiteral("(no interface)");
}

}  // namespace

class BoardDescriptionTest : public QObject {
  Q_OBJECT

 private slots:
  // The description follows every drawing: the preview, the game, each move on either side, and
  // a new set-up; nothing is described before the first one.
  void descriptionNamesTheHeapsOnTheBoard() {
    Window w;
    QCOMPARE(Description(w.form.get()), QString());

    QCOMPARE(w.Set(), kNone);
    QCOMPARE(Description(w.form.get()), "22 6 14 5 17");

    QVERIFY(w.Choose(PlayerMode::HumanFirst));
    QVERIFY(w.Choose(misere::RuleVariant::MisereNim));
    QCOMPARE(w.Play(), kNone);
    QCOMPARE(w.ClickToken({0, 20}), kNone);
    // The computer has replied; the description shows the heaps after its move.
    QCOMPARE(w.HeapText().split(u' ').size(), 5);
    QVERIFY(w.HeapText() != "20 6 14 5 17");
    QCOMPARE(Description(w.form.get()), w.HeapText());

    QCOMPARE(w.SetUp("3", {"0", "7", "199"}), kNone);
    QCOMPARE(Description(w.form.get()), "0 7 199");
  }
};

REGISTER_TEST_CLASS(BoardDescriptionTest);
#include "board_description_test.moc"
