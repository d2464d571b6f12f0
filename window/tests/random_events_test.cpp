// Seeded random events against the real window: text typed into the edits, boxes and buttons
// clicked, SET and PLAY pressed, clicks anywhere on the window and above all on the tokens. Before
// every event the window model predicts what the window will hold and show after it, and the
// window must show exactly that. The run is reproducible from its seed: MISERE_RANDOM_SEED
// (default 1) and MISERE_RANDOM_EVENTS (default 1500).

#include <QElapsedTimer>
#include <QMessageBox>
#include <QTest>
#include <cstdint>
#include <deque>
#include <random>

#include "test_classes.h"
#include "window_fixture.h"
#include "window_model.h"

namespace {

using misere::kMaxHeapSize;
using misere::kMaxRemoval;
using misere::RuleVariant;

// The text must parse in full as a decimal number. An unset variable gives an empty text, which
// does not parse, so the fallback stands, while an explicit 0 is taken as 0.
std::uint64_t EnvironmentNumber(const char* name, std::uint64_t fallback) {
  bool ok = false;
  const qulonglong value = qgetenv(name).toULongLong(&ok);
  return ok ? value : fallback;
}

// mt19937_64 gives the same numbers for a seed on every standard library, which the standard
// distributions do not promise, so numbers are cut to range with a plain remainder. A draw added
// or removed anywhere changes the events that follow it for the same seed.
class Random {
 public:
  explicit Random(std::uint64_t seed) : engine_(seed) {}
  // 0..n-1.
  int Below(int n) { return static_cast<int>(engine_() % static_cast<std::uint64_t>(n)); }
  // Both ends are included: Between(1, 7) is 1 + Below(7), so 1..7. high must not be less than
  // low, as Below needs a positive count.
  int Between(int low, int high) { return low + Below(high - low + 1); }
  bool Chance(int percent) { return Below(100) < percent; }
  // N is deduced from a braced list too. The reference then points into a temporary array, so the
  // result must be used within the same full expression.
  template <typename T, std::size_t N>
  const T& Pick(const T (&items)[N]) {
    return items[Below(static_cast<int>(N))];
  }

 private:
  std::mt19937_64 engine_;
};

// The window driven by random events, each one predicted before it happens.
class Run {
 public:
  explicit Run(std::uint64_t seed) : random_(seed) {}

  Window w;
  QString description;
  // Counts the events whose predicted heaps differ from those before, whichever event changed
  // them; a click and the computer's reply to it count once.
  long moves = 0;
  long boxes = 0;
  long sets = 0;
  long plays = 0;

