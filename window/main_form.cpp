#include "main_form.h"

#include <array>

#include "board_focus_frame.h"
#include "board_keyboard.h"
#include "board_reader.h"
#include "game_identity.h"
#include "translation.h"
#include "window_size.h"

namespace {

struct Bounds {
  int Left, Top, Width, Height;
};

template <typename Control>
Control* Place(QWidget* parent, Bounds at, int tabOrder) {
  auto* control = new Control(parent);
  control->SetBounds(at.Left, at.Top, at.Width, at.Height);
  if (tabOrder >= 0) control->SetTabOrder(tabOrder);
  return control;
}

constexpr int kNoTabStop = -1;

#ifdef Q_OS_WIN
// Windows has Tahoma. Its Japanese captions come from the Japanese UI faces, named here since Qt
// could otherwise take a Chinese face for the characters the two scripts share; IPAGothic is for
// Wine.
const QStringList kWindowFallbacks{QStringLiteral("Yu Gothic UI"), QStringLiteral("Meiryo UI"),
                                   QStringLiteral("MS UI Gothic"), QStringLiteral("IPAGothic")};
// ＭＳ ゴシック has that name only on Japanese Windows, MS Gothic elsewhere, where it is an
// optional font; then the Japanese UI faces, which every Windows 10 has.
const QStringList kFixedJapaneseFallbacks{QStringLiteral("MS Gothic"),
                                          QStringLiteral("Yu Gothic UI"),
                                          QStringLiteral("Meiryo UI"), QStringLiteral("IPAGothic")};
#else
// Where Tahoma is missing, a condensed face keeps the captions within their designed widths.
const QStringList kWindowFallbacks{QStringLiteral("DejaVu Sans Condensed")};
// IPAGothic stands in for the Japanese fixed-pitch face.
const QStringList kFixedJapaneseFallbacks{QStringLiteral("IPAGothic")};
#endif
const TFont kHeapCountFont{QStringLiteral("ＭＳ ゴシック"), -21, kFixedJapaneseFallbacks};
const TFont kHeapSizeFont{QStringLiteral("ＭＳ ゴシック"), -16, kFixedJapaneseFallbacks};

constexpr int kCheckBoxLefts[] = {14,  60,  106, 153, 199, 246, 292, 339,
                                  385, 431, 478, 524, 571, 617, 664};

// The numbered controls by index, the one list of them: check box k removes k tokens, and the
// edit of heap i holds its size.
// clang-format off
constexpr std::array kCheckBoxes = {
    &TForm1::CheckBox1,  &TForm1::CheckBox2,  &TForm1::CheckBox3,  &TForm1::CheckBox4,
    &TForm1::CheckBox5,  &TForm1::CheckBox6,  &TForm1::CheckBox7,  &TForm1::CheckBox8,
    &TForm1::CheckBox9,  &TForm1::CheckBox10, &TForm1::CheckBox11, &TForm1::CheckBox12,
    &TForm1::CheckBox13, &TForm1::CheckBox14, &TForm1::CheckBox15};
constexpr std::array kHeapSizeEdits = {
    &TForm1::Edit2, &TForm1::Edit3, &TForm1::Edit4, &TForm1::Edit5,
    &TForm1::Edit6, &TForm1::Edit7, &TForm1::Edit8};
// clang-format on
static_assert(kCheckBoxes.size() == misere::kMaxRemoval);
static_assert(kHeapSizeEdits.size() == misere::kMaxHeaps);

}  // namespace

const TFont kWindowFont{QStringLiteral("Tahoma"), -11, kWindowFallbacks};
const char* const kPositionValueName = QT_TRANSLATE_NOOP("misere", "局面の値");

TForm1::TForm1() : TForm(kClientWidth, kClientHeight) {
  SetCaption(QString::fromUtf8(kGameCaption));
  SetColor(TColor::clBtnFace);
  SetFont(kWindowFont);
  PlacePanel1Controls();
  PlacePanel2Controls();
  NameForScreenReaders();
  const auto gameOn = [this] { return GameOn(); };
  focusFrame_ = new BoardFocusFrame(*this, Game, boardCursor_, gameOn);
  reader_ = new BoardReader(*this, Game, boardCursor_, gameOn);
  keyboard_ = new BoardKeyboard(*this, Game, boardCursor_, *reader_, *focusFrame_, gameOn,
                                [this](Token at) { TakeToken(at); });
  PlacePopupMenu();
  PlaceRecordItem();
  CentreOnScreen();

  OnCreate = [this] { FormCreate(); };
  OnPaint = [this] { FormPaint(); };
  OnPaintOver = [this] { focusFrame_->Paint(); };
  OnKeyDown = [this](const QKeyEvent& key) { return keyboard_->KeyPressed(key); };
  OnFocusIn = [this] { keyboard_->FocusIn(); };
  OnFocusOut = [this] { keyboard_->FocusOut(); };
  OnMouseDown = [this](TMouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y) {
    FormMouseDown(Button, Shift, X, Y);
  };
  match_.OnPreview = [this] { DrawBoardIn(TColor::clWhite); };
  match_.OnBoardChanged = [this] { BoardChanged(); };
  match_.OnValueChanged = [this] { ShowValue(); };
  match_.OnHistoryChanged = [this] {
    ShowHistoryItems();
    ShowRecord();
  };
  Button1->OnClick = [this] { Button1Click(); };
  Button2->OnClick = [this] { Button2Click(); };
}

