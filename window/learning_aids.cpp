// The aids that explain why a position is won: each heap's Grundy value beside its row, and the
// nim-sum they make, told as the exclusive-or a learner would work out by hand.

#include <QAction>
#include <QKeySequence>

#include "board_keyboard.h"
#include "main_form.h"
#include "translation.h"

namespace {

constexpr const char* kShowHeapValues = QT_TRANSLATE_NOOP("misere", "山のグランディ数を表示");
constexpr const char* kHeapValuesShown =
    QT_TRANSLATE_NOOP("misere", "山のグランディ数を表示します");
constexpr const char* kHeapValuesHidden =
    QT_TRANSLATE_NOOP("misere", "山のグランディ数を隠しました");
constexpr const char* kNimSum = QT_TRANSLATE_NOOP("misere", "ニム和 %1 = %2");
constexpr const char* kMisereRule = QT_TRANSLATE_NOOP(
    "misere", "値はすべて1以下なので、1の数が偶数なら手番の勝ち (ミゼールの規則)");
constexpr const char* kHeapValue = QT_TRANSLATE_NOOP("misere", "グランディ数 %1");

}  // namespace

void TForm1::PlaceLearningItems() {
  PopupMenu1->addSeparator();
  heapValuesItem_ = PopupMenu1->AddCheckable(Tr(kShowHeapValues), {QKeySequence(Qt::Key_G)},
                                             [this] { HeapValuesClick(); });
  keyboard_->AddKey(Qt::Key_G, [this] { HeapValuesClick(); });
  PlacePracticeItem();
}

void TForm1::HeapValuesClick() {
  heapValuesShown_ = !heapValuesShown_;
  heapValuesItem_->setChecked(heapValuesShown_);
  if (Game.Playing) BoardChanged();
  if (!heapValuesShown_) return ShowNotice({Tr(kHeapValuesHidden)});
  QStringList told{Tr(kHeapValuesShown)};
  if (GameOn()) told << NimSumNotice();
  ShowNotice(told);
}

// "2 ⊕ 0 ⊕ 3 = 1", and the rule that decides instead once no value exceeds 1.
QString TForm1::NimSumNotice() const {
  const misere::HeapValues values = misere::ValuesOfHeaps(Game, Variant());
  QStringList terms;
  for (int heap = 0; heap < values.HeapCount; ++heap) {
    terms << QString::number(values.Values[heap]);
  }
  const QString sum = Tr(kNimSum).arg(terms.join(QStringLiteral(" ⊕ "))).arg(values.NimSum);
  if (!values.MisereRule) return sum;
  return sum + Tr(QT_TRANSLATE_NOOP("misere", "。")) + Tr(kMisereRule);
}

QString TForm1::HeapValueNotice(Token at) const {
  if (!heapValuesShown_) return QString();
  return Tr(kHeapValue).arg(misere::ValuesOfHeaps(Game, Variant()).Values[at.Heap]);
}
