#pragma once

// Every text the game's message boxes show, written out once for all the tests. Never taken from
// the code under test: a typo there must make the tests fail.

#include <QString>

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
