// Practice rounds played from the keyboard alone, as heard: the question, a wrong answer refuted
// with a reply the search confirms, a right one praised, the score in the notices and the title,
// the mistakes of an earlier game first, and the ordinary game back after PLAY, SET or the menu.

#include <QAction>
#include <QMenu>
#include <QRegularExpression>
#include <QTest>

#include "analysis.h"
#include "keyboard_player.h"
#include "misere_search.h"
#include "practice.h"
#include "reader_events.h"
#include "test_classes.h"

namespace {

// A take from the position heard, 1-based as the cursor is told, that wins or loses as asked.
struct Answer {
  int Heap = 0;
  int Token = 0;
  int Taken = 0;
};

std::vector<int> HeapsOf(const QList<int>& heard) {
  return {heard.begin(), heard.end()};
}

std::optional<Answer> FindAnswer(misere::testing::MisereSearch& search, const QList<int>& heard,
                                 bool wins) {
  const std::vector<int> heaps = HeapsOf(heard);
  for (int heap = 0; heap < static_cast<int>(heaps.size()); ++heap) {
    for (int left = 0; left < heaps[heap]; ++left) {
      std::vector<int> after = heaps;
      after[heap] = left;
      if (search.PlayerToMoveWins(after) != wins)
        return Answer{heap + 1, left + 1, heaps[heap] - left};
    }
  }
  return std::nullopt;
}

// The last notice, sentence by sentence.
QStringList LastSentences(const ReaderEvents& reader) {
  return reader.Notices().isEmpty() ? QStringList()
                                    : reader.Notices().last().split(QStringLiteral("。"));
}

// The captions of the panels' menu, separators left out, or of the items ticked.
QStringList MenuCaptions(const TForm1& form, bool tickedOnly = false) {
  QStringList captions;
  for (const QAction* item : form.PopupMenu1->actions()) {
    if (!item->isSeparator() && (!tickedOnly || item->isChecked())) captions << item->text();
  }
  return captions;
}

// A Nim position asked at a level: of the level's sizes, and won for the player to move, by the
// search where it reaches (the sizes of levels 1 to 3) and by the engine beyond.
QString FaultOfLevelPosition(const QList<int>& heaps, int level) {
  const misere::GameState rules = misere::PracticeState({}, {});
  const misere::PracticeSizes sizes =
      misere::SizesOfLevel(level, rules, misere::RuleVariant::MisereNim);
  const QString shown = Window::Text(heaps);
  if (heaps.size() < sizes.MinHeaps || heaps.size() > sizes.MaxHeaps) {
    return QStringLiteral("%1 heaps at level %2: %3").arg(heaps.size()).arg(level).arg(shown);
  }
  misere::PracticePosition position{static_cast<std::int32_t>(heaps.size()), {}};
  for (int heap = 0; heap < heaps.size(); ++heap) {
    if (heaps[heap] < 1 || heaps[heap] > sizes.MaxSize) {
      return QStringLiteral("a heap beyond level %1: %2").arg(level).arg(shown);
    }
    position.Heaps.at(static_cast<std::size_t>(heap)) = heaps[heap];
  }
  const bool won = level <= 3 ? misere::testing::MisereSearch({}).PlayerToMoveWins(HeapsOf(heaps))
                              : misere::PlayerToMoveWins(misere::PracticeState(rules, position),
                                                         misere::RuleVariant::MisereNim);
  return won ? QString() : QStringLiteral("lost for the player to move: ") + shown;
}

}  // namespace

