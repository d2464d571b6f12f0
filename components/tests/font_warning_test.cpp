#include <QTest>
#include <iostream>
#include <sstream>

#include "expected_texts.h"
#include "font.h"
#include "form.h"
#include "message_box_catcher.h"
#include "test_classes.h"

// Where the warning of a missing Japanese face reaches the user: a program with a window has no
// console on Windows, so there it must be a box over the window, never a line nobody reads.
class FontWarning : public QObject {
  Q_OBJECT
 private slots:
  void warningReachesTheUser() {
    TForm window(300, 200);
    window.show();
    MessageBoxCatcher catcher;
    std::ostringstream errors;
    auto* const standardError = std::cerr.rdbuf(errors.rdbuf());
    WarnJapaneseFontMissing(window);
    std::cerr.rdbuf(standardError);
#ifdef Q_OS_WIN
    QCOMPARE(catcher.Boxes().size(), std::size_t{1});
    QCOMPARE(catcher.Boxes()[0].Icon, QMessageBox::Warning);
    QCOMPARE(catcher.Boxes()[0].Text, kNoJapaneseFontOnWindows);
    QCOMPARE(catcher.Boxes()[0].Parent, &window);
    QVERIFY(catcher.Boxes()[0].OverParent);
    QVERIFY(errors.str().empty());
#else
    QVERIFY(catcher.Boxes().empty());
    QCOMPARE(QString::fromStdString(errors.str()), kNoJapaneseFontElsewhere);
#endif
  }
};

REGISTER_TEST_CLASS(FontWarning);
#include "font_warning_test.moc"
