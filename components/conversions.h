#pragma once

#include <QString>

// Text to integer; raises EConvertError "'text' は整数ではありません" when the text is no integer.
int StrToInt(const QString& text);