class PracticeTest : public QObject {
  Q_OBJECT
 private slots:
  // Under Nim, against the computer as the buttons say: practice is between two players still.
  void aRoundAnsweredWronglyThenRightlyByKeys() {
    KeyboardPlayer p;
    QVERIFY(p.form);
    const QString caption = p.form->windowTitle();
    QVERIFY(p.Choose(misere::RuleVariant::MisereNim));
    QVERIFY(p.Choose(PlayerMode::HumanFirst));
    QVERIFY(p.SetUp("3", {"3", "4", "9"}));
    QVERIFY(p.TabToBoard());
    misere::testing::MisereSearch nim({});

    ReaderEvents reader;
    p.Press(Qt::Key_P);
    const QList<int> heaps = p.HeardHeaps();
    QCOMPARE(reader.Notices().last(),
             Notice({kPracticeStartsNotice, QuestionNotice(1, Window::Text(heaps))}));
    QVERIFY(nim.PlayerToMoveWins(HeapsOf(heaps)));
    QCOMPARE(p.form->windowTitle(), PracticeTitle(caption, 1, ScoreNotice(0, 0)));

    const auto wrong = FindAnswer(nim, heaps, false);
    QVERIFY(wrong);
    QCOMPARE(p.Take(wrong->Heap, wrong->Token), kNone);
    QCOMPARE(p.HeardHeaps(), heaps);
    const QStringList refuted = LastSentences(reader);
    QCOMPARE(refuted.size(), 4);
    QCOMPARE(refuted[0], WrongAnswerNotice(wrong->Heap, wrong->Taken));
    const auto reply = QRegularExpression(kRefutedPattern).match(refuted[1]);
    QVERIFY2(reply.hasMatch() || refuted[1] == kLastMoveLosesNotice, qPrintable(refuted[1]));
    if (reply.hasMatch()) {
      std::vector<int> after = HeapsOf(heaps);
      after[wrong->Heap - 1] -= wrong->Taken;
      after[reply.captured(1).toInt() - 1] -= reply.captured(2).toInt();
      QVERIFY2(!nim.PlayerToMoveWins(after), qPrintable(refuted[1]));
    }
    QCOMPARE(refuted.mid(2), (QStringList{kTryAgainNotice, ScoreNotice(1, 0)}));
    QCOMPARE(p.form->windowTitle(), PracticeTitle(caption, 1, ScoreNotice(1, 0)));

    // The right answer after a wrong one moves on, and scores nothing.
    const auto right = FindAnswer(nim, heaps, true);
    QVERIFY(right);
    QCOMPARE(p.Take(right->Heap, right->Token), kNone);
    const QList<int> next = p.HeardHeaps();
    QVERIFY(nim.PlayerToMoveWins(HeapsOf(next)));
    QCOMPARE(reader.Notices().last(),
             Notice({RightAnswerNotice(right->Heap, right->Taken), ScoreNotice(1, 0),
                     QuestionNotice(1, Window::Text(next))}));
    const auto first = FindAnswer(nim, next, true);
    QVERIFY(first);
    QCOMPARE(p.Take(first->Heap, first->Token), kNone);
    QCOMPARE(LastSentences(reader).mid(0, 2),
             (QStringList{RightAnswerNotice(first->Heap, first->Taken), ScoreNotice(2, 1)}));

    // PLAY leaves practice for the game of the set-up before it, against the computer again.
    QVERIFY(p.Play());
    QCOMPARE(p.form->windowTitle(), caption);
    QCOMPARE(p.HeardHeaps(), (QList<int>{3, 4, 9}));
    QVERIFY(p.TabToBoard());
    QCOMPARE(p.Take(3, 9), kNone);
    QVERIFY(reader.Notices().last().startsWith(Notice({MoveNotice(kYou, 3, 1), kComputer})));
  }

  // Taking the heap of one from 1 2 4 (nim-sum 7) leaves 2 4, nim-sum 6: a mistake, asked first.
  void aMistakeOfAnEarlierGameComesFirst() {
    KeyboardPlayer p;
    QVERIFY(p.form);
    QVERIFY(p.Choose(misere::RuleVariant::MisereNim));
    QVERIFY(p.Choose(PlayerMode::HumanFirst));
    QVERIFY(p.SetUp("3", {"1", "2", "4"}));
    QVERIFY(p.Play());
    QVERIFY(p.TabToBoard());
    QCOMPARE(p.Take(1, 1), kNone);
    ReaderEvents reader;
    p.Press(Qt::Key_P);
    QCOMPARE(reader.Notices().last(),
             Notice({kPracticeStartsNotice, MistakeQuestionNotice("1 2 4")}));
  }

