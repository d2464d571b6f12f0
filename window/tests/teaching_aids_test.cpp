// The teaching aids, used as a player uses them: the shortcuts of the window, the letters of the
// board and the context menu of the panels. What they show is read off the board's pixels, what
// they tell off the notices, and whether the marks are true is judged by the exhaustive search.

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <set>

#include "learning_window.h"
#include "misere_search.h"
#include "reader_events.h"
#include "test_classes.h"

namespace teaching {

const QColor kBlue(0, 0, 255);
const QColor kGreen(0, 128, 0);
const QColor kRed(255, 0, 0);

// The window shown and active, as a desktop makes it: shortcuts act only in the active window.
struct ActiveWindow : LearningWindow {
  // The board's pixel once the window has painted what it was asked to, focus frame aside.
  QColor BoardPixel(int x, int y) {
    form->repaint();
    return Pixel(x, y);
  }

  void Undo() { Press(Qt::Key_Z, Qt::ControlModifier); }
  void Redo() { Press(Qt::Key_Y, Qt::ControlModifier); }
  // The menu that a right-click on the control shows, as the platform asks for it; null when none
  // opens. It is closed again by the next call.
  QMenu* MenuOf(QWidget* control, QContextMenuEvent::Reason reason = QContextMenuEvent::Mouse) {
    if (QWidget* open = QApplication::activePopupWidget()) open->close();
    const QPoint at = control->rect().center();
    QContextMenuEvent event(reason, at, control->mapToGlobal(at));
    QApplication::sendEvent(control, &event);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
  }
  // The menu that a right-click at the control's point opens, the click coming from the platform
  // as a user's does; null when none opens. It is closed again by the next call.
  QMenu* RightClickMenu(QWidget* control, QPoint at) {
    if (QWidget* open = QApplication::activePopupWidget()) open->close();
    QTest::mouseClick(form->windowHandle(), Qt::RightButton, {}, control->mapTo(form.get(), at));
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
  }
  QMenu* PanelMenu() { return RightClickMenu(form->Panel2, {400, 30}); }
  // The captions of the menu's items, or of those ticked.
  static QStringList Captions(const QMenu* menu, bool tickedOnly = false) {
    QStringList captions;
    if (!menu) return {QStringLiteral("no menu")};
    for (const QAction* item : menu->actions()) {
      if (!item->isSeparator() && (!tickedOnly || item->isChecked())) captions << item->text();
    }
    return captions;
  }
  // The menu open now, which a key opened; null when none is.
  static QMenu* OpenMenu() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }
  // What the panels' menu shows when it is opened now, all its items or those ticked; the menu is
  // closed again and the window made active, as after a user's Escape.
  QStringList MenuCaptions(bool tickedOnly = false) {
    QMenu* menu = PanelMenu();
    const QStringList captions = Captions(menu, tickedOnly);
    if (menu) menu->close();
    Reactivate();
    return captions;
  }
};

}  // namespace teaching

using teaching::ActiveWindow;
using teaching::kBlue;
using teaching::kGreen;
using teaching::kRed;

class TeachingAids : public QObject {
  Q_OBJECT
 private slots:
  // Under the set {2} each move takes two, so the computer's replies are known.
  void undoTakesBackTheMoveAndTheReplyAndRedoMakesThemAgain() {
    ActiveWindow w;
    QVERIFY(w.active);
    QCOMPARE(w.Run({"tick 2", "SET 9", "先手", "PLAY"}), kNone);
    const QString startValue = w.Label();
    QCOMPARE(w.Run({"click 0 7"}), kNone);
    QCOMPARE(w.Heaps(), QList<int>{5});
    const QString afterValue = w.Label();

    ReaderEvents reader;
    w.Undo();
    QCOMPARE(w.Heaps(), QList<int>{9});
    QCOMPARE(w.Label(), startValue);
    const QStringList moves{MoveNotice(kYou, 1, 2), MoveNotice(kComputer, 1, 2)};
    QCOMPARE(reader.Notices(),
             QStringList{Notice(QStringList{kUndoneNotice} + moves +
                                QStringList{BoardNotice("9"), ValueNotice(startValue)})});
    w.Undo();
    QCOMPARE(w.Heaps(), QList<int>{9});
    QCOMPARE(reader.Notices().last(), kNothingToUndo);

    w.Redo();
    QCOMPARE(w.Heaps(), QList<int>{5});
    QCOMPARE(w.Label(), afterValue);
    QCOMPARE(reader.Notices().last(),
             Notice(QStringList{kRedoneNotice} + moves +
                    QStringList{BoardNotice("5"), ValueNotice(afterValue)}));
    // Ctrl+Shift+Z redoes as well.
    w.Undo();
    w.Press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(w.Heaps(), QList<int>{5});

    // A new move forgets what could be redone.
    w.Undo();
    QCOMPARE(w.Run({"click 0 7"}), kNone);
    w.Redo();
    QCOMPARE(w.Heaps(), QList<int>{5});
    QCOMPARE(reader.Notices().last(), kNothingToRedo);
  }

