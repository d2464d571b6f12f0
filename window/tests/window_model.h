#pragma once

// What the window should hold and show after SET, PLAY or a click on the board, predicted from the
// state before it and the controls as the user left them. The rules come from the rules model. The
// computer's reply is the engine's ChooseComputerMove on the predicted position: the strategy is
// judged on its own by the exhaustive search in the engine tests, so here the question is only
// whether the window makes exactly that move at the right moment, and what follows it.

#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <sstream>
#include <vector>

#include "board_geometry.h"
#include "computer.h"
#include "expected_texts.h"
#include "integer_text.h"
#include "main_form.h"
#include "rules_model.h"
#include "window_fixture.h"

// The controls a command reads.
struct Controls {
  std::array<QString, 8> Texts;  // Edit1..Edit8
  misere::model::SubtractionSet Ticked{};
  misere::RuleVariant Variant = misere::RuleVariant::MisereSubtraction;
  PlayerMode Mode = PlayerMode::TwoPlayers;
  friend bool operator==(const Controls&, const Controls&) = default;
};

// What the window holds and shows: its controls, the game, Label2 and the boxes a command showed.
struct Shown {
  Controls Set;
  misere::GameState Game;
  QString Label;
  QStringList Boxes;
  // The moves since the last SET or PLAY, the computer's among them: the rows of the record.
  int Recorded = 0;
  friend bool operator==(const Shown&, const Shown&) = default;
};

namespace window_model {

using misere::RuleVariant;

// What the window holds and shows now, with the boxes the last command showed.
inline Shown Read(const Window& w, const QStringList& boxes) {
  Shown shown{{}, w.form->Game, w.Label(), boxes};
  for (int i = 0; i < 8; ++i) shown.Set.Texts[i] = w.Edit(i + 1)->text();
  for (int k = 1; k <= misere::kMaxRemoval; ++k) shown.Set.Ticked[k] = w.CheckBox(k)->isChecked();
  shown.Set.Variant = w.Variant();
  shown.Set.Mode = w.Mode();
  return shown;
}

inline QString ValueText(const misere::GameState& game) {
  return QString::number(misere::model::PositionValue(game));
}

// The computer's reply on a position: the engine's best move unless the computer is told to err.
using Reply = std::function<std::optional<misere::Move>(const misere::GameState&, RuleVariant)>;
inline std::optional<misere::Move> BestReply(const misere::GameState& game, RuleVariant variant) {
  return misere::ChooseComputerMove(game, variant);
}

// The computer moves if it has a move; the game ends or play passes back.
inline void ComputerReplies(Shown& shown, const Reply& reply) {
  misere::GameState& game = shown.Game;
  const std::optional<misere::Move> move = reply(game, shown.Set.Variant);
  if (!move) return;
  game.Heaps[move->Heap] = move->NewSize;
  ++shown.Recorded;
  if (misere::model::IsOver(game, shown.Set.Variant)) {
    shown.Boxes = {kYouWin};
    return;
  }
  game.Turn = 1 - game.Turn;
  shown.Label = ValueText(game);
}

inline std::optional<std::int32_t> Parse(const QString& text) {
  return ParseInteger(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                          static_cast<std::size_t>(text.size())));
}

inline bool NoneTicked(const Controls& controls) {
  return std::ranges::none_of(controls.Ticked, std::identity{});
}

using Sizes = std::array<std::int32_t, misere::kMaxHeaps>;

// What a set-up of count heaps of these sizes is refused for; none when the board goes up.
inline std::optional<QString> SetUpRefusal(std::int32_t count, const Sizes& sizes,
                                           const misere::model::SubtractionSet& set,
                                           RuleVariant variant) {
  if (count < 1 || count > misere::kMaxHeaps) return kHeapCountOutOfRange;
  for (int heap = 0; heap < count; ++heap) {
    if (sizes[heap] < 0 || sizes[heap] > misere::kMaxHeapSize) return kHeapSizeOutOfRange;
  }
  if (std::all_of(sizes.begin(), sizes.begin() + count,
                  [](std::int32_t size) { return size == 0; })) {
    return kAllHeapsEmpty;
  }
  if (variant == RuleVariant::MisereSubtraction && std::ranges::none_of(set, std::identity{})) {
    return kNoCheckBox;
  }
  return std::nullopt;
}