  // Makes one event happen; returns what the window should then show.
  Shown Event() {
    // Cleared before the window is read, so that the prediction starts with no message texts left
    // from the event before.
    taken_.clear();
    const Shown before = Read();
    Shown expected = before;
    // Refers into expected, so the branches that only work a control change the prediction in
    // place and leave its game as it was.
    Controls& set = expected.Set;
    // One roll picks the kind of event: 2% untick all, 13% type, 10% check box, 7% radio button,
    // 8% SET, 6% PLAY and 54% mouse clicks.
    const int roll = random_.Below(100);
    if (roll < 2) {
      description = QStringLiteral("untick every check box");
      w.Tick({});
      set.Ticked = {};
    } else if (roll < 15) {
      const int which = random_.Below(8);
      const QString text = RandomText(which == 0);
      description = QStringLiteral("type '%1' into Edit%2").arg(text).arg(which + 1);
      w.Type(w.Edit(which + 1), text);
      set.Texts[which] = text;
    } else if (roll < 25) {
      // Now and then a ticked one, so that the set sometimes runs empty.
      QList<int> ticked;
      for (int k = 1; k <= kMaxRemoval; ++k) {
        if (set.Ticked[k]) ticked << k;
      }
      // With 3 of 15 boxes ticked, a ticked one is hit in 30% + 70% * 3/15 = 44% of the cases.
      // With none ticked the second draw is skipped, since Below(0) would divide by zero.
      const int k = !ticked.isEmpty() && random_.Chance(30) ? ticked[random_.Below(ticked.size())]
                                                            : random_.Between(1, kMaxRemoval);
      description = QStringLiteral("click CheckBox%1").arg(k);
      ClickIndicator(w.CheckBox(k));
      set.Ticked[k] = !set.Ticked[k];
    } else if (roll < 32) {
      const int which = random_.Below(5);
      description = QStringLiteral("click RadioButton%1").arg(which + 1);
      ClickIndicator(RadioButton(which));
      Choose(which, set);
    } else if (roll < 40) {
      description = QStringLiteral("click SET");
      taken_ += w.Set();
      // The model is given only the state read before the press, so computing it after the press
      // takes nothing from the window's answer.
      expected = window_model::AfterSet(expected);
    } else if (roll < 46) {
      description = QStringLiteral("click PLAY");
      taken_ += w.Play();
      expected = window_model::AfterPlay(expected);
    } else {
      const Qt::MouseButton button = random_.Chance(85)   ? Qt::LeftButton
                                     : random_.Chance(50) ? Qt::RightButton
                                                          : Qt::MiddleButton;
      // Rolls 46..87 aim at a token and 88..99 anywhere in the window, so 42 of 54 clicks, about
      // 78%, go to the tokens.
      const QPoint at =
          roll < 88 ? TokenPoint()
                    : QPoint(random_.Below(w.form->width()), random_.Below(w.form->height()));
      description = QStringLiteral("click button %1 at (%2, %3)")
                        .arg(static_cast<int>(button))
                        .arg(at.x())
                        .arg(at.y());
      expected = ClickAt(at, button, expected);
    }
    // Pending events run first, so that a message box they bring up is still counted to this event
    // when the texts are taken below.
    QApplication::processEvents();
    taken_ += w.boxes.TakeTexts();
    boxes += taken_.size();
    if (expected.Game.Heaps != before.Game.Heaps) ++moves;
    return expected;
  }

  // After Event, taken_ holds the texts of that event's boxes, so the caller must read before it
  // starts the next event.
  Shown Read() const { return window_model::Read(w, taken_); }

 private:
  TRadioButton* RadioButton(int which) const {
    TRadioButton* const buttons[] = {w.form->RadioButton1, w.form->RadioButton2,
                                     w.form->RadioButton3, w.form->RadioButton4,
                                     w.form->RadioButton5};
    return buttons[which];
  }

  // RadioButton1..3 choose the player mode, 4 and 5 the variant.
  static void Choose(int which, Controls& set) {
    // The cast needs PlayerMode's values 0, 1 and 2 to stand in the order of RadioButton1..3.
    if (which < 3) set.Mode = static_cast<PlayerMode>(which);
    if (which == 3) set.Variant = RuleVariant::MisereSubtraction;
    if (which == 4) set.Variant = RuleVariant::MisereNim;
  }

  // A click where a user would click: on whatever control lies under the point, else on the board.
  // Only the left button works a control.
  Shown ClickAt(QPoint at, Qt::MouseButton button, Shown expected) {
    // A null target means that no control lies under the point, so the click belongs to the board.
    QWidget* target = w.form->childAt(at);
    taken_ += w.Click(at.x(), at.y(), button);
    if (!target) return window_model::AfterClick(expected, at);
    if (button != Qt::LeftButton) return expected;
    if (target == w.form->Button2) return window_model::AfterSet(expected);
    if (target == w.form->Button1) return window_model::AfterPlay(expected);
    for (int k = 1; k <= kMaxRemoval; ++k) {
      if (target == w.CheckBox(k)) expected.Set.Ticked[k] = !expected.Set.Ticked[k];
    }
    for (int which = 0; which < 5; ++which) {
      if (target == RadioButton(which)) Choose(which, expected.Set);
    }
    // A panel, label or edit matches none of the cases above: clicking it changes nothing that is
    // predicted.
    return expected;
  }

