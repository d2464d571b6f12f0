// The record of the game: its window, opened and closed from the menu and the board's R, which
// follows the game; the way back to a move by its row; and, once the record has been asked for,
// the review at a game's end and the reply that refutes a losing take under the cursor.

#include <QKeySequence>
#include <QTimer>

#include "board_keyboard.h"
#include "main_form.h"
#include "match_words.h"
#include "record_window.h"
#include "record_words.h"
#include "translation.h"

namespace {

constexpr const char* kRecord = QT_TRANSLATE_NOOP("misere", "棋譜");

}  // namespace

void TForm1::PlaceRecordItem() {
  PopupMenu1->addSeparator();
  PopupMenu1->Add(Tr(kRecord), {QKeySequence(Qt::Key_R)}, [this] { RecordClick(); });
  keyboard_->AddKey(Qt::Key_R, [this] { RecordClick(); });
}

void TForm1::RecordClick() {
  if (record_ && record_->isVisible()) {
    record_->close();
    return ShowNotice({Tr(QT_TRANSLATE_NOOP("misere", "棋譜を閉じました"))});
  }
  if (!record_) MakeRecordWindow();
  recordAsked_ = true;
  record_->Show(match_.Recorded());
  record_->PlaceBeside(*this);
  record_->show();
  // After the menu that asked for it has closed and given its window back the focus.
  QTimer::singleShot(0, record_, [this] { record_->FocusCurrentRow(); });
  ShowNotice(
      {Tr(QT_TRANSLATE_NOOP("misere", "棋譜を開きました。%1手")).arg(match_.Recorded().Count())});
}

void TForm1::MakeRecordWindow() {
  record_ = new RecordWindow(*this);
  record_->OnChosen = [this](int row) { RecordRowChosen(row); };
  // The game window takes the keys again, and the board its focus, as they were before.
  record_->OnClosedByKey = [this] {
    activateWindow();
    setFocus(Qt::ActiveWindowFocusReason);
    ShowNotice({Tr(QT_TRANSLATE_NOOP("misere", "棋譜を閉じました"))});
  };
}

void TForm1::ShowRecord() {
  if (record_ && record_->isVisible()) record_->Follow(match_.Recorded());
}

// Undo, step by step, until the chosen move is to be made again; the board then has the focus,
// so that the move can be tried anew at once.
void TForm1::RecordRowChosen(int row) {
  const auto before = static_cast<std::size_t>(row);
  bool back = false;
  while (match_.Recorded().Count() > before) {
    const auto step = match_.Undo();
    if (!step) break;
    // The log that practice draws on forgets the moves, as after an undo.
    gameLog_.Undone(step->Moves.size());
    back = true;
  }
  activateWindow();
  setFocus(Qt::ActiveWindowFocusReason);
  if (!back) {
    return ShowNotice({Tr(QT_TRANSLATE_NOOP("misere", "%1手目の前には戻れません")).arg(row + 1)});
  }
  QStringList told{Tr(QT_TRANSLATE_NOOP("misere", "%1手目の前に戻りました")).arg(row + 1),
                   BoardNotice(Game)};
  if (match_.ShownValue()) told << PositionValueNotice();
  ShowNotice(told);
}

void TForm1::TellReview() {
  if (recordAsked_) ShowNotice({ReviewNotice(match_.Recorded())});
}

QString TForm1::LosingTakeNotice(Token at) const {
  const QString refutation =
      recordAsked_ ? RefutationNotice(Game, Variant(), {at.Heap, at.Index}) : QString();
  if (refutation.isEmpty()) return Tr(kLosingTake);
  return Tr(kLosingTake) + Tr(QT_TRANSLATE_NOOP("misere", "。")) + refutation;
}
