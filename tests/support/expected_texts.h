#pragma once

// Every text the game's message boxes show, written out once for all the tests. Never taken from
// the code under test: a typo there must make the tests fail.

#include <QString>

#include "expected_start_texts.h"

inline const QString kHeapCountOutOfRange = QStringLiteral("山の個数は１～７");
inline const QString kHeapSizeOutOfRange = QStringLiteral("山の大きさは０～１９９");
inline const QString kAllHeapsEmpty = QStringLiteral("山がすべて０です");
inline const QString kNoCheckBox = QStringLiteral("ERROR!! CheckBox がセットされていません!!");
inline const QString kYouWin = QStringLiteral("Congraturation!! You win!!");
inline const QString kComputerWins = QStringLiteral("Computer win!!");
inline const QString kFirstPlayerWins = QStringLiteral("Congraturation!! 先手 win!!");
inline const QString kSecondPlayerWins = QStringLiteral("Congraturation!! 後手 win!!");

// The error box for text that is not an integer.
inline QString NotAnInteger(const QString& text) {
  return QStringLiteral("'%1' は整数ではありません.").arg(text);
}

// What a screen reader hears of the board: its name, and where the keyboard's cursor stands,
// heap and token counted from 1, as "山2 5/14".
inline const QString kBoardName = QStringLiteral("盤面");
inline QString CursorAt(int heap, int token, int heapSize) {
  return QStringLiteral("山%1 %2/%3").arg(heap).arg(token).arg(heapSize);
}

// The warning of a missing Japanese face: a box over the window on Windows, where a program with a
// window has no console, and a line on standard error elsewhere.
inline const QString kNoJapaneseFont = QStringLiteral(
    "No font with Japanese glyphs is installed, so Japanese captions and messages will show as "
    "empty boxes.");
inline const QString kNoJapaneseFontOnWindows =
    kNoJapaneseFont + QStringLiteral(
                          " Add one in Windows' settings, for example the optional "
                          "feature \"Japanese Supplemental Fonts\".");
inline const QString kNoJapaneseFontElsewhere =
    kNoJapaneseFont +
    QStringLiteral(" Install one, for example the fonts-ipafont-gothic package.\n");

// What the program prints in a terminal: the usage for --help, in the window's language or the
// one --lang asks for, and the version for --version.
inline const QString kUsage = QStringLiteral(
    "使い方: misere [オプション]...\n"
    "ミゼールの減算ゲームとニムの窓を開きます。最後の石を取った方が負けです。\n"
    "オプションは、局面を打ち込んで SET を押したように、窓をその局面から始めます。\n"
    "\n"
    "  --heaps 大きさ\n"
    "      1～7 個の山の大きさ 0～199 をコンマで区切って。すべて 0 ではなく\n"
    "  --set 取れる数\n"
    "      減算ゲームで取れる数 1～15 をコンマで区切って。1 個以上\n"
    "  --game subtraction|nim\n"
    "      減算ゲームか、ニムか\n"
    "  --player first|second|both\n"
    "      あなたが先手でコンピュータと、コンピュータが先手で、または２人で\n"
    "  --lang ja|en\n"
    "      窓とこの使い方の言葉\n"
    "  --help\n"
    "      この使い方を表示して終わります\n"
    "  --version\n"
    "      版を表示して終わります\n"
    "\n"
    "例: misere --heaps 4,2,3 --set 2,5,6 --player first\n"
    "詳しくは man 6 misere\n");
inline const QString kEnglishUsage = QStringLiteral(
    "Usage: misere [OPTION]...\n"
    "Opens the window of the misère subtraction game and Nim, where whoever takes the last token "
    "loses.\n"
    "The options start the window on a position, as if it had been typed and SET pressed.\n"
    "\n"
    "  --heaps SIZES\n"
    "      1 to 7 heap sizes from 0 to 199, separated by commas, not all 0\n"
    "  --set MEMBERS\n"
    "      the subtraction set: members from 1 to 15, separated by commas, at least one\n"
    "  --game subtraction|nim\n"
    "      the subtraction game or standard Nim\n"
    "  --player first|second|both\n"
    "      you first against the computer, the computer first, or two players\n"
    "  --lang ja|en\n"
    "      the language of the window and of this usage\n"
    "  --help\n"
    "      print this usage and exit\n"
    "  --version\n"
    "      print the version and exit\n"
    "\n"
    "Example: misere --heaps 4,2,3 --set 2,5,6 --player first\n"
    "The manual: man 6 misere\n");