  // Mostly the centre of a token whose removal the rules in force allow, so that games are played.
  QPoint TokenPoint() {
    const misere::GameState& game = w.form->Game;
    QList<int> heaps;
    for (int heap = 0; heap < game.HeapCount; ++heap) {
      if (game.Heaps[heap] > 0) heaps << heap;
    }
    const BoardLayout layout = LayoutOf(game);
    // Without a token there is no heap to draw from, and Below(0) would divide by zero, so some
    // point on the board is clicked instead.
    if (heaps.isEmpty() || layout.TokenWidth <= 0) {
      return {random_.Below(kMaxHeapSize), random_.Below(420)};
    }
    const int heap = heaps[random_.Below(heaps.size())];
    int token = random_.Below(game.Heaps[heap]);
    if (w.Variant() == RuleVariant::MisereSubtraction && random_.Chance(70)) {
      QList<int> takes;
      for (int k = 1; k <= std::min(kMaxRemoval, game.Heaps[heap]); ++k) {
        if (game.SubtractionSet[k]) takes << k;
      }
      // Clicking token t leaves t tokens: to take 5 from a heap of 14, the click goes to token 9.
      // In the other 30%, or when no take fits the heap, the random token stays, so takes that the
      // set does not allow are tried too.
      if (!takes.isEmpty()) token = game.Heaps[heap] - takes[random_.Below(takes.size())];
    }
    const QPoint centre = TokenCentre(game, {heap, token});
    if (random_.Chance(90)) return centre;
    // Near the borders of the cell, where a click may hit nothing or a neighbour.
    const int half = layout.TokenWidth / 2;
    const int quarter = layout.RowHeight / 4;
    return centre +
           QPoint(random_.Between(-half - 1, half + 1), random_.Between(-quarter - 1, quarter + 1));
  }

  // The kinds are 45% plain numbers, 10% decorated, 10% out of the plain range, 7% huge, 10%
  // broken, 8% wide characters and 10% random characters. heapCount matters only for the plain and
  // out-of-range ones.
  QString RandomText(bool heapCount) {
    static const char* const kDecorated[] = {" 5",  "  3",   "+4",   "-0",   "$1F",  "$a",
                                             "x7",  "X0c",   "0x10", "0X1b", "007",  " +0x2",
                                             "-$0", "0x000", "+000", "$00B", "x0C7", "0XC7"};
    // Values at and past the ends of the signed 32-bit range, in decimal and hexadecimal. The last
    // is long only in its digits: its value is 1.
    static const char* const kHuge[] = {
        "2147483647",  "2147483648", "-2147483648", "-2147483649",
        "99999999999", "0x7FFFFFFF", "0x80000000",  "-0x80000000",
        "$FFFFFFFF",   "-$80000001", "4294967296",  "000000000000000000000000001"};
    static const char* const kBroken[] = {"",   " ",   "+",   "-",   "$",    "0x",  "x",    "abc",
                                          "5a", "5 ",  "1 2", "1.5", "--1",  "+-1", "0x-1", "\t5",
                                          "G",  "1e3", "0b1", "$$1", "0xx1", "- 1", "5-"};
    static const char16_t* const kWide[] = {u"五",  u"山の個数", u"１２", u"٣",  u"３",
                                            u"5０", u"　5",      u"－1",  u"７", u"ＭＳ ゴシック"};
    static constexpr char kAlphabet[] = " +-$xX0123456789abcdefABCDEFG";

    const int kind = random_.Below(100);
    if (kind < 45) {
      // Few heaps and empty ones often enough that a board of empty heaps comes up.
      if (heapCount) {
        // 1 or 2 comes up in 50% + 50% * 2/7, about 64% of these texts.
        return QString::number(random_.Chance(50) ? random_.Between(1, 2) : random_.Between(1, 7));
      }
      if (random_.Chance(25)) return QStringLiteral("0");
      return QString::number(random_.Chance(70) ? random_.Between(0, 12) : random_.Between(0, 199));
    }
    if (kind < 55) return QString::fromLatin1(random_.Pick(kDecorated));
    if (kind < 65) {
      return QString::number(heapCount ? random_.Pick({0, 8, -1, 100, 9})
                                       : random_.Pick({200, -1, 1000, 256, -199}));
    }
    if (kind < 72) return QString::fromLatin1(random_.Pick(kHuge));
    if (kind < 82) return QString::fromLatin1(random_.Pick(kBroken));
    if (kind < 90) return QString::fromUtf16(random_.Pick(kWide));
    QString text;
    for (int i = random_.Below(7); i > 0; --i) {
      // sizeof counts the terminating null as well; the - 1 keeps it out of the text. A length of
      // 0 gives an empty text.
      text += QLatin1Char(kAlphabet[random_.Below(sizeof kAlphabet - 1)]);
    }
    return text;
  }