  void twoPlayersUndoOneMoveAtATime() {
    ActiveWindow w;
    QVERIFY(w.active);
    QCOMPARE(w.Run({"SET", "PLAY", "click 0 20", "click 1 1"}), kNone);
    QCOMPARE(w.form->Game.Turn, 0);
    w.Undo();
    QCOMPARE(w.HeapText(), QStringLiteral("20 6 14 5 17"));
    QCOMPARE(w.form->Game.Turn, 1);
    // The second player moves again, and is named so.
    ReaderEvents reader;
    QCOMPARE(w.Run({"click 1 4"}), kNone);
    QCOMPARE(reader.Notices().first().section(QStringLiteral("。"), 0, 0),
             MoveNotice(kSecond, 2, 2));
  }

  // The game ends with the box; undo opens it again one move before its end.
  void undoAfterTheEndBoxReopensTheGame() {
    ActiveWindow w;
    QVERIFY(w.active);
    QCOMPARE(w.Run({"tick 2", "SET 3", "PLAY", "click 0 1"}), QStringList{kSecondPlayerWins});
    QVERIFY(w.Reactivate());
    w.Undo();
    QCOMPARE(w.Heaps(), QList<int>{3});
    QCOMPARE(w.Label(), QStringLiteral("1"));
    QCOMPARE(w.Run({"click 0 1"}), QStringList{kSecondPlayerWins});
  }

  void setAndPlayStartANewHistory() {
    ActiveWindow w;
    QVERIFY(w.active);
    for (const QString& restart : {QStringLiteral("PLAY"), QStringLiteral("SET")}) {
      QCOMPARE(w.Run({"SET", "PLAY", "click 0 20", restart}), kNone);
      const QList<int> heaps = w.Heaps();
      ReaderEvents reader;
      w.Undo();
      QCOMPARE(w.Heaps(), heaps);
      QCOMPARE(reader.Notices(), QStringList{kNothingToUndo});
    }
  }

  // Ctrl+Z in an edit undoes the typing, and a letter types itself.
  void editsKeepTheirOwnKeys() {
    ActiveWindow w;
    QVERIFY(w.active);
    QCOMPARE(w.Run({"SET", "PLAY", "click 0 20"}), kNone);
    const QList<int> heaps = w.Heaps();
    TEdit* edit = w.SizeEdit(0);
    edit->setFocus();
    ReaderEvents reader;
    w.Type(edit, QStringLiteral("hv"));
    QCOMPARE(edit->text(), QStringLiteral("hv"));
    w.Undo();
    QVERIFY(edit->text() != QStringLiteral("hv"));
    QCOMPARE(w.Heaps(), heaps);
    QCOMPARE(reader.Notices(), QStringList());
  }

  // From the default set-up the computer would take 5 from the third heap; the player to move
  // wins. The ring shows round that token until the next move, and the cursor goes onto it.
  void hintMarksTheComputersMoveUntilTheNextMove() {
    ActiveWindow w;
    QVERIFY(w.active);
    QCOMPARE(w.Run({"SET", "PLAY"}), kNone);
    const QPoint centre = w.TokenCentre({2, 9});
    const QPoint overToken = centre - QPoint(0, 17 + 4);  // above the cell, within the ring
    QCOMPARE(w.BoardPixel(overToken.x(), overToken.y()), kYellow);
    QVERIFY(w.FocusBoard());

    ReaderEvents reader;
    w.Press(Qt::Key_H);
    QCOMPARE(reader.Notices(), QStringList{HintNotice(kFirst, 3, 5, true)});
    QCOMPARE(w.BoardPixel(overToken.x(), overToken.y()), kBlue);
    QCOMPARE(w.BoardPixel(centre.x(), centre.y()), kWhite);
    QCOMPARE(w.form->Game.Heaps, (std::array<int, 7>{22, 6, 14, 5, 17}));
    QCOMPARE(reader.Focused().last(), CursorAt(3, 10, 14));

    QCOMPARE(w.Run({"click 0 20"}), kNone);
    QCOMPARE(w.BoardPixel(overToken.x(), overToken.y()), kYellow);
  }

