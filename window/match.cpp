/*
 * Runs a game on game_: Set stores the heaps, Play restarts from them, and Take plays the human's
 * move and, against the computer, the reply within the same call. Both kinds of move finish in
 * Ends or GoesOn, which record one undo step for the whole exchange. history_ holds those steps
 * while record_ holds single moves, so Undo and Redo shift both together. The window learns of
 * changes through the On handlers.
 */
#include "match.h"

#include <algorithm>
#include <utility>

#include "board_layout.h"
#include "computer.h"
#include "grundy.h"
#include "rules.h"

using misere::PlayerMode;
using misere::RuleVariant;

namespace {

bool OnTheBoard(const misere::GameState& game, misere::Move move) {
  // The heap's index is tested first, so at() is reached only with one below HeapCount. The last
  // test also rules out taking nothing, as the new size must be smaller.
  return move.Heap >= 0 && move.Heap < game.HeapCount && move.NewSize >= 0 &&
         move.NewSize < game.Heaps.at(static_cast<std::size_t>(move.Heap));
}

void Run(const std::function<void()>& event) {
  // Calling an empty std::function throws, so an event nobody listens to is skipped.
  if (event) event();
}

}  // namespace

std::optional<misere::SetUpRefusal> Match::Set(std::int64_t heapCount,
                                               const misere::HeapSizeReader& sizeOf,
                                               const misere::SubtractionSetFlags& ticked,
                                               RuleVariant variant) {
  const auto heaps = misere::ReadHeaps(heapCount, sizeOf);
  if (const auto* refusal = std::get_if<misere::SetUpRefusal>(&heaps)) return *refusal;
  const bool subtraction = variant == RuleVariant::MisereSubtraction;
  // Both refusals come before game_ is touched, so a refused set-up leaves the game as it was. In
  // Nim the result of the check is ignored.
  if (const auto refusal = misere::CheckSubtractionSet(ticked); subtraction && refusal) {
    return refusal;
  }

  const auto& sizes = std::get<std::vector<std::int32_t>>(heaps);
  game_.HeapCount = static_cast<std::int32_t>(sizes.size());
  // Cleared first so that a smaller set-up leaves nothing behind: after five heaps, a set-up of
  // three has zeros in slots 3 and 4.
  game_.InitialHeaps = {};
  std::copy(sizes.begin(), sizes.end(), game_.InitialHeaps.begin());
  ComputeLayout(game_);
  game_.Heaps = game_.InitialHeaps;
  if (subtraction) game_.SubtractionSet = ticked;
  BuildGrundyTable(variant);
  Run(OnPreview);
  Run(OnBoardChanged);
  shownValue_.reset();
  Run(OnValueChanged);
  game_.Playing = false;
  StartHistory();
  return std::nullopt;
}

std::variant<misere::SetUpRefusal, Played> Match::Play(const misere::SubtractionSetFlags& ticked,
                                                       RuleVariant variant, PlayerMode mode) {
  const bool subtraction = variant == RuleVariant::MisereSubtraction;
  if (const auto refusal = misere::CheckSubtractionSet(ticked); subtraction && refusal) {
    return *refusal;
  }

  shownValue_.reset();
  Run(OnValueChanged);
  // Play reads no heap sizes, so playing again restarts from the last Set, though with the boxes
  // as they are ticked now.
  game_.Heaps = game_.InitialHeaps;
  if (subtraction) game_.SubtractionSet = ticked;
  BuildGrundyTable(variant);
  game_.Playing = true;
  game_.Turn = 0;
  StartHistory();
  Run(OnBoardChanged);
  ShowPositionValue();
  // The computer's opening has no step start, so it enters record_ but not history_, and Undo
  // cannot go back past it.
  if (mode == PlayerMode::HumanSecond) return Reply({}, variant, std::nullopt);
  return Played{.ValueInNotice = true};
}

TakeOutcome Match::Take(misere::Move move, RuleVariant variant, PlayerMode mode) {
  if (!game_.Playing || !OnTheBoard(game_, move)) return TakeIgnored{};
  const int taken = misere::TakenBy(game_, move);
  // An illegal take is refused only while another take is legal; once the game is over it is
  // ignored.
  if (!misere::IsLegalMove(game_, variant, move)) {
    if (misere::IsGameOver(game_, variant)) return TakeIgnored{};
    return TakeRefused{move.Heap, taken};
  }

  Played played{.Moves = {{HumanMover(mode), move.Heap, taken}}};
  // Taken before the heaps, the turn and the shown value change, since undo has to bring back all
  // three.
  const MoveHistory::Position stepStart = Now();
  // Must come before the heap is changed below, as the record keeps the heaps the move was made
  // on.
  record_.Add(played.Moves.back(), move, game_.Heaps, variant);
  hint_.reset();
  game_.Heaps[static_cast<std::size_t>(move.Heap)] = move.NewSize;
  Run(OnBoardChanged);
  if (misere::IsGameOver(game_, variant)) {
    // Turn is still the mover's, who took the last token and loses.
    GameEnd end = game_.Turn == 0 ? GameEnd::SecondPlayerWins : GameEnd::FirstPlayerWins;
    if (mode != PlayerMode::TwoPlayers) end = GameEnd::HumanLoses;
    return Ends(std::move(played), end, stepStart);
  }
  game_.Turn = 1 - game_.Turn;
  if (mode != PlayerMode::TwoPlayers) return Reply(std::move(played), variant, stepStart);
  return GoesOn(std::move(played), stepStart);
}

