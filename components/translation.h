#pragma once

// The texts the window shows and tells are written in its own language, Japanese, each marked
// where it is written with QT_TRANSLATE_NOOP("misere", ...), the mark Qt's lupdate collects into
// translations/misere_*.ts. A translation compiled into the program stands in for them once the
// player has asked for its language.

#include <QString>
#include <QStringList>

// The one context of every text, as the marks name it.
inline constexpr char kTextContext[] = "misere";

// The text in the language in use: its translation, or the text as written.
QString Tr(const char* written);

// A word written alike in two places that another language words apart, marked with
// QT_TRANSLATE_NOOP3("misere", text, what it names there) so that each is translated on its own.
struct TextInUse {
  const char* Written;
  const char* Use;
};
QString Tr(const TextInUse& written);

// The codes of the languages a translation is compiled in for, such as "en".
QStringList Translations();

// Speaks the language of that code from now on; false, changing nothing, when no translation for
// it is compiled in.
bool UseTranslation(const QString& code);

// Speaks the window's own language again.
void UseNoTranslation();
