// Practice rounds played from the keyboard alone, as heard: the question, a wrong answer refuted
// with a reply the search confirms, a right one praised, the score in the notices and the title,
// the mistakes of an earlier game first, and the ordinary game back after PLAY, SET or the menu.

#include <QRegularExpression>
#include <QTest>

#include "keyboard_player.h"
#include "misere_search.h"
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
