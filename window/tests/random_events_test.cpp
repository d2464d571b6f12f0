// Seeded random events against the real window: text typed into the edits, boxes and buttons
// clicked, SET and PLAY pressed, clicks anywhere on the window and above all on the tokens, and
// the teaching aids: undo and redo by their keys, the hint, the values and the heaps' values by
// the board's letters, the menu opened by a right-click on the panels or by its keys, an item then
// chosen by keys (the levels among them), the record opened and closed, walked by its arrows and
// a row chosen to go back to, and practice rounds started, answered, set to a level by a digit and
// left. Before every event the window model predicts what the window will hold and show after it,
// and the window must show exactly that: an undo the position, turn and value before the step, a
// redo those after it, the record a row a move since PLAY, a practice round a position won for the
// player to move and the score in the title, and leaving it the set-up before it. The run is
// reproducible from its seed, which draws the practice rounds' positions too: a fixed list of
// seeds in the suite, or MISERE_RANDOM_SEED alone (the fuzzing step gives a fresh one), and
// MISERE_RANDOM_EVENTS (default 1500).

#include <QAction>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <cstdint>
#include <deque>
#include <random>

#include "practice_model.h"
#include "record_window.h"
#include "test_classes.h"
#include "window_fixture.h"
#include "window_model.h"

namespace {

using misere::kMaxHeapSize;
using misere::kMaxRemoval;
using misere::RuleVariant;

// The text must parse in full as a decimal number. An unset variable gives an empty text, which
// does not parse, so the fallback stands, while an explicit 0 is taken as 0.
std::uint64_t EnvironmentNumber(const char* name, std::uint64_t fallback) {
  bool ok = false;
  const qulonglong value = qgetenv(name).toULongLong(&ok);
  return ok ? value : fallback;
}

// The menu's items that are not separators, in order, and the levels' captions by level.
enum MenuItem { kUndo, kRedo, kHint, kValues, kPeriod, kBest, kSometimesErrs, kRandom, kItems };
const QString kLevelCaptions[] = {kBestLevel, kSometimesErrsLevel, kRandomLevel};

// mt19937_64 gives the same numbers for a seed on every standard library, which the standard
// distributions do not promise, so numbers are cut to range with a plain remainder. A draw added
// or removed anywhere changes the events that follow it for the same seed.
class Random {
 public:
  explicit Random(std::uint64_t seed) : engine_(seed) {}
  // 0..n-1.
  int Below(int n) { return static_cast<int>(engine_() % static_cast<std::uint64_t>(n)); }
  // Both ends are included: Between(1, 7) is 1 + Below(7), so 1..7. high must not be less than
  // low, as Below needs a positive count.
  int Between(int low, int high) { return low + Below(high - low + 1); }
  bool Chance(int percent) { return Below(100) < percent; }
  // N is deduced from a braced list too. The reference then points into a temporary array, so the
  // result must be used within the same full expression.
  template <typename T, std::size_t N>
  const T& Pick(const T (&items)[N]) {
    return items[Below(static_cast<int>(N))];
  }

 private:
  std::mt19937_64 engine_;
};

// The window driven by random events, each one predicted before it happens.
class Run {
 public:
  explicit Run(std::uint64_t seed) : random_(seed), caption_(w.form->windowTitle()) {
    w.form->SeedRandomness(static_cast<std::uint32_t>(seed));
  }

  Window w;
  QString description;
  long moves = 0;
  long boxes = 0;
  long sets = 0;
  long plays = 0;
  // Undos and redos that went to another position.
  long walks = 0;
  // Rows of the record chosen that went back to another position.
  long rowsBack = 0;
  // Practice answers that were right, and rounds left.
  long rightAnswers = 0;
  long roundsLeft = 0;

  // What the window showed that the model does not hold, such as a menu's items; empty when
  // nothing.
  QString fault;

  // Makes one event happen; returns what the window should then show.
  Shown Event() {
    taken_.clear();
    fault.clear();
    asked_ = false;
    const Shown before = Read();
    Shown expected = recordOpen_ && random_.Chance(10)      ? RecordKey(before)
                     : practice_.On() && random_.Chance(12) ? PracticeAnswer(before)
                     : random_.Chance(22)                   ? Aid(before)
                                                            : Command(before);
    QApplication::processEvents();
    taken_ += w.boxes.TakeTexts();
    boxes += taken_.size();
    // A position asked is the window's to draw: judged, not foretold.
    if (asked_) expected = AskedPosition(expected);
    if (expected.Game.Heaps != before.Game.Heaps && !asked_) ++moves;
    recorded_ = expected.Recorded;
    fault += LearningDifference(expected);
    return expected;
  }

