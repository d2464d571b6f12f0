/*
 * Puts recorded moves and their judgements into words for the record's rows and for notices.
 * RecordRowOf has the engine judge a move on the position before it and hands the parts to
 * RowWords, which LongestRecordRows feeds with made-up extremes, so that both share one wording.
 * Nothing is kept between calls.
 */
#include "record_words.h"

#include <QStringList>

#include "match_words.h"
#include "rules.h"
#include "translation.h"

// Source texts only: the macro marks them for translation, and they still have to go through Tr
// where they are shown.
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

namespace {

misere::GameState After(const misere::GameState& before, misere::Move move) {
  misere::GameState after = before;
  after.Heaps.at(static_cast<std::size_t>(move.Heap)) = move.NewSize;
  return after;
}

QString RefutationWords(const misere::GameState& after, misere::Move reply) {
  return Tr(QT_TRANSLATE_NOOP("misere", "相手は %1取って勝ち")).arg(MoveWords(after, reply));
}

// A row's words: its number, the mover, the move, and its value with the refutation, if any.
QString RowWords(std::size_t index, Mover who, const misere::GameState& before, misere::Move move,
                 const std::optional<misere::MoveReview>& review, const QString& refutation) {
  QString row = Tr(QT_TRANSLATE_NOOP("misere", "%1. %2 %3"))
                    .arg(index + 1)
                    .arg(MoverWords(who), MoveWords(before, move));
  if (!review) return row;
  row += Tr(QT_TRANSLATE_NOOP("misere", " — %1")).arg(ValueWords(*review, before));
  if (review->Value == misere::MoveValue::Winning || refutation.isEmpty()) return row;
  return row + Tr(QT_TRANSLATE_NOOP("misere", "。")) + refutation;
}

}  // namespace

// The reply is worded on the position after the move, since it may take from the same heap: with a
// heap of 7 cut to 5, a reply that leaves 1 takes 4, not 6.
QString RefutationNotice(const misere::GameState& before, misere::RuleVariant variant,
                         misere::Move move) {
  const auto reply = misere::Refutation(before, variant, move);
  if (!reply) return QString();
  return RefutationWords(After(before, move), *reply);
}

RecordRow RecordRowOf(const GameRecord& record, std::size_t index) {
  const RecordedMove& recorded = record.At(index);
  const misere::GameState before = record.Before(index);
  const auto review = misere::ReviewMove(before, recorded.Variant, recorded.Move);
  // A mistake and a loss that could not be helped both get a refutation; a move without a review
  // gets none, and its row ends after the move.
  const bool losing = review && review->Value != misere::MoveValue::Winning;
  const QString refutation =
      losing ? RefutationNotice(before, recorded.Variant, recorded.Move) : QString();
  return {RowWords(index, recorded.Made.Who, before, recorded.Move, review, refutation),
          review && review->Value == misere::MoveValue::Mistake};
}

QStringList LongestRecordRows() {
  misere::GameState before{};
  before.HeapCount = misere::kMaxHeaps;
  before.Heaps.fill(misere::kMaxHeapSize);
  // This move empties the last heap, so the reply has to come from the one before it, the highest
  // number left.
  const misere::Move last{misere::kMaxHeaps - 1, 0};
  const misere::Move reply{misere::kMaxHeaps - 2, 0};
  const misere::MoveReview mistake{misere::MoveValue::Mistake, last};
  QStringList rows;
  for (Mover who : {Mover::FirstPlayer, Mover::SecondPlayer, Mover::You, Mover::Computer}) {
    // The index of the last move in a game where each take is one token: 3 heaps of 5 would give
    // index 14, shown as 15.
    rows << RowWords(std::size_t{misere::kMaxHeaps} * misere::kMaxHeapSize - 1, who, before, last,
                     mistake, RefutationWords(After(before, last), reply));
  }
  return rows;
}

// Judges the moves anew, each under the variant it was played with. Mistakes at indexes 2 and 6
// give a count of 2 and the move numbers 3 and 7; an empty record gives the words for no mistakes.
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
