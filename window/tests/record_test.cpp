// The record of the game in its window beside the game's, used as a player uses it: the menu's
// item and the board's R, games played by keys, the rows read as a screen reader reads a list,
// a row chosen to go back, and what is told. The rows' values are hand-worked for {1, 2}, whose
// lost positions are the heaps of 1, 4, 7, ..., and judged by the engine in a game of Nim.

#include <QAbstractEventDispatcher>
#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QStyledItemDelegate>
#include <QTest>
#include <QThread>
#include <algorithm>

#include "learning_window.h"
#include "misere_search.h"
#include "reader_events.h"
#include "record_window.h"
#include "screen_image.h"
#include "test_classes.h"
#include "translation.h"

namespace record {

struct RecordedWindow : LearningWindow {
  // The record window takes the activation when it opens: the board's is given back first.
  bool FocusBoard() {
    (void)Reactivate();
    return LearningWindow::FocusBoard();
  }
  // From the board, by keys: the cursor on the heap's last token, then left to take that many.
  void Take(int taken) {
    Press(Qt::Key_End);
    for (int more = 1; more < taken; ++more) Press(Qt::Key_Left);
    Press(Qt::Key_Return);
    boxes.TakeTexts();
    FocusBoard();
  }

  RecordWindow* Record() const { return form->findChild<RecordWindow*>(); }
  RecordList* List() const { return Record() ? &Record()->List() : nullptr; }
  bool RecordShown() const { return Record() && Record()->isVisible(); }
  // The rows once the list has followed the game, which it does when the event loop turns.
  QStringList Rows() const {
    QCoreApplication::processEvents();
    QStringList rows;
    for (int row = 0; List() && row < List()->count(); ++row) rows << List()->item(row)->text();
    return rows;
  }
  // The rows as a screen reader reads them: the list's items by their accessible names, each
  // marked when the reader would not take it for a list's item.
  QStringList RowsHeard() const {
    QCoreApplication::processEvents();
    QStringList heard;
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(List());
    if (list && list->role() != QAccessible::List) heard << QStringLiteral("not a list");
    for (int row = 0; list && row < list->childCount(); ++row) {
      QAccessibleInterface* item = list->child(row);
      const QString name = item->text(QAccessible::Name);
      heard << (item->role() == QAccessible::ListItem ? name
                                                      : QStringLiteral("not a list item: ") + name);
    }
    return heard;
  }
  // Opens the record by the board's R, then comes back to the board.
  bool OpenRecord() {
    if (!FocusBoard()) return false;
    Press(Qt::Key_R);
    const bool shown = RecordShown();
    QCoreApplication::processEvents();
    return FocusBoard() && shown;
  }
};

// A game between two players on a heap of 9 under {1, 2}, each take a number of tokens, and the
// rows the record shows of it: mistakes at moves 1 and 4.
const QList<int> kTakes = {1, 1, 2, 2, 2, 1};
QStringList Rows() {
  return {RecordRowText(1, kFirst, 1, 1, MistakeMove(1, 2)) + u'。' + RefutationNotice(1, 1),
          RecordRowText(2, kSecond, 1, 1, kWinningMove),
          RecordRowText(3, kFirst, 1, 2, kLosingMove) + u'。' + RefutationNotice(1, 1),
          RecordRowText(4, kSecond, 1, 2, MistakeMove(1, 1)) + u'。' + RefutationNotice(1, 2),
          RecordRowText(5, kFirst, 1, 2, kWinningMove),
          // The last token: no reply is left to refute it.
          RecordRowText(6, kSecond, 1, 1, kLosingMove)};
}

}  // namespace record

using record::RecordedWindow;

class RecordOfTheGame : public QObject {
  Q_OBJECT
 private slots:
  void opensAndClosesByTheMenuTheLetterAndEscape() {
    RecordedWindow w;
    QVERIFY(w.active);
    QCOMPARE(w.Run({"tick 1 2", "SET 9", "両方", "PLAY"}), kNone);
    ReaderEvents reader;
    QVERIFY(w.ChooseItem(kRecordTitle));
    QVERIFY(w.RecordShown());
    QCoreApplication::processEvents();
    QCOMPARE(w.Record()->windowTitle(), kRecordTitle);
    QCOMPARE(QApplication::focusWidget(), w.List());
    QCOMPARE(reader.Notices().last(), RecordOpenedNotice(0));
    QVERIFY(w.ChooseItem(kRecordTitle));
    QVERIFY(!w.RecordShown());
    QCOMPARE(reader.Notices().last(), kRecordClosedNotice);

    QVERIFY(w.FocusBoard());
    w.Press(Qt::Key_R);
    QVERIFY(w.RecordShown());
    QCoreApplication::processEvents();
    QCOMPARE(QApplication::focusWidget(), w.List());
    // Escape in the list closes it and gives the board its focus back.
    w.Press(Qt::Key_Escape);
    QVERIFY(!w.RecordShown());
    QCoreApplication::processEvents();
    QVERIFY(w.form->hasFocus());
    QCOMPARE(reader.Notices().last(), kRecordClosedNotice);

    // A letter typed into an edit is the edit's.
    w.form->Edit1->setFocus();
    w.Press(Qt::Key_R);
    QVERIFY(!w.RecordShown());
  }

