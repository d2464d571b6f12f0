#include "asked_position.h"

#include <QCoreApplication>
#include <QTimer>
#include <string>
#include <vector>

#include "dialogs.h"
#include "main_form.h"
#include "start_position.h"

#ifdef Q_OS_WASM
#include <emscripten/val.h>
#endif

namespace {

TRadioButton* PlayerButton(TForm1& form, misere::StartPlayer player) {
  switch (player) {
    case misere::StartPlayer::First:
      return form.RadioButton1;
    case misere::StartPlayer::Second:
      return form.RadioButton2;
    case misere::StartPlayer::Both:
      break;
  }
  return form.RadioButton3;
}

// Into the controls SET reads, as the player would have typed, ticked and chosen it; the edits of
// heaps beyond the count keep what they hold, as SET does not read them.
void TypeAndSet(TForm1& form, const misere::StartPosition& position) {
  if (const auto& sizes = position.Heaps) {
    form.Edit1->SetText(QString::number(sizes->size()));
    for (std::size_t heap = 0; heap < sizes->size(); ++heap) {
      form.HeapSizeEdit(static_cast<int>(heap))->SetText(QString::number(sizes->at(heap)));
    }
  }
  if (const auto& set = position.SubtractionSet) {
    for (int k = 1; k <= misere::kMaxRemoval; ++k) form.CheckBox(k)->SetChecked(set->at(k));
  }
  if (position.Variant) {
    const bool nim = position.Variant == misere::RuleVariant::MisereNim;
    (nim ? form.RadioButton5 : form.RadioButton4)->SetChecked(true);
  }
  if (position.Player) PlayerButton(form, *position.Player)->SetChecked(true);
  // The reading accepts only what SET accepts, so SET opens no box here.
  form.Button2Click();
}

void Start(TForm1& form, const misere::StartReading& reading) {
  if (const auto* refusal = std::get_if<misere::StartRefusal>(&reading)) {
    // A box needs its window on the screen, and the window is shown after this.
    const QString message = QString::fromStdString(refusal->Message);
    QTimer::singleShot(0, &form, [&form, message] { ShowMessage(form, message); });
    return;
  }
  const auto& position = std::get<misere::StartPosition>(reading);
  if (position != misere::StartPosition{}) TypeAndSet(form, position);
}

#ifdef Q_OS_WASM
// The page's query, "?heaps=4,2,3", percent-encoded as the browser keeps it.
std::string PageQuery() {
  return emscripten::val::global("location")["search"].as<std::string>();
}
#endif

}  // namespace

void StartFromArguments(TForm1& form, const QStringList& arguments) {
  std::vector<std::string> texts;
  for (const QString& argument : arguments) texts.push_back(argument.toStdString());
  Start(form, misere::ReadStartArguments(texts));
}

void StartFromQuery(TForm1& form, std::string_view query) {
  Start(form, misere::ReadStartQuery(query));
}

void StartAsAsked(TForm1& form) {
#ifdef Q_OS_WASM
  StartFromQuery(form, PageQuery());
#else
  StartFromArguments(form, QCoreApplication::arguments().mid(1));
#endif
}
