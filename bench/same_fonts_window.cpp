// A window of the game's size that shows what the game's window needs of its fonts and nothing
// more: a caption in Tahoma or its stand-in at 11 pixels that falls back to the Japanese face, and
// line edits in the Japanese face at 21 and 16 pixels. The start-up benchmark compares the game
// against it as the floor for a window that shows this text.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include "window_size.h"

namespace {

QFont PixelFont(const QStringList& families, int pixels) {
  QFont font;
  font.setFamilies(families);
  font.setPixelSize(pixels);
  return font;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QWidget window;
  window.resize(kClientWidth, kClientHeight);
  window.setWindowTitle(QStringLiteral("same fonts"));
  window.setFont(
      PixelFont({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans Condensed")}, 11));

  const QStringList japanese = {QStringLiteral("ＭＳ ゴシック"), QStringLiteral("IPAGothic")};
  auto* caption = new QLabel(QStringLiteral("山の個数"), &window);
  caption->setGeometry(766, 56, 46, 13);
  auto* count = new QLineEdit(QStringLiteral("5"), &window);
  count->setFont(PixelFont(japanese, 21));
  count->setGeometry(774, 95, 50, 29);
  auto* size = new QLineEdit(QStringLiteral("22"), &window);
  size->setFont(PixelFont(japanese, 16));
  size->setGeometry(774, 130, 50, 24);

  window.show();
  return QApplication::exec();
}
