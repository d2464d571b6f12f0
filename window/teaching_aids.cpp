// The teaching aids: undo and redo, the hint, the value of every take, the Grundy sequence's
// period and the computer's level. A player who never asks for them sees and hears the game as
// ever; each one asked for is shown and told.

#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <array>

#include "board_keyboard.h"
#include "board_reader.h"
#include "grundy_period.h"
#include "main_form.h"
#include "rules.h"

namespace {

const QString kUndo = QStringLiteral("元に戻す");
const QString kRedo = QStringLiteral("やり直し");
const QString kHint = QStringLiteral("ヒント");
const QString kShowValues = QStringLiteral("手の価値を表示");
const QString kUndone = QStringLiteral("元に戻しました");
const QString kRedone = QStringLiteral("やり直しました");
const QString kNothingToUndo = QStringLiteral("元に戻す手がありません");
const QString kNothingToRedo = QStringLiteral("やり直す手がありません");
const QString kHintOnlyInAGame = QStringLiteral("ヒントはゲーム中だけです");
const QString kValuesShown =
    QStringLiteral("手の価値を表示します。緑の丸は勝ちの手、赤の棒は負けの手");
const QString kValuesHidden = QStringLiteral("手の価値を隠しました");
const QString kWinningTake = QStringLiteral("勝ちの手");
const QString kLosingTake = QStringLiteral("負けの手");
const QString kNoSet = QStringLiteral("減算の集合がありません");
const QString kNimValues = QStringLiteral("ニムのグランディ数は山の大きさと同じ");

QString HintTold(const QString& mover, int heap, int taken, bool wins) {
  const QString move = QStringLiteral("ヒント 山%1から%2個取る").arg(heap + 1).arg(taken);
  const QString outcome = wins ? QStringLiteral("最善を尽くせば%1の勝ち")
                               : QStringLiteral("相手が誤らなければ%1の負け");
  return move + QStringLiteral("。") + outcome.arg(mover);
}

QString PeriodText(const misere::GrundyPeriod& period) {
  return QStringLiteral("グランディ数 周期 %1、%2 から").arg(period.Period).arg(period.Start);
}

struct Level {
  misere::ComputerLevel Value;
  QString Caption;
};
const std::array kLevels = {
    Level{misere::ComputerLevel::Best, QStringLiteral("コンピュータ: 最善 (いつもの強さ)")},
    Level{
        misere::ComputerLevel::SometimesErrs,
        QStringLiteral("コンピュータ: ときどき誤る (%1回に1回でたらめ)").arg(misere::kErrsOnceIn)},
    Level{misere::ComputerLevel::Random, QStringLiteral("コンピュータ: でたらめ")}};

}  // namespace

