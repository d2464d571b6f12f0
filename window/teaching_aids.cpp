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
#include "match_words.h"
#include "record_words.h"
#include "translation.h"

namespace {

constexpr const char* kUndo = QT_TRANSLATE_NOOP("misere", "元に戻す");
constexpr const char* kRedo = QT_TRANSLATE_NOOP("misere", "やり直し");
constexpr const char* kHint = QT_TRANSLATE_NOOP("misere", "ヒント");
constexpr const char* kShowValues = QT_TRANSLATE_NOOP("misere", "手の価値を表示");
constexpr const char* kUndone = QT_TRANSLATE_NOOP("misere", "元に戻しました");
constexpr const char* kRedone = QT_TRANSLATE_NOOP("misere", "やり直しました");
constexpr const char* kNothingToUndo = QT_TRANSLATE_NOOP("misere", "元に戻す手がありません");
constexpr const char* kNothingToRedo = QT_TRANSLATE_NOOP("misere", "やり直す手がありません");
constexpr const char* kHintOnlyInAGame = QT_TRANSLATE_NOOP("misere", "ヒントはゲーム中だけです");
constexpr const char* kValuesShown =
    QT_TRANSLATE_NOOP("misere", "手の価値を表示します。緑の丸は勝ちの手、赤の棒は負けの手");
constexpr const char* kValuesHidden = QT_TRANSLATE_NOOP("misere", "手の価値を隠しました");
constexpr const char* kNoSet = QT_TRANSLATE_NOOP("misere", "減算の集合がありません");
constexpr const char* kNimValues =
    QT_TRANSLATE_NOOP("misere", "ニムのグランディ数は山の大きさと同じ");

QString PeriodText(const misere::GrundyPeriod& period) {
  return Tr(QT_TRANSLATE_NOOP("misere", "グランディ数 周期 %1、%2 から"))
      .arg(period.Period)
      .arg(period.Start);
}

struct Level {
  misere::ComputerLevel Value;
  const char* Caption;
};
constexpr std::array kLevels = {
    Level{misere::ComputerLevel::Best,
          QT_TRANSLATE_NOOP("misere", "コンピュータ: 最善 (いつもの強さ)")},
    Level{misere::ComputerLevel::SometimesErrs,
          QT_TRANSLATE_NOOP("misere", "コンピュータ: ときどき誤る (%1回に1回でたらめ)")},
    Level{misere::ComputerLevel::Random, QT_TRANSLATE_NOOP("misere", "コンピュータ: でたらめ")}};

QString CaptionOf(const Level& level) {
  const QString caption = Tr(level.Caption);
  if (level.Value != misere::ComputerLevel::SometimesErrs) return caption;
  return caption.arg(misere::kErrsOnceIn);
}

}  // namespace

