#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <random>

#include "board.h"
#include "board_cursor.h"
#include "computer.h"
#include "controls.h"
#include "form.h"
#include "game_log.h"
#include "game_state.h"
#include "heap_values.h"
#include "match.h"
#include "popup_menu.h"
#include "practice_round.h"
#include "set_up.h"

class BoardFocusFrame;
class BoardKeyboard;
class BoardReader;
class QAction;
class RecordWindow;

using misere::PlayerMode;

// The font of the window, of every control that sets none of its own and of the board's text.
extern const TFont kWindowFont;
// What screen readers call the value label, and the position's value in what they are told.
extern const char* const kPositionValueName;

// The game's one window: the board on the left and above, the set-up controls in two panels, and
// the one game state, whose game the match runs. The controls are declared in the order the form
// lists them. The handlers read the controls, hand them to the match and show what it did.
class TForm1 : public TForm {
 public:
  TForm1();

  TPanel* Panel1;
  TButton* Button1;
  TRadioButton* RadioButton1;
  TRadioButton* RadioButton2;
  TRadioButton* RadioButton3;
  TPanel* Panel2;
  TCheckBox* CheckBox1;
  TCheckBox* CheckBox2;
  TCheckBox* CheckBox3;
  TCheckBox* CheckBox4;
  TCheckBox* CheckBox5;
  TCheckBox* CheckBox6;
  TCheckBox* CheckBox7;
  TCheckBox* CheckBox8;
  TCheckBox* CheckBox9;
  TCheckBox* CheckBox10;
  TCheckBox* CheckBox11;
  TCheckBox* CheckBox12;
  TCheckBox* CheckBox13;
  TCheckBox* CheckBox14;
  TCheckBox* CheckBox15;
  TButton* Button2;
  TEdit* Edit1;
  TLabel* Label1;
  TEdit* Edit2;
  TEdit* Edit3;
  TEdit* Edit4;
  TEdit* Edit5;
  TEdit* Edit6;
  TEdit* Edit7;
  TEdit* Edit8;
  TLabel* Label2;
  TRadioButton* RadioButton4;
  TRadioButton* RadioButton5;

  misere::GameState Game;
  // Whatever the window leaves to chance, the computer's moves at random and the positions of
  // practice rounds, follows from seed from now on, so that a run can be repeated.
  void SeedRandomness(std::uint32_t seed);

