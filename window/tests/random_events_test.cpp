// Seeded random events against the real window: text typed into the edits, boxes and buttons
// clicked, SET and PLAY pressed, clicks anywhere on the window and above all on the tokens. After
// every event the window must be in a state the rules allow. The run is reproducible from its
// seed: MISERE_RANDOM_SEED (default 1) and MISERE_RANDOM_EVENTS (default 1500).

#include <QApplication>
#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QMessageBox>
#include <QTest>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <optional>
#include <random>

#include "integer_text.h"
#include "main_form.h"
#include "message_box_catcher.h"

namespace {

using misere::GameState;
using misere::kMaxHeaps;
using misere::kMaxHeapSize;
using misere::kMaxRemoval;
using misere::RuleVariant;
using SubtractionSet = std::array<bool, kMaxRemoval + 1>;

const QString kHeapCountOutOfRange = QStringLiteral("山の個数は１～７");
const QString kHeapSizeOutOfRange = QStringLiteral("山の大きさは０～１９９");
const QString kAllHeapsEmpty = QStringLiteral("山がすべて０です");
const QString kNoCheckBox = QStringLiteral("ERROR!! CheckBox がセットされていません!!");
const QString kYouWin = QStringLiteral("Congraturation!! You win!!");
const QString kComputerWins = QStringLiteral("Computer win!!");
const QString kFirstPlayerWins = QStringLiteral("Congraturation!! 先手 win!!");
const QString kSecondPlayerWins = QStringLiteral("Congraturation!! 後手 win!!");

QString NotAnInteger(const QString& text) {
  return QStringLiteral("'%1' は整数ではありません.").arg(text);
}

std::uint64_t EnvironmentNumber(const char* name, std::uint64_t fallback) {
  const QByteArray text = qgetenv(name);
  bool ok = false;
  const qulonglong value = text.toULongLong(&ok);
  return ok ? value : fallback;
}

class Random {
 public:
  explicit Random(std::uint64_t seed) : engine_(seed) {}
  // 0..n-1.
  int Below(int n) { return static_cast<int>(engine_() % static_cast<std::uint64_t>(n)); }
  int Between(int low, int high) { return low + Below(high - low + 1); }
  bool Chance(int percent) { return Below(100) < percent; }
  template <typename T, std::size_t N>
  const T& Pick(const T (&items)[N]) {
    return items[Below(static_cast<int>(N))];
  }

 private:
  std::mt19937_64 engine_;
};

// ---- What the rules say, worked out here ----

bool SameState(const GameState& a, const GameState& b) {
  return a.HeapCount == b.HeapCount && a.InitialHeaps == b.InitialHeaps && a.RowTop == b.RowTop &&
         a.LeftMargin == b.LeftMargin && a.RowHeight == b.RowHeight &&
         a.TokenWidth == b.TokenWidth && a.Playing == b.Playing && a.Heaps == b.Heaps &&
         a.SubtractionSet == b.SubtractionSet && a.GrundyTable == b.GrundyTable && a.Turn == b.Turn;
}

bool Legal(const GameState& state, RuleVariant variant, int heap, int size) {
  if (heap < 0 || heap >= state.HeapCount || size < 0 || size >= state.Heaps[heap]) return false;
  const int taken = state.Heaps[heap] - size;
  return variant == RuleVariant::MisereNim || (taken <= kMaxRemoval && state.SubtractionSet[taken]);
}

bool Over(const GameState& state, RuleVariant variant) {
  for (int heap = 0; heap < state.HeapCount; ++heap) {
    for (int size = 0; size < state.Heaps[heap]; ++size) {
      if (Legal(state, variant, heap, size)) return false;
    }
  }
  return true;
}

// The token whose cell holds the point strictly inside, from the stored layout.
std::optional<std::array<int, 2>> TokenUnder(const GameState& state, int x, int y) {
  if (state.TokenWidth <= 0) return std::nullopt;
  for (int heap = 0; heap < state.HeapCount; ++heap) {
    const int centre = state.RowTop + heap * state.RowHeight;
    const int half = state.RowHeight / 4;
    if (y <= centre - half || y >= centre + half) continue;
    const int offset = x - state.LeftMargin;
    if (offset <= 0 || offset % state.TokenWidth == 0) return std::nullopt;
    const int token = offset / state.TokenWidth;
    if (token < state.Heaps[heap]) return std::array{heap, token};
    return std::nullopt;
  }
  return std::nullopt;
}

std::array<std::int32_t, misere::kGrundyTableSize> ExpectedTable(RuleVariant variant,
                                                                 const SubtractionSet& set) {
  std::array<std::int32_t, misere::kGrundyTableSize> table{};
  for (int size = 0; size < misere::kGrundyTableSize; ++size) {
    if (variant == RuleVariant::MisereNim) {
      table[size] = size;
      continue;
    }
    std::uint32_t reachable = 0;
    for (int k = 1; k <= kMaxRemoval && k <= size; ++k) {
      if (set[k]) reachable |= 1u << table[size - k];
    }
    while (reachable & 1u << table[size]) ++table[size];
  }
  return table;
}

// Label2's text for the position: the nim-sum of the heaps' Grundy values.
QString Value(const GameState& state) {
  std::int32_t value = 0;
  for (int heap = 0; heap < state.HeapCount; ++heap) value ^= state.GrundyTable[state.Heaps[heap]];
  return QString::number(value);
}

QString Describe(const GameState& state) {
  QString text = QStringLiteral("count %1, heaps").arg(state.HeapCount);
  for (int heap = 0; heap < kMaxHeaps; ++heap) text += u' ' + QString::number(state.Heaps[heap]);
  text += QStringLiteral(", initial");
  for (int heap = 0; heap < kMaxHeaps; ++heap) {
    text += u' ' + QString::number(state.InitialHeaps[heap]);
  }
  text += QStringLiteral(", set");
  for (int k = 1; k <= kMaxRemoval; ++k) {
    if (state.SubtractionSet[k]) text += u' ' + QString::number(k);
  }
  return text + QStringLiteral(", playing %1, turn %2").arg(state.Playing).arg(state.Turn);
}

// ---- The run ----

class Run {
 public:
  Run(std::uint64_t seed, TForm1& form) : random_(seed), form_(form) {}