void TForm1::PlacePanel1Controls() {
  Panel1 = Place<TPanel>(this, {kBoardWidth, 0, kClientWidth - kBoardWidth, kClientHeight}, 0);

  Label2 = Place<TLabel>(Panel1, {16, 32, 0, 0}, kNoTabStop);
  Label2->SetCaption(QString());
  Label1 = Place<TLabel>(Panel1, {16, 56, 46, 13}, kNoTabStop);
  Label1->setText(Tr(QT_TRANSLATE_NOOP("misere", "山の個数")));

  Edit1 = Place<TEdit>(Panel1, {24, 95, 50, 29}, 5);
  Edit1->SetFont(kHeapCountFont);
  Edit1->SetText(QStringLiteral("5"));

  const char* const sizes[] = {"22", "6", "14", "5", "17", "7", "30"};
  for (int heap = 0; heap < misere::kMaxHeaps; ++heap) {
    TEdit* edit = Place<TEdit>(Panel1, {24, 130 + 30 * heap, 50, 24}, 6 + heap);
    edit->SetFont(kHeapSizeFont);
    edit->SetText(QString::fromLatin1(sizes[heap]));
    this->*kHeapSizeEdits[heap] = edit;
  }

  Button2 = Place<TButton>(Panel1, {16, 340, 75, 25}, 4);
  Button2->SetCaption(QStringLiteral("SET"));

  RadioButton1 = Place<TRadioButton>(Panel1, {24, 395, 113, 17}, 1);
  RadioButton1->SetCaption(Tr(QT_TRANSLATE_NOOP("misere", "先手")));
  RadioButton2 = Place<TRadioButton>(Panel1, {24, 418, 113, 17}, 2);
  RadioButton2->SetCaption(Tr(QT_TRANSLATE_NOOP("misere", "後手")));
  RadioButton3 = Place<TRadioButton>(Panel1, {24, 441, 113, 17}, 3);
  RadioButton3->SetCaption(Tr(QT_TRANSLATE_NOOP("misere", "両方")));
  RadioButton3->SetChecked(true);

  Button1 = Place<TButton>(Panel1, {6, 464, 75, 25}, 0);
  Button1->SetCaption(QStringLiteral("PLAY"));
}

void TForm1::PlacePanel2Controls() {
  Panel2 = Place<TPanel>(this, {0, kBoardHeight, kBoardWidth, kClientHeight - kBoardHeight}, 1);

  for (int k = 1; k <= misere::kMaxRemoval; ++k) {
    const int height = k <= 2 ? 20 : 17;
    TCheckBox* box = Place<TCheckBox>(Panel2, {kCheckBoxLefts[k - 1], 50, 40, height}, k - 1);
    box->SetCaption(QString::number(k));
    box->SetChecked(k == 2 || k == 5 || k == 6);
    this->*kCheckBoxes[k - 1] = box;
  }

  RadioButton4 = Place<TRadioButton>(Panel2, {14, 16, 132, 17}, 15);
  RadioButton4->SetCaption(QStringLiteral("Misere Subtraction Game"));
  RadioButton4->SetChecked(true);
  RadioButton5 = Place<TRadioButton>(Panel2, {176, 16, 156, 17}, 16);
  RadioButton5->SetCaption(QStringLiteral("Standard Misere  Nim Game"));
}

// The edits and the value label have no caption beside them, so a screen reader is told what each
// one holds, in the window's own words.
void TForm1::NameForScreenReaders() {
  Edit1->setAccessibleName(Label1->text());
  for (int heap = 0; heap < misere::kMaxHeaps; ++heap) {
    HeapSizeEdit(heap)->setAccessibleName(
        Tr(QT_TRANSLATE_NOOP("misere", "山%1の大きさ")).arg(heap + 1));
  }
  Label2->SetSpokenName(Tr(kPositionValueName));
  Label2->setAccessibleDescription(Tr(QT_TRANSLATE_NOOP("misere", "各山のグランディ数のニム和")));
}

void TForm1::SeedRandomness(std::uint32_t seed) {
  match_.Reseed(seed);
  practiceSeeds_.seed(seed);
}

// A practice round keeps the game it started with, whatever the buttons say since.
misere::RuleVariant TForm1::Variant() const {
  if (practice_) return practice_->Variant();
  return RadioButton5->Checked() ? misere::RuleVariant::MisereNim
                                 : misere::RuleVariant::MisereSubtraction;
}

bool TForm1::GameOn() const {
  return match_.GameOn(Variant());
}

// Practice is between two players, whatever the buttons say: nothing replies by itself.
PlayerMode TForm1::Mode() const {
  if (practice_) return PlayerMode::TwoPlayers;
  if (RadioButton1->Checked()) return PlayerMode::HumanFirst;
  if (RadioButton2->Checked()) return PlayerMode::HumanSecond;
  return PlayerMode::TwoPlayers;
}

misere::SubtractionSetFlags TForm1::ReadSubtractionSet() const {
  misere::SubtractionSetFlags set{};
  for (int k = 1; k <= misere::kMaxRemoval; ++k) set[k] = CheckBox(k)->Checked();
  return set;
}

TCheckBox* TForm1::CheckBox(int k) const {
  return this->*kCheckBoxes.at(static_cast<std::size_t>(k - 1));
}

TEdit* TForm1::HeapSizeEdit(int heap) const {
  return this->*kHeapSizeEdits.at(static_cast<std::size_t>(heap));
}
