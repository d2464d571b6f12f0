#pragma once

// The real main window, shown on the offscreen platform and driven through its controls the way a
// user drives it: typing into the edits, clicking boxes, buttons and the board. Message boxes are
// answered by a catcher and handed back as the texts that each action showed.

#include <QApplication>
#include <QImage>
#include <QInputMethodEvent>
#include <QList>
#include <QStringList>
#include <QTest>
#include <map>
#include <memory>
#include <sstream>

#include "board_geometry.h"
#include "expected_texts.h"
#include "indicator.h"
#include "main_form.h"
#include "message_box_catcher.h"

Q_DECLARE_METATYPE(TokenRef)
Q_DECLARE_METATYPE(misere::RuleVariant)
Q_DECLARE_METATYPE(PlayerMode)

inline const QColor kWhite(255, 255, 255);
inline const QColor kYellow(255, 255, 0);
inline const QColor kBlack(0, 0, 0);

// What an action that opens no box shows.
inline const QStringList kNone;
// The heap sizes the window starts with, in Edit2..Edit6.
inline const QStringList kDefaultSizes = {"22", "6", "14", "5", "17"};

namespace misere {

// QCOMPARE prints two states one member a line.
inline char* toString(const GameState& state) {
  std::ostringstream out;
  out << '\n' << state;
  return qstrdup(out.str().c_str());
}

}  // namespace misere

// The main window, shown and active; null when the platform never activates it.
inline std::unique_ptr<TForm1> ShownForm() {
  auto form = MakeForm<TForm1>();
  form->show();
  form->activateWindow();
  if (!QTest::qWaitForWindowActive(form.get())) return nullptr;
  return form;
}

class Window {
 public:
  Window() : form(MakeForm<TForm1>()), boxes(form.get()) {
    form->show();
    exposed = QTest::qWaitForWindowExposed(form.get());
  }

  std::unique_ptr<TForm1> form;
  // Every box must open over the window: an action's texts say so when one does not.
  MessageBoxCatcher boxes;
  bool exposed = false;

  // Selects all and deletes it, then types one key a character; characters beyond ASCII, and the
  // tab that would move the focus, arrive the way an input method commits them.
  void Type(TEdit* edit, const QString& text) {
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Backspace);
    for (const QChar c : text) {
      if (c.unicode() < 0x80 && c != u'\t') {
        QTest::keyClick(edit, c.toLatin1());
      } else {
        QInputMethodEvent commit;
        commit.setCommitString(QString(c));
        QApplication::sendEvent(edit, &commit);
      }
    }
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

  // Runs steps written as a user would do them, and returns the texts of the boxes they showed:
  //   "SET", "PLAY", "repaint", "先手" / "後手" / "両方" (the player mode),
  //   "tick 2 5" (leaves exactly those members ticked), "SET 4 1 2" (types those heaps, presses
  //   SET), "click 0 3" (heap 0, token 3).
  // A step that cannot be done shows up among the texts as "cannot: <step>".
  QStringList Run(const QStringList& steps) {
    QStringList shown;
    for (const QString& step : steps) shown << RunStep(step);
    return shown;
  }

  // The rule variant and player mode the radio buttons show.
  misere::RuleVariant Variant() const {
    return form->RadioButton5->isChecked() ? misere::RuleVariant::MisereNim
                                           : misere::RuleVariant::MisereSubtraction;
  }
  PlayerMode Mode() const {
    return form->RadioButton1->isChecked()   ? PlayerMode::HumanFirst
           : form->RadioButton2->isChecked() ? PlayerMode::HumanSecond
                                             : PlayerMode::TwoPlayers;
  }

  // A click on the window at (x, y), on whatever control lies there, else on the board.
  QStringList Click(int x, int y, Qt::MouseButton button = Qt::LeftButton) {
    QWidget* target = form->childAt(x, y);
    if (!target) target = form.get();
    QTest::mouseClick(target, button, {}, target->mapFrom(form.get(), QPoint(x, y)));
    return boxes.TakeTexts();
  }

  QPoint TokenCentre(TokenRef token) const { return ::TokenCentre(form->Game, token); }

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

  // The board as the canvas holds it once the window has painted.
  QImage BoardImage() const {
    form->repaint();
    return form->Canvas()->Image();
  }
  QColor Pixel(int x, int y) const { return BoardImage().pixelColor(x, y); }
  QColor OnScreen(int x, int y) const { return form->grab().toImage().pixelColor(x, y); }

  // Edit2..Edit8 by heap 0..6, Edit1..Edit8 by number 1..8, and CheckBox1..CheckBox15 by k.
  TEdit* SizeEdit(int heap) const { return form->HeapSizeEdit(heap); }
  TEdit* Edit(int number) const { return number == 1 ? form->Edit1 : SizeEdit(number - 2); }
  TCheckBox* CheckBox(int k) const { return form->CheckBox(k); }

 private:
  QStringList RunStep(const QString& step) {
    QStringList words = step.split(u' ', Qt::SkipEmptyParts);
    const QString verb = words.takeFirst();
    const QStringList cannot{QStringLiteral("cannot: ") + step};
    QList<int> numbers;
    for (const QString& word : words) numbers << word.toInt();
    if (verb == "SET") return words.isEmpty() ? Set() : SetUp(QString::number(words.size()), words);
    if (verb == "PLAY") return Play();
    if (verb == "repaint") {
      form->repaint();
      return boxes.TakeTexts();
    }
    if (verb == "tick") return Tick(numbers) ? kNone : cannot;
    if (verb == "click" && numbers.size() == 2) return ClickToken({numbers[0], numbers[1]});
    const std::map<QString, PlayerMode> modes = {{"先手", PlayerMode::HumanFirst},
                                                 {"後手", PlayerMode::HumanSecond},
                                                 {"両方", PlayerMode::TwoPlayers}};
    if (modes.contains(verb)) return Choose(modes.at(verb)) ? kNone : cannot;
    return cannot;
  }

  QStringList Press(TButton* button) {
    QTest::mouseClick(button, Qt::LeftButton);
    return boxes.TakeTexts();
  }
};
