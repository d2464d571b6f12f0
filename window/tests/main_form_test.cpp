#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QScreen>
#include <QTest>
#include <QTextLayout>
#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>

#include "font.h"
#include "indicator.h"
#include "main_form.h"
#include "test_classes.h"
#include "window_fixture.h"

namespace {

enum class Class { Panel, Label, Button, Edit, CheckBox, RadioButton };
enum class Parent { Form, Panel1, Panel2 };

constexpr int kAutoSized = -1;
constexpr int kWindowFontPixels = 11;

// One control as the form describes it. Check boxes and radio buttons may be wider than their
// designed width where the desktop's font would cut their caption off.
struct ControlRow {
  const char* Name;
  QWidget* (*Get)(TForm1&);
  Class Kind;
  Parent Under;
  int Left, Top, Width, Height;
  const char* Text;
  std::optional<bool> Checked;
  int FontPixels;
};

#define CONTROL(member) #member, [](TForm1 & f) -> QWidget* { return f.member; }

// Short names for the table below.
using enum Class;
using enum Parent;
constexpr int kAuto = kAutoSized;
constexpr int kWin = kWindowFontPixels;

// clang-format off
const ControlRow kControls[] = {
    // control              class        parent  left top  width  height text                         checked font
    {CONTROL(Panel1),       Panel,       Form,   750, 0,   100,   500,   "",                          {},     kWin},
    {CONTROL(Label2),       Label,       Panel1, 16,  32,  kAuto, kAuto, "",                          {},     kWin},
    {CONTROL(Label1),       Label,       Panel1, 16,  56,  46,    13,    "山の個数",                  {},     kWin},
    {CONTROL(Edit1),        Edit,        Panel1, 24,  95,  50,    29,    "5",                         {},     21},
    {CONTROL(Edit2),        Edit,        Panel1, 24,  130, 50,    24,    "22",                        {},     16},
    {CONTROL(Edit3),        Edit,        Panel1, 24,  160, 50,    24,    "6",                         {},     16},
    {CONTROL(Edit4),        Edit,        Panel1, 24,  190, 50,    24,    "14",                        {},     16},
    {CONTROL(Edit5),        Edit,        Panel1, 24,  220, 50,    24,    "5",                         {},     16},
    {CONTROL(Edit6),        Edit,        Panel1, 24,  250, 50,    24,    "17",                        {},     16},
    {CONTROL(Edit7),        Edit,        Panel1, 24,  280, 50,    24,    "7",                         {},     16},
    {CONTROL(Edit8),        Edit,        Panel1, 24,  310, 50,    24,    "30",                        {},     16},
    {CONTROL(Button2),      Button,      Panel1, 16,  340, 75,    25,    "SET",                       {},     kWin},
    {CONTROL(RadioButton1), RadioButton, Panel1, 24,  395, 113,   17,    "先手",                      false,  kWin},
    {CONTROL(RadioButton2), RadioButton, Panel1, 24,  418, 113,   17,    "後手",                      false,  kWin},
    {CONTROL(RadioButton3), RadioButton, Panel1, 24,  441, 113,   17,    "両方",                      true,   kWin},
    {CONTROL(Button1),      Button,      Panel1, 6,   464, 75,    25,    "PLAY",                      {},     kWin},
    {CONTROL(Panel2),       Panel,       Form,   0,   420, 750,   80,    "",                          {},     kWin},
    {CONTROL(RadioButton4), RadioButton, Panel2, 14,  16,  132,   17,    "Misere Subtraction Game",   true,   kWin},
    {CONTROL(RadioButton5), RadioButton, Panel2, 176, 16,  156,   17,    "Standard Misere  Nim Game", false,  kWin},
    {CONTROL(CheckBox1),    CheckBox,    Panel2, 14,  50,  40,    20,    "1",                         false,  kWin},
    {CONTROL(CheckBox2),    CheckBox,    Panel2, 60,  50,  40,    20,    "2",                         true,   kWin},
    {CONTROL(CheckBox3),    CheckBox,    Panel2, 106, 50,  40,    17,    "3",                         false,  kWin},
    {CONTROL(CheckBox4),    CheckBox,    Panel2, 153, 50,  40,    17,    "4",                         false,  kWin},
    {CONTROL(CheckBox5),    CheckBox,    Panel2, 199, 50,  40,    17,    "5",                         true,   kWin},
    {CONTROL(CheckBox6),    CheckBox,    Panel2, 246, 50,  40,    17,    "6",                         true,   kWin},
    {CONTROL(CheckBox7),    CheckBox,    Panel2, 292, 50,  40,    17,    "7",                         false,  kWin},
    {CONTROL(CheckBox8),    CheckBox,    Panel2, 339, 50,  40,    17,    "8",                         false,  kWin},
    {CONTROL(CheckBox9),    CheckBox,    Panel2, 385, 50,  40,    17,    "9",                         false,  kWin},
    {CONTROL(CheckBox10),   CheckBox,    Panel2, 431, 50,  40,    17,    "10",                        false,  kWin},
    {CONTROL(CheckBox11),   CheckBox,    Panel2, 478, 50,  40,    17,    "11",                        false,  kWin},
    {CONTROL(CheckBox12),   CheckBox,    Panel2, 524, 50,  40,    17,    "12",                        false,  kWin},
    {CONTROL(CheckBox13),   CheckBox,    Panel2, 571, 50,  40,    17,    "13",                        false,  kWin},
    {CONTROL(CheckBox14),   CheckBox,    Panel2, 617, 50,  40,    17,    "14",                        false,  kWin},
    {CONTROL(CheckBox15),   CheckBox,    Panel2, 664, 50,  40,    17,    "15",                        false,  kWin},
};
// clang-format on

#undef CONTROL

bool IsOfClass(QWidget* widget, Class kind) {
  switch (kind) {
    case Class::Panel:
      return dynamic_cast<TPanel*>(widget) != nullptr;
    case Class::Label:
      return dynamic_cast<TLabel*>(widget) != nullptr;
    case Class::Button:
      return dynamic_cast<TButton*>(widget) != nullptr;
    case Class::Edit:
      return dynamic_cast<TEdit*>(widget) != nullptr;
    case Class::CheckBox:
      return dynamic_cast<TCheckBox*>(widget) != nullptr;
    case Class::RadioButton:
      return dynamic_cast<TRadioButton*>(widget) != nullptr;
  }
  return false;
}

QWidget* ParentOf(TForm1& form, Parent under) {
  switch (under) {
    case Parent::Form:
      return &form;
    case Parent::Panel1:
      return form.Panel1;
    case Parent::Panel2:
      return form.Panel2;
  }
  return nullptr;
}

QString ShownText(QWidget* widget) {
  if (auto* label = qobject_cast<QLabel*>(widget)) return label->text();
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text();
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) return edit->text();
  return QString();
}

