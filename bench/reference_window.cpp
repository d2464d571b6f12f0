// The least a Qt Widgets program can show: an empty window of the game's size. The start-up
// benchmark compares the game against it.

#include <QApplication>
#include <QWidget>

#include "window_size.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QWidget window;
  window.resize(kClientWidth, kClientHeight);
  window.setWindowTitle(QStringLiteral("reference"));
  window.show();
  return QApplication::exec();
}
