// Practice rounds: positions where the player to move wins, set in play between two players, one
// move to find in each. A right move is praised and the next position follows; a wrong one is
// refuted and the position stays to be tried again. The score shows in the window's title.

#include <QAction>
#include <QKeySequence>
#include <tuple>
#include <utility>

#include "board_keyboard.h"
#include "game_identity.h"
#include "main_form.h"
#include "match_words.h"
#include "move_review.h"
#include "rules.h"
#include "translation.h"

namespace {

constexpr const char* kPractice = QT_TRANSLATE_NOOP("misere", "練習");
constexpr const char* kPracticeStarts =
    QT_TRANSLATE_NOOP("misere", "練習を始めます。勝ちの手を1つ選んでください");
constexpr const char* kPracticeEnds = QT_TRANSLATE_NOOP("misere", "練習を終えました");
constexpr const char* kNoSetToPractise =
    QT_TRANSLATE_NOOP("misere", "練習には減算の集合が要ります");
constexpr const char* kQuestion = QT_TRANSLATE_NOOP("misere", "レベル%1の問題 %2");
constexpr const char* kMistakeQuestion = QT_TRANSLATE_NOOP("misere", "前のゲームで誤った局面 %1");
constexpr const char* kRightAnswer =
    QT_TRANSLATE_NOOP("misere", "正解: 山%1から%2個取るのは勝ちの手");
constexpr const char* kWrongAnswer = QT_TRANSLATE_NOOP("misere", "山%1から%2個取るのは負けの手");
constexpr const char* kRefuted = QT_TRANSLATE_NOOP("misere", "相手は 山%1から%2個取って勝ち");
constexpr const char* kLastMoveLoses =
    QT_TRANSLATE_NOOP("misere", "それが最後の手になり、最後の手を打った方が負け");
constexpr const char* kTryAgain = QT_TRANSLATE_NOOP("misere", "もう一度どうぞ");
constexpr const char* kScore = QT_TRANSLATE_NOOP("misere", "%1問中%2問正解");
constexpr const char* kLevelRaised = QT_TRANSLATE_NOOP("misere", "レベル%1に上がりました");
constexpr const char* kPracticeTitle = QT_TRANSLATE_NOOP("misere", "%1 - 練習 レベル%2 %3");

misere::Movers HumanMovers(misere::PlayerMode mode) {
  switch (mode) {
    case misere::PlayerMode::HumanFirst:
      return misere::Movers::First;
    case misere::PlayerMode::HumanSecond:
      return misere::Movers::Second;
    case misere::PlayerMode::TwoPlayers:
      break;
  }
  return misere::Movers::Both;
}

}  // namespace

void TForm1::PlacePracticeItem() {
  practiceItem_ = PopupMenu1->AddCheckable(Tr(kPractice), {QKeySequence(Qt::Key_P)},
                                           [this] { PracticeClick(); });
  keyboard_->AddKey(Qt::Key_P, [this] { PracticeClick(); });
  PlacePracticeLevels();
}

void TForm1::LogGameStart() {
  if (practice_) return;
  misere::GameState start = Game;
  start.Heaps = Game.InitialHeaps;
  gameLog_.Start(start, Variant(), HumanMovers(Mode()));
}

void TForm1::PracticeClick() {
  if (practice_) {
    const QString score = PracticeScoreNotice();
    EndPractice();
    return ShowNotice({Tr(kPracticeEnds), score});
  }
  StartPractice();
}

// Under the set of the game in play; before the first SET, the boxes ticked.
void TForm1::StartPractice() {
  const misere::RuleVariant variant = Variant();
  misere::GameState rules = Game;
  if (variant == misere::RuleVariant::MisereSubtraction) {
    if (misere::CheckSubtractionSet(rules.SubtractionSet)) {
      rules.SubtractionSet = ReadSubtractionSet();
    }
    if (misere::CheckSubtractionSet(rules.SubtractionSet)) {
      practiceItem_->setChecked(false);
      return ShowNotice({Tr(kNoSetToPractise)});
    }
  }
  beforePractice_ = Game;
  practice_.emplace(rules, variant, practiceLevel_, gameLog_.Mistakes(rules, variant),
                    practiceSeeds_());
  practiceItem_->setChecked(true);
  ShowPracticeLevels(true);
  AskPractice({Tr(kPracticeStarts)});
}

