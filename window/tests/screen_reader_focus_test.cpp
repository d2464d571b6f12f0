// Where a screen reader finds the focus, and what it is told when the focus moves: the window is a
// window and its panels are groups; on the board the focus is the token under the cursor, an
// object of its own for each place, told on every cursor key. With no cursor, as after a game that
// ended with tokens left, no token is told and the keys do nothing; keys on the other controls
// never reach the board.

#include <QAccessibleWidget>
#include <QSet>
#include <QTest>
#include <map>
#include <utility>

#include "board_reader.h"
#include "keyboard_player.h"
#include "reader_events.h"
#include "test_classes.h"
#include "window_fixture.h"

namespace {

QAccessibleInterface* Described(QObject* object) {
  return QAccessible::queryAccessibleInterface(object);
}

// The object a reader finds at the end of the focus chain, from the window down.
QAccessibleInterface* FocusedObject(QWidget* window) {
  QAccessibleInterface* at = Described(window);
  // A focused widget is its own focus child.
  while (at && at->focusChild() && at->focusChild() != at) at = at->focusChild();
  return at;
}

QRect Difference(const QImage& a, const QImage& b) {
  QRect changed;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      if (a.pixel(x, y) != b.pixel(x, y)) changed |= QRect(x, y, 1, 1);
    }
  }
  return changed;
}