  void FormCreate();
  void FormPaint();
  void FormMouseDown(TMouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
  // SET: takes the set-up from the edits and check boxes and previews the board.
  void Button2Click();
  // PLAY: starts a game from the last set-up.
  void Button1Click();

  // The teaching aids, in the panels' context menu, on shortcuts of the window's and on keys of
  // the board's own: each is used only when asked for, and tells screen readers what it did.
  TPopupMenu* PopupMenu1;
  // Back to the position before the last step (a move, with the computer's reply), and forward.
  void UndoClick();
  void RedoClick();
  // Marks the move the computer would make for the player to move, and says who wins.
  void HintClick();
  // Shows or hides the value of every take on the board.
  void ValuesClick();
  // Tells where the Grundy sequence of the set in play repeats.
  void PeriodClick();
  void LevelClick(misere::ComputerLevel level);
  // Shows or hides each heap's Grundy value, and tells their nim-sum.
  void HeapValuesClick();
  // Starts a practice round, or ends the one going on.
  void PracticeClick();
  // Opens the record of the game in a window beside this one, or closes it.
  void RecordClick();

  // CheckBox1..CheckBox15 by k = 1..15, and Edit2..Edit8 by heap = 0..6.
  TCheckBox* CheckBox(int k) const;
  TEdit* HeapSizeEdit(int heap) const;

 private:
  void PlacePanel1Controls();
  void PlacePanel2Controls();
  void NameForScreenReaders();
  void PlacePopupMenu();

  misere::RuleVariant Variant() const;
  PlayerMode Mode() const;
  // Tokens can be taken now: a game was started and still has a legal move.
  bool GameOn() const;
  // The boxes ticked, slot k for CheckBox k.
  misere::SubtractionSetFlags ReadSubtractionSet() const;

  // A click on a token and Enter on the keyboard's cursor both take the token.
  void TakeToken(Token token);
  // Tells what PLAY or a take made happen after told, then shows the box that ends the game.
  void ShowNotice(QStringList told, const Played& played);

  // The value the match shows, in Label2.
  void ShowValue();

  // Draws the board on the window's canvas: the preview at SET, and the game's board whenever
  // the window paints.
  void DrawBoardIn(TColor background);
  // After the heaps changed, or the marks on them: the window shows the board again at its next
  // paint, and screen readers and the keyboard's cursor follow the new heaps at once.
  void BoardChanged();
  // What screen readers are told of the position's value, in the window's words.
  QString PositionValueNotice() const;
  // Tells screen readers what just happened, one sentence a part.
  void ShowNotice(const QStringList& told);

  // The teaching aids' side of the window.
  void NoticeOfStep(const MoveHistory::Step& step, const QString& done);
  void ShowHistoryItems();
  BoardMarks Marks();
  QString TakeValueNotice(Token at) const;
  // What the cursor's token says beyond where it stands: its take's value, then its heap's.
  QString CursorAddendum(Token at) const;
  QString PeriodNotice() const;

  // The aids that explain a position: each heap's value, and practice rounds.
  void PlaceLearningItems();
  QString HeapValueNotice(Token at) const;
  QString NimSumNotice() const;
  void PlacePracticeItem();
  // A game begins from PLAY: the log of the run's games, for practice, starts another.
  void LogGameStart();
  void StartPractice();
  // Leaves practice, if it is on, for the set-up in play before it.
  void EndPractice();
  // Sets the round's next position in play, and tells it after told.
  void AskPractice(QStringList told);
  // A take while practising, judged instead of played on; false for a take the rules refuse.
  bool PracticeTake(Token token);
  void ShowPracticeScore();
  QString PracticeScoreNotice() const;
  // The levels the learner may choose while practising, by the board's digits and the menu.
  void PlacePracticeLevels();
  void ShowPracticeLevels(bool shown);
  void CheckPracticeLevel();
  void PracticeLevelClick(int level);
  // The record's side of the window.
  void PlaceRecordItem();
  void MakeRecordWindow();
  // The record window, when open, shows the record as the match keeps it now.
  void ShowRecord();
  void RecordRowChosen(int row);
  // The human players' mistakes, told at a game's end once the record has been asked for.
  void TellReview();
  QString LosingTakeNotice(Token at) const;

  // The board's token that the keyboard points at; the frame that marks it; what screen readers
  // meet of the board, where Qt's accessibility finds it among the window's children; and the
  // play from the keyboard that moves the cursor and takes. The window owns the three as its
  // children.
  BoardCursor boardCursor_;
  BoardFocusFrame* focusFrame_ = nullptr;
  BoardReader* reader_ = nullptr;
  BoardKeyboard* keyboard_ = nullptr;

  Match match_{Game};
  QAction* undoItem_ = nullptr;
  QAction* redoItem_ = nullptr;
  QAction* valuesItem_ = nullptr;
  QAction* periodItem_ = nullptr;
  QAction* heapValuesItem_ = nullptr;
  bool heapValuesShown_ = false;
  // What the board draws while the heaps' values are shown.
  misere::HeapValues heapValues_{};
  QAction* practiceItem_ = nullptr;
  std::optional<PracticeRound> practice_;
  // Each round's seed.
  std::mt19937 practiceSeeds_{std::random_device{}()};
  // The level the next round starts at: where the last one left it.
  int practiceLevel_ = 1;
  // A separator, then the items of levels 1 to kPracticeLevels.
  QList<QAction*> practiceLevelItems_;
  misere::GameState beforePractice_{};
  GameLog gameLog_;
  // Made when first asked for; recordAsked_ from then on.
  RecordWindow* record_ = nullptr;
  bool recordAsked_ = false;
};