  // A heap of 2 under {2}: the second player must take the last two tokens.
  void hintSaysWhenThePlayerToMoveLoses() {
    ActiveWindow w;
    QVERIFY(w.active);
    QCOMPARE(w.Run({"tick 2", "SET 4", "PLAY", "click 0 2"}), kNone);
    ReaderEvents reader;
    QVERIFY(w.FocusBoard());
    w.Press(Qt::Key_H);
    QCOMPARE(reader.Notices().last(), HintNotice(kSecond, 1, 2, false));
  }

  void hintWithNoGameOn() {
    ActiveWindow w;
    QVERIFY(w.active);
    QCOMPARE(w.Run({"SET"}), kNone);
    QVERIFY(w.FocusBoard());
    ReaderEvents reader;
    w.Press(Qt::Key_H);
    QCOMPARE(reader.Notices(), QStringList{kHintOnlyInAGame});
    QCOMPARE(w.BoardPixel(w.TokenCentre({2, 9}).x(), 192), kWhite);
  }

  // Every token of the default position carries the value the search finds for its take: a green
  // disc where the take wins, a red bar where it loses, nothing where the set refuses it.
  void valueMarksAreTrueAndGoAgain() {
    ActiveWindow w;
    QVERIFY(w.active);
    QCOMPARE(w.Run({"SET", "PLAY", "click 0 20"}), kNone);
    QVERIFY(w.FocusBoard());
    const misere::GameState game = w.form->Game;
    ReaderEvents reader;
    w.Press(Qt::Key_V);
    QCOMPARE(reader.Notices(), QStringList{kValuesShownNotice});

    misere::testing::MisereSearch search({2, 5, 6});
    const std::vector<int> heaps(game.Heaps.begin(), game.Heaps.begin() + game.HeapCount);
    std::set<QString> seen;
    for (int heap = 0; heap < game.HeapCount; ++heap) {
      for (int token = 0; token < game.Heaps[heap]; ++token) {
        const int taken = game.Heaps[heap] - token;
        QColor expected = kWhite;
        if (taken == 2 || taken == 5 || taken == 6) {
          std::vector<int> after = heaps;
          after[heap] = token;
          expected = search.PlayerToMoveWins(after) ? kRed : kGreen;
        }
        const QPoint centre = w.TokenCentre({heap, token});
        QCOMPARE(w.BoardPixel(centre.x(), centre.y()), expected);
        seen.insert(expected.name());
      }
    }
    QCOMPARE(seen.size(), 3u);  // the position has takes of every kind

    w.Press(Qt::Key_V);
    QCOMPARE(reader.Notices().last(), kValuesHiddenNotice);
    const QPoint winning = w.TokenCentre({2, 9});
    QCOMPARE(w.BoardPixel(winning.x(), winning.y()), kWhite);
  }

  // Every paint draws the board again, marks and all, over the last: however many paints a game
  // takes, the canvas keeps no more than one board's shapes. On one heap of 2 under Nim the hint
  // rings the second token, and the ring reaches past the board's right border.
  void paintsOfALongGameDoNotPileUp() {
    ActiveWindow w;
    QVERIFY(w.active);
    QVERIFY(w.Choose(misere::RuleVariant::MisereNim));
    QCOMPARE(w.Run({"SET 2", "PLAY"}), kNone);
    QVERIFY(w.FocusBoard());
    w.Press(Qt::Key_H);
    w.Press(Qt::Key_V);
    const TCanvas& canvas = *w.form->Canvas();
    w.form->repaint();
    const std::size_t kept = canvas.KeptShapes();
    for (int paint = 0; paint < 100; ++paint) w.form->repaint();
    QCOMPARE(canvas.KeptShapes(), kept);

    // A whole game of the subtraction game, painted again and again after every move.
    QVERIFY(w.Choose(misere::RuleVariant::MisereSubtraction));
    QCOMPARE(w.Run({"tick 1", "SET 9 9 9", "PLAY"}), kNone);
    for (QList<int> heaps = w.Heaps(); heaps != QList<int>{0, 0, 0}; heaps = w.Heaps()) {
      const int heap =
          static_cast<int>(std::max_element(heaps.begin(), heaps.end()) - heaps.begin());
      w.ClickToken({heap, heaps[heap] - 1});
      w.Reactivate();
      w.form->repaint();
      const std::size_t afterMove = canvas.KeptShapes();
      for (int paint = 0; paint < 20; ++paint) w.form->repaint();
      QCOMPARE(canvas.KeptShapes(), afterMove);
    }
  }