void TForm1::PlacePopupMenu() {
  PopupMenu1 = new TPopupMenu(this);
  undoItem_ =
      PopupMenu1->Add(Tr(kUndo), {QKeySequence(Qt::CTRL | Qt::Key_Z)}, [this] { UndoClick(); });
  redoItem_ = PopupMenu1->Add(
      kRedo, {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
      [this] { RedoClick(); });
  PopupMenu1->Add(Tr(kHint), {QKeySequence(Qt::Key_H)}, [this] { HintClick(); });
  valuesItem_ = PopupMenu1->AddCheckable(Tr(kShowValues), {QKeySequence(Qt::Key_V)},
                                         [this] { ValuesClick(); });
  PopupMenu1->addSeparator();
  periodItem_ = PopupMenu1->Add(PeriodNotice(), {}, [this] { PeriodClick(); });
  PopupMenu1->addSeparator();
  auto* levels = new QActionGroup(PopupMenu1);
  for (const Level& level : kLevels) {
    QAction* item = PopupMenu1->AddRadio(*levels, CaptionOf(level),
                                         [this, value = level.Value] { LevelClick(value); });
    item->setChecked(level.Value == match_.Level());
  }
  PlaceLearningItems();
  PopupMenu1->OnPopup = [this] { periodItem_->setText(PeriodNotice()); };
  ShowHistoryItems();

  Panel1->SetPopupMenu(PopupMenu1);
  Panel2->SetPopupMenu(PopupMenu1);
  SetPopupMenu(PopupMenu1);
  // Letters are the board's alone: every other control takes them as its own.
  keyboard_->AddKey(Qt::Key_H, [this] { HintClick(); });
  keyboard_->AddKey(Qt::Key_V, [this] { ValuesClick(); });
  reader_->SetCursorAddendum([this](Token at) { return CursorAddendum(at); });
}

void TForm1::UndoClick() {
  const auto step = match_.Undo();
  if (!step) return ShowNotice({Tr(kNothingToUndo)});
  gameLog_.Undone(step->Moves.size());
  NoticeOfStep(*step, Tr(kUndone));
}

void TForm1::RedoClick() {
  const auto step = match_.Redo();
  if (!step) return ShowNotice({Tr(kNothingToRedo)});
  gameLog_.Made(step->Moves);
  NoticeOfStep(*step, Tr(kRedone));
}

void TForm1::HintClick() {
  const auto hint = match_.GiveHint(Variant(), Mode());
  if (!hint) return ShowNotice({Tr(kHintOnlyInAGame)});
  keyboard_->PutCursor({hint->Move.Heap, hint->Move.NewSize});
  ShowNotice({HintNotice(*hint)});
}

void TForm1::ValuesClick() {
  const bool shown = match_.ToggleValues();
  valuesItem_->setChecked(shown);
  if (Game.Playing) BoardChanged();
  ShowNotice({Tr(shown ? kValuesShown : kValuesHidden)});
}

void TForm1::PeriodClick() {
  ShowNotice({PeriodNotice()});
}

void TForm1::LevelClick(misere::ComputerLevel level) {
  match_.SetLevel(level);
  for (const Level& each : kLevels) {
    if (each.Value == level) ShowNotice({CaptionOf(each)});
  }
}

// What was undone or redone, the board and the value after.
void TForm1::NoticeOfStep(const MoveHistory::Step& step, const QString& done) {
  QStringList told = QStringList{done} + MovesNotice(step.Moves) + QStringList{BoardNotice(Game)};
  if (step.To.Value) told << PositionValueNotice();
  ShowNotice(told);
}

// Disabled items keep their shortcuts from acting, which then say nothing to a screen reader;
// the shortcuts stay, and tell when there is nothing to undo or redo.
void TForm1::ShowHistoryItems() {
  if (!undoItem_) return;
  const QString none = Tr(QT_TRANSLATE_NOOP("misere", "%1 (なし)"));
  undoItem_->setText(match_.CanUndo() ? Tr(kUndo) : none.arg(Tr(kUndo)));
  redoItem_->setText(match_.CanRedo() ? Tr(kRedo) : none.arg(Tr(kRedo)));
}

// What the cursor's token says beyond where it stands: its take's value, then its heap's.
QString TForm1::CursorAddendum(Token at) const {
  QStringList notes{TakeValueNotice(at), HeapValueNotice(at)};
  notes.removeAll(QString());
  return notes.join(u' ');
}

QString TForm1::TakeValueNotice(Token at) const {
  if (!match_.ValuesShown() || practice_) return QString();
  switch (misere::ValueOfTake(Game, Variant(), {at.Heap, at.Index})) {
    case misere::TakeValue::Winning:
      return Tr(kWinningTake);
    case misere::TakeValue::Losing:
      return LosingTakeNotice(at);
    case misere::TakeValue::NotLegal:
      break;
  }
  return QString();
}

// The set the game is played with; before the first SET, the boxes ticked.
QString TForm1::PeriodNotice() const {
  if (Variant() == misere::RuleVariant::MisereNim) return Tr(kNimValues);
  auto set = Game.SubtractionSet;
  if (misere::CheckSubtractionSet(set)) set = ReadSubtractionSet();
  if (misere::CheckSubtractionSet(set)) return Tr(kNoSet);
  return PeriodText(misere::FindGrundyPeriod(set));
}
