// Each heap's Grundy value, asked for by its board letter: drawn right of the rows without
// touching a token at any heap count and display scale, told as the nim-sum worked out by hand,
// and said with the cursor's place. CTest runs it at scales 1, 1.5, 2 and 3 too.

#include <QTest>
#include <cmath>

#include "learning_window.h"
#include "reader_events.h"
#include "test_classes.h"

namespace {

// The pixels G changed, all of which must lie right of the rows and inside the board; and how
// many rows got a value level with them.
struct Changed {
  QString Fault;
  int Rows = 0;
};

Changed Compare(const QImage& before, const QImage& after, const misere::GameState& game,
                qreal ratio) {
  const BoardLayout at = LayoutOf(game);
  int largest = 0;
  for (int heap = 0; heap < game.HeapCount; ++heap)
    largest = std::max(largest, game.InitialHeaps[heap]);
  // The widest row's last border, with the pen's width, is still the tokens'.
  const int clear =
      static_cast<int>(std::ceil((at.LeftMargin + largest * at.TokenWidth + 2) * ratio));
  Changed changed;
  std::vector<bool> rows(static_cast<std::size_t>(game.HeapCount));
  for (int y = 0; y < before.height(); ++y) {
    for (int x = 0; x < before.width(); ++x) {
      if (before.pixel(x, y) == after.pixel(x, y)) continue;
      if (x < clear || x >= kBoardWidth * ratio || y >= kBoardHeight * ratio) {
        changed.Fault =
            QStringLiteral("pixel (%1, %2) changed, the rows end at %3").arg(x).arg(y).arg(clear);
        return changed;
      }
      for (int heap = 0; heap < game.HeapCount; ++heap) {
        const int centre = at.RowTop + heap * at.RowHeight;
        if (y >= (centre - at.RowHeight / 4) * ratio && y < (centre + at.RowHeight / 4) * ratio) {
          rows[static_cast<std::size_t>(heap)] = true;
        }
      }
    }
  }
  changed.Rows = static_cast<int>(std::ranges::count(rows, true));
  return changed;
}

}  // namespace

class HeapValuesTest : public QObject {
  Q_OBJECT
 private slots:
  void valuesStandRightOfTheRowsAndHideNoToken_data() {
    QTest::addColumn<misere::RuleVariant>("variant");
    QTest::addColumn<QStringList>("sizes");
    // Under Nim a heap's value is its size: 199 is the widest value there is.
    QTest::newRow("7 x 199 under Nim") << misere::RuleVariant::MisereNim << QStringList(7, "199");
    QTest::newRow("seven heaps of one, the rows' full width")
        << misere::RuleVariant::MisereNim << QStringList(7, "1");
    QTest::newRow("one heap of one") << misere::RuleVariant::MisereNim << QStringList{"1"};
    QTest::newRow("an empty heap between two")
        << misere::RuleVariant::MisereNim << QStringList{"1", "0", "1"};
    QTest::newRow("the default board under {2 5 6}")
        << misere::RuleVariant::MisereSubtraction << kDefaultSizes;
  }
  void valuesStandRightOfTheRowsAndHideNoToken() {
    QFETCH(misere::RuleVariant, variant);
    QFETCH(QStringList, sizes);
    LearningWindow w;
    QVERIFY(w.active);
    QVERIFY(w.Choose(variant));
    QCOMPARE(w.SetUp(QString::number(sizes.size()), sizes), kNone);
    QCOMPARE(w.Play(), kNone);
    QVERIFY(w.FocusBoard());
    const QImage before = w.Screen();
    w.Press(Qt::Key_G);
    const Changed changed = Compare(before, w.Screen(), w.form->Game, w.form->devicePixelRatioF());
    QVERIFY2(changed.Fault.isEmpty(), qPrintable(changed.Fault));
    QCOMPARE(changed.Rows, w.form->Game.HeapCount);
    w.Press(Qt::Key_G);
    QVERIFY(w.Screen() == before);
  }

