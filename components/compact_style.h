#pragma once

#include <QStyle>

// The desktop's style with the gap between a check box or radio button and its caption narrowed
// to what the window's captions were measured with, so that no caption is cut off.
QStyle* CompactIndicatorStyle();
