#include "font.h"

#include <QFile>
#include <QFontDatabase>
#include <cstdlib>

QFont TFont::ToQFont() const {
  QFont font;
  font.setFamilies(QStringList{Name} + Fallbacks);
  font.setPixelSize(std::abs(Height));
  return font;
}

void LoadSubstituteFonts() {
  const QString tahoma = QStringLiteral("/usr/share/wine/fonts/tahoma.ttf");
  if (!QFontDatabase::hasFamily(QStringLiteral("Tahoma")) && QFile::exists(tahoma)) {
    QFontDatabase::addApplicationFont(tahoma);
  }
}

bool JapaneseFontAvailable() {
  return !QFontDatabase::families(QFontDatabase::Japanese).isEmpty();
}