  // The first broken rule, if any, after the event.
  std::optional<QString> Step();

  QString description;
  long events = 0;
  long boxes = 0;
  long moves = 0;
  long finishedGames = 0;
  long acceptedSets = 0;
  long plays = 0;
  long refusedPlays = 0;

 private:
  enum class Kind { Other, Set, Play, Board };

  struct Before {
    GameState game;
    QString label;
    RuleVariant variant;
    PlayerMode mode;
    SubtractionSet ticked;
    std::array<QString, 8> texts;
  };

  Before Capture() const;
  Kind Event();
  void TypeInto(TEdit* edit, const QString& text);
  QString RandomText(bool heapCount);
  void ClickIndicator(QAbstractButton* button);
  Kind ClickAt(QPoint at, Qt::MouseButton button);
  QPoint TokenPoint();

  std::optional<QString> CheckSet(const Before& before, const QStringList& shown);
  std::optional<QString> CheckPlay(const Before& before, const QStringList& shown);
  std::optional<QString> CheckBoard(const Before& before, const QStringList& shown);
  std::optional<QString> CheckAlways();

  std::array<TEdit*, 8> Edits() const {
    return {form_.Edit1, form_.Edit2, form_.Edit3, form_.Edit4,
            form_.Edit5, form_.Edit6, form_.Edit7, form_.Edit8};
  }
  std::array<TCheckBox*, kMaxRemoval> CheckBoxes() const {
    return {form_.CheckBox1,  form_.CheckBox2,  form_.CheckBox3,  form_.CheckBox4,
            form_.CheckBox5,  form_.CheckBox6,  form_.CheckBox7,  form_.CheckBox8,
            form_.CheckBox9,  form_.CheckBox10, form_.CheckBox11, form_.CheckBox12,
            form_.CheckBox13, form_.CheckBox14, form_.CheckBox15};
  }

