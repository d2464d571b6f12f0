#pragma once

// What a real screen shows of a window. A screen keeps what the window showed, and the window
// paints again only the areas it asks to repaint; QWidget::grab() instead paints the whole window
// anew, so an area left out of a repaint never shows in it. The offscreen platform keeps the
// window's pixels as a screen does, and hands them out unchanged.

#include <QCoreApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

// The window as its screen shows it once the repaints it asked for are done.
inline QImage ScreenImage(QWidget& window) {
  QCoreApplication::processEvents();
  return window.screen()
      ->grabWindow(window.winId())
      .toImage()
      .convertToFormat(QImage::Format_RGB32);
}
