// The board's focus frame: drawn round the cursor's token only while the board has the keyboard's
// focus, never on the board's own image, and gone without a trace when the focus leaves, as the
// screen shows it: the frame's old place must be among the areas the window repaints. A click
// never moves the focus to the board or anywhere else.

#include <QTest>

#include "keyboard_player.h"
#include "screen_image.h"
#include "test_classes.h"
#include "window_fixture.h"

namespace {

// The smallest rectangle holding every pixel of the board where the two images differ; null when
// none does. (The control that gives up the focus shows it on its own, outside the board.)
QRect Difference(const QImage& a, const QImage& b) {
  QRect changed;
  for (int y = 0; y < 420; ++y) {
    for (int x = 0; x < 750; ++x) {
      if (a.pixel(x, y) != b.pixel(x, y)) changed |= QRect(x, y, 1, 1);
    }
  }
  return changed;
}

// What the screen shows: only what the window asked to repaint is painted again.
QImage Screen(const KeyboardPlayer& p) {
  return ScreenImage(*p.form);
}

// The token's cell as the board's geometry gives it, with room for a frame drawn round it.
QRect AroundCell(const misere::GameState& game, TokenRef token) {
  const BoardLayout at = LayoutOf(game);
  const int centre = at.RowTop + token.Heap * at.RowHeight;
  const int left = at.LeftMargin + token.Index * at.TokenWidth;
  return QRect(QPoint(left, centre - at.RowHeight / 4),
               QPoint(left + at.TokenWidth, centre + at.RowHeight / 4))
      .adjusted(-3, -3, 3, 3);
}

TokenRef CursorToken(const KeyboardPlayer& p) {
  const auto at = p.Cursor();
  return at ? TokenRef{at->Heap - 1, at->Token - 1} : TokenRef{-1, -1};
}

}  // namespace

class BoardFocusFrameTest : public QObject {
  Q_OBJECT
 private slots:
  // The frame lies round the cursor's cell and moves with it; the board's image never shows it,
  // and the window is as before once the focus has gone.
  void frameIsWhereTheCursorIs() {
    KeyboardPlayer p;
    QVERIFY(p.form);
    QVERIFY(p.SetUp("3", {"8", "0", "5"}));
    QVERIFY(p.Play());
    const QImage unfocused = Screen(p);
    const QImage board = p.form->Canvas()->Image();

    QVERIFY(p.TabToBoard());
    QCOMPARE(p.Heard(QAccessible::Value), CursorAt(1, 8, 8));
    QRect framed = Difference(unfocused, Screen(p));
    QVERIFY(!framed.isNull());
    QVERIFY2(AroundCell(p.form->Game, CursorToken(p)).contains(framed),
             qPrintable(QStringLiteral("frame at %1,%2 %3x%4")
                            .arg(framed.x())
                            .arg(framed.y())
                            .arg(framed.width())
                            .arg(framed.height())));

    for (Qt::Key key : {Qt::Key_Left, Qt::Key_Down, Qt::Key_Home}) {
      p.Press(key);
      const QImage shown = Screen(p);
      framed = Difference(unfocused, shown);
      QVERIFY(!framed.isNull());
      QVERIFY2(AroundCell(p.form->Game, CursorToken(p)).contains(framed),
               qPrintable(QStringLiteral("frames within %1,%2 %3x%4")
                              .arg(framed.x())
                              .arg(framed.y())
                              .arg(framed.width())
                              .arg(framed.height())));
      // What the screen shows is what painting the whole window anew shows.
      QCOMPARE(shown, p.form->grab().toImage().convertToFormat(QImage::Format_RGB32));
    }
    QCOMPARE(p.Heard(QAccessible::Value), CursorAt(3, 1, 5));
    QCOMPARE(p.form->Canvas()->Image(), board);

    QVERIFY(p.TabTo(p.form->Button1));
    QCOMPARE(Screen(p), unfocused);
  }

  // With no game on, the frame marks the board as a whole and the keys take nothing.
  void withNoGameTheFrameMarksTheWholeBoard_data() {
    QTest::addColumn<bool>("set");
    QTest::newRow("at the start") << false;
    QTest::newRow("after SET") << true;
  }
  void withNoGameTheFrameMarksTheWholeBoard() {
    QFETCH(bool, set);
    KeyboardPlayer p;
    QVERIFY(p.form);
    if (set) QVERIFY(p.SetUp("2", {"4", "6"}));
    const misere::GameState game = p.form->Game;
    const QImage unfocused = Screen(p);

    QVERIFY(p.TabToBoard());
    const QImage focused = Screen(p);
    const QRect framed = Difference(unfocused, focused);
    QVERIFY(QRect(0, 0, 750, 420).contains(framed));
    QVERIFY(framed.width() > 700 && framed.height() > 380);
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_End, Qt::Key_Return, Qt::Key_Space}) p.Press(key);
    QCOMPARE(p.form->Game, game);
    QCOMPARE(Screen(p), focused);
    QCOMPARE(p.Heard(QAccessible::Value), QString());
    QCOMPARE(p.boxes.TakeTexts(), QStringList());
    // The cursor did not move either: PLAY finds it where SET left it.
    QVERIFY(p.Play());
    QCOMPARE(p.Heard(QAccessible::Value), set ? CursorAt(1, 4, 4) : QString());
  }

  // Wherever the focus is, a click on the board leaves it there: on a control, or on the board
  // itself once the keyboard put it there; a click on a token still takes it.
  void clickLeavesTheFocusWhereItIs_data() {
    QTest::addColumn<bool>("onBoard");
    QTest::newRow("focus on an edit") << false;
    QTest::newRow("focus on the board") << true;
  }
  void clickLeavesTheFocusWhereItIs() {
    QFETCH(bool, onBoard);
    KeyboardPlayer p;
    QVERIFY(p.form);
    QVERIFY(p.SetUp("2", {"4", "6"}));
    QVERIFY(p.Play());
    QWidget* focused = onBoard ? static_cast<QWidget*>(p.form.get()) : p.form->Edit3;
    QVERIFY(p.TabTo(focused));

    QTest::mouseClick(p.form.get(), Qt::LeftButton, {}, QPoint(700, 300));
    QCOMPARE(p.Focus(), focused);
    QTest::mouseClick(p.form.get(), Qt::LeftButton, {}, TokenCentre(p.form->Game, {1, 4}));
    QCOMPARE(p.form->Game.Heaps[1], 4);
    QCOMPARE(p.Focus(), focused);
  }

  // A click on the board of a window whose focus is nowhere gives the focus to nothing.
  void clickNeverGivesTheBoardTheFocus() {
    Window w;
    QVERIFY(w.exposed);
    QCOMPARE(w.Set(), QStringList());
    QCOMPARE(w.Play(), QStringList());
    QWidget* before = QApplication::focusWidget();
    QCOMPARE(w.ClickToken({0, 20}), QStringList());
    QCOMPARE(QApplication::focusWidget(), before);
    QVERIFY(!w.form->hasFocus());
    QCOMPARE(w.form->focusPolicy(), Qt::TabFocus);
  }
};

REGISTER_TEST_CLASS(BoardFocusFrameTest);
#include "board_focus_frame_test.moc"
