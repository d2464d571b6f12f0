#include <QContextMenuEvent>
#include <QLineEdit>
#include <QPointingDevice>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "page_touch.h"
#include "test_classes.h"

namespace {

// A panel that counts the context-menu events that reach it.
class MenuPanel : public QWidget {
 public:
  using QWidget::QWidget;
  int menus = 0;
  QContextMenuEvent::Reason reason = QContextMenuEvent::Other;

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override {
    ++menus;
    reason = event->reason();
  }
};

// A window as the game's: a panel with a button on it, and an edit beside it.
struct Window {
  Window() {
    window.resize(300, 200);
    panel.setGeometry(0, 0, 300, 100);
    button.setGeometry(10, 10, 80, 30);
    edit.setGeometry(10, 120, 100, 30);
    edit.setText("22");
    window.show();
  }
  QWidget window;
  MenuPanel panel{&window};
  QPushButton button{&panel};
  QLineEdit edit{&window};
};

}  // namespace

// What a touch screen does in a browser, where the application watches its presses: a long press
// is a right-click, except on a control that takes a press as its own; a tap on an edit selects
// its text; the Menu key opens the focused control's menu. A mouse keeps its own ways.
class TouchAidsTest : public QObject {
  Q_OBJECT
 private slots:
  void init() { qApp->installEventFilter(&aids_); }
  void cleanup() { qApp->removeEventFilter(&aids_); }

  void pressOpensTheMenuOnlyWhenLongStillAndOnAPanel_data() {
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("heldMs");
    QTest::addColumn<QPoint>("movedBy");
    QTest::addColumn<int>("menus");
    QTest::newRow("a long press on the panel") << QPoint(200, 50) << 700 << QPoint() << 1;
    QTest::newRow("a tap on the panel") << QPoint(200, 50) << 0 << QPoint() << 0;
    QTest::newRow("a long press on its button") << QPoint(40, 20) << 700 << QPoint() << 0;
    // A finger that slides is not a long press.
    QTest::newRow("a long slide") << QPoint(200, 50) << 700 << QPoint(30, 0) << 0;
  }
  void pressOpensTheMenuOnlyWhenLongStillAndOnAPanel() {
    QFETCH(QPoint, at);
    QFETCH(int, heldMs);
    QFETCH(QPoint, movedBy);
    QFETCH(int, menus);
    Window w;
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    QTest::touchEvent(&w.window, touch_.get()).press(0, at);
    if (!movedBy.isNull()) QTest::touchEvent(&w.window, touch_.get()).move(0, at + movedBy);
    QTest::qWait(heldMs);
    QTest::touchEvent(&w.window, touch_.get()).release(0, at + movedBy);
    QTest::qWait(50);
    QCOMPARE(w.panel.menus, menus);
    if (menus) QCOMPARE(w.panel.reason, QContextMenuEvent::Mouse);
  }

  void mouseHeldDownOpensNoMenu() {
    Window w;
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    QTest::mousePress(&w.panel, Qt::LeftButton, {}, QPoint(200, 50));
    QTest::qWait(700);
    QTest::mouseRelease(&w.panel, Qt::LeftButton, {}, QPoint(200, 50));
    QCOMPARE(w.panel.menus, 0);
  }

  void tapOnAnEditSelectsItsTextAndAClickDoesNot() {
    Window w;
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    QTest::mouseClick(&w.edit, Qt::LeftButton, {}, QPoint(5, 15));
    QTest::qWait(50);
    QCOMPARE(w.edit.selectedText(), QString());
    QTest::touchEvent(&w.window, touch_.get()).press(0, QPoint(15, 135));
    QTest::touchEvent(&w.window, touch_.get()).release(0, QPoint(15, 135));
    QTest::qWait(50);
    // What is typed next replaces the number.
    QCOMPARE(w.edit.selectedText(), QStringLiteral("22"));
  }

  void menuKeyOpensTheFocusedControlsMenu() {
    Window w;
    w.panel.setFocusPolicy(Qt::StrongFocus);
    w.panel.setFocus();
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    QTest::keyClick(&w.panel, Qt::Key_Menu);
    QCOMPARE(w.panel.menus, 1);
    QCOMPARE(w.panel.reason, QContextMenuEvent::Keyboard);
  }

 private:
  TouchAids aids_{nullptr};
  // Registered with the window system, which does not own it.
  std::unique_ptr<QPointingDevice> touch_{QTest::createTouchDevice()};
};

REGISTER_TEST_CLASS(TouchAidsTest);
#include "touch_aids_test.moc"