  Random random_;
  TForm1& form_;
  MessageBoxCatcher catcher_;
  QPoint clicked_;
  std::optional<std::pair<int, QString>> typed_;
  QAbstractButton* indicator_ = nullptr;
  bool wasChecked_ = false;
  bool untickedAll_ = false;
  // Label2 may keep the value from before the move that ended a game.
  bool labelMayBeStale_ = false;
};

Run::Before Run::Capture() const {
  Before before{
      form_.Game,
      form_.Label2->text(),
      form_.RadioButton5->isChecked() ? RuleVariant::MisereNim : RuleVariant::MisereSubtraction,
      form_.RadioButton1->isChecked()   ? PlayerMode::HumanFirst
      : form_.RadioButton2->isChecked() ? PlayerMode::HumanSecond
                                        : PlayerMode::TwoPlayers,
      {},
      {}};
  for (int k = 1; k <= kMaxRemoval; ++k) before.ticked[k] = CheckBoxes()[k - 1]->isChecked();
  for (std::size_t i = 0; i < before.texts.size(); ++i) before.texts[i] = Edits()[i]->text();
  return before;
}

QString Run::RandomText(bool heapCount) {
  static const char* const kDecorated[] = {" 5",  "  3",   "+4",   "-0",   "$1F",  "$a",
                                           "x7",  "X0c",   "0x10", "0X1b", "007",  " +0x2",
                                           "-$0", "0x000", "+000", "$00B", "x0C7", "0XC7"};
  static const char* const kHuge[] = {"2147483647",  "2147483648",  "-2147483648",
                                      "-2147483649", "99999999999", "0x7FFFFFFF",
                                      "0x80000000",  "-0x80000000", "$FFFFFFFF",
                                      "-$80000001",  "4294967296",  "000000000000000000000000001"};
  static const char* const kBroken[] = {"",   " ",   "+",   "-",   "$",    "0x",  "x",    "abc",
                                        "5a", "5 ",  "1 2", "1.5", "--1",  "+-1", "0x-1", "\t5",
                                        "G",  "1e3", "0b1", "$$1", "0xx1", "- 1", "5-"};
  static const char16_t* const kWide[] = {u"五",  u"山の個数", u"１２", u"٣",  u"３",
                                          u"5０", u"　5",      u"－1",  u"７", u"ＭＳ ゴシック"};
  static constexpr char kAlphabet[] = " +-$xX0123456789abcdefABCDEFG";

  const int kind = random_.Below(100);
  if (kind < 45) {
    // Few heaps and empty ones often enough that a board of empty heaps comes up.
    if (heapCount)
      return QString::number(random_.Chance(50) ? random_.Between(1, 2) : random_.Between(1, 7));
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
    text += QLatin1Char(kAlphabet[random_.Below(sizeof kAlphabet - 1)]);
  }
  return text;
}

// Select all, delete, then one key per character; characters beyond Latin-1 arrive the way an
// input method commits them.
void Run::TypeInto(TEdit* edit, const QString& text) {
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(edit, Qt::Key_Backspace);
  for (const QChar c : text) {
    if (c.unicode() < 0x80 && c != u'\t') {
      QTest::keyClick(edit, c.toLatin1());
    } else {
      QInputMethodEvent commit;
      commit.setCommitString(QString(c));
      QApplication::sendEvent(edit, &commit);
    }
  }
}

void Run::ClickIndicator(QAbstractButton* button) {
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(7, button->height() / 2));
}

// A click where a user would click: on whatever control lies under the point, else on the form.
Run::Kind Run::ClickAt(QPoint at, Qt::MouseButton button) {
  clicked_ = at;
  QWidget* target = form_.childAt(at);
  if (!target) target = &form_;
  QTest::mouseClick(target, button, {}, target->mapFrom(&form_, at));
  if (target == &form_) return Kind::Board;
  if (button != Qt::LeftButton) return Kind::Other;
  if (target == form_.Button2) return Kind::Set;
  if (target == form_.Button1) return Kind::Play;
  return Kind::Other;
}

// Mostly the centre of a token whose removal the rules in force allow, so that games are played.
QPoint Run::TokenPoint() {
  const GameState& game = form_.Game;
  std::vector<int> heaps;
  for (int heap = 0; heap < game.HeapCount; ++heap) {
    if (game.Heaps[heap] > 0) heaps.push_back(heap);
  }
  if (heaps.empty() || game.TokenWidth <= 0) {
    return {random_.Below(misere::kMaxHeapSize), random_.Below(420)};
  }
  const int heap = heaps[random_.Below(static_cast<int>(heaps.size()))];
  int token = random_.Below(game.Heaps[heap]);
  if (!form_.RadioButton5->isChecked() && random_.Chance(70)) {
    std::vector<int> takes;
    for (int k = 1; k <= std::min(kMaxRemoval, game.Heaps[heap]); ++k) {
      if (game.SubtractionSet[k]) takes.push_back(k);
    }
    if (!takes.empty())
      token = game.Heaps[heap] - takes[random_.Below(static_cast<int>(takes.size()))];
  }
  const int left = game.LeftMargin + token * game.TokenWidth;
  const int centre = game.RowTop + heap * game.RowHeight;
  if (random_.Chance(90)) return {left + game.TokenWidth / 2, centre};
  // Near the borders of the cell, where a click may hit nothing or a neighbour.
  return {left + random_.Between(-1, game.TokenWidth + 1),
          centre + random_.Between(-game.RowHeight / 4 - 1, game.RowHeight / 4 + 1)};
}

