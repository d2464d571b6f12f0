#pragma once

#include <QColor>

// The named colours the game uses. The system colours follow the desktop's palette.
enum class TColor { clWhite, clYellow, clGreen, clRed, clBlue, clBtnFace, clWindowText };

QColor ToQColor(TColor color);