// The controls' names, for readable focus sequences.
QStringList Names(TForm1& form, const QList<QWidget*>& widgets) {
  std::map<QWidget*, QString> names;
  for (const ControlRow& row : kControls) names[row.Get(form)] = QString::fromLatin1(row.Name);
  // The window itself holds the focus while the keyboard plays on the board.
  names[&form] = QStringLiteral("Board");
  QStringList out;
  for (QWidget* widget : widgets) {
    const auto found = names.find(widget);
    out << (found != names.end() ? found->second
            : widget             ? QString::fromLatin1(widget->metaObject()->className())
                                 : QStringLiteral("(none)"));
  }
  return out;
}

QStringList Numbered(const QString& stem, int first, int last) {
  QStringList out;
  for (int i = first; i <= last; ++i) out << stem + QString::number(i);
  return out;
}

// Presses Tab (or Shift+Tab) on whatever has the focus, starting from start, and names each
// control the focus lands on.
QStringList FocusWalk(TForm1& form, QWidget* start, int presses, Qt::KeyboardModifiers shift) {
  start->setFocus(Qt::OtherFocusReason);
  QList<QWidget*> visited{QApplication::focusWidget()};
  for (int i = 0; i < presses; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, shift);
    visited << QApplication::focusWidget();
  }
  return Names(form, visited);
}

QList<QRect> ChildGeometries(QWidget& form) {
  QList<QRect> out;
  for (QWidget* child : form.findChildren<QWidget*>()) out << child->geometry();
  return out;
}

}  // namespace

class MainForm : public QObject {
  Q_OBJECT
 private slots:
  // Start-up makes the substitute faces known before the form is created.
  void initTestCase() { LoadSubstituteFonts(); }