Run::Kind Run::Event() {
  typed_.reset();
  indicator_ = nullptr;
  untickedAll_ = false;
  const int roll = random_.Below(100);
  if (roll < 2) {
    description = QStringLiteral("untick every check box");
    for (TCheckBox* box : CheckBoxes()) {
      if (box->isChecked()) ClickIndicator(box);
    }
    untickedAll_ = true;
    return Kind::Other;
  }
  if (roll < 15) {
    const int which = random_.Below(8);
    const QString text = RandomText(which == 0);
    description = QStringLiteral("type '%1' into Edit%2").arg(text).arg(which + 1);
    TypeInto(Edits()[which], text);
    typed_.emplace(which, text);
    return Kind::Other;
  }
  if (roll < 25) {
    // Now and then a ticked one, so that the set sometimes runs empty.
    std::vector<int> ticked;
    for (int k = 1; k <= kMaxRemoval; ++k) {
      if (CheckBoxes()[k - 1]->isChecked()) ticked.push_back(k);
    }
    const int k = !ticked.empty() && random_.Chance(30)
                      ? ticked[random_.Below(static_cast<int>(ticked.size()))]
                      : random_.Between(1, kMaxRemoval);
    description = QStringLiteral("click CheckBox%1").arg(k);
    indicator_ = CheckBoxes()[k - 1];
    wasChecked_ = indicator_->isChecked();
    ClickIndicator(indicator_);
    return Kind::Other;
  }
  if (roll < 32) {
    TRadioButton* const buttons[] = {form_.RadioButton1, form_.RadioButton2, form_.RadioButton3,
                                     form_.RadioButton4, form_.RadioButton5};
    const int which = random_.Below(5);
    description = QStringLiteral("click RadioButton%1").arg(which + 1);
    indicator_ = buttons[which];
    wasChecked_ = indicator_->isChecked();
    ClickIndicator(indicator_);
    return Kind::Other;
  }
  if (roll < 40) {
    description = QStringLiteral("click SET");
    QTest::mouseClick(form_.Button2, Qt::LeftButton);
    return Kind::Set;
  }
  if (roll < 46) {
    description = QStringLiteral("click PLAY");
    QTest::mouseClick(form_.Button1, Qt::LeftButton);
    return Kind::Play;
  }
  const Qt::MouseButton button = random_.Chance(85)   ? Qt::LeftButton
                                 : random_.Chance(50) ? Qt::RightButton
                                                      : Qt::MiddleButton;
  const QPoint at = roll < 88 ? TokenPoint()
                              : QPoint(random_.Below(form_.width()), random_.Below(form_.height()));
  description = QStringLiteral("click button %1 at (%2, %3)")
                    .arg(static_cast<int>(button))
                    .arg(at.x())
                    .arg(at.y());
  return ClickAt(at, button);
}

std::optional<QString> Run::Step() {
  const Before before = Capture();
  const Kind kind = Event();
  QApplication::processEvents();
  ++events;
  const QStringList shown = catcher_.TakeTexts();
  boxes += shown.size();

  // The control must show what was typed or clicked.
  if (typed_ && Edits()[typed_->first]->text() != typed_->second) {
    return QStringLiteral("the edit shows '%1'").arg(Edits()[typed_->first]->text());
  }
  if (untickedAll_ &&
      std::ranges::any_of(CheckBoxes(), [](auto* box) { return box->isChecked(); })) {
    return QStringLiteral("a check box stayed ticked");
  }
  if (indicator_) {
    const bool radio = qobject_cast<QRadioButton*>(indicator_) != nullptr;
    if (indicator_->isChecked() != (radio || !wasChecked_)) {
      return QStringLiteral("the click did not toggle the box");
    }
  }

  const QString label = form_.Label2->text();
  if (label != before.label || label == Value(form_.Game)) labelMayBeStale_ = false;

  std::optional<QString> broken;
  switch (kind) {
    case Kind::Set:
      broken = CheckSet(before, shown);
      break;
    case Kind::Play:
      broken = CheckPlay(before, shown);
      break;
    case Kind::Board:
      broken = CheckBoard(before, shown);
      break;
    case Kind::Other:
      if (!shown.isEmpty()) broken = QStringLiteral("a box opened: ") + shown.join(u'|');
      if (!SameState(form_.Game, before.game)) broken = QStringLiteral("the game changed");
      if (form_.Label2->text() != before.label) broken = QStringLiteral("Label2 changed");
      break;
  }
  if (broken) return broken;
  return CheckAlways();
}

