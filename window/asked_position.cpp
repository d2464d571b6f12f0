#include "asked_position.h"

#include <QCoreApplication>
#include <QTimer>
#include <cstdio>
#include <string>
#include <vector>

#include "dialogs.h"
#include "main_form.h"
#include "start_position.h"
#include "translation.h"

#ifdef Q_OS_WASM
#include <emscripten/val.h>
#endif

namespace {

TRadioButton* PlayerButton(TForm1& form, PlayerMode player) {
  switch (player) {
    case PlayerMode::HumanFirst:
      return form.RadioButton1;
    case PlayerMode::HumanSecond:
      return form.RadioButton2;
    case PlayerMode::TwoPlayers:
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

// Why, in the language in use.
QString ReasonText(const misere::StartRefusal& refusal) {
  QString reason = Tr(refusal.Reason.c_str());
  if (!refusal.Detail.empty()) reason = reason.arg(QString::fromStdString(refusal.Detail));
  return reason;
}

#ifndef Q_OS_WASM
constexpr const char* kTryHelp =
    QT_TRANSLATE_NOOP("misere", "使い方は「misere --help」で表示されます");

// On standard error, for a terminal the program was started from: the box's words on one line,
// and where the options are told.
void TellTerminal(const QString& written, const QString& reason) {
  const QString told = QStringLiteral("misere: ") + written + QStringLiteral(": ") + reason +
                       u'\n' + Tr(kTryHelp) + u'\n';
  std::fputs(told.toUtf8().constData(), stderr);
}
#endif

misere::Translations CarriedTranslations() {
  misere::Translations codes;
  for (const QString& code : Translations()) codes.push_back(code.toStdString());
  return codes;
}

#ifdef Q_OS_WASM
// The page's query, "?heaps=4,2,3", percent-encoded as the browser keeps it.
std::string PageQuery() {
  return emscripten::val::global("location")["search"].as<std::string>();
}
#endif

}  // namespace

misere::StartReading ReadAskedArguments(const QStringList& arguments) {
  std::vector<std::string> texts;
  for (const QString& argument : arguments) texts.push_back(argument.toStdString());
  return misere::ReadStartArguments(texts, CarriedTranslations());
}

misere::StartReading ReadAskedQuery(std::string_view query) {
  return misere::ReadStartQuery(query, CarriedTranslations());
}

misere::StartReading AskedStart() {
#ifdef Q_OS_WASM
  return ReadAskedQuery(PageQuery());
#else
  return ReadAskedArguments(QCoreApplication::arguments().mid(1));
#endif
}

void UseAskedLanguage(const misere::StartReading& asked) {
  const auto language = std::visit([](const auto& reading) { return reading.Language; }, asked);
  if (language && *language != misere::kWindowLanguage) {
    UseTranslation(QString::fromStdString(*language));
  } else {
    UseNoTranslation();
  }
}

void StartAsAsked(TForm1& form, const misere::StartReading& asked) {
  if (const auto* refusal = std::get_if<misere::StartRefusal>(&asked)) {
    const QString written = QString::fromStdString(refusal->Written);
#ifndef Q_OS_WASM
    TellTerminal(written, ReasonText(*refusal));
#endif
    // A box needs its window on the screen, and the window is shown after this; the value as
    // written, then why, on a line of its own.
    const QString message = written + u'\n' + ReasonText(*refusal);
    QTimer::singleShot(0, &form, [&form, message] { ShowMessage(form, message); });
    return;
  }
  const auto& position = std::get<misere::StartPosition>(asked);
  if (position.Heaps || position.SubtractionSet || position.Variant || position.Player) {
    TypeAndSet(form, position);
  }
}
