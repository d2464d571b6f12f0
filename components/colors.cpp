/*
 * Maps five colour names to fixed RGB values and reads the other two from the application palette
 * at each call, so a changed palette shows in the next result.
 */
#include "colors.h"

#include <QGuiApplication>
#include <QPalette>

QColor ToQColor(TColor color) {
  switch (color) {
    case TColor::clWhite:
      return QColor(255, 255, 255);
    case TColor::clYellow:
      return QColor(255, 255, 0);
    case TColor::clGreen:
      return QColor(0, 128, 0);
    case TColor::clRed:
      return QColor(255, 0, 0);
    case TColor::clBlue:
      return QColor(0, 0, 255);
    case TColor::clBtnFace:
      return QGuiApplication::palette().color(QPalette::Button);
    case TColor::clWindowText:
      return QGuiApplication::palette().color(QPalette::WindowText);
  }
  return {};
}