  void menuItemShowsItsLetterAtTheEnd() {
    RecordedWindow w;
    const QList<QAction*> items = w.form->PopupMenu1->actions();
    QVERIFY(!items.isEmpty());
    QVERIFY(items.last()->text().startsWith(kRecordTitle));
    QVERIFY(items.last()->text().endsWith(QStringLiteral("\tR")) ||
            items.last()->shortcut() == QKeySequence(Qt::Key_R));
  }

  void rowsTellEachMoveItsValueAndTheReview() {
    RecordedWindow w;
    QVERIFY(w.active);
    QCOMPARE(w.Run({"tick 1 2", "SET 9", "両方", "PLAY"}), kNone);
    QVERIFY(w.OpenRecord());
    ReaderEvents reader;
    for (int taken : record::kTakes) w.Take(taken);
    QCOMPARE(w.Heaps(), QList<int>{0});
    QCOMPARE(w.Rows(), record::Rows());
    QCOMPARE(w.RowsHeard(), record::Rows());
    // The mistakes stand out in their words and in colour.
    for (int row = 0; row < w.List()->count(); ++row) {
      const bool mistake = row == 0 || row == 3;
      QCOMPARE(w.List()->item(row)->text().contains(QStringLiteral("✗ 悪手")), mistake);
      QCOMPARE(w.List()->item(row)->foreground().color() == QColor(192, 0, 0), mistake);
    }
    QCOMPARE(reader.Notices().last(), MistakesNotice({"1", "4"}));
  }

  void reviewIsToldOnlyOnceTheRecordWasAsked() {
    RecordedWindow w;
    QVERIFY(w.active);
    QCOMPARE(w.Run({"tick 1 2", "SET 3", "両方", "PLAY"}), kNone);
    QVERIFY(w.FocusBoard());
    ReaderEvents reader;
    w.Take(2);
    w.Take(1);
    QCOMPARE(reader.Notices().last(), Notice({MoveNotice(kSecond, 1, 1)}));
    QCOMPARE(w.Run({"PLAY"}), kNone);
    QVERIFY(w.OpenRecord());
    w.Take(2);
    w.Take(1);
    QCOMPARE(reader.Notices().last(), kNoMistakesNotice);
  }

