// The window started on a position asked for by the program's arguments or by a page's link: it
// shows what a player who typed the same and pressed SET sees; a position that is wrong anywhere
// is refused in a box, and the window is the one that starts without it.

#include <QMessageBox>
#include <QTest>
#include <memory>

#include "asked_position.h"
#include "expected_texts.h"
#include "main_form.h"
#include "message_box_catcher.h"
#include "test_classes.h"
#include "window_fixture.h"

namespace {

// A window started as the program starts it, with the position asked for before it shows.
struct AskedWindow {
  explicit AskedWindow(const QStringList& arguments, const QString& query = {})
      : form(MakeForm<TForm1>()), boxes(form.get()) {
    StartAsAsked(*form, query.isEmpty() ? ReadAskedArguments(arguments)
                                        : ReadAskedQuery(query.toStdString()));
    form->show();
    exposed = QTest::qWaitForWindowExposed(form.get());
  }

  std::unique_ptr<TForm1> form;
  MessageBoxCatcher boxes;
  bool exposed = false;
};

// What the controls and the board show, readable in a failed comparison.
QStringList WhatItShows(TForm1& form) {
  QStringList edits{form.Edit1->text()};
  for (int heap = 0; heap < misere::kMaxHeaps; ++heap) edits << form.HeapSizeEdit(heap)->text();
  QStringList ticked;
  for (int k = 1; k <= misere::kMaxRemoval; ++k) {
    if (form.CheckBox(k)->isChecked()) ticked << QString::number(k);
  }
  QStringList chosen;
  for (const TRadioButton* button : {form.RadioButton1, form.RadioButton2, form.RadioButton3,
                                     form.RadioButton4, form.RadioButton5}) {
    if (button->isChecked()) chosen << button->text();
  }
  return {QStringLiteral("edits: ") + edits.join(u' '),
          QStringLiteral("ticked: ") + ticked.join(u' '),
          QStringLiteral("chosen: ") + chosen.join(QStringLiteral(", ")),
          QStringLiteral("value: ") + form.Label2->text(),
          QStringLiteral("board: ") + form.accessibleDescription()};
}

// The control that has the focus once the window is active, by its class and place.
QString FocusOnceActive(TForm1& form) {
  form.activateWindow();
  if (!QTest::qWaitForWindowActive(&form)) return QStringLiteral("never active");
  const QWidget* focus = QApplication::focusWidget();
  if (!focus) return QStringLiteral("none");
  const QPoint at = focus->mapTo(&form, QPoint(0, 0));
  return QStringLiteral("%1 at %2, %3")
      .arg(QString::fromLatin1(focus->metaObject()->className()))
      .arg(at.x())
      .arg(at.y());
}

QString Refused(std::string_view written, std::string_view reason) {
  return QString::fromStdString(expected_start::Refused(written, reason));
}

}  // namespace

class AskedPosition : public QObject {
  Q_OBJECT
 private slots:
  void startsAsIfTypedAndSet_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("query");
    // What a player types and chooses for the same: no sizes and no members leave those as
    // the window has them.
    QTest::addColumn<QStringList>("sizes");
    QTest::addColumn<QList<int>>("members");
    QTest::addColumn<misere::RuleVariant>("variant");
    QTest::addColumn<PlayerMode>("mode");
    QTest::addColumn<QString>("board");

