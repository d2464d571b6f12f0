#pragma once

#include <QAbstractButton>
#include <QTest>

// Clicks a check box or radio button on its indicator, which every style counts as part of the
// button.
inline void ClickIndicator(QAbstractButton* button) {
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(7, button->height() / 2));
}
