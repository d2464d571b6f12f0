#include "compact_style.h"

#include <QApplication>
#include <QProxyStyle>

namespace {

class CompactIndicator : public QProxyStyle {
 public:
  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    // Two pixels, so that even in the default sans-serif face, the widest the window may get,
    // "Misere Subtraction Game" ends clearly apart from the indicator of the next control.
    if (metric == PM_RadioButtonLabelSpacing || metric == PM_CheckBoxLabelSpacing) return 2;
    return QProxyStyle::pixelMetric(metric, option, widget);
  }
};

}  // namespace

QStyle* CompactIndicatorStyle() {
  // One instance for the program, owned by the application so that it outlives every control.
  static QStyle* style = [] {
    auto* compact = new CompactIndicator;
    compact->setParent(qApp);
    return compact;
  }();
  return style;
}
