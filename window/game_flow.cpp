// SET, PLAY and the moves: the handlers that drive a game.
//
// SET and PLAY check everything they read before they store any of it, so a refused command
// leaves the previous set-up and any game in progress exactly as they were.

#include <algorithm>

#include "board.h"
#include "board_keyboard.h"
#include "computer.h"
#include "conversions.h"
#include "dialogs.h"
#include "grundy.h"
#include "main_form.h"
#include "rules.h"

namespace {

const QString kHeapCountOutOfRange = QStringLiteral("山の個数は１～７");
const QString kHeapSizeOutOfRange = QStringLiteral("山の大きさは０～１９９");
const QString kAllHeapsEmpty = QStringLiteral("山がすべて０です");
const QString kNoCheckBox = QStringLiteral("ERROR!! CheckBox がセットされていません!!");
const QString kComputerLoses = QStringLiteral("Congraturation!! You win!!");
const QString kHumanLoses = QStringLiteral("Computer win!!");
const QString kFirstPlayerWins = QStringLiteral("Congraturation!! 先手 win!!");
const QString kSecondPlayerWins = QStringLiteral("Congraturation!! 後手 win!!");

}  // namespace

void TForm1::FormCreate() {
  Game.Playing = false;
}

void TForm1::FormPaint() {
  if (Game.Playing) ShowBoard(TColor::clYellow);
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
    return ShowMessage(*this, kHeapCountOutOfRange);

  std::array<std::int32_t, misere::kMaxHeaps> sizes{};
  for (int heap = 0; heap < heapCount; ++heap) {
    sizes[heap] = StrToInt(HeapSizeEdit(heap)->Text());
    if (sizes[heap] < 0 || sizes[heap] > misere::kMaxHeapSize) {
      return ShowMessage(*this, kHeapSizeOutOfRange);
    }
  }
  if (std::all_of(sizes.begin(), sizes.end(), [](std::int32_t size) { return size == 0; })) {
    return ShowMessage(*this, kAllHeapsEmpty);
  }

  const misere::RuleVariant variant = Variant();
  const auto subtractionSet = ReadSubtractionSet();
  if (variant == misere::RuleVariant::MisereSubtraction && !subtractionSet) {
    return ShowMessage(*this, kNoCheckBox);
  }

  Game.HeapCount = heapCount;
  Game.InitialHeaps = sizes;
  ComputeLayout(Game);
  Game.Heaps = Game.InitialHeaps;
  if (variant == misere::RuleVariant::MisereSubtraction) Game.SubtractionSet = *subtractionSet;
  misere::BuildGrundyTable(Game, variant);
  ShowBoard(TColor::clWhite);
  Label2->SetCaption(QString());
  Game.Playing = false;
}

void TForm1::Button1Click() {
  const misere::RuleVariant variant = Variant();
  const auto subtractionSet = ReadSubtractionSet();
  if (variant == misere::RuleVariant::MisereSubtraction && !subtractionSet) {
    return ShowMessage(*this, kNoCheckBox);
  }

  Label2->SetCaption(QString());
  Game.Heaps = Game.InitialHeaps;
  if (variant == misere::RuleVariant::MisereSubtraction) Game.SubtractionSet = *subtractionSet;
  misere::BuildGrundyTable(Game, variant);
  Game.Playing = true;
  Game.Turn = 0;
  ShowBoard(TColor::clYellow);
  ShowPositionValue();

  if (Mode() == PlayerMode::HumanSecond) ComputerMoves();
}

void TForm1::FormMouseDown(TMouseButton, Qt::KeyboardModifiers, int X, int Y) {
  if (!Game.Playing) return;
  const std::optional<Token> token = TokenAt(Game, X, Y);
  if (!token) return;
  if (Variant() == misere::RuleVariant::MisereSubtraction &&
      !misere::IsLegalRemoval(Game, token->Heap, token->Index)) {
    return;
  }

  Game.Heaps[token->Heap] = token->Index;
  ShowBoard(TColor::clYellow);
  if (misere::IsGameOver(Game, Variant())) {
    // Whoever took the last token loses.
    if (Mode() != PlayerMode::TwoPlayers) return ShowMessage(*this, kHumanLoses);
    return ShowMessage(*this, Game.Turn == 0 ? kSecondPlayerWins : kFirstPlayerWins);
  }
  Game.Turn = 1 - Game.Turn;

  if (Mode() == PlayerMode::TwoPlayers) return ShowPositionValue();
  ComputerMoves();
}

// The computer's move and what follows it. A position with no legal move (an opening asked
// for on an empty board) gets no move and the game waits as it is.
void TForm1::ComputerMoves() {
  if (!misere::MakeComputerMove(Game, Variant())) return;
  ShowBoard(TColor::clYellow);
  if (misere::IsGameOver(Game, Variant())) return ShowMessage(*this, kComputerLoses);
  Game.Turn = 1 - Game.Turn;
  ShowPositionValue();
}

void TForm1::ShowBoard(TColor background) {
  Canvas()->Brush.Color = background;
  DrawBoard(*Canvas(), Game, Variant());
  // A screen reader cannot see the tokens; the window's description tells it the heaps.
  const QString heaps = HeapsText(Game);
  if (accessibleDescription() != heaps) setAccessibleDescription(heaps);
  keyboard_->BoardDrawn();
}

void TForm1::ShowPositionValue() {
  Label2->SetCaption(QString::number(misere::PositionValue(Game)));
}