  // The menu ends practice and tells the score; the set-up in play before comes back as SET left
  // it. SET ends it too, and P in an edit is a letter.
  void theMenuAndSetLeavePractice() {
    KeyboardPlayer p;
    QVERIFY(p.form);
    const QString caption = p.form->windowTitle();
    QVERIFY(p.SetUp("2", {"7", "8"}));
    QVERIFY(p.TabToBoard());
    p.Press(Qt::Key_P);
    QAction* item = nullptr;
    for (QAction* each : p.form->PopupMenu1->actions()) {
      if (each->text() == kPracticeItem) item = each;
    }
    QVERIFY(item);
    QCOMPARE(item->shortcut().toString(), QStringLiteral("P"));
    QVERIFY(item->isChecked());

    ReaderEvents reader;
    item->trigger();
    QCOMPARE(reader.Notices().last(), Notice({kPracticeEndsNotice, ScoreNotice(0, 0)}));
    QVERIFY(!item->isChecked());
    QCOMPARE(p.form->windowTitle(), caption);
    QCOMPARE(p.form->Game.Playing, false);
    QCOMPARE(p.HeardHeaps(), (QList<int>{7, 8}));

    item->trigger();
    QVERIFY(item->isChecked());
    QVERIFY(p.PressButton(p.form->Button2));
    QVERIFY(!item->isChecked());
    QCOMPARE(p.form->windowTitle(), caption);
    QVERIFY(p.TypeInto(p.form->HeapSizeEdit(0), QStringLiteral("p")));
    QVERIFY(!item->isChecked());
  }

  // While practising, the board's digits and the menu's items choose the level, and a position at
  // it is asked at once; the next round starts at the level chosen. Outside practice neither the
  // digits nor the items are there.
  void theLearnerChoosesTheLevel() {
    KeyboardPlayer p;
    QVERIFY(p.form);
    const QString caption = p.form->windowTitle();
    QVERIFY(p.Choose(misere::RuleVariant::MisereNim));
    QVERIFY(p.SetUp("3", {"3", "4", "9"}));
    QVERIFY(p.TabToBoard());
    // Opened once, the menu names the period of the variant chosen.
    p.Press(Qt::Key_Menu);
    QVERIFY(QApplication::activePopupWidget());
    QApplication::activePopupWidget()->close();
    p.Reactivate();
    const QStringList menu = MenuCaptions(*p.form);
    ReaderEvents reader;
    p.Press(Qt::Key_3);
    QCOMPARE(reader.Notices(), QStringList());

    p.Press(Qt::Key_P);
    QStringList levels;
    for (int level = 1; level <= misere::kPracticeLevels; ++level) {
      levels << PracticeLevelItem(level);
    }
    const qsizetype practice = menu.indexOf(kPracticeItem) + 1;
    const QStringList practising = menu.mid(0, practice) + levels + menu.mid(practice);
    QCOMPARE(MenuCaptions(*p.form), practising);
    QStringList shortcuts;
    for (const QAction* item : p.form->PopupMenu1->actions()) {
      if (levels.contains(item->text())) shortcuts << item->shortcut().toString();
    }
    QCOMPARE(shortcuts, (QStringList{"1", "2", "3", "4", "5"}));
    QCOMPARE(MenuCaptions(*p.form, true),
             (QStringList{kBestLevel, kPracticeItem, PracticeLevelItem(1)}));

    for (const int level : {4, 2, 5, 1, 3}) {
      p.Press(static_cast<Qt::Key>(Qt::Key_0 + level));
      const QList<int> heaps = p.HeardHeaps();
      QCOMPARE(reader.Notices().last(), QuestionNotice(level, Window::Text(heaps)));
      QCOMPARE(FaultOfLevelPosition(heaps, level), QString());
      QCOMPARE(p.form->windowTitle(), PracticeTitle(caption, level, ScoreNotice(0, 0)));
      QCOMPARE(MenuCaptions(*p.form, true),
               (QStringList{kBestLevel, kPracticeItem, PracticeLevelItem(level)}));
    }

    // From the menu, opened on the board by its key and walked by the arrows.
    p.Press(Qt::Key_Menu);
    auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(open);
    for (int down = 0;
         down < 20 && open->activeAction() && open->activeAction()->text() != PracticeLevelItem(2);
         ++down) {
      QTest::keyClick(open, Qt::Key_Down);
    }
    QVERIFY(open->activeAction());
    QCOMPARE(open->activeAction()->text(), PracticeLevelItem(2));
    QTest::keyClick(open, Qt::Key_Return);
    p.Reactivate();
    QCOMPARE(reader.Notices().last(), QuestionNotice(2, Window::Text(p.HeardHeaps())));
    QCOMPARE(FaultOfLevelPosition(p.HeardHeaps(), 2), QString());
    QCOMPARE(MenuCaptions(*p.form, true),
             (QStringList{kBestLevel, kPracticeItem, PracticeLevelItem(2)}));

    p.Press(Qt::Key_P);
    QCOMPARE(MenuCaptions(*p.form), menu);
    QCOMPARE(MenuCaptions(*p.form, true), QStringList{kBestLevel});
    const qsizetype told = reader.Notices().size();
    p.Press(Qt::Key_4);
    QCOMPARE(reader.Notices().size(), told);
    QCOMPARE(p.HeardHeaps(), (QList<int>{3, 4, 9}));

    p.Press(Qt::Key_P);
    const QList<int> kept = p.HeardHeaps();
    QCOMPARE(reader.Notices().last(),
             Notice({kPracticeStartsNotice, QuestionNotice(2, Window::Text(kept))}));
    QCOMPARE(FaultOfLevelPosition(kept, 2), QString());
    QCOMPARE(MenuCaptions(*p.form, true),
             (QStringList{kBestLevel, kPracticeItem, PracticeLevelItem(2)}));
  }