  // With the marks shown the cursor's name says the take's value; without them, as ever. A heap
  // of 9 under {1, 2}: leaving 7 wins, leaving 8 loses, and 3 cannot be taken.
  void cursorSaysTheValueOfItsTake() {
    ActiveWindow w;
    QVERIFY(w.active);
    QCOMPARE(w.Run({"tick 1 2", "SET 9", "PLAY"}), kNone);
    QVERIFY(w.FocusBoard());
    ReaderEvents reader;
    w.Press(Qt::Key_V);
    w.Press(Qt::Key_Left);
    w.Press(Qt::Key_Left);
    w.Press(Qt::Key_V);
    w.Press(Qt::Key_Right);
    QCOMPARE(reader.Focused(),
             (QStringList{CursorWithValue(1, 9, 9, false), CursorWithValue(1, 8, 9, true),
                          CursorAt(1, 7, 9), CursorAt(1, 8, 9)}));
  }

  void periodOfTheSetInPlay_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("told");
    QTest::newRow("the default set, before any SET") << QStringList{} << PeriodNotice(11, 0);
    QTest::newRow("a set whose period starts late")
        << QStringList{"tick 2 3 5 6 9 10 12 15", "SET"} << PeriodNotice(122, 363);
    // The set in play counts, not the boxes ticked since.
    QTest::newRow("boxes ticked after SET")
        << QStringList{"tick 2 4 7", "SET", "tick 3 4"} << PeriodNotice(3, 8);
  }
  void periodOfTheSetInPlay() {
    QFETCH(QStringList, steps);
    QFETCH(QString, told);
    ActiveWindow w;
    QVERIFY(w.active);
    QCOMPARE(w.Run(steps), kNone);
    ReaderEvents reader;
    QVERIFY(w.ChooseItem(told));
    QCOMPARE(reader.Notices(), QStringList{told});
  }

  void periodUnderNim() {
    ActiveWindow w;
    QVERIFY(w.active);
    QVERIFY(w.Choose(misere::RuleVariant::MisereNim));
    ReaderEvents reader;
    QVERIFY(w.ChooseItem(kNimPeriodNotice));
    QCOMPARE(reader.Notices(), QStringList{kNimPeriodNotice});
  }

  // Heap 7 under {2, 5, 6}: the computer's opening is always 7 -> 2; at random it takes 2, 5 or 6.
  void levelChangesHowTheComputerPlays() {
    ActiveWindow w;
    QVERIFY(w.active);
    QCOMPARE(w.Run({"SET 7", "後手"}), kNone);
    const auto openings = [&w] {
      std::set<int> left;
      for (int game = 0; game < 60; ++game) {
        w.Run({"PLAY"});
        left.insert(w.Heaps().first());
      }
      return left;
    };
    QCOMPARE(openings(), (std::set<int>{2}));

    ReaderEvents reader;
    QVERIFY(w.ChooseItem(kRandomLevel));
    QCOMPARE(reader.Notices(), QStringList{kRandomLevel});
    QCOMPARE(openings(), (std::set<int>{1, 2, 5}));
    QVERIFY(w.ChooseItem(kSometimesErrsLevel));
    QVERIFY(w.ChooseItem(kBestLevel));
    QCOMPARE(openings(), (std::set<int>{2}));
  }

  // The menu opens on both panels and their controls, from the keyboard on the board, and never
  // from the mouse there: a right-click on the board takes tokens.
  void menuOpensOnThePanelsAndFromTheKeyboard() {
    ActiveWindow w;
    QVERIFY(w.active);
    QVERIFY(w.MenuOf(w.form->Panel1));
    QVERIFY(w.MenuOf(w.form->Panel2));
    QCOMPARE(w.MenuOf(w.form->Button1), w.MenuOf(w.form->Panel1));
    QVERIFY(w.MenuOf(w.form->CheckBox(3)));
    QVERIFY(w.MenuOf(w.form.get(), QContextMenuEvent::Keyboard));
    QVERIFY(!w.MenuOf(w.form.get(), QContextMenuEvent::Mouse));

    // Shift+F10 on a control opens it, as the Menu key does.
    w.MenuOf(w.form->Panel1)->close();
    w.form->Button2->setFocus();
    w.Press(Qt::Key_F10, Qt::ShiftModifier);
    QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QStringList shortcuts;
    for (QAction* item : menu->actions()) {
      if (!item->shortcut().isEmpty()) shortcuts << item->shortcut().toString();
    }
    QCOMPARE(shortcuts, (QStringList{"Ctrl+Z", "Ctrl+Y", "H", "V", "G", "P", "R"}));
    menu->close();

    QCOMPARE(w.Run({"SET", "PLAY"}), kNone);
    const QPoint token = w.TokenCentre({0, 20});
    QCOMPARE(w.Click(token.x(), token.y(), Qt::RightButton), kNone);
    QCOMPARE(w.Heaps().first(), 20);
    QVERIFY(!QApplication::activePopupWidget());
  }

  // Each of the two items names what its own list holds: after moves, undos and redos.
  void historyItemsNameWhatThereIsToUndoAndRedo() {
    ActiveWindow w;
    QVERIFY(w.active);
    const auto items = [&w] { return w.MenuCaptions().mid(0, 2); };
    QCOMPARE(w.Run({"SET", "PLAY"}), kNone);
    QCOMPARE(items(), (QStringList{kNoUndoItem, kNoRedoItem}));
    QCOMPARE(w.Run({"click 0 20", "click 1 4"}), kNone);
    QCOMPARE(items(), (QStringList{kUndoItem, kNoRedoItem}));
    w.Undo();
    QCOMPARE(items(), (QStringList{kUndoItem, kRedoItem}));
    w.Undo();
    QCOMPARE(items(), (QStringList{kNoUndoItem, kRedoItem}));
    w.Redo();
    QCOMPARE(items(), (QStringList{kUndoItem, kRedoItem}));
    w.Redo();
    QCOMPARE(items(), (QStringList{kUndoItem, kNoRedoItem}));
  }

  // Seven heaps put the first row highest; the first heap is empty, so that no hint's ring
  // reaches over it. The band over the first row is bare until the hint writes its sentence
  // there, and bare again after the next move.
  void hintSentenceStandsOverTheFirstRow() {
    ActiveWindow w;
    QVERIFY(w.active);
    QCOMPARE(w.Run({"SET 0 9 9 9 9 9 9", "PLAY"}), kNone);
    const int rowHeight = w.TokenCentre({2, 0}).y() - w.TokenCentre({1, 0}).y();
    const int firstRowTop = w.TokenCentre({1, 0}).y() - rowHeight - rowHeight / 4;
    const auto inked = [&w, firstRowTop] {
      const QImage board = w.BoardImage();
      int pixels = 0;
      for (int y = 2; y < firstRowTop; ++y) {
        for (int x = 2; x < kBoardWidth - 2; ++x) pixels += board.pixelColor(x, y) != kYellow;
      }
      return pixels;
    };
    QCOMPARE(inked(), 0);
    QVERIFY(w.FocusBoard());
    w.Press(Qt::Key_H);
    QVERIFY2(inked() > 100, qPrintable(QString::number(inked())));
    QCOMPARE(w.Run({"click 1 7"}), kNone);
    QCOMPARE(inked(), 0);
  }

  // Two players on the default set-up, where each of these moves changes the value shown.
  void undoAndRedoShowTheValueOfThePositionTheyReach() {
    ActiveWindow w;
    QVERIFY(w.active);
    QCOMPARE(w.Run({"SET", "PLAY"}), kNone);
    const QString atStart = w.Label();
    QCOMPARE(w.Run({"click 0 20"}), kNone);
    const QString afterFirst = w.Label();
    QCOMPARE(w.Run({"click 2 9"}), kNone);
    const QString afterSecond = w.Label();
    QVERIFY(atStart != afterFirst && afterFirst != afterSecond);

    w.Undo();
    QCOMPARE(w.Label(), afterFirst);
    w.Undo();
    QCOMPARE(w.HeapText(), QStringLiteral("22 6 14 5 17"));
    QCOMPARE(w.Label(), atStart);
    w.Redo();
    QCOMPARE(w.Label(), afterFirst);
    w.Redo();
    QCOMPARE(w.HeapText(), QStringLiteral("20 6 9 5 17"));
    QCOMPARE(w.Label(), afterSecond);
  }

  // A heap of 4 under {1} leaves every move forced: the computer takes the last token. The one
  // undo after the box goes back to before the player's last move, the computer's reply with it.
  void undoAfterAWinTakesBackTheLastMoveAndTheReply() {
    ActiveWindow w;
    QVERIFY(w.active);
    QCOMPARE(w.Run({"tick 1", "SET 4", "先手", "PLAY", "click 0 3"}), kNone);
    QCOMPARE(w.Heaps(), QList<int>{2});
    const QString beforeLast = w.Label();
    QCOMPARE(w.Run({"click 0 1"}), QStringList{kYouWin});
    QCOMPARE(w.Heaps(), QList<int>{0});
    const QString atEnd = w.Label();
    QVERIFY(w.Reactivate());

    ReaderEvents reader;
    const QStringList moves{MoveNotice(kYou, 1, 1), MoveNotice(kComputer, 1, 1)};
    w.Undo();
    QCOMPARE(w.Heaps(), QList<int>{2});
    QCOMPARE(w.Label(), beforeLast);
    QCOMPARE(w.form->accessibleDescription(), QStringLiteral("2"));
    QCOMPARE(reader.Notices(),
             QStringList{Notice(QStringList{kUndoneNotice} + moves +
                                QStringList{BoardNotice("2"), ValueNotice(beforeLast)})});
    w.Redo();
    QCOMPARE(w.Heaps(), QList<int>{0});
    QCOMPARE(w.Label(), atEnd);
    QVERIFY2(reader.Notices().last().startsWith(Notice(QStringList{kRedoneNotice} + moves)),
             qPrintable(reader.Notices().last()));
  }

  // At start the best level is ticked, and after every choice only the level chosen.
  void levelsAreTickedOneAtATime() {
    ActiveWindow w;
    QVERIFY(w.active);
    QCOMPARE(w.MenuCaptions(true), QStringList{kBestLevel});
    for (const QString& level : {kRandomLevel, kSometimesErrsLevel, kBestLevel, kRandomLevel}) {
      QVERIFY(w.ChooseItem(level));
      QVERIFY(w.Reactivate());
      QCOMPARE(w.MenuCaptions(true), QStringList{level});
    }
  }

  // V on the board and the menu's item are one switch: the item shows what the board shows.
  void valuesKeyTicksTheMenuItem() {
    ActiveWindow w;
    QVERIFY(w.active);
    QCOMPARE(w.Run({"SET", "PLAY"}), kNone);
    QVERIFY(!w.MenuCaptions(true).contains(kShowValuesItem));
    for (const bool ticked : {true, false, true}) {
      QVERIFY(w.FocusBoard());
      w.Press(Qt::Key_V);
      QCOMPARE(w.MenuCaptions(true).contains(kShowValuesItem), ticked);
    }
  }

  // A held key repeats its press: the aid acts on the first press alone, as Enter takes once.
  void heldLetterActsOnce_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("told");
    QTest::newRow("H") << int(Qt::Key_H) << QStringList{HintNotice(kFirst, 3, 5, true)};
    QTest::newRow("V") << int(Qt::Key_V) << QStringList{kValuesShownNotice};
  }
  void heldLetterActsOnce() {
    QFETCH(int, key);
    QFETCH(QStringList, told);
    ActiveWindow w;
    QVERIFY(w.active);
    QCOMPARE(w.Run({"SET", "PLAY"}), kNone);
    QVERIFY(w.FocusBoard());
    ReaderEvents reader;
    const QString text = QKeySequence(key).toString().toLower();
    QTest::simulateEvent(w.form.get(), true, key, Qt::NoModifier, text, false);
    for (int repeat = 0; repeat < 3; ++repeat) {
      QTest::simulateEvent(w.form.get(), true, key, Qt::NoModifier, text, true);
    }
    QTest::simulateEvent(w.form.get(), false, key, Qt::NoModifier, text, false);
    QCOMPARE(reader.Notices(), told);
  }

  // With Ctrl the letters are the window's shortcuts, and H and V are no shortcut of its: the
  // board shows and tells nothing.
  void ctrlLetterIsNotTheBoardsKey_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Ctrl+H") << int(Qt::Key_H);
    QTest::newRow("Ctrl+V") << int(Qt::Key_V);
  }
  void ctrlLetterIsNotTheBoardsKey() {
    QFETCH(int, key);
    ActiveWindow w;
    QVERIFY(w.active);
    QCOMPARE(w.Run({"SET", "PLAY", "click 0 20"}), kNone);
    QVERIFY(w.FocusBoard());
    const QImage before = w.BoardImage();
    ReaderEvents reader;
    QTest::keyClick(w.form.get(), static_cast<Qt::Key>(key), Qt::ControlModifier);
    QCOMPARE(reader.Notices(), QStringList());
    QVERIFY(w.BoardImage() == before);
    QVERIFY(!w.MenuCaptions(true).contains(kShowValuesItem));
  }

  // Opened by a key, the menu starts on its first item, which a screen reader then says; on the
  // board as on a control.
  void menuByKeysStartsOnItsFirstItem_data() {
    QTest::addColumn<bool>("onBoard");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("Shift+F10 on the board")
        << true << int(Qt::Key_F10) << Qt::KeyboardModifiers(Qt::ShiftModifier);
    QTest::newRow("the Menu key on the board")
        << true << int(Qt::Key_Menu) << Qt::KeyboardModifiers();
    QTest::newRow("Shift+F10 on SET")
        << false << int(Qt::Key_F10) << Qt::KeyboardModifiers(Qt::ShiftModifier);
    QTest::newRow("the Menu key on SET") << false << int(Qt::Key_Menu) << Qt::KeyboardModifiers();
  }
  void menuByKeysStartsOnItsFirstItem() {
    QFETCH(bool, onBoard);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    ActiveWindow w;
    QVERIFY(w.active);
    QCOMPARE(w.Run({"SET", "PLAY"}), kNone);
    if (onBoard) {
      QVERIFY(w.FocusBoard());
    } else {
      w.form->Button2->setFocus();
    }
    w.Press(static_cast<Qt::Key>(key), modifiers);
    QMenu* menu = w.OpenMenu();
    QVERIFY(menu);
    QVERIFY(menu->activeAction());
    QCOMPARE(menu->activeAction()->text(), kNoUndoItem);
    menu->close();
  }

  // The menu's corner stands where the pointer was right-clicked, at points where the screen
  // leaves the menu room below and to the right.
  void panelMenuOpensAtThePointer_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QPoint>("at");
    QTest::newRow("the set's panel") << "Panel2" << QPoint(400, 30);
    QTest::newRow("the set's panel, at its top") << "Panel2" << QPoint(60, 3);
    QTest::newRow("a radio button") << "RadioButton5" << QPoint(10, 5);
  }
  void panelMenuOpensAtThePointer() {
    QFETCH(QString, control);
    QFETCH(QPoint, at);
    ActiveWindow w;
    QVERIFY(w.active);
    // At the screen's top the window leaves the menu room below the panels, however many items
    // it holds.
    w.form->move(w.form->x(), w.form->screen()->availableGeometry().top());
    QWidget* clicked = control == "Panel2" ? static_cast<QWidget*>(w.form->Panel2)
                                           : static_cast<QWidget*>(w.form->RadioButton5);
    QMenu* menu = w.RightClickMenu(clicked, at);
    QVERIFY(menu);
    const QPoint pointer = clicked->mapToGlobal(at);
    const QRect room = w.form->screen()->availableGeometry();
    QVERIFY2(room.contains(QRect(pointer, menu->size())),
             qPrintable(QStringLiteral("no room for the menu of %1 x %2 at (%3, %4) in %5 x %6")
                            .arg(menu->width())
                            .arg(menu->height())
                            .arg(pointer.x())
                            .arg(pointer.y())
                            .arg(room.width())
                            .arg(room.height())));
    QCOMPARE(menu->pos(), pointer);
    menu->close();
  }
};

REGISTER_TEST_CLASS(TeachingAids);
#include "teaching_aids_test.moc"