  // The moves since PLAY are the model's: the window shows them only in the record.
  Shown Read() const {
    Shown shown = window_model::Read(w, taken_);
    shown.Recorded = recorded_;
    return shown;
  }

 private:
  // The set-up's controls, SET, PLAY and clicks; a move starts a step of the history, a SET or
  // PLAY that goes through a new history.
  Shown Command(const Shown& before) {
    Shown expected = before;
    Controls& set = expected.Set;
    const int roll = random_.Below(100);
    if (roll < 2) {
      description = QStringLiteral("untick every check box");
      w.Tick({});
      set.Ticked = {};
    } else if (roll < 15) {
      const int which = random_.Below(8);
      const QString text = RandomText(which == 0);
      description = QStringLiteral("type '%1' into Edit%2").arg(text).arg(which + 1);
      w.Type(w.Edit(which + 1), text);
      set.Texts[which] = text;
    } else if (roll < 25) {
      // Now and then a ticked one, so that the set sometimes runs empty.
      QList<int> ticked;
      for (int k = 1; k <= kMaxRemoval; ++k) {
        if (set.Ticked[k]) ticked << k;
      }
      const int k = !ticked.isEmpty() && random_.Chance(30) ? ticked[random_.Below(ticked.size())]
                                                            : random_.Between(1, kMaxRemoval);
      description = QStringLiteral("click CheckBox%1").arg(k);
      ClickIndicator(w.CheckBox(k));
      set.Ticked[k] = !set.Ticked[k];
    } else if (roll < 32) {
      const int which = random_.Below(5);
      description = QStringLiteral("click RadioButton%1").arg(which + 1);
      ClickIndicator(RadioButton(which));
      Choose(which, set);
    } else if (roll < 40) {
      description = QStringLiteral("click SET");
      taken_ += w.Set();
      expected = AfterSet(expected);
    } else if (roll < 46) {
      description = QStringLiteral("click PLAY");
      taken_ += w.Play();
      expected = AfterPlay(expected);
    } else {
      const Qt::MouseButton button = random_.Chance(85)   ? Qt::LeftButton
                                     : random_.Chance(50) ? Qt::RightButton
                                                          : Qt::MiddleButton;
      const QPoint at =
          roll < 88 ? TokenPoint()
                    : QPoint(random_.Below(w.form->width()), random_.Below(w.form->height()));
      description = QStringLiteral("click button %1 at (%2, %3)")
                        .arg(static_cast<int>(button))
                        .arg(at.x())
                        .arg(at.y());
      expected = ClickAt(at, button, expected);
    }
    return expected;
  }

  // SET and PLAY leave practice first.
  Shown AfterSet(const Shown& before) {
    Shown after = window_model::AfterSet(LeavePractice(before));
    if (after.Boxes.isEmpty()) history_.Clear();
    return after;
  }
  Shown AfterPlay(const Shown& before) {
    Shown after = window_model::AfterPlay(LeavePractice(before), Reply());
    if (after.Boxes != QStringList{kNoCheckBox}) history_.Clear();
    return after;
  }
  Shown AfterBoardClick(const Shown& before, QPoint at) {
    if (practice_.On()) return PracticeClick(before, at);
    Shown after = window_model::AfterClick(before, at, Reply());
    if (after.Game.Heaps != before.Game.Heaps) history_.Record(before);
    return after;
  }

  // The best move, or at another level the move the window made, once the model has judged it
  // legal: a reply at random cannot be foretold, only checked.
  window_model::Reply Reply() const {
    if (level_ == kBest) return window_model::BestReply;
    return [this](const misere::GameState& state, RuleVariant variant) {
      const misere::GameState& made = w.form->Game;
      std::optional<misere::Move> move;
      for (int heap = 0; heap < state.HeapCount; ++heap) {
        if (made.Heaps[heap] == state.Heaps[heap]) continue;
        if (move) return window_model::BestReply(state, variant);
        move = misere::Move{heap, made.Heaps[heap]};
      }
      if (!move || !misere::model::IsLegal(state, variant, move->Heap, move->NewSize)) {
        return window_model::BestReply(state, variant);
      }
      return move;
    };
  }