  Random random_;
  QStringList taken_;
};

bool BoxStillOpen() {
  if (QApplication::activeModalWidget()) return true;
  const QWidgetList windows = QApplication::topLevelWidgets();
  // Catches a box that is shown without being modal. Hidden ones do not count, as a closed box may
  // still exist as an object.
  return std::ranges::any_of(windows, [](const QWidget* window) {
    return qobject_cast<const QMessageBox*>(window) && window->isVisible();
  });
}

// Every message box makes the offscreen platform warn that it cannot propagate size hints.
QtMessageHandler defaultHandler = nullptr;

void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.contains(QStringLiteral("propagateSizeHints"))) return;
  defaultHandler(type, context, message);
}

}  // namespace

class RandomEventsTest : public QObject {
  Q_OBJECT

 private slots:
  // Each prediction starts from what the window itself showed before the event, so the first
  // mismatch belongs to the event just made, and the run stops there.
  void everyEventShowsWhatTheRulesPredict() {
    const std::uint64_t seed = EnvironmentNumber("MISERE_RANDOM_SEED", 1);
    const long count = static_cast<long>(EnvironmentNumber("MISERE_RANDOM_EVENTS", 1500));
    // The call returns the handler used so far, which QuietHandler needs for every message it lets
    // through. It comes before Run creates the window.
    defaultHandler = qInstallMessageHandler(QuietHandler);
    Run run(seed);
    QVERIFY(run.w.exposed);

    std::deque<QString> recent;
    QElapsedTimer clock;
    clock.start();
    for (long event = 0; event < count; ++event) {
      const Shown expected = run.Event();
      const Shown actual = run.Read();
      recent.push_back(QStringLiteral("%1: %2").arg(event).arg(run.description));
      // Keeps the last 12 events, the failing one included, to show what led up to a failure.
      if (recent.size() > 12) recent.pop_front();
      QString fault = window_model::Difference(actual, expected);
      if (BoxStillOpen()) fault += QStringLiteral("\na message box is still open");
      if (!fault.isEmpty()) {
        for (const QString& line : recent) qWarning().noquote() << line;
        QFAIL(qPrintable(QStringLiteral("seed %1, event %2 (%3):\n%4")
                             .arg(seed)
                             .arg(event)
                             .arg(run.description, fault)));
      }
    }
    qInfo().noquote() << QStringLiteral("seed %1: %2 events in %3 s, %4 boxes, %5 moves")
                             .arg(seed)
                             .arg(count)
                             .arg(clock.elapsed() / 1000.0, 0, 'f', 1)
                             .arg(run.boxes)
                             .arg(run.moves);
    qInstallMessageHandler(defaultHandler);
    // A run in which no event changed the heaps proves little and fails here, as does one with an
    // event count of 0.
    QVERIFY(run.moves > 0);
  }
};

REGISTER_TEST_CLASS(RandomEventsTest);
#include "random_events_test.moc"