std::optional<QString> Run::CheckSet(const Before& before, const QStringList& shown) {
  // The first refusal, in the order SET reads the window.
  std::optional<QString> refusal;
  std::array<std::int32_t, kMaxHeaps> sizes{};
  const auto parse = [](const QString& text) {
    return ParseInteger(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                            static_cast<std::size_t>(text.size())));
  };
  const std::optional<std::int32_t> count = parse(before.texts[0]);
  if (!count) {
    refusal = NotAnInteger(before.texts[0]);
  } else if (*count < 1 || *count > kMaxHeaps) {
    refusal = kHeapCountOutOfRange;
  } else {
    for (int heap = 0; heap < *count && !refusal; ++heap) {
      const std::optional<std::int32_t> size = parse(before.texts[heap + 1]);
      if (!size) {
        refusal = NotAnInteger(before.texts[heap + 1]);
      } else if (*size < 0 || *size > kMaxHeapSize) {
        refusal = kHeapSizeOutOfRange;
      } else {
        sizes[heap] = *size;
      }
    }
    if (!refusal && std::ranges::all_of(sizes, [](std::int32_t size) { return size == 0; })) {
      refusal = kAllHeapsEmpty;
    }
    if (!refusal && before.variant == RuleVariant::MisereSubtraction &&
        std::ranges::none_of(before.ticked, std::identity{})) {
      refusal = kNoCheckBox;
    }
  }

  if (refusal) {
    if (shown != QStringList{*refusal}) {
      return QStringLiteral("SET showed [%1], expected [%2]").arg(shown.join(u'|'), *refusal);
    }
    if (!SameState(form_.Game, before.game))
      return QStringLiteral("a refused SET changed the game");
    if (form_.Label2->text() != before.label) return QStringLiteral("a refused SET changed Label2");
    return std::nullopt;
  }

  ++acceptedSets;
  const GameState& game = form_.Game;
  if (!shown.isEmpty()) return QStringLiteral("an accepted SET showed ") + shown.join(u'|');
  if (game.HeapCount != *count || game.InitialHeaps != sizes || game.Heaps != sizes) {
    return QStringLiteral("SET stored another set-up than the edits hold");
  }
  if (game.Playing) return QStringLiteral("SET left the game playing");
  if (!form_.Label2->text().isEmpty()) return QStringLiteral("SET left Label2 showing a value");
  const SubtractionSet set =
      before.variant == RuleVariant::MisereSubtraction ? before.ticked : before.game.SubtractionSet;
  if (game.SubtractionSet != set) return QStringLiteral("SET stored another subtraction set");
  if (game.GrundyTable != ExpectedTable(before.variant, set)) {
    return QStringLiteral("SET built a wrong Grundy table");
  }
  return std::nullopt;
}

