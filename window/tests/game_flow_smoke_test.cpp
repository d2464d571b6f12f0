/*
 * Runs TForm1 under a main of its own: a default SET and PLAY, then two refused SETs whose boxes a
 * MessageBoxCatcher collects.
 */
#include <QTest>

#include "main_form.h"
#include "message_box_catcher.h"

class GameFlowSmoke : public QObject {
  Q_OBJECT
 private slots:
  void defaultSetThenPlayShowsPositionValue() {
    auto form = MakeForm<TForm1>();
    form->show();
    MessageBoxCatcher boxes;
    QTest::mouseClick(form->Button2, Qt::LeftButton);
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    QCOMPARE(form->Label2->text(), QStringLiteral("3"));
    form->Edit1->setText("8");
    QTest::mouseClick(form->Button2, Qt::LeftButton);
    // TakeTexts empties the catcher, so the box of the next click is at index 0 again.
    QCOMPARE(boxes.TakeTexts(), QStringList{QStringLiteral("山の個数は１～７")});
    form->Edit1->setText("abc");
    QTest::mouseClick(form->Button2, Qt::LeftButton);
    QCOMPARE(boxes.Boxes().at(0).Text, QStringLiteral("'abc' は整数ではありません."));
    QCOMPARE(boxes.Boxes().at(0).Icon, QMessageBox::Critical);
  }
};

QTEST_MAIN(GameFlowSmoke)
#include "game_flow_smoke_test.moc"