// The position goes in play as SET and PLAY would put it there, but from the round, so that the
// edits keep what the player typed.
void TForm1::AskPractice(QStringList told) {
  const misere::PracticePosition position = practice_->Next();
  const misere::GameState& rules = practice_->Rules();
  const auto sizeOf = [&position](int heap) {
    return std::optional<std::int64_t>(position.Heaps.at(static_cast<std::size_t>(heap)));
  };
  // PLAY shows the board and the value at once: what SET would show of them first would cost a
  // board for nothing.
  auto shown = std::tuple{std::exchange(match_.OnPreview, nullptr),
                          std::exchange(match_.OnBoardChanged, nullptr),
                          std::exchange(match_.OnValueChanged, nullptr)};
  match_.Set(position.HeapCount, sizeOf, rules.SubtractionSet, practice_->Variant());
  std::tie(match_.OnPreview, match_.OnBoardChanged, match_.OnValueChanged) = std::move(shown);
  match_.Play(rules.SubtractionSet, practice_->Variant(), PlayerMode::TwoPlayers);
  ShowPracticeScore();
  const QString board = BoardNotice(Game);
  told << (practice_->FromMistake() ? Tr(kMistakeQuestion).arg(board)
                                    : Tr(kQuestion).arg(practice_->Level()).arg(board));
  ShowNotice(told);
}

bool TForm1::PracticeTake(Token token) {
  const misere::Move move{token.Heap, token.Index};
  const misere::RuleVariant variant = practice_->Variant();
  const auto review = misere::ReviewMove(Game, variant, move);
  if (!review) return false;
  const int heap = move.Heap + 1;
  const int taken = misere::TakenBy(Game, move);
  if (review->Value == misere::MoveValue::Winning) {
    const bool raised = practice_->Answer(true);
    practiceLevel_ = practice_->Level();
    CheckPracticeLevel();
    QStringList told{Tr(kRightAnswer).arg(heap).arg(taken), PracticeScoreNotice()};
    if (raised) told << Tr(kLevelRaised).arg(practice_->Level());
    AskPractice(told);
    return true;
  }
  practice_->Answer(false);
  QStringList told{Tr(kWrongAnswer).arg(heap).arg(taken)};
  if (const auto reply = misere::Refutation(Game, variant, move)) {
    misere::GameState after = Game;
    after.Heaps.at(static_cast<std::size_t>(move.Heap)) = move.NewSize;
    told << Tr(kRefuted).arg(reply->Heap + 1).arg(misere::TakenBy(after, *reply));
  } else {
    told << Tr(kLastMoveLoses);
  }
  told << Tr(kTryAgain) << PracticeScoreNotice();
  ShowPracticeScore();
  ShowNotice(told);
  return true;
}

// The set-up in play before practice comes back as SET leaves it; with none, the last position
// practised stays, as a set-up.
void TForm1::EndPractice() {
  if (!practice_) return;
  const misere::GameState rules = practice_->Rules();
  const misere::RuleVariant variant = practice_->Variant();
  practice_.reset();
  practiceItem_->setChecked(false);
  ShowPracticeLevels(false);
  SetCaption(QString::fromUtf8(kGameCaption));
  const auto setUp = [this, variant](const misere::GameState& from,
                                     const misere::SubtractionSetFlags& set) {
    const auto sizeOf = [&from](int heap) {
      return std::optional<std::int64_t>(from.InitialHeaps.at(static_cast<std::size_t>(heap)));
    };
    return !match_.Set(from.HeapCount, sizeOf, set, variant);
  };
  if (beforePractice_.HeapCount > 0 && setUp(beforePractice_, beforePractice_.SubtractionSet)) {
    return;
  }
  setUp(misere::GameState(Game), rules.SubtractionSet);
}

void TForm1::ShowPracticeScore() {
  SetCaption(Tr(kPracticeTitle)
                 .arg(QString::fromUtf8(kGameCaption))
                 .arg(practice_->Level())
                 .arg(PracticeScoreNotice()));
}

QString TForm1::PracticeScoreNotice() const {
  const PracticeScore score = practice_->Score();
  return Tr(kScore).arg(score.Asked).arg(score.Right);
}