  // A desktop makes the window active again when a box or a menu closes; the offscreen platform
  // leaves that to the program. Shortcuts act only in the active window. The window counts as
  // active while a menu of its own is, even one that has closed: the wait is for the window itself.
  void Activate() {
    w.form->activateWindow();
    if (!QTest::qWaitFor([this] { return QApplication::activeWindow() == w.form.get(); })) {
      fault += QStringLiteral("never active\n");
    }
  }
  void FocusBoard() { w.form->setFocus(Qt::TabFocusReason); }
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focused = QApplication::focusWidget();
    QTest::keyClick(focused ? focused : w.form.get(), key, modifiers);
  }

  Shown Walked(const Shown& from, Shown to) {
    if (to.Game.Heaps != from.Game.Heaps) ++walks;
    return to;
  }

  // One of the teaching aids, by its key or from the menu.
  Shown Aid(const Shown& before) {
    Shown expected = before;
    expected.Boxes.clear();
    Activate();
    const int roll = random_.Below(100);
    if (roll < 17) {
      description = QStringLiteral("Ctrl+Z on the board");
      FocusBoard();
      Press(Qt::Key_Z, Qt::ControlModifier);
      return Walked(expected, history_.Undo(expected));
    }
    if (roll < 29) {
      const bool shifted = random_.Chance(30);
      description = shifted ? QStringLiteral("Ctrl+Shift+Z on the board")
                            : QStringLiteral("Ctrl+Y on the board");
      FocusBoard();
      if (shifted) {
        Press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
      } else {
        Press(Qt::Key_Y, Qt::ControlModifier);
      }
      return Walked(expected, history_.Redo(expected));
    }
    if (roll < 36) {
      description = QStringLiteral("H on the board");
      FocusBoard();
      Press(Qt::Key_H);
      return expected;
    }
    if (roll < 42) {
      description = QStringLiteral("V on the board");
      FocusBoard();
      Press(Qt::Key_V);
      valuesShown_ = !valuesShown_;
      return expected;
    }
    if (roll < 47) {
      description = QStringLiteral("G on the board");
      FocusBoard();
      Press(Qt::Key_G);
      heapValuesShown_ = !heapValuesShown_;
      return expected;
    }
    if (roll < 54) {
      description = QStringLiteral("R on the board");
      FocusBoard();
      Press(Qt::Key_R);
      recordOpen_ = !recordOpen_;
      return expected;
    }
    if (roll < 61) return PracticeKey(expected);
    if (roll < 68) return LevelDigit(expected);
    return FromMenu(expected);
  }

  // P: a round starts, or the one going on ends.
  Shown PracticeKey(Shown expected) {
    description = QStringLiteral("P on the board");
    FocusBoard();
    Press(Qt::Key_P);
    if (practice_.On()) return LeavePractice(expected);
    if (practice_.Start(expected)) {
      history_.Clear();
      asked_ = true;
    }
    return expected;
  }

  // A digit on the board: while practising, 1 to 5 choose the level and ask at it; else nothing.
  Shown LevelDigit(Shown expected) {
    const int digit =
        random_.Chance(85) ? random_.Between(1, misere::kPracticeLevels) : random_.Pick({0, 6, 9});
    description = QStringLiteral("%1 on the board").arg(digit);
    FocusBoard();
    Press(static_cast<Qt::Key>(Qt::Key_0 + digit));
    if (practice_.On() && digit >= 1 && digit <= misere::kPracticeLevels) {
      practice_.Choose(digit);
      asked_ = true;
    }
    return expected;
  }

  Shown LeavePractice(Shown shown) {
    if (!practice_.On()) return shown;
    ++roundsLeft;
    return practice_.Leave(std::move(shown));
  }

  // The position the window asks now, judged: won for the player to move.
  Shown AskedPosition(const Shown& expected) {
    const misere::GameState asked = w.form->Game;
    Shown shown = practice_.Asked(expected, asked);
    if (!practice_.Wins(shown.Game)) {
      fault += QStringLiteral("\npractice asks %1, lost for the player to move")
                   .arg(QString::fromStdString(misere::model::HeapsText(shown.Game)));
    }
    return shown;
  }