std::optional<QString> Run::CheckPlay(const Before& before, const QStringList& shown) {
  if (before.variant == RuleVariant::MisereSubtraction &&
      std::ranges::none_of(before.ticked, std::identity{})) {
    ++refusedPlays;
    if (shown != QStringList{kNoCheckBox})
      return QStringLiteral("PLAY without a check box showed ") + shown.join(u'|');
    if (!SameState(form_.Game, before.game))
      return QStringLiteral("a refused PLAY changed the game");
    if (form_.Label2->text() != before.label)
      return QStringLiteral("a refused PLAY changed Label2");
    return std::nullopt;
  }

  ++plays;
  const GameState& game = form_.Game;
  GameState start = before.game;
  start.Heaps = start.InitialHeaps;
  if (before.variant == RuleVariant::MisereSubtraction) start.SubtractionSet = before.ticked;
  start.GrundyTable = ExpectedTable(before.variant, start.SubtractionSet);
  start.Playing = true;
  start.Turn = 0;
  if (!game.Playing) return QStringLiteral("PLAY did not start a game");
  if (game.SubtractionSet != start.SubtractionSet)
    return QStringLiteral("PLAY stored another subtraction set");
  if (game.GrundyTable != start.GrundyTable)
    return QStringLiteral("PLAY built a wrong Grundy table");

  const bool computerOpens = before.mode == PlayerMode::HumanSecond && !Over(start, before.variant);
  int changed = 0;
  int movedHeap = -1;
  for (int heap = 0; heap < kMaxHeaps; ++heap) {
    if (game.Heaps[heap] != start.Heaps[heap]) {
      ++changed;
      movedHeap = heap;
    }
  }
  if (!computerOpens) {
    if (!SameState(game, start)) return QStringLiteral("PLAY did not start from the set-up");
    if (!shown.isEmpty()) return QStringLiteral("PLAY showed ") + shown.join(u'|');
    if (form_.Label2->text() != Value(game)) {
      return QStringLiteral("PLAY does not show the position value");
    }
    return std::nullopt;
  }
  if (changed != 1 || !Legal(start, before.variant, movedHeap, game.Heaps[movedHeap])) {
    return QStringLiteral("the computer's opening is not one legal move");
  }
  ++moves;
  GameState opened = start;
  opened.Heaps = game.Heaps;
  if (Over(game, before.variant)) {
    // The value shown is the one before the computer's move, and the turn stays.
    ++finishedGames;
    if (shown != QStringList{kYouWin})
      return QStringLiteral("the computer's last move showed ") + shown.join(u'|');
    if (!SameState(game, opened))
      return QStringLiteral("the computer's last move changed more than its heap");
    if (form_.Label2->text() != Value(start))
      return QStringLiteral("Label2 does not show the starting value");
    labelMayBeStale_ = true;
    return std::nullopt;
  }
  opened.Turn = 1;
  if (!shown.isEmpty()) return QStringLiteral("the computer's opening showed ") + shown.join(u'|');
  if (!SameState(game, opened))
    return QStringLiteral("the computer's opening changed more than its heap");
  if (form_.Label2->text() != Value(game)) {
    return QStringLiteral("Label2 does not show the value after the computer's opening");
  }
  return std::nullopt;
}

std::optional<QString> Run::CheckBoard(const Before& before, const QStringList& shown) {
  const GameState& game = form_.Game;
  const auto unchanged = [&]() -> std::optional<QString> {
    if (!shown.isEmpty()) return QStringLiteral("an ignored click showed ") + shown.join(u'|');
    if (!SameState(game, before.game)) return QStringLiteral("an ignored click changed the game");
    if (form_.Label2->text() != before.label)
      return QStringLiteral("an ignored click changed Label2");
    return std::nullopt;
  };
  if (!before.game.Playing) return unchanged();
  const auto token = TokenUnder(before.game, clicked_.x(), clicked_.y());
  if (!token) return unchanged();
  const auto [heap, index] = *token;
  if (!Legal(before.game, before.variant, heap, index)) return unchanged();

  // The human's move.
  GameState afterHuman = before.game;
  afterHuman.Heaps[heap] = index;
  ++moves;
  const bool twoPlayers = before.mode == PlayerMode::TwoPlayers;
  if (Over(afterHuman, before.variant)) {
    ++finishedGames;
    const QString expected = !twoPlayers             ? kComputerWins
                             : before.game.Turn == 0 ? kSecondPlayerWins
                                                     : kFirstPlayerWins;
    if (shown != QStringList{expected}) {
      return QStringLiteral("the last move showed [%1], expected [%2]")
          .arg(shown.join(u'|'), expected);
    }
    if (!SameState(game, afterHuman))
      return QStringLiteral("the last move changed more than its heap");
    if (form_.Label2->text() != before.label) return QStringLiteral("the last move changed Label2");
    labelMayBeStale_ = true;
    return std::nullopt;
  }
  afterHuman.Turn = 1 - afterHuman.Turn;
  if (twoPlayers) {
    if (!shown.isEmpty()) return QStringLiteral("a move showed ") + shown.join(u'|');
    if (!SameState(game, afterHuman)) return QStringLiteral("the move is not the token clicked");
    if (form_.Label2->text() != Value(game)) {
      return QStringLiteral("Label2 does not show the value after the move");
    }
    return std::nullopt;
  }

  // The computer's reply: one legal move under the same rules.
  int changed = 0;
  int replyHeap = -1;
  for (int other = 0; other < kMaxHeaps; ++other) {
    if (game.Heaps[other] != afterHuman.Heaps[other]) {
      ++changed;
      replyHeap = other;
    }
  }
  if (changed != 1 || !Legal(afterHuman, before.variant, replyHeap, game.Heaps[replyHeap])) {
    return QStringLiteral("the computer's reply is not one legal move after the human's");
  }
  ++moves;
  GameState afterReply = afterHuman;
  afterReply.Heaps = game.Heaps;
  if (Over(afterReply, before.variant)) {
    ++finishedGames;
    if (shown != QStringList{kYouWin})
      return QStringLiteral("the computer's last move showed ") + shown.join(u'|');
    if (!SameState(game, afterReply))
      return QStringLiteral("the computer's last move changed the turn");
    if (form_.Label2->text() != before.label)
      return QStringLiteral("the computer's last move changed Label2");
    labelMayBeStale_ = true;
    return std::nullopt;
  }
  afterReply.Turn = 1 - afterReply.Turn;
  if (!shown.isEmpty()) return QStringLiteral("the computer's reply showed ") + shown.join(u'|');
  if (!SameState(game, afterReply)) return QStringLiteral("the reply changed more than its heap");
  if (form_.Label2->text() != Value(game)) {
    return QStringLiteral("Label2 does not show the value after the reply");
  }
  return std::nullopt;
}

