// SET, PLAY and the moves: the handlers that drive a game.
//
// SET and PLAY check everything they read before they store any of it, so a refused command
// leaves the previous set-up and any game in progress exactly as they were.

#include <algorithm>

#include "board.h"
#include "board_keyboard.h"
#include "board_reader.h"
#include "computer.h"
#include "conversions.h"
#include "dialogs.h"
#include "grundy.h"
#include "main_form.h"
#include "rules.h"
#include "translation.h"

namespace {

constexpr const char* kHeapCountOutOfRange = QT_TRANSLATE_NOOP("misere", "山の個数は１～７");
constexpr const char* kHeapSizeOutOfRange = QT_TRANSLATE_NOOP("misere", "山の大きさは０～１９９");
constexpr const char* kAllHeapsEmpty = QT_TRANSLATE_NOOP("misere", "山がすべて０です");
constexpr const char* kNoCheckBox =
    QT_TRANSLATE_NOOP("misere", "ERROR!! CheckBox がセットされていません!!");
constexpr const char* kComputerLoses = QT_TRANSLATE_NOOP("misere", "Congraturation!! You win!!");
constexpr const char* kHumanLoses = QT_TRANSLATE_NOOP("misere", "Computer win!!");
constexpr const char* kFirstPlayerWins = QT_TRANSLATE_NOOP("misere", "Congraturation!! 先手 win!!");
constexpr const char* kSecondPlayerWins =
    QT_TRANSLATE_NOOP("misere", "Congraturation!! 後手 win!!");

// What screen readers are told. The window names the players 先手 and 後手; against the computer
// the player is あなた ("you").
constexpr TextInUse kFirstPlayer = QT_TRANSLATE_NOOP3("misere", "先手", "the mover told");
constexpr TextInUse kSecondPlayer = QT_TRANSLATE_NOOP3("misere", "後手", "the mover told");
constexpr const char* kYou = QT_TRANSLATE_NOOP("misere", "あなた");
constexpr const char* kComputer = QT_TRANSLATE_NOOP("misere", "コンピュータ");

QString MoveTold(const QString& mover, int heap, int taken) {
  return Text(QT_TRANSLATE_NOOP("misere", "%1が山%2から%3個取りました"))
      .arg(mover)
      .arg(heap + 1)
      .arg(taken);
}

}  // namespace

void TForm1::FormCreate() {
  Game.Playing = false;
}

void TForm1::FormPaint() {
  if (Game.Playing) DrawBoardIn(TColor::clYellow);
}

std::optional<std::array<bool, misere::kMaxRemoval + 1>> TForm1::ReadSubtractionSet() const {
  std::array<bool, misere::kMaxRemoval + 1> set{};
  for (int k = 1; k <= misere::kMaxRemoval; ++k) set[k] = CheckBox(k)->Checked();
  if (std::none_of(set.begin(), set.end(), std::identity{})) return std::nullopt;
  return set;
}

void TForm1::Button2Click() {
  const int heapCount = StrToInt(Edit1->Text());
  if (heapCount < 1 || heapCount > misere::kMaxHeaps)
    return ShowMessage(*this, Text(kHeapCountOutOfRange));

  std::array<std::int32_t, misere::kMaxHeaps> sizes{};
  for (int heap = 0; heap < heapCount; ++heap) {
    sizes[heap] = StrToInt(HeapSizeEdit(heap)->Text());
    if (sizes[heap] < 0 || sizes[heap] > misere::kMaxHeapSize) {
      return ShowMessage(*this, Text(kHeapSizeOutOfRange));
    }
  }
  if (std::all_of(sizes.begin(), sizes.end(), [](std::int32_t size) { return size == 0; })) {
    return ShowMessage(*this, Text(kAllHeapsEmpty));
  }

  const misere::RuleVariant variant = Variant();
  const auto subtractionSet = ReadSubtractionSet();
  if (variant == misere::RuleVariant::MisereSubtraction && !subtractionSet) {
    return ShowMessage(*this, Text(kNoCheckBox));
  }

  Game.HeapCount = heapCount;
  Game.InitialHeaps = sizes;
  ComputeLayout(Game);
  Game.Heaps = Game.InitialHeaps;
  if (variant == misere::RuleVariant::MisereSubtraction) Game.SubtractionSet = *subtractionSet;
  misere::BuildGrundyTable(Game, variant);
  DrawBoardIn(TColor::clWhite);
  BoardChanged();
  Label2->SetCaption(QString());
  Game.Playing = false;
  StartHistory();
  Announce({BoardTold()});
}