  // One data row a control, so that a failure names the control and prints both values.
  void everyControlIsPlacedAsDescribed_data() {
    QTest::addColumn<int>("index");
    for (int index = 0; index < int(std::size(kControls)); ++index) {
      QTest::newRow(kControls[index].Name) << index;
    }
  }
  void everyControlIsPlacedAsDescribed() {
    QFETCH(int, index);
    const ControlRow& row = kControls[index];
    auto form = ShownForm();
    QVERIFY(form);
    QWidget* control = row.Get(*form);
    QVERIFY(control);
    QVERIFY(IsOfClass(control, row.Kind));
    QCOMPARE(control->parentWidget(), ParentOf(*form, row.Under));
    QVERIFY(control->isVisible());
    QCOMPARE(control->pos(), QPoint(row.Left, row.Top));
    if (row.Kind == Class::CheckBox || row.Kind == Class::RadioButton) {
      QCOMPARE(control->height(), row.Height);
      QCOMPARE_GE(control->width(), row.Width);
      // The caption is not cut off.
      QCOMPARE_LE(control->sizeHint().width(), control->width());
    } else if (row.Width != kAutoSized) {
      QCOMPARE(control->size(), QSize(row.Width, row.Height));
    }
    QCOMPARE(ShownText(control), QString::fromUtf8(row.Text));
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
      QCOMPARE(button->isChecked(), row.Checked.value_or(false));
    }
    QCOMPARE(control->font().pixelSize(), row.FontPixels);
  }

  void everyControlOfTheWindowIsInTheTable() {
    auto form = ShownForm();
    QVERIFY(form);
    // The context menu is a window of its own, no control on the form.
    const auto children = [](QWidget* parent) {
      const auto all = parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
      return std::count_if(all.begin(), all.end(), [](QWidget* w) { return !w->isWindow(); });
    };
    QCOMPARE(children(form.get()), 2);
    QCOMPARE(children(form.get()) + children(form->Panel1) + children(form->Panel2),
             std::ssize(kControls));
  }

  void windowHasItsClientSizeCaptionAndPlace() {
    auto form = ShownForm();
    QVERIFY(form);
    QCOMPARE(form->size(), QSize(850, 500));
    form->Canvas()->PaintDrawn();
    QCOMPARE(form->Canvas()->Image().size(), QSize(850, 500));
    QVERIFY(form->windowTitle().contains(QStringLiteral("ver.1.0")));
    QCOMPARE(form->font().pixelSize(), kWindowFontPixels);
    // The form is centred before it is shown, when the frame round it is not known yet, so allow
    // for the frame.
    const QPoint off =
        form->frameGeometry().center() - form->screen()->availableGeometry().center();
    const QSize frame = form->frameGeometry().size() - form->size();
    QVERIFY2(std::abs(off.x()) <= frame.width() / 2 + 1, "not centred across the screen");
    QVERIFY2(std::abs(off.y()) <= frame.height() / 2 + 1, "not centred down the screen");
  }

  // Tab visits the panels in their tab order, each panel's controls in theirs, and of each radio
  // group only the checked button, then the board; Shift+Tab goes the same way back.
  void tabOrderFollowsTheForm() {
    auto form = ShownForm();
    QVERIFY(form);
    const QStringList forward = QStringList{"Button1", "RadioButton3", "Button2"} +
                                Numbered("Edit", 1, 8) + Numbered("CheckBox", 1, 15) +
                                QStringList{"RadioButton4", "Board", "Button1"};
    QCOMPARE(FocusWalk(*form, form->Button1, forward.size() - 1, Qt::NoModifier), forward);
    QStringList backward = forward;
    std::reverse(backward.begin(), backward.end());
    QCOMPARE(FocusWalk(*form, form->Button1, backward.size() - 1, Qt::ShiftModifier), backward);
  }

  // The tab stop follows the check, however it is set: by the program, a click or the arrow keys.
  void tabStopOfARadioGroupIsItsCheckedButton() {
    auto form = ShownForm();
    QVERIFY(form);
    const auto walk = [&](const char* player, const char* variant) {
      const QStringList forward = QStringList{"Button1", player, "Button2"} +
                                  Numbered("Edit", 1, 8) + Numbered("CheckBox", 1, 15) +
                                  QStringList{variant, "Board", "Button1"};
      return std::pair(FocusWalk(*form, form->Button1, forward.size() - 1, Qt::NoModifier),
                       forward);
    };

    form->RadioButton2->SetChecked(true);
    form->RadioButton5->SetChecked(true);
    auto [visited, expected] = walk("RadioButton2", "RadioButton5");
    QCOMPARE(visited, expected);

    ClickIndicator(form->RadioButton1);
    QVERIFY(form->RadioButton1->Checked());
    std::tie(visited, expected) = walk("RadioButton1", "RadioButton5");
    QCOMPARE(visited, expected);

    // Down moves the check within the group, then Tab leaves it.
    form->Button1->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(form->Button1, Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), form->RadioButton2);
    QVERIFY(form->RadioButton2->Checked());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form->Button2);
    std::tie(visited, expected) = walk("RadioButton2", "RadioButton5");
    QCOMPARE(visited, expected);
  }

  // Each panel's radio buttons form a group of their own: exactly one checked in each.
  void radioGroupsAreIndependent() {
    auto form = ShownForm();
    QVERIFY(form);
    const auto checked = [&] {
      return QList<bool>{form->RadioButton1->Checked(), form->RadioButton2->Checked(),
                         form->RadioButton3->Checked(), form->RadioButton4->Checked(),
                         form->RadioButton5->Checked()};
    };
    ClickIndicator(form->RadioButton1);
    QCOMPARE(checked(), (QList<bool>{true, false, false, true, false}));
    ClickIndicator(form->RadioButton5);
    QCOMPARE(checked(), (QList<bool>{true, false, false, false, true}));
    ClickIndicator(form->RadioButton2);
    QCOMPARE(checked(), (QList<bool>{false, true, false, false, true}));
    ClickIndicator(form->RadioButton4);
    QCOMPARE(checked(), (QList<bool>{false, true, false, true, false}));
    // Clicking the checked button leaves it checked.
    ClickIndicator(form->RadioButton4);
    QCOMPARE(checked(), (QList<bool>{false, true, false, true, false}));
  }

  // A click anywhere on a check box or radio button counts, not only on its box and caption:
  // the player-mode buttons are far wider than their captions.
  void wholeControlAnswersAClick() {
    auto form = ShownForm();
    QVERIFY(form);
    const auto clickRightEnd = [](QAbstractButton* button) {
      QTest::mouseClick(button, Qt::LeftButton, {},
                        QPoint(button->width() - 3, button->height() / 2));
    };
    clickRightEnd(form->RadioButton1);
    QVERIFY(form->RadioButton1->Checked());
    clickRightEnd(form->RadioButton5);
    QVERIFY(form->RadioButton5->Checked());
    clickRightEnd(form->CheckBox1);
    QVERIFY(form->CheckBox1->Checked());
  }

  // The board, x 0..749 and y 0..419, is free of controls; the panels begin right after it.
  void boardAreaHoldsNoControl() {
    auto form = ShownForm();
    QVERIFY(form);
    QList<int> xs, ys;
    for (int x = 0; x < 750; x += 7) xs << x;
    for (int y = 0; y < 420; y += 7) ys << y;
    xs << 749;
    ys << 419;
    for (const int x : xs) {
      for (const int y : ys) {
        QVERIFY2(form->childAt(x, y) == nullptr,
                 qPrintable(QStringLiteral("a control at %1,%2").arg(x).arg(y)));
      }
    }
    QCOMPARE(form->childAt(750, 0), form->Panel1);
    QCOMPARE(form->childAt(0, 420), form->Panel2);
    QCOMPARE(form->childAt(749, 420), form->Panel2);
  }

  void resizingMovesNothing() {
    auto form = ShownForm();
    QVERIFY(form);
    const QList<QRect> designed = ChildGeometries(*form);
    for (const QSize size : {QSize(1200, 900), QSize(300, 200), QSize(850, 500)}) {
      form->resize(size);
      QCoreApplication::processEvents();
      QCOMPARE(form->size(), size);
      QCOMPARE(ChildGeometries(*form), designed);
    }
    form->showMaximized();
    QCoreApplication::processEvents();
    QCOMPARE(ChildGeometries(*form), designed);
  }

  // The Japanese captions and the edits' digits come out in real glyphs, not as empty boxes:
  // every glyph laid out in the control's font, fallbacks included, exists in the face chosen.
  void japaneseTextHasGlyphs() {
    QVERIFY2(JapaneseFontAvailable(), "no font with Japanese glyphs is installed");
    auto form = ShownForm();
    QVERIFY(form);
    const QString heapCount = QStringLiteral("山の個数");
    const struct {
      QWidget* Control;
      QString Text;
    } uses[] = {
        {form->Label1, heapCount},
        {form->RadioButton1, QStringLiteral("先手後手両方")},
        {form->Edit1, heapCount + QStringLiteral("0123456789")},
        {form->Edit2, heapCount + QStringLiteral("0123456789")},
    };
    for (const auto& use : uses) {
      const QFontMetrics metrics(use.Control->font());
      for (const QChar c : use.Text)
        QVERIFY2(metrics.inFontUcs4(c.unicode()), qPrintable(use.Text));

      QTextLayout layout(use.Text, use.Control->font());
      layout.beginLayout();
      layout.createLine();
      layout.endLayout();
      qsizetype glyphs = 0;
      for (const QGlyphRun& run : layout.glyphRuns()) {
        for (const quint32 glyph : run.glyphIndexes()) {
          QVERIFY2(glyph != 0, qPrintable(use.Text + " in " + run.rawFont().familyName()));
          ++glyphs;
        }
      }
      QCOMPARE(glyphs, use.Text.size());
    }
    // The caption fits its label.
    QVERIFY(form->Label1->sizeHint().width() <= form->Label1->width());
  }
};

REGISTER_TEST_CLASS(MainForm);
#include "main_form_test.moc"