// The board of an accepted set-up, as SET leaves it: no game yet, no value shown, nothing in the
// record. Nim keeps the set it has.
inline Shown SetUpBoard(Shown shown, std::int32_t count, Sizes sizes,
                        const misere::model::SubtractionSet& set, RuleVariant variant) {
  misere::GameState& game = shown.Game;
  std::fill(sizes.begin() + count, sizes.end(), 0);
  game.HeapCount = count;
  game.InitialHeaps = sizes;
  const BoardLayout layout = LayoutOf(game);
  game.RowTop = layout.RowTop;
  game.LeftMargin = layout.LeftMargin;
  game.RowHeight = layout.RowHeight;
  game.TokenWidth = layout.TokenWidth;
  game.Heaps = sizes;
  if (variant == RuleVariant::MisereSubtraction) game.SubtractionSet = set;
  game.GrundyTable = misere::model::GrundyTable(variant, game.SubtractionSet);
  game.Playing = false;
  shown.Label.clear();
  shown.Boxes.clear();
  shown.Recorded = 0;
  return shown;
}

// SET checks everything it reads before it stores any of it: a refusal changes nothing.
inline Shown AfterSet(Shown shown) {
  const Controls& set = shown.Set;
  const auto refuse = [&shown](const QString& text) {
    shown.Boxes = {text};
    return shown;
  };
  const std::optional<std::int32_t> count = Parse(set.Texts[0]);
  if (!count) return refuse(NotAnInteger(set.Texts[0]));
  if (*count < 1 || *count > misere::kMaxHeaps) return refuse(kHeapCountOutOfRange);
  std::array<std::int32_t, misere::kMaxHeaps> sizes{};
  for (int heap = 0; heap < *count; ++heap) {
    const std::optional<std::int32_t> size = Parse(set.Texts[heap + 1]);
    if (!size) return refuse(NotAnInteger(set.Texts[heap + 1]));
    if (*size < 0 || *size > misere::kMaxHeapSize) return refuse(kHeapSizeOutOfRange);
    sizes[heap] = *size;
  }
  if (std::ranges::all_of(sizes, [](std::int32_t size) { return size == 0; })) {
    return refuse(kAllHeapsEmpty);
  }
  if (set.Variant == RuleVariant::MisereSubtraction && NoneTicked(set)) return refuse(kNoCheckBox);
  return SetUpBoard(shown, *count, sizes, set.Ticked, set.Variant);
}

inline Shown AfterPlay(Shown shown, const Reply& reply = BestReply) {
  shown.Boxes.clear();
  if (shown.Set.Variant == RuleVariant::MisereSubtraction && NoneTicked(shown.Set)) {
    shown.Boxes = {kNoCheckBox};
    return shown;
  }
  misere::GameState& game = shown.Game;
  game.Heaps = game.InitialHeaps;
  if (shown.Set.Variant == RuleVariant::MisereSubtraction) game.SubtractionSet = shown.Set.Ticked;
  game.GrundyTable = misere::model::GrundyTable(shown.Set.Variant, game.SubtractionSet);
  game.Playing = true;
  game.Turn = 0;
  shown.Label = ValueText(game);
  shown.Recorded = 0;
  if (shown.Set.Mode == PlayerMode::HumanSecond) ComputerReplies(shown, reply);
  return shown;
}

// A click on the board: a human move when it hits a token whose removal the rules allow.
inline Shown AfterClick(Shown shown, QPoint at, const Reply& reply = BestReply) {
  shown.Boxes.clear();
  misere::GameState& game = shown.Game;
  if (!game.Playing) return shown;
  const std::optional<TokenRef> token = TokenUnder(game, at);
  if (!token || !misere::model::IsLegal(game, shown.Set.Variant, token->Heap, token->Index)) {
    return shown;
  }
  game.Heaps[token->Heap] = token->Index;
  ++shown.Recorded;
  const bool twoPlayers = shown.Set.Mode == PlayerMode::TwoPlayers;
  if (misere::model::IsOver(game, shown.Set.Variant)) {
    // Whoever took the last token loses.
    shown.Boxes = {!twoPlayers      ? kComputerWins
                   : game.Turn == 0 ? kSecondPlayerWins
                                    : kFirstPlayerWins};
    return shown;
  }
  game.Turn = 1 - game.Turn;
  if (twoPlayers) {
    shown.Label = ValueText(game);
    return shown;
  }
  ComputerReplies(shown, reply);
  return shown;
}