QImage Board(const KeyboardPlayer& p) {
  return p.form->grab(QRect(0, 0, 750, 420)).toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace

class ScreenReaderFocus : public QObject {
  Q_OBJECT
 private slots:
  // Readers take the outermost frame for the window, and speak the focus only inside an active
  // one: the panels must not be frames.
  void windowIsAFrameAndItsPanelsAreGroups() {
    KeyboardPlayer p;
    QVERIFY(p.form);
    QAccessibleInterface* window = Described(p.form.get());
    QCOMPARE(window->role(), QAccessible::Window);
    QVERIFY(window->state().active);
    for (TPanel* panel : {p.form->Panel1, p.form->Panel2}) {
      QCOMPARE(Described(panel)->role(), QAccessible::Grouping);
      QCOMPARE(Described(panel)->parent(), window);
    }
    // The notice stands beside the board, which stays the window's last child.
    QAccessibleInterface* notice = window->child(window->childCount() - 2);
    QVERIFY(notice);
    QCOMPARE(notice->role(), QAccessible::Notification);
    QCOMPARE(notice->parent(), window);
    QCOMPARE(window->indexOfChild(notice), window->childCount() - 2);
  }

  // On the board the focus ends at the token under the cursor, named like the board's value; the
  // window does not report the focus as well.
  void tokenUnderTheCursorHoldsTheFocus() {
    KeyboardPlayer p;
    QVERIFY(p.form);
    QVERIFY(p.SetUp("3", {"4", "0", "3"}));
    QVERIFY(p.Play());
    QVERIFY(p.TabToBoard());

    QAccessibleInterface* board = BoardInterface(p.form.get());
    QAccessibleInterface* token = FocusedObject(p.form.get());
    QVERIFY(token);
    QCOMPARE(token->text(QAccessible::Name), CursorAt(1, 4, 4));
    QCOMPARE(token->role(), QAccessible::ListItem);
    QVERIFY(token->state().focused);
    QCOMPARE(token->parent(), board);
    QCOMPARE(board->childCount(), 1);
    QCOMPARE(board->child(0), token);
    QCOMPARE(board->indexOfChild(token), 0);
    QVERIFY(!Described(p.form.get())->state().focused);
    QCOMPARE(token->rect().center(), p.form->mapToGlobal(TokenCentre(p.form->Game, {0, 3})));

    // Gone with the focus: the token reports it no more, and a control has it.
    p.Press(Qt::Key_Tab);
    QVERIFY(!token->state().focused);
    QVERIFY(FocusedObject(p.form.get()) != token);
  }

  // Arriving on the board tells the board, then the token; each cursor key that moves tells a new
  // token object, and a key that cannot move tells nothing.
  void everyCursorMoveTellsTheNewToken() {
    KeyboardPlayer p;
    QVERIFY(p.form);
    QVERIFY(p.SetUp("3", {"4", "0", "3"}));
    QVERIFY(p.Play());

    ReaderEvents reader;
    QVERIFY(p.TabToBoard());
    QTRY_COMPARE(reader.Focused(), (QStringList{kBoardName, CursorAt(1, 4, 4)}));

    reader.events.clear();
    for (Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Down,
                        Qt::Key_Home, Qt::Key_End, Qt::Key_Up}) {
      p.Press(key);
    }
    QCoreApplication::processEvents();
    // Up keeps the column Home and End left: the third token.
    QCOMPARE(reader.Focused(),
             (QStringList{CursorAt(1, 3, 4), CursorAt(1, 4, 4), CursorAt(3, 3, 3),
                          CursorAt(3, 1, 3), CursorAt(3, 3, 3), CursorAt(1, 3, 4)}));
    // Each place is an object of its own, even a place the cursor comes back to, and only the
    // cursor's place is still there to be read.
    QList<QAccessible::Id> objects;
    for (const ReaderEvent& event : reader.events) {
      if (event.Kind == QAccessible::Focus) objects << event.Object;
    }
    QCOMPARE(QSet<QAccessible::Id>(objects.begin(), objects.end()).size(), 6);
    for (int i = 0; i < 5; ++i) QCOMPARE(QAccessible::accessibleInterface(objects[i]), nullptr);
    QCOMPARE(QAccessible::accessibleInterface(objects[5]), FocusedObject(p.form.get()));
  }

  // A take tells the token the cursor lands on, then the move: the token once, however many
  // times the board was drawn, and the notice last, so that it is what the reader says last.
  void aTakeTellsTheNewTokenThenTheMoveOnce() {
    KeyboardPlayer p;
    QVERIFY(p.form);
    QVERIFY(p.Tick({2}));
    QVERIFY(p.SetUp("2", {"7", "4"}));
    QVERIFY(p.Choose(PlayerMode::HumanFirst));
    QVERIFY(p.Play());
    QVERIFY(p.TabToBoard());
    QVERIFY(p.MoveCursorTo(1, 6));
    QCoreApplication::processEvents();  // the board's arrival is told

    ReaderEvents reader;
    p.Press(Qt::Key_Return);  // 7 to 5; the computer takes two from one heap
    QCoreApplication::processEvents();
    QCOMPARE(reader.Focused(), QStringList{p.Heard(QAccessible::Value)});
    QCOMPARE(reader.Notices().size(), 1);
    QCOMPARE(reader.events.last().Role, QAccessible::Notification);
  }

  // Pinned: while a game is on, the keys of the board do nothing on an edit, a button or a radio
  // button: no move, no take, no cursor told.
  void keysOnOtherControlsNeverReachTheBoard_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QList<int>>("keys");
    const QList<int> all{Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_Left, Qt::Key_Right,
                         Qt::Key_Up,     Qt::Key_Down,  Qt::Key_Home,  Qt::Key_End};
    // Space presses a button, which would start the game again or take a new set-up.
    const QList<int> notSpace{Qt::Key_Return, Qt::Key_Enter, Qt::Key_Left, Qt::Key_Right,
                              Qt::Key_Up,     Qt::Key_Down,  Qt::Key_Home, Qt::Key_End};
    QTest::newRow("the heap count") << "Edit1" << all;
    QTest::newRow("a heap's size") << "Edit3" << all;
    QTest::newRow("PLAY") << "Button1" << notSpace;
    QTest::newRow("SET") << "Button2" << notSpace;
    QTest::newRow("the player mode") << "RadioButton3" << all;
    QTest::newRow("the game") << "RadioButton5" << all;
  }
  void keysOnOtherControlsNeverReachTheBoard() {
    QFETCH(QString, control);
    QFETCH(QList<int>, keys);
    KeyboardPlayer p;
    QVERIFY(p.form);
    QVERIFY(p.Choose(misere::RuleVariant::MisereNim));
    QVERIFY(p.SetUp("2", {"4", "3"}));
    QVERIFY(p.Play());
    QVERIFY(p.TabToBoard());
    QVERIFY(p.MoveCursorTo(2, 2));
    const std::map<QString, QWidget*> controls{{"Edit1", p.form->Edit1},
                                               {"Edit3", p.form->Edit3},
                                               {"Button1", p.form->Button1},
                                               {"Button2", p.form->Button2},
                                               {"RadioButton3", p.form->RadioButton3},
                                               {"RadioButton5", p.form->RadioButton5}};
    QWidget* target = controls.at(control);
    QVERIFY(p.TabTo(target));
    const auto heaps = p.form->Game.Heaps;

    ReaderEvents reader;
    for (int key : keys) {
      p.Press(static_cast<Qt::Key>(key));
      QVERIFY(p.form->Game.Heaps == heaps);
    }
    QCoreApplication::processEvents();
    QCOMPARE(p.boxes.TakeTexts(), QStringList());
    QCOMPARE(p.Heard(QAccessible::Value), CursorAt(2, 2, 3));
    QCOMPARE(reader.Notices(), QStringList());
    for (const ReaderEvent& event : reader.events) QVERIFY(event.Role != QAccessible::ListItem);
  }

  // Pinned: a game of the set {2} on a heap of 3 ends with one token left. Then the keys do
  // nothing, the frame marks the whole board, and no token is told or found.
  void gameEndedWithTokensLeftTellsNoCursor() {
    KeyboardPlayer p;
    QVERIFY(p.form);
    QVERIFY(p.Tick({2}));
    QVERIFY(p.SetUp("1", {"3"}));
    QVERIFY(p.Play());
    QVERIFY(p.TabToBoard());
    QCOMPARE(p.Take(1, 2), QStringList{kSecondPlayerWins});
    QCOMPARE(p.form->Game.Heaps[0], 1);
    QCOMPARE(p.Focus(), p.form.get());
    QCoreApplication::processEvents();  // the board's return is told

    ReaderEvents reader;
    const misere::GameState game = p.form->Game;
    const QImage framed = Board(p);
    for (Qt::Key key :
         {Qt::Key_Left, Qt::Key_Home, Qt::Key_End, Qt::Key_Return, Qt::Key_Space, Qt::Key_Up}) {
      p.Press(key);
    }
    QCoreApplication::processEvents();
    QCOMPARE(p.form->Game, game);
    QCOMPARE(p.boxes.TakeTexts(), QStringList());
    QCOMPARE(reader.Notices(), QStringList());
    QCOMPARE(reader.Names(QAccessible::Focus, QAccessible::ListItem), QStringList());
    QCOMPARE(p.Heard(QAccessible::Value), QString());
    QCOMPARE(BoardInterface(p.form.get())->childCount(), 0);
    QCOMPARE(FocusedObject(p.form.get()), BoardInterface(p.form.get()));
    QCOMPARE(Board(p), framed);

    // The frame is the whole board's: it is what goes when the focus leaves.
    p.Press(Qt::Key_Tab);
    const QRect frame = Difference(framed, Board(p));
    QVERIFY2(frame.width() > 700 && frame.height() > 380,
             qPrintable(QStringLiteral("the frame covers %1 x %2 pixels")
                            .arg(frame.width())
                            .arg(frame.height())));
  }

  // Pinned: the board and the notice beside it are visible while the window is shown, and only
  // then: a reader may skip what an invisible object tells.
  void boardAndNoticeAreShownWithTheWindow() {
    KeyboardPlayer p;
    QVERIFY(p.form);
    QAccessibleInterface* window = Described(p.form.get());
    QAccessibleInterface* board = BoardInterface(p.form.get());
    QAccessibleInterface* notice = window->child(window->childCount() - 2);
    QCOMPARE(notice->role(), QAccessible::Notification);
    for (QAccessibleInterface* shown : {board, notice}) {
      QVERIFY(!shown->state().invisible);
      QVERIFY(!shown->state().offscreen);
    }
    p.form->hide();
    QVERIFY(board->state().invisible);
    QVERIFY(notice->state().invisible);
    p.form->show();
    QVERIFY(!board->state().invisible);
    QVERIFY(!notice->state().invisible);
  }

  // Pinned: the arrows do nothing on SET and PLAY; Qt would move the focus on as Tab does.
  void arrowsLeaveTheFocusOnAButton_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    for (const char* button : {"PLAY", "SET"}) {
      for (const auto& [name, key] :
           {std::pair{"Left", Qt::Key_Left}, std::pair{"Right", Qt::Key_Right},
            std::pair{"Up", Qt::Key_Up}, std::pair{"Down", Qt::Key_Down}}) {
        QTest::addRow("%s, %s", button, name) << QString::fromLatin1(button) << int(key);
      }
    }
  }
  void arrowsLeaveTheFocusOnAButton() {
    QFETCH(QString, button);
    QFETCH(int, key);
    KeyboardPlayer p;
    QVERIFY(p.form);
    TButton* pressed = button == "PLAY" ? p.form->Button1 : p.form->Button2;
    QVERIFY(p.TabTo(pressed));
    const misere::GameState game = p.form->Game;
    p.Press(static_cast<Qt::Key>(key));
    QCOMPARE(p.Focus(), pressed);
    QCOMPARE(p.form->Game, game);
    QCOMPARE(p.boxes.TakeTexts(), QStringList());
  }

  // Pinned: a reader that runs before the game starts asks for the window's objects while the
  // window is being built, before it holds a board. The board is still in the tree, and the
  // panels are groups, from the first moment the window is shown.
  void boardIsInTheTreeFromTheFirstMoment() {
    misere::GameState game;
    BoardCursor cursor;
    TForm form(850, 500);
    auto* panel = new TPanel(&form);
    // What a reader's question leaves in Qt's cache before the board exists. Qt takes a panel
    // for a frame, as it did before any window installed the board's descriptions.
    QCOMPARE(Described(&form)->role(), QAccessible::Client);
    QCOMPARE(Described(&form)->childCount(), 1);
    QAccessible::registerAccessibleInterface(new QAccessibleWidget(panel, QAccessible::Border));
    QCOMPARE(Described(panel)->role(), QAccessible::Border);

    new BoardReader(form, game, cursor, [] { return false; });
    QAccessibleInterface* window = Described(&form);
    QCOMPARE(window->role(), QAccessible::Window);
    QVERIFY(BoardInterface(&form));
    QCOMPARE(window->child(window->childCount() - 1), BoardInterface(&form));
    QCOMPARE(Described(panel)->role(), QAccessible::Grouping);
  }
};

REGISTER_TEST_CLASS(ScreenReaderFocus);
#include "screen_reader_focus_test.moc"
