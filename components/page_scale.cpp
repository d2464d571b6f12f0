#include "page_scale.h"

#include <QtGlobal>

#ifdef Q_OS_WASM
#include <QtGui/private/qeventpoint_p.h>
#include <QtGui/private/qhighdpiscaling_p.h>
#include <qpa/qplatformscreen.h>
#include <QApplication>
#include <QBackingStore>
#include <QMouseEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace {

bool Scaled(const QScreen* screen) {
  return screen && !qFuzzyCompare(QHighDpiScaling::factor(screen), qreal(1));
}

// Qt's web platform finds the window under the mouse in the page's pixels, and takes the point
// within it as if those were the window's own; at a scale that holds only for a window at the
// screen's top left, where the main window stands. The point on the screen, which Qt converts
// itself, is right, so every window's point is taken from it. A modal box is given every mouse
// event while it shows, as a menu is: the platform drops a mouse event on a window whose place,
// in its own pixels, does not hold the point in the page's.
class ScaledMouse : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* target, QEvent* event) override {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove:
        if (target->isWindowType() && Scaled(static_cast<QWindow*>(target)->screen())) {
          auto& mouse = static_cast<QMouseEvent&>(*event);
          const QPointF at = static_cast<QWindow*>(target)->mapFromGlobal(mouse.globalPosition());
          QMutableEventPoint::setPosition(mouse.point(0), at);
          QMutableEventPoint::setScenePosition(mouse.point(0), at);
        }
        break;
      case QEvent::Show:
      case QEvent::Hide:
        if (target->isWidgetType()) GrabForBox(*static_cast<QWidget*>(target), event->type());
        break;
      default:
        break;
    }
    return false;
  }

 private:
  static void GrabForBox(QWidget& widget, QEvent::Type type) {
    if (!widget.isWindow() || !widget.isModal() || !widget.windowHandle()) return;
    if (type == QEvent::Show && !Scaled(widget.screen())) return;
    widget.windowHandle()->setMouseGrabEnabled(type == QEvent::Show);
  }
};

void Fit(QWidget& window, QSize own) {
  QScreen* screen = window.screen();
  if (!screen || !screen->handle()) return;
  // The page's box, in the page's pixels.
  const QSize room = screen->handle()->geometry().size();
  const qreal scale =
      std::min(qreal(room.width()) / own.width(), qreal(room.height()) / own.height());
  if (scale <= 0) return;
  const bool rescaled = !qFuzzyCompare(scale, QHighDpiScaling::factor(screen));
  if (!rescaled && window.size() == own) return;
  if (rescaled) QHighDpiScaling::setScreenFactor(screen, scale);
  // Qt keeps a window that fills the screen filling it as the page resizes the box, and a shown
  // window's place and size in the page's pixels, which are another size at another scale: the
  // window is given its own back, and its image is made anew.
  const QRect place(screen->geometry().topLeft(), own);
  window.setGeometry(place);
  QWindow* shown = window.windowHandle();
  if (!shown || !shown->handle()) return;
  shown->setGeometry(place);
  if (QBackingStore* image = window.backingStore()) image->resize(own);
  // Every control too: each keeps what it drew.
  window.update();
  for (QWidget* child : window.findChildren<QWidget*>()) child->update();
}

}  // namespace

void FitWindowToPage(QWidget& window) {
  qApp->installEventFilter(new ScaledMouse(qApp));
  const QSize own = window.size();
  Fit(window, own);
  QObject::connect(
      window.screen(), &QScreen::geometryChanged, &window, [&window, own] { Fit(window, own); },
      Qt::QueuedConnection);
}

#else

void FitWindowToPage(QWidget&) {}

#endif