inline QString VersionText(const QString& version) {
  return QStringLiteral("misere (misere-heaps) %1\n").arg(version);
}
// An argument refused, on standard error beside the box: as written, then why.
inline QString RefusedInTerminal(const QString& written, const QString& reason) {
  return QStringLiteral("misere: %1: %2\n使い方は「misere --help」で表示されます\n")
      .arg(written, reason);
}

// What the board's notice tells screen readers, sentence by sentence, joined by "。": a move names
// its mover (先手 or 後手 between two players, あなた and コンピュータ against the computer), its
// heap from 1 and how many tokens it took; then the position's value as the value label is heard.
inline QString Notice(const QStringList& sentences) {
  return sentences.join(QStringLiteral("。"));
}
inline QString MoveNotice(const QString& mover, int heap, int taken) {
  return QStringLiteral("%1が山%2から%3個取りました").arg(mover).arg(heap).arg(taken);
}
inline QString ValueNotice(const QString& shown) {
  return QStringLiteral("局面の値 ") + shown;
}
inline QString BoardNotice(const QString& heaps) {
  return QStringLiteral("盤面 ") + heaps;
}
inline QString GameStartNotice(const QString& heaps) {
  return QStringLiteral("ゲーム開始 盤面 ") + heaps;
}
inline QString RefusalNotice(int heap, int taken, const QString& allowed) {
  return QStringLiteral("山%1から%2個は取れません。取れる数は %3")
      .arg(heap)
      .arg(taken)
      .arg(allowed);
}

// The movers a notice names: the two players, or the player and the computer.
inline const QString kFirst = QStringLiteral("先手");
inline const QString kSecond = QStringLiteral("後手");
inline const QString kYou = QStringLiteral("あなた");
inline const QString kComputer = QStringLiteral("コンピュータ");

// The teaching aids, told as notices: undo and redo tell what they took back or made again, then
// the board and its value; the hint names the take and who wins; the values of the takes are said
// after the cursor's place.
inline const QString kUndoneNotice = QStringLiteral("元に戻しました");
inline const QString kRedoneNotice = QStringLiteral("やり直しました");
inline const QString kNothingToUndo = QStringLiteral("元に戻す手がありません");
inline const QString kNothingToRedo = QStringLiteral("やり直す手がありません");
inline const QString kHintOnlyInAGame = QStringLiteral("ヒントはゲーム中だけです");
inline const QString kValuesShownNotice =
    QStringLiteral("手の価値を表示します。緑の丸は勝ちの手、赤の棒は負けの手");
inline const QString kValuesHiddenNotice = QStringLiteral("手の価値を隠しました");
inline QString HintNotice(const QString& mover, int heap, int taken, bool wins) {
  return QStringLiteral("ヒント 山%1から%2個取る。").arg(heap).arg(taken) +
         (wins ? QStringLiteral("最善を尽くせば%1の勝ち")
               : QStringLiteral("相手が誤らなければ%1の負け"))
             .arg(mover);
}
inline QString CursorWithValue(int heap, int token, int heapSize, bool wins) {
  return CursorAt(heap, token, heapSize) +
         (wins ? QStringLiteral(" 勝ちの手") : QStringLiteral(" 負けの手"));
}
inline QString PeriodNotice(int period, int start) {
  return QStringLiteral("グランディ数 周期 %1、%2 から").arg(period).arg(start);
}
// The menu's items: undo and redo say "(なし)" when there is nothing to take back or make again.
inline const QString kUndoItem = QStringLiteral("元に戻す");
inline const QString kRedoItem = QStringLiteral("やり直し");
inline const QString kNoUndoItem = QStringLiteral("元に戻す (なし)");
inline const QString kNoRedoItem = QStringLiteral("やり直し (なし)");
inline const QString kShowValuesItem = QStringLiteral("手の価値を表示");
inline const QString kNimPeriodNotice = QStringLiteral("ニムのグランディ数は山の大きさと同じ");
inline const QString kBestLevel = QStringLiteral("コンピュータ: 最善 (いつもの強さ)");
inline const QString kSometimesErrsLevel =
    QStringLiteral("コンピュータ: ときどき誤る (3回に1回でたらめ)");
inline const QString kRandomLevel = QStringLiteral("コンピュータ: でたらめ");