  void nimSumIsToldAsTheExclusiveOrOfTheValues_data() {
    QTest::addColumn<misere::RuleVariant>("variant");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("told");
    QTest::newRow("Nim: each value is the heap's size")
        << misere::RuleVariant::MisereNim << QStringList{"SET 3 5 6", "PLAY"}
        << Notice({kHeapValuesShownNotice, NimSumNotice("3 ⊕ 5 ⊕ 6", 0)});
    // Under {1, 2} a heap's value is its size modulo 3.
    QTest::newRow("{1 2}: sizes modulo 3")
        << misere::RuleVariant::MisereSubtraction << QStringList{"tick 1 2", "SET 4 5 7", "PLAY"}
        << Notice({kHeapValuesShownNotice, NimSumNotice("1 ⊕ 2 ⊕ 1", 2)});
    QTest::newRow("no value above 1: the misère rule decides")
        << misere::RuleVariant::MisereSubtraction << QStringList{"tick 1 2", "SET 4 3 1", "PLAY"}
        << Notice({kHeapValuesShownNotice, NimSumNotice("1 ⊕ 0 ⊕ 1", 0), kMisereRuleNotice});
    QTest::newRow("no game on: nothing to add up")
        << misere::RuleVariant::MisereSubtraction << QStringList{"SET"} << kHeapValuesShownNotice;
  }
  void nimSumIsToldAsTheExclusiveOrOfTheValues() {
    QFETCH(misere::RuleVariant, variant);
    QFETCH(QStringList, steps);
    QFETCH(QString, told);
    LearningWindow w;
    QVERIFY(w.active);
    QVERIFY(w.Choose(variant));
    QCOMPARE(w.Run(steps), kNone);
    QVERIFY(w.FocusBoard());
    ReaderEvents reader;
    w.Press(Qt::Key_G);
    QCOMPARE(reader.Notices(), QStringList{told});
    w.Press(Qt::Key_G);
    QCOMPARE(reader.Notices().last(), kHeapValuesHiddenNotice);
  }

  // A heap of 5 under {1, 2} has value 2, wherever the cursor stands on it.
  void cursorSaysItsHeapsValueWhileShown() {
    LearningWindow w;
    QVERIFY(w.active);
    QCOMPARE(w.Run({"tick 1 2", "SET 5", "PLAY"}), kNone);
    QVERIFY(w.FocusBoard());
    ReaderEvents reader;
    w.Press(Qt::Key_G);
    w.Press(Qt::Key_Left);
    QCOMPARE(reader.Focused().last(), CursorAt(1, 4, 5) + u' ' + HeapValueNotice(2));
    w.Press(Qt::Key_G);
    w.Press(Qt::Key_Right);
    QCOMPARE(reader.Focused().last(), CursorAt(1, 5, 5));
  }

  // The item is ticked while the values show, whether chosen or pressed; in an edit G is a letter.
  void menuItemFollowsTheLetterAndEditsKeepIt() {
    LearningWindow w;
    QVERIFY(w.active);
    QAction* item = w.Item(kShowHeapValuesItem);
    QVERIFY(item);
    QVERIFY(item->isCheckable());
    QCOMPARE(item->shortcut().toString(), QStringLiteral("G"));
    QCOMPARE(w.Run({"SET", "PLAY"}), kNone);
    QVERIFY(w.FocusBoard());
    w.Press(Qt::Key_G);
    QVERIFY(item->isChecked());
    ReaderEvents reader;
    item->trigger();
    QVERIFY(!item->isChecked());
    QCOMPARE(reader.Notices(), QStringList{kHeapValuesHiddenNotice});

    TEdit* edit = w.SizeEdit(0);
    edit->setFocus();
    w.Type(edit, QStringLiteral("g"));
    QCOMPARE(edit->text(), QStringLiteral("g"));
    QVERIFY(!item->isChecked());
    QCOMPARE(reader.Notices(), QStringList{kHeapValuesHiddenNotice});
  }
};

REGISTER_TEST_CLASS(HeapValuesTest);
#include "heap_values_test.moc"