void TForm1::Button1Click() {
  const misere::RuleVariant variant = Variant();
  const auto subtractionSet = ReadSubtractionSet();
  if (variant == misere::RuleVariant::MisereSubtraction && !subtractionSet) {
    return ShowMessage(*this, Text(kNoCheckBox));
  }

  Label2->SetCaption(QString());
  Game.Heaps = Game.InitialHeaps;
  if (variant == misere::RuleVariant::MisereSubtraction) Game.SubtractionSet = *subtractionSet;
  misere::BuildGrundyTable(Game, variant);
  Game.Playing = true;
  Game.Turn = 0;
  StartHistory();
  BoardChanged();
  ShowPositionValue();

  const QStringList told{Text(QT_TRANSLATE_NOOP("misere", "ゲーム開始 %1")).arg(BoardTold())};
  if (Mode() == PlayerMode::HumanSecond) return ComputerMoves(told);
  Announce(told + QStringList{PositionValueTold()});
}

void TForm1::FormMouseDown(TMouseButton, Qt::KeyboardModifiers, int X, int Y) {
  if (!Game.Playing) return;
  const std::optional<Token> token = TokenAt(Game, X, Y);
  if (!token) return;
  const int taken = Game.Heaps[token->Heap] - token->Index;
  // The window shows nothing of a refused take; a screen reader is told why, while a move is
  // left at all.
  if (Variant() == misere::RuleVariant::MisereSubtraction &&
      !misere::IsLegalRemoval(Game, token->Heap, token->Index)) {
    if (misere::IsGameOver(Game, Variant())) return;
    return Announce({RefusalTold(token->Heap, taken)});
  }

  QStringList told{MoveTold(HumanMover(), token->Heap, taken)};
  stepBefore_ = CurrentPosition();
  ForgetHint();
  Game.Heaps[token->Heap] = token->Index;
  BoardChanged();
  if (misere::IsGameOver(Game, Variant())) {
    RecordStep(told);
    Announce(told);
    // Whoever took the last token loses.
    if (Mode() != PlayerMode::TwoPlayers) return ShowMessage(*this, Text(kHumanLoses));
    return ShowMessage(*this, Text(Game.Turn == 0 ? kSecondPlayerWins : kFirstPlayerWins));
  }
  Game.Turn = 1 - Game.Turn;

  if (Mode() == PlayerMode::TwoPlayers) {
    ShowPositionValue();
    RecordStep(told);
    return Announce(told + QStringList{PositionValueTold()});
  }
  ComputerMoves(told);
}

// The computer's move and what follows it. A position with no legal move (an opening asked
// for on an empty board) gets no move and the game waits as it is.
void TForm1::ComputerMoves(QStringList told) {
  const auto before = Game.Heaps;
  const auto move = misere::MakeComputerMove(Game, Variant(), level_, random_);
  if (!move) return Announce(told);
  told << MoveTold(Text(kComputer), move->Heap, before.at(move->Heap) - move->NewSize);
  BoardChanged();
  if (misere::IsGameOver(Game, Variant())) {
    RecordStep(told);
    Announce(told);
    return ShowMessage(*this, Text(kComputerLoses));
  }
  Game.Turn = 1 - Game.Turn;
  ShowPositionValue();
  RecordStep(told);
  Announce(told + QStringList{PositionValueTold()});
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

void TForm1::ShowPositionValue() {
  Label2->SetCaption(QString::number(misere::PositionValue(Game)));
}

QString TForm1::BoardTold() const {
  return Text(QT_TRANSLATE_NOOP("misere", "盤面 %1")).arg(HeapsText(Game));
}

QString TForm1::HumanMover() const {
  if (Mode() != PlayerMode::TwoPlayers) return Text(kYou);
  return Text(Game.Turn == 0 ? kFirstPlayer : kSecondPlayer);
}

// As the value label is heard: its name, then the position's value.
QString TForm1::PositionValueTold() const {
  return Text(kPositionValueName) + u' ' + QString::number(misere::PositionValue(Game));
}

QString TForm1::RefusalTold(int heap, int taken) const {
  QStringList allowed;
  for (int k = 1; k <= misere::kMaxRemoval; ++k) {
    if (Game.SubtractionSet[k]) allowed << QString::number(k);
  }
  return Text(QT_TRANSLATE_NOOP("misere", "山%1から%2個は取れません。取れる数は %3"))
      .arg(heap + 1)
      .arg(taken)
      .arg(allowed.join(u' '));
}

void TForm1::Announce(const QStringList& told) {
  // The full stop that ends each sentence but the last.
  reader_->Announce(told.join(Text(QT_TRANSLATE_NOOP("misere", "。"))));
}
