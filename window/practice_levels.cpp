// The practice levels the learner chooses: while a round goes on, the board's digits 1 to 5 and
// items of the panels' menu, under the practice item, set the level and draw a position at it.
// Outside practice neither is there, so the menu and the keys are as they ever were.

#include <QAction>
#include <QActionGroup>
#include <QKeySequence>

#include "board_keyboard.h"
#include "main_form.h"
#include "translation.h"

namespace {

constexpr const char* kLevelItem = QT_TRANSLATE_NOOP("misere", "練習のレベル%1");

int DigitKey(int level) {
  return Qt::Key_0 + level;
}

}  // namespace

// Made once, held out of the menu until a round starts.
void TForm1::PlacePracticeLevels() {
  auto* group = new QActionGroup(PopupMenu1);
  practiceLevelItems_ << new QAction(PopupMenu1);
  practiceLevelItems_.first()->setSeparator(true);
  for (int level = 1; level <= misere::kPracticeLevels; ++level) {
    QAction* item =
        PopupMenu1->AddCheckable(Tr(kLevelItem).arg(level), {QKeySequence(DigitKey(level))},
                                 [this, level] { PracticeLevelClick(level); });
    group->addAction(item);
    PopupMenu1->removeAction(item);
    practiceLevelItems_ << item;
  }
}

void TForm1::ShowPracticeLevels(bool shown) {
  for (QAction* item : practiceLevelItems_) PopupMenu1->removeAction(item);
  for (int level = 1; level <= misere::kPracticeLevels; ++level) {
    keyboard_->RemoveKey(DigitKey(level));
  }
  if (!shown) return;
  const QList<QAction*> items = PopupMenu1->actions();
  const qsizetype after = items.indexOf(practiceItem_) + 1;
  PopupMenu1->insertActions(after < items.size() ? items[after] : nullptr, practiceLevelItems_);
  for (int level = 1; level <= misere::kPracticeLevels; ++level) {
    keyboard_->AddKey(DigitKey(level), [this, level] { PracticeLevelClick(level); });
  }
  CheckPracticeLevel();
}

void TForm1::CheckPracticeLevel() {
  if (practice_) practiceLevelItems_[practice_->Level()]->setChecked(true);
}

void TForm1::PracticeLevelClick(int level) {
  if (!practice_) return;
  practice_->Choose(level);
  practiceLevel_ = practice_->Level();
  CheckPracticeLevel();
  // The question names the level with the position.
  AskPractice({});
}
