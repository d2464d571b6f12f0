#include "record_words.h"

#include <QStringList>

#include "match_words.h"
#include "rules.h"
#include "translation.h"

const char* const kWinningTake = QT_TRANSLATE_NOOP("misere", "勝ちの手");
const char* const kLosingTake = QT_TRANSLATE_NOOP("misere", "負けの手");

namespace {

QString MoveWords(const misere::GameState& before, misere::Move move) {
  return Tr(QT_TRANSLATE_NOOP("misere", "山%1から%2個"))
      .arg(move.Heap + 1)
      .arg(misere::TakenBy(before, move));
}

QString ValueWords(const misere::MoveReview& review, const misere::GameState& before) {
  switch (review.Value) {
    case misere::MoveValue::Winning:
      return Tr(kWinningTake);
    case misere::MoveValue::Losing:
      return Tr(QT_TRANSLATE_NOOP("misere", "負けの手 (勝つ手なし)"));
    case misere::MoveValue::Mistake:
      break;
  }
  const QString mistake = Tr(QT_TRANSLATE_NOOP("misere", "✗ 悪手 (勝つ手: %1)"));
  return mistake.arg(review.Instead ? MoveWords(before, *review.Instead) : QString());
}

}  // namespace

QString RefutationNotice(const misere::GameState& before, misere::RuleVariant variant,
                         misere::Move move) {
  const auto reply = misere::Refutation(before, variant, move);
  if (!reply) return QString();
  misere::GameState after = before;
  after.Heaps.at(static_cast<std::size_t>(move.Heap)) = move.NewSize;
  return Tr(QT_TRANSLATE_NOOP("misere", "相手は %1取って勝ち")).arg(MoveWords(after, *reply));
}

RecordRow RecordRowOf(const GameRecord& record, std::size_t index) {
  const RecordedMove& recorded = record.At(index);
  const misere::GameState before = record.Before(index);
  const auto review = misere::ReviewMove(before, recorded.Variant, recorded.Move);
  QString row = Tr(QT_TRANSLATE_NOOP("misere", "%1. %2 %3"))
                    .arg(index + 1)
                    .arg(MoverWords(recorded.Made.Who), MoveWords(before, recorded.Move));
  if (!review) return {row, false};
  row += Tr(QT_TRANSLATE_NOOP("misere", " — %1")).arg(ValueWords(*review, before));
  if (review->Value == misere::MoveValue::Winning) return {row, false};
  const QString refutation = RefutationNotice(before, recorded.Variant, recorded.Move);
  if (!refutation.isEmpty()) row += Tr(QT_TRANSLATE_NOOP("misere", "。")) + refutation;
  return {row, review->Value == misere::MoveValue::Mistake};
}

QString ReviewNotice(const GameRecord& record) {
  QStringList mistakes;
  for (std::size_t index = 0; index < record.Count(); ++index) {
    const RecordedMove& recorded = record.At(index);
    if (recorded.Made.Who == Mover::Computer) continue;
    const auto review = misere::ReviewMove(record.Before(index), recorded.Variant, recorded.Move);
    if (review && review->Value == misere::MoveValue::Mistake) {
      mistakes << Tr(QT_TRANSLATE_NOOP("misere", "%1手目")).arg(index + 1);
    }
  }
  if (mistakes.isEmpty()) return Tr(QT_TRANSLATE_NOOP("misere", "悪手なし"));
  return Tr(QT_TRANSLATE_NOOP("misere", "悪手 %1: %2"))
      .arg(mistakes.size())
      .arg(mistakes.join(Tr(QT_TRANSLATE_NOOP("misere", "、"))));
}