    using enum misere::RuleVariant;
    using enum PlayerMode;
    QTest::newRow("all four names")
        << QStringList{"--heaps", "4,2,3",       "--set",    "2,5,6",
                       "--game",  "subtraction", "--player", "second"}
        << QString() << QStringList{"4", "2", "3"} << QList<int>{2, 5, 6} << MisereSubtraction
        << HumanSecond << "4 2 3";
    QTest::newRow("seven heaps of Nim, the player first")
        << QStringList{"--heaps=1,2,3,4,5,6,7", "--game=nim", "--player=first"} << QString()
        << QStringList{"1", "2", "3", "4", "5", "6", "7"} << QList<int>{} << MisereNim << HumanFirst
        << "1 2 3 4 5 6 7";
    QTest::newRow("the largest heap, beside an empty one")
        << QStringList{"--heaps", "0,199"} << QString() << QStringList{"0", "199"} << QList<int>{}
        << MisereSubtraction << TwoPlayers << "0 199";
    // The heaps the window starts with, under another set: another line of Grundy values.
    QTest::newRow("the set alone")
        << QStringList{"--set", "1,15"} << QString() << QStringList{} << QList<int>{1, 15}
        << MisereSubtraction << TwoPlayers << "22 6 14 5 17";
    // The player mode alone is a start of its own, as SET leaves the heaps.
    QTest::newRow("the player alone")
        << QStringList{"--player", "second"} << QString() << QStringList{} << QList<int>{}
        << MisereSubtraction << HumanSecond << "22 6 14 5 17";
    QTest::newRow("the player alone in a link")
        << QStringList{} << "?player=first" << QStringList{} << QList<int>{} << MisereSubtraction
        << HumanFirst << "22 6 14 5 17";
    QTest::newRow("a link") << QStringList{}
                            << "?heaps=4,2,3&set=2,5,6&game=subtraction&player=second"
                            << QStringList{"4", "2", "3"} << QList<int>{2, 5, 6}
                            << MisereSubtraction << HumanSecond << "4 2 3";
    QTest::newRow("a link with its commas encoded")
        << QStringList{} << "?game=nim&heaps=5%2C0%2C9" << QStringList{"5", "0", "9"}
        << QList<int>{} << MisereNim << TwoPlayers << "5 0 9";
  }
  void startsAsIfTypedAndSet() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, query);
    QFETCH(QStringList, sizes);
    QFETCH(QList<int>, members);
    QFETCH(misere::RuleVariant, variant);
    QFETCH(PlayerMode, mode);
    QFETCH(QString, board);

    AskedWindow asked(arguments, query);
    QVERIFY(asked.exposed);
    QCOMPARE(asked.boxes.TakeTexts(), kNone);

    Window typed;
    QVERIFY(typed.exposed);
    if (!sizes.isEmpty()) {
      typed.Type(typed.form->Edit1, QString::number(sizes.size()));
      for (int heap = 0; heap < sizes.size(); ++heap) typed.Type(typed.SizeEdit(heap), sizes[heap]);
    }
    if (!members.isEmpty()) QVERIFY(typed.Tick(members));
    QVERIFY(typed.Choose(variant));
    QVERIFY(typed.Choose(mode));
    QCOMPARE(typed.Set(), kNone);

    QCOMPARE(asked.form->accessibleDescription(), board);
    QCOMPARE(WhatItShows(*asked.form), WhatItShows(*typed.form));
    QCOMPARE(asked.form->Game, typed.form->Game);
    // The canvas holds what the last paint drew: both windows paint now.
    asked.form->repaint();
    typed.form->repaint();
    QVERIFY(asked.form->Canvas()->Image() == typed.form->Canvas()->Image());
    // The start is SET's: PLAY then starts the game in the mode asked for.
    QCOMPARE(asked.form->Game.Playing, false);
  }

  // Nothing asked, or something wrong anywhere: the window as it starts today.
  void startsAsAlwaysUnlessAskedRight_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("shown");

    namespace expected = expected_start;
    QTest::newRow("nothing asked") << QStringList{} << QString() << kNone;
    QTest::newRow("an empty link") << QStringList{} << "?" << kNone;
    QTest::newRow("a heap over 199")
        << QStringList{"--heaps", "4,2,200"} << QString()
        << QStringList{Refused("--heaps 4,2,200", expected::kHeapSize)};
    QTest::newRow("eight heaps") << QStringList{"--heaps=1,2,3,4,5,6,7,8"} << QString()
                                 << QStringList{
                                        Refused("--heaps=1,2,3,4,5,6,7,8", expected::kHeapCount)};
    QTest::newRow("an empty set") << QStringList{"--set="} << QString()
                                  << QStringList{Refused("--set=", expected::kEmptySet)};
    QTest::newRow("a member over 15") << QStringList{"--set", "2,16"} << QString()
                                      << QStringList{Refused("--set 2,16", expected::kMember)};
    QTest::newRow("not a number") << QStringList{"--heaps", "4,x"} << QString()
                                  << QStringList{Refused("--heaps 4,x", expected::NotANumber("x"))};
    QTest::newRow("an unknown name") << QStringList{"--colour", "red"} << QString()
                                     << QStringList{Refused("--colour red", expected::kNames)};
    QTest::newRow("a name twice") << QStringList{"--heaps", "4", "--heaps", "5"} << QString()
                                  << QStringList{Refused("--heaps 5", expected::Twice("heaps"))};
    QTest::newRow("no value") << QStringList{"--heaps"} << QString()
                              << QStringList{Refused("--heaps", expected::kNoValue)};
    // Right heaps before a wrong game are not typed either.
    QTest::newRow("right heaps, a wrong game")
        << QStringList{"--heaps", "4,2,3", "--game", "misere"} << QString()
        << QStringList{Refused("--game misere", expected::kGameWords)};
    QTest::newRow("a link with an unknown name")
        << QStringList{} << "?heaps=4,2,3&colour=red"
        << QStringList{Refused("colour=red", expected::kNames)};
    // The box shows the full-width digit the link encodes.
    QTest::newRow("a link with a full-width digit")
        << QStringList{} << "?heaps=%EF%BC%94"
        << QStringList{Refused("heaps=４", expected::NotANumber("４"))};
  }
  void startsAsAlwaysUnlessAskedRight() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, query);
    QFETCH(QStringList, shown);

    AskedWindow asked(arguments, query);
    QVERIFY(asked.exposed);
    // The box opens once the window shows.
    if (!shown.isEmpty()) QTRY_VERIFY(!asked.boxes.Boxes().empty());
    for (const MessageBoxCatcher::Box& box : asked.boxes.Boxes()) {
      QCOMPARE(box.Icon, QMessageBox::NoIcon);
      QCOMPARE(box.Format, Qt::PlainText);
    }
    QCOMPARE(asked.boxes.TakeTexts(), shown);

    Window today;
    QVERIFY(today.exposed);
    QCOMPARE(WhatItShows(*asked.form), WhatItShows(*today.form));
    QCOMPARE(asked.form->Game, today.form->Game);
    QVERIFY(asked.form->Canvas()->Blank());
    QCOMPARE(FocusOnceActive(*asked.form), FocusOnceActive(*today.form));
    QVERIFY(asked.form->grab().toImage() == today.form->grab().toImage());
  }
};

REGISTER_TEST_CLASS(AskedPosition);
#include "asked_position_test.moc"