  // A click on the board while practising: a take the rules allow is an answer, judged; a right
  // one brings the next position, a wrong one leaves the position to be tried again.
  Shown PracticeClick(Shown expected, QPoint at) {
    expected.Boxes.clear();
    const misere::GameState& game = expected.Game;
    const std::optional<TokenRef> token = TokenUnder(game, at);
    if (!game.Playing || !token ||
        !misere::model::IsLegal(game, practice_.Variant(), token->Heap, token->Index)) {
      return expected;
    }
    misere::GameState after = game;
    after.Heaps[token->Heap] = token->Index;
    const bool right = !practice_.Wins(after);
    practice_.Answer(right);
    if (right) {
      ++rightAnswers;
      asked_ = true;
    }
    return expected;
  }

  // An answer while practising: half the time a right one, when the model finds one.
  Shown PracticeAnswer(const Shown& before) {
    const misere::GameState& game = before.Game;
    QList<misere::Move> right;
    QList<misere::Move> legal;
    for (int heap = 0; heap < game.HeapCount; ++heap) {
      for (int left = 0; left < game.Heaps[heap]; ++left) {
        if (!misere::model::IsLegal(game, practice_.Variant(), heap, left)) continue;
        legal << misere::Move{heap, left};
        misere::GameState after = game;
        after.Heaps[heap] = left;
        if (!practice_.Wins(after)) right << misere::Move{heap, left};
      }
    }
    const QList<misere::Move>& from = !right.isEmpty() && random_.Chance(50) ? right : legal;
    if (from.isEmpty()) {
      description = QStringLiteral("no answer to give");
      return before;
    }
    const misere::Move move = from[random_.Below(from.size())];
    const QPoint at = TokenCentre(game, {move.Heap, move.NewSize});
    description = QStringLiteral("practice answer: heap %1 left with %2, at (%3, %4)")
                      .arg(move.Heap + 1)
                      .arg(move.NewSize)
                      .arg(at.x())
                      .arg(at.y());
    taken_ += w.Click(at.x(), at.y());
    return PracticeClick(before, at);
  }

  RecordWindow* Record() const { return w.form->findChild<RecordWindow*>(); }

  // A key in the record's list: the arrows move its current row, Enter goes back to before the
  // row's move, undoing step by step, and Escape closes it.
  Shown RecordKey(Shown expected) {
    expected.Boxes.clear();
    RecordWindow* record = Record();
    if (!record) {
      fault += QStringLiteral("no record window");
      return expected;
    }
    record->activateWindow();
    if (!QTest::qWaitFor([record] { return QApplication::activeWindow() == record; })) {
      fault += QStringLiteral("the record never active\n");
    }
    RecordList& list = record->List();
    const int roll = random_.Below(100);
    const Qt::Key key = roll < 35   ? Qt::Key_Up
                        : roll < 70 ? Qt::Key_Down
                        : roll < 88 ? (random_.Chance(50) ? Qt::Key_Return : Qt::Key_Enter)
                                    : Qt::Key_Escape;
    const int row = list.currentRow();
    description = QStringLiteral("key %1 in the record, on row %2 of %3")
                      .arg(QKeySequence(key).toString())
                      .arg(row)
                      .arg(list.count());
    QTest::keyClick(&list, key);
    if (key == Qt::Key_Escape) {
      recordOpen_ = false;
      return expected;
    }
    if ((key != Qt::Key_Return && key != Qt::Key_Enter) || row < 0) return expected;
    const Shown from = expected;
    while (expected.Recorded > row && history_.CanUndo()) expected = history_.Undo(expected);
    if (expected.Game.Heaps != from.Game.Heaps) ++rowsBack;
    return Walked(from, expected);
  }

  // The learning aids as the window shows them: the record open with a row a move since PLAY,
  // and the title with the round's level and score while practising.
  QString LearningDifference(const Shown& expected) const {
    QStringList lines;
    const RecordWindow* record = Record();
    const bool open = record && record->isVisible();
    if (open != recordOpen_) {
      lines << QStringLiteral("record open: %1, expected %2").arg(open).arg(recordOpen_);
    }
    if (open && record->List().count() != expected.Recorded) {
      lines << QStringLiteral("record: %1 rows, expected %2")
                   .arg(record->List().count())
                   .arg(expected.Recorded);
    }
    const QString title = practice_.On() ? practice_.Title(caption_) : caption_;
    if (w.form->windowTitle() != title) {
      lines << QStringLiteral("title: '%1', expected '%2'").arg(w.form->windowTitle(), title);
    }
    return lines.join(u'\n');
  }

