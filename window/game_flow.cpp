// SET, PLAY and the moves: the handlers that drive a game, and what the window shows and tells of
// it. The match decides; the handlers read the controls and show what it did.

#include "board.h"
#include "board_keyboard.h"
#include "board_reader.h"
#include "conversions.h"
#include "dialogs.h"
#include "grundy.h"
#include "main_form.h"
#include "match_words.h"
#include "translation.h"

namespace {

QString BoardToldOf(const misere::GameState& game) {
  return Text(QT_TRANSLATE_NOOP("misere", "盤面 %1")).arg(HeapsText(game));
}

}  // namespace

void TForm1::FormCreate() {
  Game.Playing = false;
}

void TForm1::FormPaint() {
  if (Game.Playing) DrawBoardIn(TColor::clYellow);
}

misere::SubtractionSetFlags TForm1::ReadSubtractionSet() const {
  misere::SubtractionSetFlags set{};
  for (int k = 1; k <= misere::kMaxRemoval; ++k) set[k] = CheckBox(k)->Checked();
  return set;
}

void TForm1::Button2Click() {
  const int heapCount = StrToInt(Edit1->Text());
  const auto sizeOf = [this](int heap) {
    return std::optional<std::int64_t>(StrToInt(HeapSizeEdit(heap)->Text()));
  };
  const auto refusal = match_.Set(heapCount, sizeOf, ReadSubtractionSet(), Variant());
  if (refusal) return ShowMessage(*this, SetUpRefusalWords(*refusal));
  Announce({BoardTold()});
}

void TForm1::Button1Click() {
  const auto played = match_.Play(ReadSubtractionSet(), Variant(), Mode());
  if (const auto* refusal = std::get_if<misere::SetUpRefusal>(&played)) {
    return ShowMessage(*this, SetUpRefusalWords(*refusal));
  }
  // The board the game starts on, before the computer's opening.
  misere::GameState start = Game;
  start.Heaps = Game.InitialHeaps;
  Tell({Text(QT_TRANSLATE_NOOP("misere", "ゲーム開始 %1")).arg(BoardToldOf(start))},
       std::get<Played>(played));
}

void TForm1::FormMouseDown(TMouseButton, Qt::KeyboardModifiers, int X, int Y) {
  if (!Game.Playing) return;
  const std::optional<Token> token = TokenAt(Game, X, Y);
  if (!token) return;
  TakeToken(*token);
}

void TForm1::TakeToken(Token token) {
  const TakeOutcome outcome = match_.Take({token.Heap, token.Index}, Variant(), Mode());
  // The window shows nothing of a refused take; a screen reader is told why.
  if (const auto* refused = std::get_if<TakeRefused>(&outcome)) {
    return Announce({RefusalTold(*refused, Game.SubtractionSet)});
  }
  if (const auto* played = std::get_if<Played>(&outcome)) Tell({}, *played);
}

void TForm1::Tell(QStringList told, const Played& played) {
  told << MovesTold(played.Moves);
  if (played.ValueTold) told << PositionValueTold();
  Announce(told);
  if (played.End) ShowMessage(*this, GameEndWords(*played.End));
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

QString TForm1::BoardTold() const {
  return BoardToldOf(Game);
}

// As the value label is heard: its name, then the position's value.
QString TForm1::PositionValueTold() const {
  return Text(kPositionValueName) + u' ' + QString::number(misere::PositionValue(Game));
}

void TForm1::Announce(const QStringList& told) {
  // The full stop that ends each sentence but the last.
  reader_->Announce(told.join(Text(QT_TRANSLATE_NOOP("misere", "。"))));
}