  // The round keeps the rules it started with when the buttons choose another game: a take its set
  // refuses is no answer and no move either, though Nim would allow it.
  void theRoundKeepsItsRulesWhenTheButtonsChange() {
    KeyboardPlayer p;
    QVERIFY(p.form);
    const QString caption = p.form->windowTitle();
    QVERIFY(p.Tick({2, 5, 6}));
    QVERIFY(p.SetUp("2", {"7", "8"}));
    QVERIFY(p.TabToBoard());
    p.Press(Qt::Key_P);
    const QList<int> heaps = p.HeardHeaps();
    QVERIFY(p.Choose(misere::RuleVariant::MisereNim));
    QVERIFY(p.TabToBoard());
    ReaderEvents reader;
    QCOMPARE(p.Take(1, heaps[0]), kNone);
    QCOMPARE(p.HeardHeaps(), heaps);
    QCOMPARE(p.form->Game.Turn, 0);
    QCOMPARE(p.form->windowTitle(), PracticeTitle(caption, 1, ScoreNotice(0, 0)));
    QVERIFY(!reader.Notices().isEmpty());
    QCOMPARE(reader.Notices().last(), RefusalNotice(1, 1, "2 5 6"));
  }

  // The values of the takes would give the answer away: practice neither shows nor says them,
  // and they come back after it.
  void takeValuesStayHiddenWhilePractising() {
    KeyboardPlayer p;
    QVERIFY(p.form);
    QVERIFY(p.Choose(misere::RuleVariant::MisereNim));
    QVERIFY(p.SetUp("2", {"1", "3"}));
    QVERIFY(p.Play());
    QVERIFY(p.TabToBoard());
    p.Press(Qt::Key_V);
    QVERIFY(!p.Cursor());  // the cursor's place is said with its take's value
    p.Press(Qt::Key_P);
    QVERIFY(p.Cursor());
    const QImage board = p.form->grab(QRect(0, 0, kBoardWidth, kBoardHeight)).toImage();
    for (int y = 0; y < board.height(); ++y) {
      for (int x = 0; x < board.width(); ++x) {
        const QColor colour = board.pixelColor(x, y);
        QVERIFY2(colour != QColor(0, 128, 0) && colour != QColor(255, 0, 0),
                 qPrintable(QStringLiteral("a mark at (%1, %2)").arg(x).arg(y)));
      }
    }
    QVERIFY(p.Play());
    QVERIFY(p.TabToBoard());
    QVERIFY(!p.Cursor());
  }
};

REGISTER_TEST_CLASS(PracticeTest);
#include "practice_test.moc"