  // The menu opened by a right-click on a panel, or by Shift+F10 or the Menu key on the board or a
  // button; it must show the history, the values and the level as they are. Then Escape, or an
  // item chosen with the arrow keys and Enter.
  Shown FromMenu(Shown expected) {
    const bool byMouse = random_.Chance(50);
    if (byMouse) {
      QWidget* panel = random_.Chance(50) ? static_cast<QWidget*>(w.form->Panel2)
                                          : static_cast<QWidget*>(w.form->Panel1);
      QPoint at(random_.Below(panel->width()), random_.Below(panel->height()));
      // Not on an edit, whose own menu it would open.
      if (qobject_cast<QLineEdit*>(panel->childAt(at))) at = {panel->width() - 2, 2};
      description =
          QStringLiteral("right-click at (%1, %2) of %3")
              .arg(at.x())
              .arg(at.y())
              .arg(panel->objectName().isEmpty() ? QStringLiteral("a panel") : panel->objectName());
      QTest::mouseClick(w.form->windowHandle(), Qt::RightButton, {},
                        panel->mapTo(w.form.get(), at));
    } else {
      const bool onBoard = random_.Chance(50);
      const bool menuKey = random_.Chance(50);
      description = QStringLiteral("%1 on %2")
                        .arg(menuKey ? QStringLiteral("the Menu key") : QStringLiteral("Shift+F10"),
                             onBoard ? QStringLiteral("the board") : QStringLiteral("SET"));
      if (onBoard) {
        FocusBoard();
      } else {
        w.form->Button2->setFocus();
      }
      Press(menuKey ? Qt::Key_Menu : Qt::Key_F10, menuKey ? Qt::NoModifier : Qt::ShiftModifier);
    }
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) {
      fault += QStringLiteral("no menu opened");
      return expected;
    }
    QList<QAction*> items;
    for (QAction* item : menu->actions()) {
      if (!item->isSeparator()) items << item;
    }
    // The learning aids come after these items and have tests of their own.
    if (items.size() > kItems) items.resize(kItems);
    if (items.size() != kItems) {
      fault += QStringLiteral("the menu has %1 items").arg(items.size());
      menu->close();
      return expected;
    }
    fault += MenuDifference(items);
    fault += LearningItemsDifference(menu->actions());
    if (random_.Chance(15)) {
      description += QStringLiteral(", Escape");
      QTest::keyClick(menu, Qt::Key_Escape);
      return expected;
    }
    const int chosen = random_.Below(kItems);
    // Opened by a key the menu starts on its first item; by the mouse, on none.
    for (int down = byMouse ? -1 : 0; down < chosen; ++down) QTest::keyClick(menu, Qt::Key_Down);
    description += QStringLiteral(", Enter on '%1'").arg(items[chosen]->text());
    if (menu->activeAction() != items[chosen]) {
      fault += QStringLiteral("\nthe arrow keys reached '%1'")
                   .arg(menu->activeAction() ? menu->activeAction()->text() : QString());
    }
    QTest::keyClick(menu, Qt::Key_Return);
    switch (chosen) {
      case kUndo:
        return Walked(expected, history_.Undo(expected));
      case kRedo:
        return Walked(expected, history_.Redo(expected));
      case kValues:
        valuesShown_ = !valuesShown_;
        break;
      case kBest:
      case kSometimesErrs:
      case kRandom:
        level_ = chosen;
        break;
      default:
        break;
    }
    return expected;
  }

  // The items that show other than the model holds, one a line.
  QString MenuDifference(const QList<QAction*>& items) const {
    QStringList lines;
    const auto compare = [&lines](const QString& what, const QString& shown, const QString& held) {
      if (shown != held) lines << QStringLiteral("%1: '%2', expected '%3'").arg(what, shown, held);
    };
    compare(QStringLiteral("undo item"), items[kUndo]->text(),
            history_.CanUndo() ? kUndoItem : kNoUndoItem);
    compare(QStringLiteral("redo item"), items[kRedo]->text(),
            history_.CanRedo() ? kRedoItem : kNoRedoItem);
    compare(QStringLiteral("values ticked"), QString::number(items[kValues]->isChecked()),
            QString::number(valuesShown_));
    QStringList ticked;
    for (int level = kBest; level <= kRandom; ++level) {
      if (items[level]->isChecked()) ticked << items[level]->text();
    }
    compare(QStringLiteral("level ticked"), ticked.join(u'|'), kLevelCaptions[level_ - kBest]);
    return lines.join(u'\n');
  }
  // The heaps' values and practice ticked as the model holds them, and the practice levels only
  // while practising, the one in play ticked.
  QString LearningItemsDifference(const QList<QAction*>& all) const {
    QStringList lines;
    QStringList levels;
    for (const QAction* item : all) {
      const QString caption = item->text();
      if (caption == kShowHeapValuesItem && item->isChecked() != heapValuesShown_) {
        lines << QStringLiteral("heaps' values ticked: %1").arg(item->isChecked());
      }
      if (caption == kPracticeItem && item->isChecked() != practice_.On()) {
        lines << QStringLiteral("practice ticked: %1").arg(item->isChecked());
      }
      if (caption.startsWith(PracticeLevelItem(0).chopped(1))) {
        levels << caption + (item->isChecked() ? QStringLiteral(" ticked") : QString());
      }
    }
    QStringList held;
    for (int level = 1; practice_.On() && level <= misere::kPracticeLevels; ++level) {
      held << PracticeLevelItem(level) +
                  (level == practice_.Level() ? QStringLiteral(" ticked") : QString());
    }
    if (levels != held) {
      lines
          << QStringLiteral("levels: '%1', expected '%2'").arg(levels.join(u'|'), held.join(u'|'));
    }
    return lines.join(u'\n');
  }

  TRadioButton* RadioButton(int which) const {
    TRadioButton* const buttons[] = {w.form->RadioButton1, w.form->RadioButton2,
                                     w.form->RadioButton3, w.form->RadioButton4,
                                     w.form->RadioButton5};
    return buttons[which];
  }

  // RadioButton1..3 choose the player mode, 4 and 5 the variant.
  static void Choose(int which, Controls& set) {
    // The cast needs PlayerMode's values 0, 1 and 2 to stand in the order of RadioButton1..3.
    if (which < 3) set.Mode = static_cast<PlayerMode>(which);
    if (which == 3) set.Variant = RuleVariant::MisereSubtraction;
    if (which == 4) set.Variant = RuleVariant::MisereNim;
  }

  // A click where a user would click: on whatever control lies under the point, else on the board.
  // Only the left button works a control.
  Shown ClickAt(QPoint at, Qt::MouseButton button, Shown expected) {
    QWidget* target = w.form->childAt(at);
    taken_ += w.Click(at.x(), at.y(), button);
    if (!target) return AfterBoardClick(expected, at);
    if (button != Qt::LeftButton) return expected;
    if (target == w.form->Button2) return AfterSet(expected);
    if (target == w.form->Button1) return AfterPlay(expected);
    for (int k = 1; k <= kMaxRemoval; ++k) {
      if (target == w.CheckBox(k)) expected.Set.Ticked[k] = !expected.Set.Ticked[k];
    }
    for (int which = 0; which < 5; ++which) {
      if (target == RadioButton(which)) Choose(which, expected.Set);
    }
    return expected;
  }

  // Mostly the centre of a token whose removal the rules in force allow, so that games are played.
  QPoint TokenPoint() {
    const misere::GameState& game = w.form->Game;
    QList<int> heaps;
    for (int heap = 0; heap < game.HeapCount; ++heap) {
      if (game.Heaps[heap] > 0) heaps << heap;
    }
    const BoardLayout layout = LayoutOf(game);
    // Without a token there is no heap to draw from, and Below(0) would divide by zero, so some
    // point on the board is clicked instead.
    if (heaps.isEmpty() || layout.TokenWidth <= 0) {
      return {random_.Below(kMaxHeapSize), random_.Below(420)};
    }
    const int heap = heaps[random_.Below(heaps.size())];
    int token = random_.Below(game.Heaps[heap]);
    if (w.Variant() == RuleVariant::MisereSubtraction && random_.Chance(70)) {
      QList<int> takes;
      for (int k = 1; k <= std::min(kMaxRemoval, game.Heaps[heap]); ++k) {
        if (game.SubtractionSet[k]) takes << k;
      }
      // Clicking token t leaves t tokens: to take 5 from a heap of 14, the click goes to token 9.
      // In the other 30%, or when no take fits the heap, the random token stays, so takes that the
      // set does not allow are tried too.
      if (!takes.isEmpty()) token = game.Heaps[heap] - takes[random_.Below(takes.size())];
    }
    const QPoint centre = TokenCentre(game, {heap, token});
    if (random_.Chance(90)) return centre;
    // Near the borders of the cell, where a click may hit nothing or a neighbour.
    const int half = layout.TokenWidth / 2;
    const int quarter = layout.RowHeight / 4;
    return centre +
           QPoint(random_.Between(-half - 1, half + 1), random_.Between(-quarter - 1, quarter + 1));
  }

  // The kinds are 45% plain numbers, 10% decorated, 10% out of the plain range, 7% huge, 10%
  // broken, 8% wide characters and 10% random characters. heapCount matters only for the plain and
  // out-of-range ones.
  QString RandomText(bool heapCount) {
    static const char* const kDecorated[] = {" 5",  "  3",   "+4",   "-0",   "$1F",  "$a",
                                             "x7",  "X0c",   "0x10", "0X1b", "007",  " +0x2",
                                             "-$0", "0x000", "+000", "$00B", "x0C7", "0XC7"};
    // Values at and past the ends of the signed 32-bit range, in decimal and hexadecimal. The last
    // is long only in its digits: its value is 1.
    static const char* const kHuge[] = {
        "2147483647",  "2147483648", "-2147483648", "-2147483649",
        "99999999999", "0x7FFFFFFF", "0x80000000",  "-0x80000000",
        "$FFFFFFFF",   "-$80000001", "4294967296",  "000000000000000000000000001"};
    static const char* const kBroken[] = {"",   " ",   "+",   "-",   "$",    "0x",  "x",    "abc",
                                          "5a", "5 ",  "1 2", "1.5", "--1",  "+-1", "0x-1", "\t5",
                                          "G",  "1e3", "0b1", "$$1", "0xx1", "- 1", "5-"};
    static const char16_t* const kWide[] = {u"五",  u"山の個数", u"１２", u"٣",  u"３",
                                            u"5０", u"　5",      u"－1",  u"７", u"ＭＳ ゴシック"};
    static constexpr char kAlphabet[] = " +-$xX0123456789abcdefABCDEFG";

    const int kind = random_.Below(100);
    if (kind < 45) {
      // Few heaps and empty ones often enough that a board of empty heaps comes up.
      if (heapCount) {
        // 1 or 2 comes up in 50% + 50% * 2/7, about 64% of these texts.
        return QString::number(random_.Chance(50) ? random_.Between(1, 2) : random_.Between(1, 7));
      }
      if (random_.Chance(25)) return QStringLiteral("0");
      return QString::number(random_.Chance(70) ? random_.Between(0, 12) : random_.Between(0, 199));
    }
    if (kind < 55) return QString::fromLatin1(random_.Pick(kDecorated));
    if (kind < 65) {
      return QString::number(heapCount ? random_.Pick({0, 8, -1, 100, 9})
                                       : random_.Pick({200, -1, 1000, 256, -199}));
    }
    if (kind < 72) return QString::fromLatin1(random_.Pick(kHuge));
    if (kind < 82) return QString::fromLatin1(random_.Pick(kBroken));
    if (kind < 90) return QString::fromUtf16(random_.Pick(kWide));
    QString text;
    for (int i = random_.Below(7); i > 0; --i) {
      // sizeof counts the terminating null as well; the - 1 keeps it out of the text. A length of
      // 0 gives an empty text.
      text += QLatin1Char(kAlphabet[random_.Below(sizeof kAlphabet - 1)]);
    }
    return text;
  }

  Random random_;
  QString caption_;
  QStringList taken_;
  window_model::History history_;
  bool valuesShown_ = false;
  int level_ = kBest;
  bool heapValuesShown_ = false;
  bool recordOpen_ = false;
  int recorded_ = 0;
  PracticeModel practice_;
  // The event made the window ask a practice position.
  bool asked_ = false;
};

