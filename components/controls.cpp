/*
 * Fits Qt's widgets to the forms that hold them. Clicks reach OnClick through Dispatch, while a
 * menu request on a panel without a menu and arrow keys on a button are ignored, so Qt offers them
 * to the parent. A label rebuilds its accessible name whenever its caption or spoken name changes.
 */
#include "controls.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <algorithm>

#include "compact_style.h"
#include "dispatch.h"
#include "popup_menu.h"

TPanel::TPanel(QWidget* Parent) : TControl(Parent) {
  setFrameStyle(QFrame::Panel | QFrame::Raised);
  setLineWidth(1);
  setAutoFillBackground(true);
}

void TPanel::contextMenuEvent(QContextMenuEvent* event) {
  if (!popupMenu_) return event->ignore();
  popupMenu_->Popup(event->globalPos(), event->reason() == QContextMenuEvent::Keyboard);
}

void TLabel::SetCaption(const QString& Caption) {
  setText(Caption);
  adjustSize();
  SpeakNameAndCaption();
}

void TLabel::SetSpokenName(const QString& Name) {
  spokenName_ = Name;
  SpeakNameAndCaption();
}

void TLabel::SpeakNameAndCaption() {
  // Without a spoken name the accessible name stays unset; name "Wins" with caption "3" is heard
  // as "Wins 3".
  if (spokenName_.isEmpty()) return;
  setAccessibleName(text().isEmpty() ? spokenName_ : spokenName_ + u' ' + text());
}

TButton::TButton(QWidget* Parent) : TControl(Parent) {
  // OnClick is read at each click, so it may be set after construction.
  QObject::connect(this, &QPushButton::clicked, this, [this] { Dispatch(*this, OnClick); });
}

void TButton::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  if (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down) {
    return event->ignore();
  }
  QPushButton::keyPressEvent(event);
}

TCheckBox::TCheckBox(QWidget* Parent) : TCheckable(Parent) {
  setStyle(CompactIndicatorStyle());
}

TRadioButton::TRadioButton(QWidget* Parent) : TCheckable(Parent) {
  setStyle(CompactIndicatorStyle());
  // Tab stops at the checked button of a group only. Qt would stop at whichever button of the
  // group the chain reaches first, checked or not; a click still focuses any of them.
  const auto tabStopWhenChecked = [this](bool checked) {
    setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
  };
  // A new button is unchecked and toggled reports only changes, so the first policy is set by
  // hand.
  tabStopWhenChecked(false);
  QObject::connect(this, &QAbstractButton::toggled, this, tabStopWhenChecked);
}

void SetCaptionUncut(QAbstractButton& button, const QString& caption) {
  button.setText(caption);
  // The hint measures the caption just set; at width 90, a hint of 104 widens to 104 and one of 70
  // leaves 90.
  button.resize(std::max(button.width(), button.sizeHint().width()), button.height());
}
