#include "font.h"

#include <QFile>
#include <QFontDatabase>
#include <cstdlib>
#include <iostream>

#include "dialogs.h"

QFont TFont::ToQFont() const {
  QFont font;
  font.setFamilies(QStringList{Name} + Fallbacks);
  font.setPixelSize(std::abs(Height));
  return font;
}

void LoadSubstituteFonts() {
#if defined(Q_OS_WIN)
  // Windows has Tahoma itself.
#elif defined(Q_OS_WASM)
  // A page sees no installed fonts, only Qt's own: the module carries Tahoma and the Japanese
  // face, cut down to the characters the window can show (cmake/Web.cmake).
  // The Japanese face is IPAGothic renamed, as its licence asks of a derived face; the window
  // asks for it by its original name.
  QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/tahoma.ttf"));
  QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/misere-gothic.ttf"));
  QFont::insertSubstitution(QStringLiteral("IPAGothic"), QStringLiteral("Misere Gothic"));
#else
  const QString tahoma = QStringLiteral("/usr/share/wine/fonts/tahoma.ttf");
  if (!QFontDatabase::hasFamily(QStringLiteral("Tahoma")) && QFile::exists(tahoma)) {
    QFontDatabase::addApplicationFont(tahoma);
  }
#endif
}

bool JapaneseFontAvailable() {
  return !QFontDatabase::families(QFontDatabase::Japanese).isEmpty();
}

void WarnJapaneseFontMissing([[maybe_unused]] QWidget& window) {
  const QString emptyBoxes = QStringLiteral(
      "No font with Japanese glyphs is installed, so Japanese captions and messages will show as "
      "empty boxes.");
#ifdef Q_OS_WIN
  ShowWarning(window, emptyBoxes + QStringLiteral(" Add one in Windows' settings, for example the "
                                                  "optional feature \"Japanese Supplemental "
                                                  "Fonts\"."));
#else
  std::cerr << qPrintable(emptyBoxes)
            << " Install one, for example the fonts-ipafont-gothic package.\n";
#endif
}
