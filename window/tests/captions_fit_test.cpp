// Every check box and radio button shows its whole caption, stays inside its panel and keeps clear
// of its neighbours, in the face the window's font resolves to. CTest runs this once for each face
// the window may end up with, with only that face and a Japanese one installed; WINDOW_FACE names
// the face of the run.

#include <QAbstractButton>
#include <QFontInfo>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <memory>

#include "main_form.h"
#include "test_classes.h"
#include "window_fixture.h"

namespace {

// Where a check box or radio button puts its indicator and its caption, relative to its parent.
struct Parts {
  QAbstractButton* Button;
  QRect Indicator;
  QRect Caption;  // the caption's ink, laid out as the style draws it
  int Spacing;    // between the indicator and the caption's box
};

Parts PartsOf(QAbstractButton* button) {
  const bool radio = qobject_cast<QRadioButton*>(button) != nullptr;
  QStyleOptionButton option;
  option.initFrom(button);
  option.text = button->text();
  const QStyle* style = button->style();
  const QRect indicator = style->subElementRect(
      radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option, button);
  const QRect contents = style->subElementRect(
      radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, button);
  const QFontMetrics metrics = button->fontMetrics();
  // Left-aligned and centred down the contents, as QCommonStyle draws a button's label.
  const QRect line(contents.left(), contents.top() + (contents.height() - metrics.height()) / 2,
                   metrics.horizontalAdvance(button->text()), metrics.height());
  QRect ink = metrics.boundingRect(button->text());
  ink.translate(line.left(), line.top() + metrics.ascent());
  const QPoint at = button->pos();
  return {button, indicator.translated(at), ink.translated(at),
          contents.left() - indicator.right() - 1};
}

QList<Parts> CheckablesOf(QWidget* panel) {
  QList<Parts> out;
  for (QAbstractButton* button : panel->findChildren<QAbstractButton*>()) {
    if (qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button)) {
      out << PartsOf(button);
    }
  }
  return out;
}

QString Describe(const Parts& parts) {
  const QRect& c = parts.Caption;
  return QStringLiteral("'%1' (indicator from x %2, caption x %3..%4, y %5..%6)")
      .arg(parts.Button->text())
      .arg(parts.Indicator.left())
      .arg(c.left())
      .arg(c.right())
      .arg(c.top())
      .arg(c.bottom());
}

}  // namespace

class CaptionsFit : public QObject {
  Q_OBJECT
 private slots:
  // Without this the other checks could pass in a face other than the one the run is for.
  void windowFontIsTheFaceOfThisRun() {
    const QString face = qEnvironmentVariable("WINDOW_FACE");
    QVERIFY2(!face.isEmpty(), "WINDOW_FACE names the face this run is for");
    auto form = ShownForm();
    QVERIFY(form);
    for (const Parts& parts : CheckablesOf(form->Panel2)) {
      QCOMPARE(QFontInfo(parts.Button->font()).family(), face);
    }
  }

  // The caption's ink lies within the control, which clips it, and within the panel's frame.
  void everyCaptionIsWholeAndInsideItsPanel() {
    auto form = ShownForm();
    QVERIFY(form);
    for (TPanel* panel : {form->Panel1, form->Panel2}) {
      const QRect inside = panel->contentsRect();
      for (const Parts& parts : CheckablesOf(panel)) {
        const QString what = Describe(parts);
        QVERIFY2(parts.Button->geometry().contains(parts.Caption), qPrintable(what + " is cut"));
        QVERIFY2(inside.contains(parts.Indicator.united(parts.Caption)),
                 qPrintable(what + " leaves its panel"));
      }
    }
  }

  // No two controls share a pixel, so a click always means one of them. Side by side, the blank
  // after a caption is at least twice the one between the next indicator and its own caption, so
  // that every caption reads as belonging to the indicator before it.
  void neighboursKeepClearOfEachOther() {
    auto form = ShownForm();
    QVERIFY(form);
    for (TPanel* panel : {form->Panel1, form->Panel2}) {
      const QList<Parts> controls = CheckablesOf(panel);
      for (const Parts& a : controls) {
        for (const Parts& b : controls) {
          if (a.Button == b.Button) continue;
          const QString pair = Describe(a) + " and " + Describe(b);
          QVERIFY2(!a.Button->geometry().intersects(b.Button->geometry()),
                   qPrintable(pair + " overlap"));
          const bool sameRow = a.Button->y() < b.Button->y() + b.Button->height() &&
                               b.Button->y() < a.Button->y() + a.Button->height();
          if (!sameRow || b.Button->x() < a.Button->x()) continue;
          const int blank = b.Indicator.left() - a.Caption.right() - 1;
          QVERIFY2(blank >= 2 * b.Spacing,
                   qPrintable(pair + QStringLiteral(": %1 px between them").arg(blank)));
        }
      }
    }
  }
};

REGISTER_TEST_CLASS(CaptionsFit);
#include "captions_fit_test.moc"
