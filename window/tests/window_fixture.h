#pragma once

// The real main window, shown on the offscreen platform and driven through its controls the way a
// user drives it: typing into the edits, clicking boxes, buttons and the board. Message boxes are
// answered by a catcher and handed back as the texts that each action showed.

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QStringList>
#include <QTest>
#include <algorithm>
#include <array>
#include <memory>
#include <optional>

#include "main_form.h"
#include "message_box_catcher.h"

struct TokenRef {
  int Heap = 0;
  int Index = 0;
};

Q_DECLARE_METATYPE(TokenRef)
Q_DECLARE_METATYPE(misere::RuleVariant)
Q_DECLARE_METATYPE(PlayerMode)

inline const QString kYouWin = QStringLiteral("Congraturation!! You win!!");
inline const QString kComputerWins = QStringLiteral("Computer win!!");
inline const QString kFirstPlayerWins = QStringLiteral("Congraturation!! 先手 win!!");
inline const QString kSecondPlayerWins = QStringLiteral("Congraturation!! 後手 win!!");

inline const QColor kWhite(255, 255, 255);
inline const QColor kYellow(255, 255, 0);
inline const QColor kBlack(0, 0, 0);

class Window {
 public:
  Window() : form(MakeForm<TForm1>()) {
    form->show();
    exposed = QTest::qWaitForWindowExposed(form.get());
  }

  std::unique_ptr<TForm1> form;
  MessageBoxCatcher boxes;
  bool exposed = false;

  void Type(TEdit* edit, const QString& text) {
    edit->clear();
    QTest::keyClicks(edit, text);
  }

  // Types the heap count and the first sizes.size() sizes, then presses SET.
  QStringList SetUp(const QString& count, const QStringList& sizes) {
    Type(form->Edit1, count);
    for (int heap = 0; heap < sizes.size(); ++heap) Type(SizeEdit(heap), sizes[heap]);
    return Set();
  }

  QStringList Set() { return Press(form->Button2); }
  QStringList Play() { return Press(form->Button1); }

  // Leaves exactly the members ticked; true when the boxes then show that.
  bool Tick(const QList<int>& members) {
    bool shown = true;
    for (int k = 1; k <= misere::kMaxRemoval; ++k) {
      TCheckBox* box = CheckBox(k);
      if (box->isChecked() != members.contains(k)) ClickIndicator(box);
      shown = shown && box->isChecked() == members.contains(k);
    }
    return shown;
  }

  bool Choose(misere::RuleVariant variant) {
    TRadioButton* button =
        variant == misere::RuleVariant::MisereNim ? form->RadioButton5 : form->RadioButton4;
    ClickIndicator(button);
    return button->isChecked();
  }

  bool Choose(PlayerMode mode) {
    TRadioButton* button = mode == PlayerMode::HumanFirst    ? form->RadioButton1
                           : mode == PlayerMode::HumanSecond ? form->RadioButton2
                                                             : form->RadioButton3;
    ClickIndicator(button);
    return button->isChecked();
  }

  QStringList Click(int x, int y) {
    QTest::mouseClick(form.get(), Qt::LeftButton, {}, QPoint(x, y));
    return boxes.TakeTexts();
  }

  // The centre of a token's cell, from the board's fixed geometry and the stored set-up.
  QPoint TokenCentre(TokenRef token) const {
    const misere::GameState& game = form->Game;
    const auto first = game.InitialHeaps.begin();
    const int largest = *std::max_element(first, first + std::max(game.HeapCount, 1));
    const int width = largest > 0 ? 690 / largest : 0;
    const int rowHeight = 500 / (game.HeapCount + 2);
    return {30 + token.Index * width + width / 2, rowHeight + token.Heap * rowHeight};
  }

  QStringList ClickToken(TokenRef token) {
    const QPoint at = TokenCentre(token);
    return Click(at.x(), at.y());
  }

  QList<int> Heaps() const {
    const misere::GameState& game = form->Game;
    return QList<int>(game.Heaps.begin(), game.Heaps.begin() + game.HeapCount);
  }

  // The heaps in play as "22 6 14 5 17", readable in a failed comparison.
  QString HeapText() const { return Text(Heaps()); }
  static QString Text(const QList<int>& heaps) {
    QStringList parts;
    for (int size : heaps) parts << QString::number(size);
    return parts.join(u' ');
  }

  QString Label() const { return form->Label2->text(); }

