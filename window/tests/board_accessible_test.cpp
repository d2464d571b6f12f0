// The board as a screen reader meets it: an object of its own in the window, its name, its
// description of the heaps and where the cursor stands, and the events that tell of each change.

#include <QAccessible>
#include <QTest>

#include "board_reader.h"
#include "keyboard_player.h"
#include "test_classes.h"
#include "window_fixture.h"

namespace {

// An accessibility event as a screen reader receives it: its kind, whether it concerns the board,
// and the text it carries (the value told, or the description at the time of the event).
struct HeardEvent {
  QAccessible::Event Kind;
  bool Board;
  QString Text;
  bool operator==(const HeardEvent&) const = default;
};

QList<HeardEvent>* heardEvents = nullptr;

void Record(QAccessibleEvent* event) {
  QAccessibleInterface* source = event->accessibleInterface();
  const bool board = source && source->text(QAccessible::Name) == kBoardName;
  QString text;
  if (event->type() == QAccessible::ValueChanged) {
    text = static_cast<QAccessibleValueChangeEvent*>(event)->value().toString();
  } else if (event->type() == QAccessible::DescriptionChanged && source) {
    text = source->text(QAccessible::Description);
  }
  heardEvents->append({event->type(), board, text});
}

// Listens to every accessibility event of the board while it lives.
class Listener {
 public:
  Listener() : previous_(SetBoardEventListener(Record)) { heardEvents = &events; }
  ~Listener() {
    SetBoardEventListener(previous_);
    heardEvents = nullptr;
  }
  QList<HeardEvent> events;
  // The board's own events of one kind, in order.
  QStringList Board(QAccessible::Event kind) const {
    QStringList texts;
    for (const HeardEvent& heard : events) {
      if (heard.Board && heard.Kind == kind) texts << heard.Text;
    }
    return texts;
  }

 private:
  BoardEventListener previous_;
};

}  // namespace

class BoardAccessible : public QObject {
  Q_OBJECT
 private slots:
  // The board is a child of the window, with a name, a role and a place of its own; its
  // description is the heaps in play and its value where the cursor stands while a game is on.
  void boardIsAnObjectOfItsOwn() {
    KeyboardPlayer p;
    QVERIFY(p.form);
    QAccessibleInterface* board = BoardInterface(p.form.get());
    QVERIFY(board);
    QCOMPARE(board->role(), QAccessible::Canvas);
    QCOMPARE(board->parent(), QAccessible::queryAccessibleInterface(p.form.get()));
    QCOMPARE(board->parent()->indexOfChild(board), board->parent()->childCount() - 1);
    QCOMPARE(board->rect(), QRect(p.form->mapToGlobal(QPoint(0, 0)), QSize(750, 420)));
    QVERIFY(board->state().focusable);
    QCOMPARE(board->text(QAccessible::Description), QString());

    QVERIFY(p.SetUp("3", {"22", "0", "14"}));
    QCOMPARE(board->text(QAccessible::Description), "22 0 14");
    QCOMPARE(board->text(QAccessible::Value), QString());
    QVERIFY(p.Play());
    QCOMPARE(board->text(QAccessible::Value), CursorAt(1, 22, 22));
    QVERIFY(!board->state().focused);

    QVERIFY(p.TabToBoard());
    QVERIFY(board->state().focused);
    QCOMPARE(QAccessible::queryAccessibleInterface(p.form.get())->focusChild(), board);
    QCOMPARE(board->text(QAccessible::Value), CursorAt(1, 22, 22));
    // The window itself still describes the heaps, as it did before the board was an object.
    QCOMPARE(QAccessible::queryAccessibleInterface(p.form.get())->text(QAccessible::Description),
             "22 0 14");
  }

  // Tab to the board: the board's focus is told after the key has been handled. Each cursor move
  // tells the new place; a move and the computer's reply each tell the heaps they leave.
  void eventsTellEachCursorMoveAndEachMove() {
    KeyboardPlayer p;
    QVERIFY(p.form);
    QVERIFY(p.Choose(misere::RuleVariant::MisereNim));
    QVERIFY(p.SetUp("3", {"4", "0", "3"}));
    QVERIFY(p.Choose(PlayerMode::HumanFirst));
    QVERIFY(p.Play());

    Listener listener;
    QVERIFY(p.TabToBoard());
    // Qt tells of the window's focus as the key is handled; the board's comes after it.
    QCOMPARE(listener.Board(QAccessible::Focus), QStringList());
    QTRY_COMPARE(listener.Board(QAccessible::Focus), QStringList{QString()});
    QCOMPARE(listener.events.last(), (HeardEvent{QAccessible::Focus, true, QString()}));
    // The cursor has stood there since PLAY; the focus event brings it to the reader.
    QCOMPARE(p.Heard(QAccessible::Value), CursorAt(1, 4, 4));
    QCOMPARE(listener.Board(QAccessible::ValueChanged), QStringList());

    p.Press(Qt::Key_Left);
    p.Press(Qt::Key_Down);
    p.Press(Qt::Key_Down);  // no heap further down: nothing to tell
    p.Press(Qt::Key_Home);
    QCOMPARE(listener.Board(QAccessible::ValueChanged),
             (QStringList{CursorAt(1, 3, 4), CursorAt(3, 3, 3), CursorAt(3, 1, 3)}));
    QCOMPARE(listener.Board(QAccessible::DescriptionChanged), QStringList());

    listener.events.clear();
    // Takes heap 3 whole: 4 0 0. The computer, with one heap larger than 1 and no heap of 1,
    // leaves one token: 1 0 0.
    p.Press(Qt::Key_Return);
    QCOMPARE(p.boxes.TakeTexts(), QStringList());
    QCOMPARE(listener.Board(QAccessible::DescriptionChanged), (QStringList{"4 0 0", "1 0 0"}));
    // The cursor went to the nearest heap with tokens, the only one left, onto its last token.
    QCOMPARE(listener.Board(QAccessible::ValueChanged).last(), CursorAt(1, 1, 1));
  }
};

REGISTER_TEST_CLASS(BoardAccessible);
#include "board_accessible_test.moc"
