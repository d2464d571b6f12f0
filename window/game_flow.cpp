// SET, PLAY and the moves: the handlers that drive a game. The match decides; the handlers read
// the controls and tell what it did.

#include "board.h"
#include "conversions.h"
#include "dialogs.h"
#include "main_form.h"
#include "match_words.h"
#include "translation.h"

void TForm1::FormCreate() {
  Game.Playing = false;
}

void TForm1::Button2Click() {
  EndPractice();
  const int heapCount = StrToInt(Edit1->Text());
  const auto sizeOf = [this](int heap) {
    return std::optional<std::int64_t>(StrToInt(HeapSizeEdit(heap)->Text()));
  };
  const auto refusal = match_.Set(heapCount, sizeOf, ReadSubtractionSet(), Variant());
  if (refusal) return ShowMessage(*this, SetUpRefusalWords(*refusal));
  ShowNotice({BoardNotice(Game)});
}

void TForm1::Button1Click() {
  EndPractice();
  const auto played = match_.Play(ReadSubtractionSet(), Variant(), Mode());
  if (const auto* refusal = std::get_if<misere::SetUpRefusal>(&played)) {
    return ShowMessage(*this, SetUpRefusalWords(*refusal));
  }
  LogGameStart();
  // The board the game starts on, before the computer's opening.
  misere::GameState start = Game;
  start.Heaps = Game.InitialHeaps;
  ShowNotice({Tr(QT_TRANSLATE_NOOP("misere", "ゲーム開始 %1")).arg(BoardNotice(start))},
             std::get<Played>(played));
}

void TForm1::FormMouseDown(TMouseButton, Qt::KeyboardModifiers, int X, int Y) {
  if (!Game.Playing) return;
  const std::optional<Token> token = TokenAt(Game, X, Y);
  if (!token) return;
  TakeToken(*token);
}

void TForm1::TakeToken(Token token) {
  if (practice_ && PracticeTake(token)) return;
  const TakeOutcome outcome = match_.Take({token.Heap, token.Index}, Variant(), Mode());
  // The window shows nothing of a refused take; a screen reader is told why.
  if (const auto* refused = std::get_if<TakeRefused>(&outcome)) {
    return ShowNotice({RefusalNotice(*refused, Game.SubtractionSet)});
  }
  if (const auto* played = std::get_if<Played>(&outcome)) ShowNotice({}, *played);
}

void TForm1::ShowNotice(QStringList told, const Played& played) {
  gameLog_.Made(played.Moves);
  // The computer's opening joins the record without a step of the history.
  ShowRecord();
  told << MovesNotice(played.Moves);
  if (played.ValueInNotice) told << PositionValueNotice();
  ShowNotice(told);
  if (!played.End) return;
  ShowMessage(*this, GameEndWords(*played.End), [this] { TellReview(); });
}