std::optional<QString> Run::CheckAlways() {
  const GameState& game = form_.Game;
  for (int heap = 0; heap < game.HeapCount; ++heap) {
    if (game.Heaps[heap] < 0 || game.Heaps[heap] > kMaxHeapSize ||
        game.Heaps[heap] > game.InitialHeaps[heap]) {
      return QStringLiteral("heap %1 holds %2").arg(heap).arg(game.Heaps[heap]);
    }
  }
  const QString label = form_.Label2->text();
  if (!label.isEmpty() && !labelMayBeStale_ && label != Value(game)) {
    return QStringLiteral("Label2 shows %1, the position's value is %2").arg(label, Value(game));
  }
  if (QApplication::activeModalWidget()) return QStringLiteral("a modal window is still open");
  for (const QWidget* window : QApplication::topLevelWidgets()) {
    if (qobject_cast<const QMessageBox*>(window) && window->isVisible()) {
      return QStringLiteral("a message box is still open");
    }
  }
  return std::nullopt;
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
  void everyEventLeavesAStateTheRulesAllow() {
    const std::uint64_t seed = EnvironmentNumber("MISERE_RANDOM_SEED", 1);
    const long count = static_cast<long>(EnvironmentNumber("MISERE_RANDOM_EVENTS", 1500));
    defaultHandler = qInstallMessageHandler(QuietHandler);
    auto form = MakeForm<TForm1>();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));

    Run run(seed, *form);
    std::deque<QString> recent;
    QElapsedTimer clock;
    clock.start();
    for (long event = 0; event < count; ++event) {
      const std::optional<QString> broken = run.Step();
      recent.push_back(QStringLiteral("%1: %2").arg(event).arg(run.description));
      if (recent.size() > 12) recent.pop_front();
      if (broken) {
        for (const QString& line : recent) qWarning().noquote() << line;
        qWarning().noquote() << "game now:" << Describe(form->Game)
                             << "Label2:" << form->Label2->text();
        const QString message = QStringLiteral("seed %1, event %2 (%3): %4")
                                    .arg(seed)
                                    .arg(event)
                                    .arg(run.description, *broken);
        QFAIL(qPrintable(message));
      }
    }
    qInfo().noquote() << QStringLiteral(
                             "seed %1: %2 events in %3 s, %4 boxes, %5 moves, %6 games finished, "
                             "%7 accepted SETs, %8 PLAYs, %9 refused PLAYs")
                             .arg(seed)
                             .arg(run.events)
                             .arg(clock.elapsed() / 1000.0, 0, 'f', 1)
                             .arg(run.boxes)
                             .arg(run.moves)
                             .arg(run.finishedGames)
                             .arg(run.acceptedSets)
                             .arg(run.plays)
                             .arg(run.refusedPlays);
    qInstallMessageHandler(defaultHandler);
    QVERIFY(run.moves > 0);
  }
};

QTEST_MAIN(RandomEventsTest)
#include "random_events_test.moc"
