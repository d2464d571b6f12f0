#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include "form.h"
#include "test_classes.h"

// Where a form that centres itself appears. On a screen lower than the window, centring alone
// would put its title bar above the screen, where the window can no longer be grabbed and moved;
// the title bar stays at the top of the screen's free area instead.
class FormPlacementTest : public QObject {
  Q_OBJECT
 private slots:
  void titleBarStaysOnTheScreen() {
    TForm form(850, 500);
    form.CentreOnScreen();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QRect area = form.screen()->availableGeometry();
    const QRect frame = form.frameGeometry();
    QVERIFY2(frame.top() >= area.top(), "the title bar starts above the screen");
    if (frame.height() > area.height()) QCOMPARE(frame.top(), area.top());
    // Where the window fits, and across the screen always, it is centred, give or take the frame,
    // which some platforms make known only once the window is shown.
    const QSize border = frame.size() - form.size();
    if (frame.height() <= area.height())
      QVERIFY(std::abs(frame.center().y() - area.center().y()) <= border.height() / 2 + 1);
    QVERIFY(std::abs(frame.center().x() - area.center().x()) <= border.width() / 2 + 1);
  }
};

REGISTER_TEST_CLASS(FormPlacementTest);
#include "form_placement_test.moc"