// What undo and redo go between: a step is one human move with the computer's reply, and each
// end of it is the heaps, the turn and the value shown.
struct Position {
  std::array<std::int32_t, misere::kMaxHeaps> Heaps{};
  std::int32_t Turn = 0;
  QString Label;
  int Recorded = 0;
  static Position Of(const Shown& shown) {
    return {shown.Game.Heaps, shown.Game.Turn, shown.Label, shown.Recorded};
  }
  void PutInto(Shown& shown) const {
    shown.Game.Heaps = Heaps;
    shown.Game.Turn = Turn;
    shown.Label = Label;
    shown.Recorded = Recorded;
  }
};

// The steps of one game, as undo and redo walk them. SET and PLAY start a new history; a refused
// one keeps it, as it keeps the game.
class History {
 public:
  void Clear() {
    undo_.clear();
    redo_.clear();
  }
  // A human move from before; what could be redone is forgotten.
  void Record(const Shown& before) {
    undo_.push_back(Position::Of(before));
    redo_.clear();
  }
  bool CanUndo() const { return !undo_.empty(); }
  bool CanRedo() const { return !redo_.empty(); }
  // The window after an undo or a redo: the position at the other end of the step, and no box.
  Shown Undo(Shown shown) { return Walk(undo_, redo_, std::move(shown)); }
  Shown Redo(Shown shown) { return Walk(redo_, undo_, std::move(shown)); }

 private:
  static Shown Walk(std::vector<Position>& from, std::vector<Position>& to, Shown shown) {
    shown.Boxes.clear();
    if (from.empty()) return shown;
    to.push_back(Position::Of(shown));
    from.back().PutInto(shown);
    from.pop_back();
    return shown;
  }
  std::vector<Position> undo_;
  std::vector<Position> redo_;
};

// The members that differ, one a line, each as actual then expected; empty when none does.
inline QString Difference(const Shown& actual, const Shown& expected) {
  QStringList lines;
  const auto compare = [&lines](const char* name, const QString& a, const QString& e) {
    if (a != e) lines << QStringLiteral("%1: '%2', expected '%3'").arg(name, a, e);
  };
  for (std::size_t i = 0; i < actual.Set.Texts.size(); ++i) {
    compare(qPrintable(QStringLiteral("Edit%1").arg(i + 1)), actual.Set.Texts[i],
            expected.Set.Texts[i]);
  }
  compare("ticked", QString::fromStdString(misere::model::SetText(actual.Set.Ticked)),
          QString::fromStdString(misere::model::SetText(expected.Set.Ticked)));
  compare("variant", misere::model::VariantName(actual.Set.Variant),
          misere::model::VariantName(expected.Set.Variant));
  compare("mode", QString::number(static_cast<int>(actual.Set.Mode)),
          QString::number(static_cast<int>(expected.Set.Mode)));
  // The game's members, line by line as the state's printer writes them.
  const auto printed = [](const misere::GameState& game) {
    std::ostringstream out;
    out << game;
    return QString::fromStdString(out.str()).split(u'\n');
  };
  const QStringList a = printed(actual.Game);
  const QStringList e = printed(expected.Game);
  for (qsizetype i = 0; i < std::min(a.size(), e.size()); ++i) {
    if (a[i] != e[i]) lines << QStringLiteral("game %1\n   expected %2").arg(a[i], e[i]);
  }
  compare("Label2", actual.Label, expected.Label);
  compare("boxes", actual.Boxes.join(u'|'), expected.Boxes.join(u'|'));
  return lines.join(u'\n');
}

}  // namespace window_model