// The heaps' Grundy values: shown beside the rows, told as their nim-sum worked out by hand, and
// said after the cursor's place; the misère rule named once no value exceeds 1.
inline const QString kShowHeapValuesItem = QStringLiteral("山のグランディ数を表示");
inline const QString kHeapValuesShownNotice = QStringLiteral("山のグランディ数を表示します");
inline const QString kHeapValuesHiddenNotice = QStringLiteral("山のグランディ数を隠しました");
inline QString NimSumNotice(const QString& terms, int sum) {
  return QStringLiteral("ニム和 %1 = %2").arg(terms).arg(sum);
}
inline const QString kMisereRuleNotice =
    QStringLiteral("値はすべて1以下なので、1の数が偶数なら手番の勝ち (ミゼールの規則)");
inline QString HeapValueNotice(int value) {
  return QStringLiteral("グランディ数 %1").arg(value);
}

// Practice rounds: the item, the question, the verdict on an answer with the reply that refutes a
// wrong one, the score, and the window's title that shows it.
inline const QString kPracticeItem = QStringLiteral("練習");
inline const QString kPracticeStartsNotice =
    QStringLiteral("練習を始めます。勝ちの手を1つ選んでください");
inline const QString kPracticeEndsNotice = QStringLiteral("練習を終えました");
inline QString QuestionNotice(int level, const QString& heaps) {
  return QStringLiteral("レベル%1の問題 盤面 %2").arg(level).arg(heaps);
}
inline QString MistakeQuestionNotice(const QString& heaps) {
  return QStringLiteral("前のゲームで誤った局面 盤面 ") + heaps;
}
inline QString RightAnswerNotice(int heap, int taken) {
  return QStringLiteral("正解: 山%1から%2個取るのは勝ちの手").arg(heap).arg(taken);
}
inline QString WrongAnswerNotice(int heap, int taken) {
  return QStringLiteral("山%1から%2個取るのは負けの手").arg(heap).arg(taken);
}
// The refutation as a pattern, heap and taken captured: the reply is judged, not foretold.
inline const QString kRefutedPattern = QStringLiteral("^相手は 山(\\d+)から(\\d+)個取って勝ち$");
inline const QString kLastMoveLosesNotice =
    QStringLiteral("それが最後の手になり、最後の手を打った方が負け");
inline const QString kTryAgainNotice = QStringLiteral("もう一度どうぞ");
inline QString ScoreNotice(int asked, int right) {
  return QStringLiteral("%1問中%2問正解").arg(asked).arg(right);
}
inline QString LevelRaisedNotice(int level) {
  return QStringLiteral("レベル%1に上がりました").arg(level);
}
// The items of the levels a learner chooses while practising.
inline QString PracticeLevelItem(int level) {
  return QStringLiteral("練習のレベル%1").arg(level);
}
inline QString PracticeTitle(const QString& caption, int level, const QString& score) {
  return QStringLiteral("%1 - 練習 レベル%2 %3").arg(caption).arg(level).arg(score);
}

// The record of a game, a row a move: its number, mover and take, then its value for the mover (a
// mistake names a winning move instead) and, for a losing move, the reply that wins against it.
// Opening, closing and going back by a row are told; the review at a game's end sums the human
// players' mistakes by their numbers.
inline const QString kRecordTitle = QStringLiteral("棋譜");
inline const QString kRecordClosedNotice = QStringLiteral("棋譜を閉じました");
inline QString RecordOpenedNotice(int moves) {
  return QStringLiteral("棋譜を開きました。%1手").arg(moves);
}
inline const QString kWinningMove = QStringLiteral("勝ちの手");
inline const QString kLosingMove = QStringLiteral("負けの手 (勝つ手なし)");
inline QString MistakeMove(int heap, int taken) {
  return QStringLiteral("✗ 悪手 (勝つ手: 山%1から%2個)").arg(heap).arg(taken);
}
inline QString RefutationNotice(int heap, int taken) {
  return QStringLiteral("相手は 山%1から%2個取って勝ち").arg(heap).arg(taken);
}
inline QString RecordRowText(int number, const QString& mover, int heap, int taken,
                             const QString& value) {
  return QStringLiteral("%1. %2 山%3から%4個 — %5")
      .arg(number)
      .arg(mover)
      .arg(heap)
      .arg(taken)
      .arg(value);
}
inline QString BackBeforeNotice(int number) {
  return QStringLiteral("%1手目の前に戻りました").arg(number);
}
inline QString CannotGoBackNotice(int number) {
  return QStringLiteral("%1手目の前には戻れません").arg(number);
}
inline const QString kNoMistakesNotice = QStringLiteral("悪手なし");
inline QString MistakesNotice(const QStringList& numbers) {
  QStringList moves;
  for (const QString& number : numbers) moves << number + QStringLiteral("手目");
  return QStringLiteral("悪手 %1: %2").arg(numbers.size()).arg(moves.join(QStringLiteral("、")));
}
