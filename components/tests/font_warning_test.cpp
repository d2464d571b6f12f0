#include <QTest>
#include <iostream>
#include <sstream>

#include "font.h"
#include "form.h"
#include "message_box_catcher.h"
#include "test_classes.h"

namespace {

const QString kEmptyBoxes = QStringLiteral(
    "No font with Japanese glyphs is installed, so Japanese captions and messages will show as "
    "empty boxes.");

}  // namespace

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
    WarnJapaneseFontMissing(&window);
    std::cerr.rdbuf(standardError);
#ifdef Q_OS_WIN
    QCOMPARE(catcher.Boxes().size(), std::size_t{1});
    QCOMPARE(catcher.Boxes()[0].Icon, QMessageBox::Warning);
    QCOMPARE(catcher.Boxes()[0].Text,
             kEmptyBoxes + QStringLiteral(" Add one in Windows' settings, for example the optional "
                                          "feature \"Japanese Supplemental Fonts\"."));
    QCOMPARE(catcher.Boxes()[0].Parent, &window);
    QVERIFY(catcher.Boxes()[0].OverParent);
    QVERIFY(errors.str().empty());
#else
    QVERIFY(catcher.Boxes().empty());
    QCOMPARE(QString::fromStdString(errors.str()),
             kEmptyBoxes +
                 QStringLiteral(" Install one, for example the fonts-ipafont-gothic package.\n"));
#endif
  }
};

REGISTER_TEST_CLASS(FontWarning);
#include "font_warning_test.moc"
