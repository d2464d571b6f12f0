#pragma once

// The real window played from the keyboard alone, as someone who uses no mouse plays it: Tab from
// control to control, type into the edits, Space on buttons and boxes, arrows within the radio
// groups, and on the board the arrows, Home, End and Enter. What the player learns of the board
// comes from what a screen reader hears: the heaps and where the cursor stands.

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <memory>

#include "expected_texts.h"
#include "main_form.h"
#include "message_box_catcher.h"
#include "window_fixture.h"

// The board's own object among the window's accessible children; null when there is none.
inline QAccessibleInterface* BoardInterface(QWidget* window) {
  QAccessibleInterface* described = QAccessible::queryAccessibleInterface(window);
  if (!described) return nullptr;
  for (int i = 0; i < described->childCount(); ++i) {
    QAccessibleInterface* child = described->child(i);
    if (child && child->text(QAccessible::Name) == kBoardName) return child;
  }
  return nullptr;
}

// Where the cursor stands, as heard: heap and token counted from 1, and the heap's size.
struct HeardCursor {
  int Heap = 0;
  int Token = 0;
  int Size = 0;
};

class KeyboardPlayer {
 public:
  KeyboardPlayer() : form(ShownForm()) {}

  std::unique_ptr<TForm1> form;
  MessageBoxCatcher boxes;

  // A desktop makes the window active again when its box closes; the offscreen platform leaves
  // that to the program. The window then gives the focus back to what had it.
  void Reactivate() {
    form->activateWindow();
    (void)QTest::qWaitForWindowActive(form.get());
  }

  QWidget* Focus() const { return QApplication::focusWidget(); }
  // A key for whatever has the focus; nothing when nothing has it, which the checks then show.
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    if (Focus()) QTest::keyClick(Focus(), key, modifiers);
  }

  // Presses Tab until target has the focus; false when a whole round never reaches it.
  bool TabTo(QWidget* target) {
    for (int presses = 0; presses < 40 && Focus() != target; ++presses) Press(Qt::Key_Tab);
    return Focus() == target;
  }
  bool TabToBoard() { return TabTo(form.get()); }

  // Tab selects an edit's whole text, so typing replaces it.
  bool TypeInto(QLineEdit* edit, const QString& text) {
    if (!TabTo(edit)) return false;
    QTest::keyClicks(edit, text);
    return edit->text() == text;
  }

  bool SetUp(const QString& count, const QStringList& sizes) {
    bool typed = TypeInto(form->Edit1, count);
    for (int heap = 0; heap < sizes.size(); ++heap) {
      typed = TypeInto(form->HeapSizeEdit(heap), sizes[heap]) && typed;
    }
    return typed && PressButton(form->Button2);
  }
  bool Play() { return PressButton(form->Button1); }
  bool PressButton(QPushButton* button) {
    if (!TabTo(button)) return false;
    Press(Qt::Key_Space);
    return true;
  }

  // Leaves exactly the members ticked, one Space on each box that must change.
  bool Tick(const QList<int>& members) {
    for (int k = 1; k <= misere::kMaxRemoval; ++k) {
      TCheckBox* box = form->CheckBox(k);
      if (box->isChecked() == members.contains(k)) continue;
      if (!TabTo(box)) return false;
      Press(Qt::Key_Space);
    }
    return true;
  }

  // Tab reaches a radio group at its checked button; the arrows move the check, the ones across
  // for buttons side by side, the ones up and down for buttons one under the other.
  bool Check(QRadioButton* wanted) {
    const auto group = wanted->parentWidget()->findChildren<QRadioButton*>();
    for (QRadioButton* button : group) {
      if (button->isChecked() && !TabTo(button)) return false;
    }
    for (Qt::Key key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right}) {
      for (int presses = 0; presses < 3 && !wanted->isChecked(); ++presses) Press(key);
    }
    return wanted->isChecked();
  }
  bool Choose(PlayerMode mode) {
    return Check(mode == PlayerMode::HumanFirst    ? form->RadioButton1
                 : mode == PlayerMode::HumanSecond ? form->RadioButton2
                                                   : form->RadioButton3);
  }
  bool Choose(misere::RuleVariant variant) {
    return Check(variant == misere::RuleVariant::MisereNim ? form->RadioButton5
                                                           : form->RadioButton4);
  }

  QString Heard(QAccessible::Text kind) const {
    QAccessibleInterface* board = BoardInterface(form.get());
    return board ? board->text(kind) : QStringLiteral("(no board)");
  }
  // The heaps as the board's description tells them.
  QList<int> HeardHeaps() const {
    QList<int> heaps;
    for (const QString& size : Heard(QAccessible::Description).split(u' ', Qt::SkipEmptyParts)) {
      heaps << size.toInt();
    }
    return heaps;
  }
  std::optional<HeardCursor> Cursor() const {
    static const QRegularExpression kSpoken(QStringLiteral("^山(\\d+) (\\d+)/(\\d+)$"));
    const auto match = kSpoken.match(Heard(QAccessible::Value));
    if (!match.hasMatch()) return std::nullopt;
    return HeardCursor{match.captured(1).toInt(), match.captured(2).toInt(),
                       match.captured(3).toInt()};
  }

  // Walks the cursor to token `token` of heap `heap` (both from 1) by what it hears after each
  // key; false when it cannot get there.
  bool MoveCursorTo(int heap, int token) {
    for (int presses = 0; presses < 2 * misere::kMaxHeapSize; ++presses) {
      const auto at = Cursor();
      if (!at) return false;
      if (at->Heap == heap && at->Token == token) return true;
      if (at->Heap != heap) {
        Press(at->Heap > heap ? Qt::Key_Up : Qt::Key_Down);
      } else if (token == 1 || token == at->Size) {
        Press(token == 1 ? Qt::Key_Home : Qt::Key_End);
      } else {
        Press(at->Token > token ? Qt::Key_Left : Qt::Key_Right);
      }
    }
    return false;
  }

  // Takes token `token` of heap `heap` and every token right of it; the boxes it opened.
  QStringList Take(int heap, int token) {
    if (!MoveCursorTo(heap, token)) return {QStringLiteral("(cursor never got there)")};
    Press(Qt::Key_Return);
    const QStringList shown = boxes.TakeTexts();
    if (!shown.isEmpty()) Reactivate();
    return shown;
  }
};
