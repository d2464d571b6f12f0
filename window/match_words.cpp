/*
 * Builds the translated sentences that tell a match's moves, refusals, hints and end. The
 * functions keep no state and show nothing themselves; they return strings for the caller to
 * display. MovesNotice and HintNotice name a player through MoverWords. Heaps are numbered from 0
 * in the values passed in and from 1 in the words.
 */
#include "match_words.h"

#include "board.h"
#include "set_up_words.h"
#include "translation.h"

namespace {

// The window names the players 先手 and 後手; against the computer the player is あなた ("you").
constexpr TextInUse kFirstPlayer = QT_TRANSLATE_NOOP3("misere", "先手", "the mover told");
constexpr TextInUse kSecondPlayer = QT_TRANSLATE_NOOP3("misere", "後手", "the mover told");

}  // namespace

QString MoverWords(Mover mover) {
  switch (mover) {
    case Mover::FirstPlayer:
      return Tr(kFirstPlayer);
    case Mover::SecondPlayer:
      return Tr(kSecondPlayer);
    case Mover::You:
      return Tr(QT_TRANSLATE_NOOP("misere", "あなた"));
    // Computer leaves the switch for the return after it, so the function returns a string on
    // every path.
    case Mover::Computer:
      break;
  }
  return Tr(QT_TRANSLATE_NOOP("misere", "コンピュータ"));
}

QStringList MovesNotice(const std::vector<MoveMade>& moves) {
  QStringList told;
  for (const MoveMade& move : moves) {
    // Heap 0 is told as 山1: You taking 2 from it gives あなたが山1から2個取りました.
    told << Tr(QT_TRANSLATE_NOOP("misere", "%1が山%2から%3個取りました"))
                .arg(MoverWords(move.Who))
                .arg(move.Heap + 1)
                .arg(move.Taken);
  }
  return told;
}

QString GameEndWords(GameEnd end) {
  switch (end) {
    case GameEnd::ComputerLoses:
      return Tr(QT_TRANSLATE_NOOP("misere", "Congraturation!! You win!!"));
    case GameEnd::HumanLoses:
      return Tr(QT_TRANSLATE_NOOP("misere", "Computer win!!"));
    case GameEnd::FirstPlayerWins:
      return Tr(QT_TRANSLATE_NOOP("misere", "Congraturation!! 先手 win!!"));
    case GameEnd::SecondPlayerWins:
      break;
  }
  return Tr(QT_TRANSLATE_NOOP("misere", "Congraturation!! 後手 win!!"));
}

QString SetUpRefusalWords(misere::SetUpRefusal refusal) {
  if (refusal == misere::SetUpRefusal::EmptySet) {
    return Tr(QT_TRANSLATE_NOOP("misere", "ERROR!! CheckBox がセットされていません!!"));
  }
  return Tr(misere::RefusalWords(refusal));
}

QString RefusalNotice(const TakeRefused& refused, const misere::SubtractionSetFlags& set) {
  QStringList allowed;
  // k is both the number of tokens and the index into the set, so slot 0 is not read; sizes 1 and
  // 3 ticked are told as "1 3".
  for (int k = 1; k <= misere::kMaxRemoval; ++k) {
    if (set[k]) allowed << QString::number(k);
  }
  return Tr(QT_TRANSLATE_NOOP("misere", "山%1から%2個は取れません。取れる数は %3"))
      .arg(refused.Heap + 1)
      .arg(refused.Taken)
      .arg(allowed.join(u' '));
}

QString HintNotice(const Hint& hint) {
  const QString move = Tr(QT_TRANSLATE_NOOP("misere", "ヒント 山%1から%2個取る"))
                           .arg(hint.Move.Heap + 1)
                           .arg(hint.Taken);
  const QString outcome = hint.Wins ? Tr(QT_TRANSLATE_NOOP("misere", "最善を尽くせば%1の勝ち"))
                                    : Tr(QT_TRANSLATE_NOOP("misere", "相手が誤らなければ%1の負け"));
  // outcome still holds its %1 until here, where the mover fills it; move already has its numbers.
  return move + Tr(QT_TRANSLATE_NOOP("misere", "。")) + outcome.arg(MoverWords(hint.ToMove));
}

QString BoardNotice(const misere::GameState& game) {
  return Tr(QT_TRANSLATE_NOOP("misere", "盤面 %1")).arg(HeapsText(game));
}