bool BoxStillOpen() {
  if (QApplication::activeModalWidget()) return true;
  const QWidgetList windows = QApplication::topLevelWidgets();
  // Catches a box that is shown without being modal. Hidden ones do not count, as a closed box may
  // still exist as an object.
  return std::ranges::any_of(windows, [](const QWidget* window) {
    return qobject_cast<const QMessageBox*>(window) && window->isVisible();
  });
}

// Every message box makes the offscreen platform warn that it cannot propagate size hints, and
// every menu that it cannot raise a window or grab the keyboard.
QtMessageHandler defaultHandler = nullptr;

void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  for (const char* known : {"propagateSizeHints", "does not support raise()",
                            "does not support grabbing the keyboard"}) {
    if (message.contains(QLatin1String(known))) return;
  }
  defaultHandler(type, context, message);
}

}  // namespace

class RandomEventsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { defaultHandler = qInstallMessageHandler(QuietHandler); }
  void cleanupTestCase() { qInstallMessageHandler(defaultHandler); }

  // One row a seed, named by it, so that every failure names the seed that repeats it.
  void everyEventShowsWhatTheRulesPredict_data() {
    QTest::addColumn<std::uint64_t>("seed");
    const auto row = [](std::uint64_t seed) {
      QTest::addRow("seed %llu (MISERE_RANDOM_SEED)", static_cast<unsigned long long>(seed))
          << seed;
    };
    if (qEnvironmentVariableIsSet("MISERE_RANDOM_SEED")) {
      return row(EnvironmentNumber("MISERE_RANDOM_SEED", 0));
    }
    for (const std::uint64_t seed : {1ull, 2ull, 3ull}) row(seed);
  }
  void everyEventShowsWhatTheRulesPredict() {
    QFETCH(std::uint64_t, seed);
    const long count = static_cast<long>(EnvironmentNumber("MISERE_RANDOM_EVENTS", 1500));
    Run run(seed);
    QVERIFY(run.w.exposed);

    std::deque<QString> recent;
    QElapsedTimer clock;
    clock.start();
    for (long event = 0; event < count; ++event) {
      const Shown expected = run.Event();
      const Shown actual = run.Read();
      recent.push_back(QStringLiteral("%1: %2").arg(event).arg(run.description));
      if (recent.size() > 12) recent.pop_front();
      QString fault = window_model::Difference(actual, expected);
      if (!run.fault.isEmpty()) fault += u'\n' + run.fault;
      // The board as screen readers meet it: the heaps the model holds.
      const misere::GameState& game = expected.Game;
      const QString board = Window::Text(
          QList<int>(game.Heaps.begin(), game.Heaps.begin() + std::max(0, game.HeapCount)));
      if (run.w.form->accessibleDescription() != board) {
        fault += QStringLiteral("\nboard: '%1', expected '%2'")
                     .arg(run.w.form->accessibleDescription(), board);
      }
      if (BoxStillOpen()) fault += QStringLiteral("\na message box is still open");
      if (QApplication::activePopupWidget()) fault += QStringLiteral("\na menu is still open");
      if (!fault.isEmpty()) {
        for (const QString& line : recent) qWarning().noquote() << line;
        QFAIL(qPrintable(QStringLiteral("seed %1 (MISERE_RANDOM_SEED=%1 repeats it), event %2 "
                                        "(%3):\n%4")
                             .arg(seed)
                             .arg(event)
                             .arg(run.description, fault)));
      }
    }
    qInfo().noquote() << QStringLiteral(
                             "seed %1: %2 events in %3 s, %4 boxes, %5 moves, %6 undone or redone, "
                             "%7 back by the record, %8 right answers, %9 rounds left")
                             .arg(seed)
                             .arg(count)
                             .arg(clock.elapsed() / 1000.0, 0, 'f', 1)
                             .arg(run.boxes)
                             .arg(run.moves)
                             .arg(run.walks)
                             .arg(run.rowsBack)
                             .arg(run.rightAnswers)
                             .arg(run.roundsLeft);
    // The suite's seeds are chosen to move, to undo, to go back by the record and to practise; a
    // seed given from outside (a fresh one
    // of the fuzzing step) may happen to do neither, which is no fault of the game.
    if (qEnvironmentVariableIsSet("MISERE_RANDOM_SEED")) return;
    QVERIFY(run.moves > 0);
    QVERIFY(run.walks > 0);
    QVERIFY(run.rowsBack > 0);
    QVERIFY(run.rightAnswers > 0);
    QVERIFY(run.roundsLeft > 0);
  }
};

REGISTER_TEST_CLASS(RandomEventsTest);
#include "random_events_test.moc"