void TForm1::PlacePopupMenu() {
  PopupMenu1 = new TPopupMenu(this);
  undoItem_ = PopupMenu1->Add(kUndo, {QKeySequence(Qt::CTRL | Qt::Key_Z)}, [this] { UndoClick(); });
  redoItem_ = PopupMenu1->Add(
      kRedo, {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
      [this] { RedoClick(); });
  PopupMenu1->Add(kHint, {QKeySequence(Qt::Key_H)}, [this] { HintClick(); });
  valuesItem_ =
      PopupMenu1->AddCheckable(kShowValues, {QKeySequence(Qt::Key_V)}, [this] { ValuesClick(); });
  PopupMenu1->addSeparator();
  periodItem_ = PopupMenu1->Add(PeriodTold(), {}, [this] { PeriodClick(); });
  PopupMenu1->addSeparator();
  auto* levels = new QActionGroup(PopupMenu1);
  for (const Level& level : kLevels) {
    QAction* item = PopupMenu1->AddRadio(*levels, level.Caption,
                                         [this, value = level.Value] { LevelClick(value); });
    item->setChecked(level.Value == level_);
  }
  PopupMenu1->OnPopup = [this] { periodItem_->setText(PeriodTold()); };
  ShowHistoryItems();

  Panel1->SetPopupMenu(PopupMenu1);
  Panel2->SetPopupMenu(PopupMenu1);
  SetPopupMenu(PopupMenu1);
  // Letters are the board's alone: every other control takes them as its own.
  keyboard_->AddKey(Qt::Key_H, [this] { HintClick(); });
  keyboard_->AddKey(Qt::Key_V, [this] { ValuesClick(); });
  reader_->SetCursorNote([this](Token at) { return TakeValueTold(at); });
}

void TForm1::UndoClick() {
  const auto step = history_.Undo(CurrentPosition());
  if (!step) return Announce({kNothingToUndo});
  GoTo(*step, kUndone);
}

void TForm1::RedoClick() {
  const auto step = history_.Redo(CurrentPosition());
  if (!step) return Announce({kNothingToRedo});
  GoTo(*step, kRedone);
}

void TForm1::HintClick() {
  const misere::RuleVariant variant = Variant();
  const auto move = misere::HintMove(Game, variant);
  if (!Game.Playing || !move) return Announce({kHintOnlyInAGame});
  const Token token{move->Heap, move->NewSize};
  const int taken = Game.Heaps[move->Heap] - move->NewSize;
  hint_ = token;
  hintTold_ = HintTold(HumanMover(), move->Heap, taken, misere::PlayerToMoveWins(Game, variant));
  BoardChanged();
  keyboard_->PutCursor(token);
  Announce({hintTold_});
}

void TForm1::ValuesClick() {
  valuesShown_ = !valuesShown_;
  valuesItem_->setChecked(valuesShown_);
  if (Game.Playing) BoardChanged();
  Announce({valuesShown_ ? kValuesShown : kValuesHidden});
}

void TForm1::PeriodClick() {
  Announce({PeriodTold()});
}

void TForm1::LevelClick(misere::ComputerLevel level) {
  level_ = level;
  for (const Level& each : kLevels) {
    if (each.Value == level) Announce({each.Caption});
  }
}

MoveHistory::Position TForm1::CurrentPosition() const {
  return {Game.Heaps, Game.Turn, Label2->Caption()};
}

void TForm1::RecordStep(const QStringList& moves) {
  if (!stepBefore_) return;
  history_.Record(*stepBefore_, moves);
  stepBefore_.reset();
  ShowHistoryItems();
}

void TForm1::StartHistory() {
  history_.Clear();
  stepBefore_.reset();
  ForgetHint();
  ShowHistoryItems();
}

// The position as it was, with what was undone or redone told, the board and the value after.
void TForm1::GoTo(const MoveHistory::Step& step, const QString& done) {
  ForgetHint();
  Game.Heaps = step.To.Heaps;
  Game.Turn = step.To.Turn;
  Label2->SetCaption(step.To.Value);
  BoardChanged();
  ShowHistoryItems();
  QStringList told = QStringList{done} + step.Moves + QStringList{BoardTold()};
  if (!step.To.Value.isEmpty()) told << PositionValueTold();
  Announce(told);
}

// Disabled items keep their shortcuts from acting, which then say nothing to a screen reader;
// the shortcuts stay, and tell when there is nothing to undo or redo.
void TForm1::ShowHistoryItems() {
  if (!undoItem_) return;
  undoItem_->setText(history_.CanUndo() ? kUndo : kUndo + QStringLiteral(" (なし)"));
  redoItem_->setText(history_.CanRedo() ? kRedo : kRedo + QStringLiteral(" (なし)"));
}

void TForm1::ForgetHint() {
  hint_.reset();
  hintTold_.clear();
}

BoardMarks TForm1::Marks() {
  if (!Game.Playing || misere::IsGameOver(Game, Variant())) return {};
  BoardMarks marks{.Hint = hint_, .HintText = hintTold_};
  if (valuesShown_) {
    shownValues_ = misere::ValuesOfTakes(Game, Variant());
    marks.Values = &shownValues_;
  }
  return marks;
}

QString TForm1::TakeValueTold(Token at) const {
  if (!valuesShown_) return QString();
  switch (misere::ValueOfTake(Game, Variant(), {at.Heap, at.Index})) {
    case misere::TakeValue::Winning:
      return kWinningTake;
    case misere::TakeValue::Losing:
      return kLosingTake;
    case misere::TakeValue::NotLegal:
      break;
  }
  return QString();
}

// The set the game is played with; before the first SET, the boxes ticked.
QString TForm1::PeriodTold() const {
  if (Variant() == misere::RuleVariant::MisereNim) return kNimValues;
  auto set = Game.SubtractionSet;
  if (std::none_of(set.begin(), set.end(), std::identity{})) {
    const auto ticked = ReadSubtractionSet();
    if (!ticked) return kNoSet;
    set = *ticked;
  }
  return PeriodText(misere::FindGrundyPeriod(set));
}
