#include "translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QTranslator>

namespace {

// Where the build puts the compiled translations, as misere_<code>.qm.
const QString kTranslations = QStringLiteral(":/translations");
const QString kFilePrefix = QStringLiteral("misere_");
const QString kFileSuffix = QStringLiteral(".qm");

// The one installed, kept by the application while it runs.
QTranslator* installed = nullptr;

}  // namespace

QString Tr(const char* written) {
  return QCoreApplication::translate(kTextContext, written);
}

QString Tr(const TextInUse& written) {
  return QCoreApplication::translate(kTextContext, written.Written, written.Use);
}

QStringList Translations() {
  QStringList codes;
  // The names are sorted out here rather than by a name filter, which would make a regular
  // expression of it: in the browser, the first one costs the window's start tens of milliseconds.
  const QStringList files = QDir(kTranslations).entryList(QDir::Files);
  for (const QString& file : files) {
    if (!file.startsWith(kFilePrefix) || !file.endsWith(kFileSuffix)) continue;
    codes << file.mid(kFilePrefix.size(), file.size() - kFilePrefix.size() - kFileSuffix.size());
  }
  return codes;
}

bool UseTranslation(const QString& code) {
  if (!Translations().contains(code)) return false;
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (!translator->load(kFilePrefix + code, kTranslations)) {
    delete translator;
    return false;
  }
  UseNoTranslation();
  installed = translator;
  QCoreApplication::installTranslator(installed);
  return true;
}

void UseNoTranslation() {
  if (!installed) return;
  QCoreApplication::removeTranslator(installed);
  delete installed;
  installed = nullptr;
}
