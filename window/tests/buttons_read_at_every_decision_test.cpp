// The player mode and the rule variant are read at every decision, not fixed at PLAY, while the
// subtraction set and the Grundy table stay as the last SET or PLAY left them. The computer's
// replies below were worked out by hand from its strategy; the default set-up is 22 6 14 5 17
// under {2,5,6}, whose Grundy values repeat 0 0 1 1 0 2 1 3 0 2 1 every eleven sizes.

#include "test_classes.h"
#include "window_fixture.h"

using misere::RuleVariant;

class ButtonsReadAtEveryDecision : public QObject {
  Q_OBJECT
 private slots:
  void playerModeSwitchedMidGame_data() {
    QTest::addColumn<PlayerMode>("before");
    QTest::addColumn<TokenRef>("firstClick");
    QTest::addColumn<QString>("afterFirst");
    QTest::addColumn<QString>("labelAfterFirst");
    QTest::addColumn<PlayerMode>("after");
    QTest::addColumn<TokenRef>("secondClick");
    QTest::addColumn<QString>("afterSecond");
    QTest::addColumn<QString>("labelAfterSecond");
    // 20 6 14 3 17 has values 2 1 1 1 1; taking 6 from heap 0 leaves five 1s, an odd number.
    QTest::newRow("両方 then 先手")
        << PlayerMode::TwoPlayers << TokenRef{0, 20} << "20 6 14 5 17"
        << "1" << PlayerMode::HumanFirst << TokenRef{3, 3} << "14 6 14 3 17"
        << "1";
    // 20 6 14 5 17 has values 2 1 1 2 1; taking 2 more from heap 0 leaves 3 1 1 2 1, nim-sum 0.
    QTest::newRow("先手 then 両方")
        << PlayerMode::HumanFirst << TokenRef{0, 20} << "18 6 14 5 17"
        << "0" << PlayerMode::TwoPlayers << TokenRef{1, 4} << "18 4 14 5 17"
        << "1";
  }
  void playerModeSwitchedMidGame() {
    QFETCH(PlayerMode, before);
    QFETCH(TokenRef, firstClick);
    QFETCH(QString, afterFirst);
    QFETCH(QString, labelAfterFirst);
    QFETCH(PlayerMode, after);
    QFETCH(TokenRef, secondClick);
    QFETCH(QString, afterSecond);
    QFETCH(QString, labelAfterSecond);
    Window w;
    QVERIFY(w.exposed);
    QVERIFY(w.Choose(before));
    QCOMPARE(w.Set(), kNone);
    QCOMPARE(w.Play(), kNone);

    QCOMPARE(w.ClickToken(firstClick), kNone);
    QCOMPARE(w.HeapText(), afterFirst);
    QCOMPARE(w.Label(), labelAfterFirst);

    QVERIFY(w.Choose(after));
    QCOMPARE(w.ClickToken(secondClick), kNone);
    QCOMPARE(w.HeapText(), afterSecond);
    QCOMPARE(w.Label(), labelAfterSecond);
  }

  // The computer plays the variant checked now with the table PLAY built for the other one.
  void computerUsesTheOtherVariantsTable_data() {
    QTest::addColumn<RuleVariant>("atPlay");
    QTest::addColumn<RuleVariant>("afterwards");
    QTest::addColumn<TokenRef>("click");
    QTest::addColumn<QString>("heaps");
    QTest::addColumn<QString>("label");
    // Nim on the values 21 6 14 5 17 -> 0 1 1 2 1: heap 0 needs value 3, first met at size 7.
    // On the sizes themselves it would have taken heap 2 down to 7.
    QTest::newRow("subtraction table, Nim moves")
        << RuleVariant::MisereSubtraction << RuleVariant::MisereNim << TokenRef{0, 21}
        << "7 6 14 5 17"
        << "0";
    // Sizes as values, 22 6 12 5 17: no move allowed by {2,5,6} reaches nim-sum 0, so the
    // computer takes the least it may, 2, from the largest heap. With the subtraction table it
    // would have left heap 0 at 16.
    QTest::newRow("Nim table, subtraction moves")
        << RuleVariant::MisereNim << RuleVariant::MisereSubtraction << TokenRef{2, 12}
        << "20 6 12 5 17"
        << "10";
  }
  void computerUsesTheOtherVariantsTable() {
    QFETCH(RuleVariant, atPlay);
    QFETCH(RuleVariant, afterwards);
    QFETCH(TokenRef, click);
    QFETCH(QString, heaps);
    QFETCH(QString, label);
    Window w;
    QVERIFY(w.exposed);
    QVERIFY(w.Choose(PlayerMode::HumanFirst));
    // SET under the subtraction game, so that the set {2,5,6} is in force in both rows.
    QCOMPARE(w.Set(), kNone);
    QVERIFY(w.Choose(atPlay));
    QCOMPARE(w.Play(), kNone);
    QVERIFY(w.Choose(afterwards));

    QCOMPARE(w.ClickToken(click), kNone);
    QCOMPARE(w.HeapText(), heaps);
    QCOMPARE(w.Label(), label);
  }

  // SET under Nim takes the heaps and neither reads nor needs the check boxes: the set stays the
  // one the last subtraction SET took, as a switch back to the subtraction game shows.
  void setUnderNimLeavesTheSubtractionSet_data() {
    QTest::addColumn<QList<int>>("ticked");
    QTest::newRow("no box ticked") << QList<int>{};
    QTest::newRow("other boxes ticked") << QList<int>{1, 3};
  }
  void setUnderNimLeavesTheSubtractionSet() {
    QFETCH(QList<int>, ticked);
    Window w;
    QVERIFY(w.exposed);
    QCOMPARE(w.Set(), kNone);
    QVERIFY(w.Choose(RuleVariant::MisereNim));
    QVERIFY(w.Tick(ticked));

    QCOMPARE(w.SetUp("3", {"4", "1", "2"}), kNone);
    QCOMPARE(w.HeapText(), QStringLiteral("4 1 2"));
    for (int k = 1; k <= misere::kMaxRemoval; ++k) {
      QVERIFY2(w.form->Game.SubtractionSet[k] == (k == 2 || k == 5 || k == 6),
               qPrintable(QString::number(k)));
    }
    QCOMPARE(w.Play(), kNone);
    QCOMPARE(w.Label(), QStringLiteral("7"));

    QVERIFY(w.Choose(RuleVariant::MisereSubtraction));
    QCOMPARE(w.ClickToken({0, 3}), kNone);  // takes 1
    QCOMPARE(w.HeapText(), QStringLiteral("4 1 2"));
    QCOMPARE(w.ClickToken({0, 2}), kNone);  // takes 2
    QCOMPARE(w.HeapText(), QStringLiteral("2 1 2"));
  }
};

REGISTER_TEST_CLASS(ButtonsReadAtEveryDecision);
#include "buttons_read_at_every_decision_test.moc"
