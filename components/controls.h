#pragma once

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

#include "font.h"

// What every control placed on a form has on top of its Qt widget: a place and size relative to
// its parent's client area, a position in the tab order among its siblings, and a font of its own.
template <typename QtWidget>
class TControl : public QtWidget {
 public:
  explicit TControl(QWidget* Parent) : QtWidget(Parent) {}

  void SetBounds(int Left, int Top, int Width, int Height) {
    this->setGeometry(Left, Top, Width, Height);
  }
  void SetTabOrder(int TabOrder) { this->setProperty(kTabOrderProperty, TabOrder); }
  void SetFont(const TFont& Font) { this->setFont(Font.ToQFont()); }

  static constexpr const char* kTabOrderProperty = "TabOrder";
};

class TPopupMenu;

class TPanel : public TControl<QFrame> {
 public:
  explicit TPanel(QWidget* Parent);
  // Shown by a right-click on the panel or one of its controls, and by the Menu key or Shift+F10
  // while one of them has the focus; a control with a menu of its own, an edit, keeps its own.
  void SetPopupMenu(TPopupMenu* Menu) { popupMenu_ = Menu; }

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  TPopupMenu* popupMenu_ = nullptr;
};

// Sizes itself to its caption.
class TLabel : public TControl<QLabel> {
 public:
  explicit TLabel(QWidget* Parent) : TControl(Parent) {}
  void SetCaption(const QString& Caption);
  QString Caption() const { return text(); }
  // For a label that shows a bare value: screen readers hear this name, then the caption. A name
  // alone would hide the value from them, as Qt gives a named label no text of its own.
  void SetSpokenName(const QString& Name);

 private:
  void SpeakNameAndCaption();
  QString spokenName_;
};

class TButton : public TControl<QPushButton> {
 public:
  explicit TButton(QWidget* Parent);
  void SetCaption(const QString& Caption) { setText(Caption); }
  // Runs on every click; an exception it raises is shown in the error box.
  std::function<void()> OnClick;

 protected:
  // The arrows do nothing on a button. Qt would move the focus along the tab order as Tab does,
  // onto whatever comes next, a window's own keyboard play included, where the next key acts.
  void keyPressEvent(QKeyEvent* event) override;
};

class TEdit : public TControl<QLineEdit> {
 public:
  explicit TEdit(QWidget* Parent) : TControl(Parent) {}
  void SetText(const QString& Text) { setText(Text); }
  QString Text() const { return text(); }
};

// Sets a check box's or radio button's caption and widens the control when the caption would
// otherwise be cut off: the desktop's fonts and indicators can be wider than the ones the window's
// widths were measured with.
void SetCaptionUncut(QAbstractButton& button, const QString& caption);

// A check box or radio button: a caption and a checked state.
template <typename QtButton>
class TCheckable : public TControl<QtButton> {
 public:
  explicit TCheckable(QWidget* Parent) : TControl<QtButton>(Parent) {}
  void SetCaption(const QString& Caption) { SetCaptionUncut(*this, Caption); }
  void SetChecked(bool Checked) { this->setChecked(Checked); }
  bool Checked() const { return this->isChecked(); }

 protected:
  // The whole control answers a click, not just its box and caption.
  bool hitButton(const QPoint& pos) const override { return this->rect().contains(pos); }
};

class TCheckBox : public TCheckable<QCheckBox> {
 public:
  explicit TCheckBox(QWidget* Parent);
};

// Exclusive among the radio buttons of the same parent only.
class TRadioButton : public TCheckable<QRadioButton> {
 public:
  explicit TRadioButton(QWidget* Parent);
};