  void rowsFollowUndoRedoAndANewGame() {
    RecordedWindow w;
    QVERIFY(w.active);
    QCOMPARE(w.Run({"tick 1 2", "SET 9", "両方", "PLAY"}), kNone);
    QVERIFY(w.OpenRecord());
    for (int taken : record::kTakes.mid(0, 4)) w.Take(taken);
    QCOMPARE(w.Rows(), record::Rows().mid(0, 4));
    w.Press(Qt::Key_Z, Qt::ControlModifier);
    w.Press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(w.Rows(), record::Rows().mid(0, 2));
    w.Press(Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(w.Rows(), record::Rows().mid(0, 3));
    // A new move forgets what could be redone: from 5 the second player takes 1 this time.
    w.Take(1);
    QCOMPARE(w.Rows(),
             record::Rows().mid(0, 3) + QStringList{RecordRowText(4, kSecond, 1, 1, kWinningMove)});
    QCOMPARE(w.Run({"PLAY"}), kNone);
    QCOMPARE(w.Rows(), QStringList{});
  }

  void aRowChosenGoesBackBeforeItsMoveAndTheWinningMoveWins() {
    RecordedWindow w;
    QVERIFY(w.active);
    QCOMPARE(w.Run({"tick 1 2", "SET 9", "両方", "PLAY"}), kNone);
    QVERIFY(w.OpenRecord());
    for (int taken : record::kTakes.mid(0, 4)) w.Take(taken);
    const QString valueBefore4 = QStringLiteral("0");
    ReaderEvents reader;
    w.Record()->activateWindow();
    w.List()->setFocus();
    w.List()->setCurrentRow(3);
    QTest::keyClick(w.List(), Qt::Key_Return);
    QCOMPARE(w.Heaps(), QList<int>{5});
    QCOMPARE(w.form->Game.Turn, 1);
    QVERIFY(w.form->hasFocus());
    QCOMPARE(reader.Notices().last(),
             Notice({BackBeforeNotice(4), BoardNotice("5"), ValueNotice(w.Label())}));
    QCOMPARE(w.Rows(), record::Rows().mid(0, 3));
    // Redo still goes forward, and back again by the row of move 1, by a double-click.
    w.Press(Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(w.Heaps(), QList<int>{3});
    QStandardItem* first = w.List()->item(0);
    const QPoint at = w.List()->visualItemRect(first).center();
    // As a desktop sends a double-click: a click, then the second press that doubles it.
    QTest::mouseClick(w.List()->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(w.List()->viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(w.Heaps(), QList<int>{9});
    QCOMPARE(w.Rows(), QStringList{});
    // The winning move instead, and best play after it, win for the first player.
    QVERIFY(w.FocusBoard());
    for (int taken : {2, 1, 2, 1, 2}) w.Take(taken);
    QCOMPARE(w.Heaps(), QList<int>{1});
    w.Press(Qt::Key_End);
    w.Press(Qt::Key_Return);
    QCOMPARE(w.boxes.TakeTexts(), QStringList{kFirstPlayerWins});
    QCOMPARE(reader.Notices().last(), kNoMistakesNotice);
  }

  // Gone back before by its row, a mistake is no longer part of the game: practice does not ask
  // its position, as after an undo.
  void aMistakeGoneBackBeforeIsNoPractice() {
    RecordedWindow w;
    QVERIFY(w.active);
    QCOMPARE(w.Run({"tick 1 2", "SET 9", "両方", "PLAY"}), kNone);
    QVERIFY(w.OpenRecord());
    w.Take(1);
    w.Record()->activateWindow();
    w.List()->setFocus();
    w.List()->setCurrentRow(0);
    QTest::keyClick(w.List(), Qt::Key_Return);
    QCOMPARE(w.Heaps(), QList<int>{9});
    QVERIFY(w.FocusBoard());
    w.Take(2);
    ReaderEvents reader;
    w.Press(Qt::Key_P);
    QCOMPARE(reader.Notices().last(),
             Notice({kPracticeStartsNotice, QuestionNotice(1, Window::Text(w.Heaps()))}));
  }

  void theComputersOpeningCannotBeGoneBackTo() {
    RecordedWindow w;
    QVERIFY(w.active);
    QCOMPARE(w.Run({"tick 1 2", "SET 9", "後手", "PLAY"}), kNone);
    QVERIFY(w.OpenRecord());
    QCOMPARE(w.Rows(), QStringList{RecordRowText(1, kComputer, 1, 2, kWinningMove)});
    ReaderEvents reader;
    w.List()->setCurrentRow(0);
    QTest::keyClick(w.List(), Qt::Key_Return);
    QCOMPARE(w.Heaps(), QList<int>{7});
    QCOMPARE(reader.Notices().last(), CannotGoBackNotice(1));
  }

  // Once the record has been asked for, the cursor's value of a losing take says the reply that
  // wins against it. A heap of 9 under {1, 2}: leaving 8 loses to taking 1.
  void cursorOnALosingTakeSaysItsRefutation() {
    RecordedWindow w;
    QVERIFY(w.active);
    QCOMPARE(w.Run({"tick 1 2", "SET 9", "PLAY"}), kNone);
    QVERIFY(w.OpenRecord());
    ReaderEvents reader;
    w.Press(Qt::Key_V);
    w.Press(Qt::Key_Left);
    QCOMPARE(reader.Focused(),
             (QStringList{CursorWithValue(1, 9, 9, false) + u'。' + RefutationNotice(1, 1),
                          CursorWithValue(1, 8, 9, true)}));
  }

  // A game of Nim against a computer that moves at random, every row's value as the exhaustive
  // search judges the move: a win, a loss from a lost position, or a mistake.
  void rowsOfANimGameAgreeWithTheSearch() {
    RecordedWindow w;
    QVERIFY(w.active);
    QVERIFY(w.Choose(misere::RuleVariant::MisereNim));
    QCOMPARE(w.Run({"SET 3 4 5", "先手"}), kNone);
    QVERIFY(w.ChooseItem(QStringLiteral("コンピュータ: でたらめ")));
    QCOMPARE(w.Run({"PLAY"}), kNone);
    QVERIFY(w.OpenRecord());
    QList<QList<int>> positions;
    while (w.form->Game.Playing && w.Heaps() != QList<int>{0, 0, 0}) {
      const QList<int> heaps = w.Heaps();
      int heap = 0;
      while (heaps[heap] == 0) ++heap;
      positions << heaps;
      w.ClickToken({heap, heaps[heap] - 1});
      FocusBoardIfNeeded(w);
      if (w.Heaps() == heaps) break;
    }
    const QStringList rows = w.Rows();
    QVERIFY(rows.size() >= 2);
    misere::testing::MisereSearch search({});
    // Each human move took one token from the first heap left; judged by the search.
    for (int move = 0; move < positions.size(); ++move) {
      std::vector<int> heaps(positions[move].begin(), positions[move].end());
      const bool won = search.PlayerToMoveWins(heaps);
      int heap = 0;
      while (heaps[heap] == 0) ++heap;
      heaps[heap] -= 1;
      const bool leavesLost = !search.PlayerToMoveWins(heaps);
      const QString row = rows.value(2 * move);
      QVERIFY2(row.startsWith(QStringLiteral("%1. %2").arg(2 * move + 1).arg(kYou)),
               qPrintable(row));
      if (leavesLost) QVERIFY2(row.contains(kWinningMove), qPrintable(row));
      if (!leavesLost && won) QVERIFY2(row.contains(QStringLiteral("✗ 悪手")), qPrintable(row));
      if (!leavesLost && !won) QVERIFY2(row.contains(kLosingMove), qPrintable(row));
    }
  }

  // The record in English, read from texts written here. A heap of 3 between two players: taking
  // 1 is a mistake, which taking 1 again refutes.
  void rowsAndReviewInEnglish() {
    struct English {
      English() { ok = UseTranslation(QStringLiteral("en")); }
      ~English() { UseNoTranslation(); }
      bool ok = false;
    } english;
    QVERIFY(english.ok);
    RecordedWindow w;
    QVERIFY(w.active);
    QCOMPARE(w.Run({"tick 1 2", "SET 3", "両方", "PLAY"}), kNone);
    QVERIFY(w.OpenRecord());
    QCOMPARE(w.Record()->windowTitle(), QStringLiteral("Record of the game"));
    ReaderEvents reader;
    for (int taken : {1, 1, 1}) w.Take(taken);
    QCOMPARE(w.Rows(),
             (QStringList{QStringLiteral("1. The first player took 1 from heap 1 — ✗ mistake "
                                         "(winning take: 2 from heap 1). The opponent wins by "
                                         "taking 1 from heap 1"),
                          QStringLiteral("2. The second player took 1 from heap 1 — winning take"),
                          QStringLiteral("3. The first player took 1 from heap 1 — losing take "
                                         "(no take wins)")}));
    QCOMPARE(reader.Notices().last(), QStringLiteral("Mistakes 1: move 1"));
  }

  // The list paints only the rows a move changed, and its scroll bar only the parts that moved:
  // what its window shows after each move, undo and new game is what painting it anew shows.
  // Against the computer, two rows a move, long enough that the list scrolls, with moves undone
  // before and while it does.
  void shownRowsAreTheRowsPaintedAnew() {
    RecordedWindow w;
    QVERIFY(w.active);
    QCOMPARE(w.Run({"tick 1 2", "SET 199", "先手", "PLAY"}), kNone);
    QVERIFY(w.OpenRecord());
    const auto shownAsPaintedAnew = [&w](int move) {
      QWidget& window = *w.Record();
      // Every turn of the event loop the move left work for, as a running game's loop has.
      QAbstractEventDispatcher* loop = QThread::currentThread()->eventDispatcher();
      for (int turn = 0; turn < 100 && loop->processEvents(QEventLoop::AllEvents); ++turn) {
      }
      const QImage shown = ScreenImage(window);
      window.repaint();
      if (shown == ScreenImage(window)) return true;
      qWarning("the record differs from its window painted anew after move %d", move);
      return false;
    };
    for (int move = 1; move <= 40; ++move) {
      // A click, as the human's move and the computer's reply then reach the list together.
      w.ClickToken({0, w.Heaps()[0] - 1});
      QVERIFY(shownAsPaintedAnew(move));
      if (move % 15 != 0) continue;
      w.Press(Qt::Key_Z, Qt::ControlModifier);
      QVERIFY(shownAsPaintedAnew(move));
    }
    QCOMPARE(w.Run({"PLAY"}), kNone);
    QVERIFY(shownAsPaintedAnew(0));
  }

  // The rows look as the style draws an item of a list: long ones elided, mistakes in red, the
  // current one highlighted, with the list's focus and without, in the active window and not.
  // From 99 under {1, 2}, a token at a time: every other row a mistake, and the rows of moves 10
  // on a digit longer than the first row, whose width the list gives every row.
  void rowsLookAsTheStyleDrawsThem() {
    RecordedWindow w;
    QVERIFY(w.active);
    QCOMPARE(w.Run({"tick 1 2", "SET 99", "両方", "PLAY"}), kNone);
    QVERIFY(w.OpenRecord());
    for (int move = 1; move <= 12; ++move) w.Take(1);
    const QStringList rows = w.Rows();
    RecordList& list = *w.List();
    const QFontMetrics metrics = list.fontMetrics();
    QVERIFY(std::ranges::any_of(rows, [&](const QString& row) {
      return metrics.horizontalAdvance(row) > metrics.horizontalAdvance(rows.first());
    }));
    const auto asTheStyleDraws = [&list](const char* when) {
      const QImage ours = list.viewport()->grab().toImage();
      QAbstractItemDelegate* delegate = list.itemDelegate();
      QStyledItemDelegate styles;
      list.setItemDelegate(&styles);
      const QImage theStyles = list.viewport()->grab().toImage();
      list.setItemDelegate(delegate);
      if (ours == theStyles) return true;
      qWarning("the rows differ from the style's %s", when);
      return false;
    };
    QVERIFY(asTheStyleDraws("with the board's focus"));
    w.Record()->FocusCurrentRow();
    QVERIFY(QTest::qWaitForWindowActive(w.Record()));
    QCoreApplication::processEvents();
    QVERIFY(list.hasFocus());
    QVERIFY(asTheStyleDraws("with the list's focus"));
    list.setCurrentRow(0);
    QVERIFY(asTheStyleDraws("with the first row current"));
  }

  // Parts of a row repainted, as a window moved off it asks: its text is drawn once, and looks as
  // it did.
  void aRowRepaintedInPartsLooksAsBefore() {
    RecordedWindow w;
    QVERIFY(w.active);
    QCOMPARE(w.Run({"tick 1 2", "SET 9", "両方", "PLAY"}), kNone);
    QVERIFY(w.OpenRecord());
    for (int taken : record::kTakes.mid(0, 3)) w.Take(taken);
    (void)w.Rows();
    QWidget& window = *w.Record();
    const QImage before = ScreenImage(window);
    const QRect row = w.List()->visualItemRect(w.List()->item(0));
    const int third = row.width() / 3;
    w.List()->viewport()->update(row.adjusted(0, 0, -2 * third, 0));
    w.List()->viewport()->update(row.adjusted(2 * third, 0, 0, 0));
    QCOMPARE(ScreenImage(window), before);
  }

  // Where the screen has room, the record does not cover the game window: run on a wide screen
  // as well, where it has.
  void standsBesideTheGameWindow() {
    RecordedWindow w;
    QVERIFY(w.active);
    QVERIFY(w.OpenRecord());
    const QRect screen = w.form->screen()->availableGeometry();
    const QRect game = w.form->frameGeometry();
    if (screen.width() < game.width() + w.Record()->frameGeometry().width()) {
      QSKIP("the screen has no room beside the window");
    }
    QVERIFY(!w.Record()->frameGeometry().intersects(game));
    QVERIFY(screen.contains(w.Record()->frameGeometry()));
  }

  // Where the screen has room beside the game window, a mistake's row, the longest, is shown
  // whole rather than cut short where its refutation begins.
  void rowsAreShownWholeWhereTheScreenHasRoom() {
    RecordedWindow w;
    QVERIFY(w.active);
    QCOMPARE(w.Run({"tick 1 2", "SET 9", "両方", "PLAY"}), kNone);
    QVERIFY(w.OpenRecord());
    for (int taken : record::kTakes.mid(0, 4)) w.Take(taken);
    const QRect screen = w.form->screen()->availableGeometry();
    if (screen.width() < w.form->frameGeometry().width() + 2 * w.Record()->width()) {
      QSKIP("the screen has no room beside the window");
    }
    const RecordList& list = *w.List();
    const int margin = list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1;
    const int textWidth = list.viewport()->width() - 4 * margin;
    const QFontMetrics metrics(list.font());
    const QStringList rows = w.Rows();
    QCOMPARE(rows, record::Rows().mid(0, 4));
    for (const QString& row : rows) {
      QCOMPARE(metrics.elidedText(row, Qt::ElideRight, textWidth), row);
    }
  }

 private:
  static void FocusBoardIfNeeded(RecordedWindow& w) {
    w.boxes.TakeTexts();
    w.FocusBoard();
  }
};

REGISTER_TEST_CLASS(RecordOfTheGame);
#include "record_test.moc"