// A position with no legal move (an opening asked for on an empty board) gets no move, and the
// game waits as it is.
Played Match::Reply(Played played, RuleVariant variant,
                    const std::optional<MoveHistory::Position>& stepStart) {
  // The computer's move changes the heaps in game_, so the tokens taken are worked out from this
  // copy: a heap of 9 left at 4 gives 5.
  const auto before = game_.Heaps;
  const auto move = misere::MakeComputerMove(game_, variant, level_, random_);
  if (!move) return played;
  played.Moves.push_back({Mover::Computer, move->Heap,
                          before.at(static_cast<std::size_t>(move->Heap)) - move->NewSize});
  record_.Add(played.Moves.back(), *move, before, variant);
  Run(OnBoardChanged);
  if (misere::IsGameOver(game_, variant)) {
    return Ends(std::move(played), GameEnd::ComputerLoses, stepStart);
  }
  game_.Turn = 1 - game_.Turn;
  return GoesOn(std::move(played), stepStart);
}

Played Match::Ends(Played played, GameEnd end,
                   const std::optional<MoveHistory::Position>& stepStart) {
  // Playing stays true and the shown value stays that of the last position played on, so an undo
  // can resume the game.
  played.End = end;
  Record(stepStart, played);
  return played;
}

Played Match::GoesOn(Played played, const std::optional<MoveHistory::Position>& stepStart) {
  ShowPositionValue();
  played.ValueInNotice = true;
  Record(stepStart, played);
  return played;
}

void Match::Record(const std::optional<MoveHistory::Position>& stepStart, const Played& played) {
  if (!stepStart) return;
  history_.Record(*stepStart, played.Moves);
  Run(OnHistoryChanged);
}

std::optional<MoveHistory::Step> Match::Undo() {
  auto step = history_.Undo(Now());
  if (!step) return step;
  // A step against the computer can hold two moves, the take and the reply, so the record shifts
  // by their number rather than by one.
  record_.Back(step->Moves.size());
  GoTo(*step);
  return step;
}

std::optional<MoveHistory::Step> Match::Redo() {
  auto step = history_.Redo(Now());
  if (!step) return step;
  record_.Forward(step->Moves.size());
  GoTo(*step);
  return step;
}

void Match::GoTo(const MoveHistory::Step& step) {
  hint_.reset();
  game_.Heaps = step.To.Heaps;
  game_.Turn = step.To.Turn;
  // The value is restored as it was shown then, not worked out again.
  shownValue_ = step.To.Value;
  Run(OnValueChanged);
  Run(OnBoardChanged);
  Run(OnHistoryChanged);
}

std::optional<Hint> Match::GiveHint(RuleVariant variant, PlayerMode mode) {
  if (!game_.Playing) return std::nullopt;
  const auto move = misere::HintMove(game_, variant);
  if (!move) return std::nullopt;
  // The hint stays marked until a take, an undo or redo, or a new history resets it.
  hint_ = Hint{*move, misere::TakenBy(game_, *move), HumanMover(mode),
               misere::PlayerToMoveWins(game_, variant)};
  Run(OnBoardChanged);
  return hint_;
}

bool Match::ToggleValues() {
  valuesShown_ = !valuesShown_;
  return valuesShown_;
}

bool Match::GameOn(RuleVariant variant) const {
  // Playing alone is not enough, since it stays true after the last move.
  return game_.Playing && !misere::IsGameOver(game_, variant);
}

const misere::TakeValues& Match::TakeValues(RuleVariant variant) {
  // Worked out afresh at each call into one member, so the reference returned shows the newest
  // call's values.
  takeValues_ = misere::ValuesOfTakes(game_, variant);
  return takeValues_;
}

MoveHistory::Position Match::Now() const {
  return {game_.Heaps, game_.Turn, shownValue_};
}

Mover Match::HumanMover(PlayerMode mode) const {
  if (mode != PlayerMode::TwoPlayers) return Mover::You;
  // Reads Turn, so it has to be called before the turn passes on.
  return game_.Turn == 0 ? Mover::FirstPlayer : Mover::SecondPlayer;
}

void Match::ShowPositionValue() {
  shownValue_ = misere::PositionValue(game_);
  Run(OnValueChanged);
}

void Match::BuildGrundyTable(RuleVariant variant) {
  const TableRules rules{game_.SubtractionSet, variant};
  // Building is skipped while the set and the variant equal those of the last build, as when Play
  // follows Set with the same boxes. Nim leaves SubtractionSet alone, so changing the ticks there
  // causes no rebuild.
  if (tableRules_ == rules) return;
  misere::BuildGrundyTable(game_, variant);
  tableRules_ = rules;
}

void Match::StartHistory() {
  history_.Clear();
  // Copies game_ as the record's start, so callers put the opening heaps in place first.
  record_.Start(game_);
  hint_.reset();
  Run(OnHistoryChanged);
}
