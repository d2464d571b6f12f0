// What the window shows and tells of the match: the board as it paints, the value label and the
// notices. The handlers call it, and the match through the hooks the window gives it; it calls
// neither.

#include "board.h"
#include "board_keyboard.h"
#include "board_reader.h"
#include "grundy.h"
#include "main_form.h"
#include "match_words.h"
#include "translation.h"

void TForm1::FormPaint() {
  if (Game.Playing) DrawBoardIn(TColor::clYellow);
}

void TForm1::ShowValue() {
  const auto value = match_.ShownValue();
  Label2->SetCaption(value ? QString::number(*value) : QString());
}

void TForm1::DrawBoardIn(TColor background) {
  Canvas()->Brush.Color = background;
  // The teaching aids mark the board of a game, never the preview.
  DrawBoard(*Canvas(), Game, Variant(), background == TColor::clYellow ? Marks() : BoardMarks{});
}

void TForm1::BoardChanged() {
  update(reader_->BoardRect());
  // A screen reader cannot see the tokens; the window's description tells it the heaps.
  const QString heaps = HeapsText(Game);
  if (accessibleDescription() != heaps) setAccessibleDescription(heaps);
  keyboard_->HeapsChanged();
}

// As the value label is heard: its name, then the position's value.
QString TForm1::PositionValueNotice() const {
  return Tr(kPositionValueName) + u' ' + QString::number(misere::PositionValue(Game));
}

void TForm1::ShowNotice(const QStringList& told) {
  // The full stop that ends each sentence but the last.
  reader_->ShowNotice(told.join(Tr(QT_TRANSLATE_NOOP("misere", "。"))));
}

BoardMarks TForm1::Marks() {
  const misere::RuleVariant variant = Variant();
  if (!match_.GameOn(variant)) return {};
  BoardMarks marks;
  if (const auto& hint = match_.HintShown()) {
    marks.Hint = Token{hint->Move.Heap, hint->Move.NewSize};
    marks.HintText = HintNotice(*hint);
  }
  // Practice asks for the winning take: the marks would give it away.
  if (match_.ValuesShown() && !practice_) marks.Values = &match_.TakeValues(variant);
  if (heapValuesShown_) {
    heapValues_ = misere::ValuesOfHeaps(Game, variant);
    marks.HeapValues = &heapValues_;
  }
  return marks;
}
