#include "controls.h"

#include <algorithm>

#include "compact_style.h"
#include "dispatch.h"

TPanel::TPanel(QWidget* Parent) : TControl(Parent) {
  setFrameStyle(QFrame::Panel | QFrame::Raised);
  setLineWidth(1);
  setAutoFillBackground(true);
}

void TLabel::SetCaption(const QString& Caption) {
  setText(Caption);
  adjustSize();
}

TButton::TButton(QWidget* Parent) : TControl(Parent) {
  QObject::connect(this, &QPushButton::clicked, this, [this] { Dispatch(OnClick); });
}

TCheckBox::TCheckBox(QWidget* Parent) : TControl(Parent) {
  setStyle(CompactIndicatorStyle());
}

TRadioButton::TRadioButton(QWidget* Parent) : TControl(Parent) {
  setStyle(CompactIndicatorStyle());
}

void SetCaptionUncut(QAbstractButton& button, const QString& caption) {
  button.setText(caption);
  button.resize(std::max(button.width(), button.sizeHint().width()), button.height());
}