  QColor Pixel(int x, int y) const { return form->Canvas()->Image().pixelColor(x, y); }
  QColor OnScreen(int x, int y) const { return form->grab().toImage().pixelColor(x, y); }

  TEdit* SizeEdit(int heap) const {
    TEdit* const edits[] = {form->Edit2, form->Edit3, form->Edit4, form->Edit5,
                            form->Edit6, form->Edit7, form->Edit8};
    return edits[heap];
  }

  TCheckBox* CheckBox(int k) const {
    TCheckBox* const checkBoxes[] = {
        form->CheckBox1,  form->CheckBox2,  form->CheckBox3,  form->CheckBox4,  form->CheckBox5,
        form->CheckBox6,  form->CheckBox7,  form->CheckBox8,  form->CheckBox9,  form->CheckBox10,
        form->CheckBox11, form->CheckBox12, form->CheckBox13, form->CheckBox14, form->CheckBox15};
    return checkBoxes[k - 1];
  }

 private:
  QStringList Press(TButton* button) {
    QTest::mouseClick(button, Qt::LeftButton);
    return boxes.TakeTexts();
  }

  // On the indicator itself, which every style counts as part of the button.
  static void ClickIndicator(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(7, button->height() / 2));
  }
};

// Every member of the game state, field by field, so that a refused command can be shown to have
// changed nothing at all.
inline QByteArray StateBytes(const misere::GameState& state) {
  QByteArray bytes;
  const auto add = [&bytes](const auto& value) {
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
  };
  add(state.HeapCount);
  add(state.InitialHeaps);
  add(state.RowTop);
  add(state.LeftMargin);
  add(state.RowHeight);
  add(state.TokenWidth);
  add(state.Playing);
  add(state.Heaps);
  add(state.SubtractionSet);
  add(state.GrundyTable);
  add(state.Turn);
  return bytes;
}

// The rules as these tests see them, worked out here by the definition rather than by the engine:
// a move takes a member of the set (any positive number under Nim) from one heap.
class Rules {
 public:
  static Rules Nim() { return Rules({}); }
  static Rules Subtraction(const QList<int>& set) { return Rules(set); }

  bool Legal(int from, int to) const {
    return 0 <= to && to < from && (set_.isEmpty() || set_.contains(from - to));
  }

  // The first token, heap by heap from the left, whose click is a legal move.
  std::optional<TokenRef> FirstLegal(const QList<int>& heaps) const {
    for (int heap = 0; heap < heaps.size(); ++heap) {
      for (int index = 0; index < heaps[heap]; ++index) {
        if (Legal(heaps[heap], index)) return TokenRef{heap, index};
      }
    }
    return std::nullopt;
  }

  bool Over(const QList<int>& heaps) const { return !FirstLegal(heaps); }

  int Value(const QList<int>& heaps) const {
    int value = 0;
    for (int size : heaps) value ^= grundy_[size];
    return value;
  }

  // What is wrong with the computer's reply that took `faced` to `after` and showed `shown`, or
  // nothing. With a label, the label must show the new position's value while the game goes on.
  QString ReplyFault(const QList<int>& faced, const QList<int>& after, const QStringList& shown,
                     const std::optional<QString>& label) const {
    const QString position = Window::Text(faced) + " -> " + Window::Text(after);
    if (faced.size() != after.size()) return "heap count changed: " + position;
    int changed = 0;
    for (int heap = 0; heap < faced.size(); ++heap) {
      if (faced[heap] == after[heap]) continue;
      ++changed;
      if (!Legal(faced[heap], after[heap])) return "illegal reply " + position;
    }
    if (changed != 1) return "not exactly one heap changed: " + position;
    const QStringList ending = Over(after) ? QStringList{kYouWin} : QStringList{};
    if (shown != ending) return position + " showed '" + shown.join('|') + "'";
    if (label && ending.isEmpty() && *label != QString::number(Value(after))) {
      return position + " shows value " + *label;
    }
    return {};
  }

 private:
  explicit Rules(const QList<int>& set) : set_(set) {
    for (int size = 0; size < misere::kGrundyTableSize; ++size) {
      if (set_.isEmpty()) {
        grundy_[size] = size;
        continue;
      }
      QList<int> options;
      for (int k : set_) {
        if (k <= size) options << grundy_[size - k];
      }
      int mex = 0;
      while (options.contains(mex)) ++mex;
      grundy_[size] = mex;
    }
  }

  QList<int> set_;
  std::array<int, misere::kGrundyTableSize> grundy_{};
};
