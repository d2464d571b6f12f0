#pragma once

#include <QString>
#include <QStringList>

#include "controls.h"
#include "form.h"
#include "game_state.h"

class BoardKeyboard;

enum class PlayerMode { HumanFirst, HumanSecond, TwoPlayers };

// The font of the window, of every control that sets none of its own and of the board's text.
extern const TFont kWindowFont;

// The game's one window: the board on the left and above, the set-up controls in two panels, and
// the one game state. The controls are declared in the order the form lists them.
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

  void FormCreate();
  void FormPaint();
  void FormMouseDown(TMouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
  // SET: takes the set-up from the edits and check boxes and previews the board.
  void Button2Click();
  // PLAY: starts a game from the last set-up.
  void Button1Click();

  // CheckBox1..CheckBox15 by k = 1..15, and Edit2..Edit8 by heap = 0..6.
  TCheckBox* CheckBox(int k) const;
  TEdit* HeapSizeEdit(int heap) const;

 private:
  void PlacePanel1Controls();
  void PlacePanel2Controls();
  void NameForScreenReaders();

  misere::RuleVariant Variant() const;
  PlayerMode Mode() const;

  // The subtraction set ticked in the check boxes; none when no box is ticked.
  std::optional<std::array<bool, misere::kMaxRemoval + 1>> ReadSubtractionSet() const;
  void ShowBoard(TColor background);
  void ShowPositionValue();
  // The computer's reply; told holds what the notice says before it.
  void ComputerMoves(QStringList told);
  // What screen readers are told of a move and of the position, in the window's words.
  QString HumanMover() const;
  QString PositionValueTold() const;
  QString RefusalTold(int heap, int taken) const;
  void Tell(const QStringList& told);

  // Moves on the board from the keyboard, and what screen readers hear of the board.
  BoardKeyboard* keyboard_ = nullptr;
};
