// What the page's reader says of each object of the real window that can get the keyboard's
// focus: the words a desktop reader takes from the same object, its name, kind, state and value.

#include <QAbstractItemView>
#include <QTest>

#include "expected_texts.h"
#include "keyboard_player.h"
#include "page_reader.h"
#include "test_classes.h"

namespace {

QString WordsFor(QWidget* control) {
  QAccessibleInterface* object = QAccessible::queryAccessibleInterface(control);
  return object ? FocusWords(*object) : QStringLiteral("(no accessible object)");
}

}  // namespace

class PageReaderWords : public QObject {
  Q_OBJECT
 private slots:
  void controlsAreSaidByNameKindAndState() {
    KeyboardPlayer p;
    QVERIFY(p.form);
    QCOMPARE(WordsFor(p.form->Button1), "PLAY button");
    QCOMPARE(WordsFor(p.form->RadioButton1), "先手 radio button not checked");
    QCOMPARE(WordsFor(p.form->RadioButton3), "両方 radio button checked");
    QCOMPARE(WordsFor(p.form->RadioButton5), "Standard Misere  Nim Game radio button not checked");
    QCOMPARE(WordsFor(p.form->CheckBox(1)), "1 check box not checked");
    QCOMPARE(WordsFor(p.form->CheckBox(2)), "2 check box checked");
    QCOMPARE(WordsFor(p.form->Edit1), "山の個数 text 5");
    QCOMPARE(WordsFor(p.form->HeapSizeEdit(6)), "山7の大きさ text 30");
    // A change is said as it stands now.
    QVERIFY(p.Tick({1}));
    QCOMPARE(WordsFor(p.form->CheckBox(1)), "1 check box checked");
  }

  void theBoardAndItsCursorAreSaidAsTheyStand() {
    KeyboardPlayer p;
    QVERIFY(p.form);
    QVERIFY(p.SetUp("2", {"3", "2"}));
    QVERIFY(p.Play());
    QVERIFY(p.TabToBoard());
    QAccessibleInterface* board = BoardInterface(p.form.get());
    QVERIFY(board);
    QCOMPARE(FocusWords(*board), "盤面 canvas 3 2");
    QAccessibleInterface* cursor = board->focusChild();
    QVERIFY(cursor);
    QCOMPARE(FocusWords(*cursor), "山1 3/3");
  }

  // The record's rows on a heap of 7 under {2, 5, 6}, where only taking 5 wins: 先手's 2 is a
  // mistake. The list is said by its name as it gets the focus, and each row as it becomes current.
  void theRecordsCurrentRowIsSaidAsItBecomesCurrent() {
    KeyboardPlayer p;
    QVERIFY(p.form);
    QVERIFY(p.Tick({2, 5, 6}));
    QVERIFY(p.Choose(PlayerMode::TwoPlayers));
    QVERIFY(p.SetUp("1", {"7"}));
    QVERIFY(p.Play());
    QVERIFY(p.TabToBoard());
    QCOMPARE(p.Take(1, 6), QStringList());
    QCOMPARE(p.Take(1, 4), QStringList());
    p.Press(Qt::Key_R);
    QCoreApplication::processEvents();
    auto* list = qobject_cast<QAbstractItemView*>(p.Focus());
    QVERIFY(list);
    QCOMPARE(WordsFor(list), kRecordTitle);
    QCOMPARE(CurrentItemWords(*list), RecordRowText(2, kSecond, 1, 2, kWinningMove));
    p.Press(Qt::Key_Up);
    QCOMPARE(CurrentItemWords(*list),
             RecordRowText(1, kFirst, 1, 2, MistakeMove(1, 5)) + u'。' + RefutationNotice(1, 2));
    list->setCurrentIndex(QModelIndex());
    QCOMPARE(CurrentItemWords(*list), QString());
  }
};

REGISTER_TEST_CLASS(PageReaderWords);
#include "page_reader_words_test.moc"
