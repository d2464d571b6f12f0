#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <variant>
#include <vector>

#include "analysis.h"
#include "computer.h"
#include "game_record.h"
#include "game_state.h"
#include "move_history.h"
#include "set_up.h"

// How a game ended: whoever took the last token lost.
enum class GameEnd { ComputerLoses, HumanLoses, FirstPlayerWins, SecondPlayerWins };

// What PLAY or a take made happen, to be told.
struct Played {
  std::vector<MoveMade> Moves{};
  std::optional<GameEnd> End{};
  // The game goes on, and the position's value is told after the moves.
  bool ValueInNotice = false;
  friend bool operator==(const Played&, const Played&) = default;
};

// A take outside the subtraction set, while some move is left.
struct TakeRefused {
  int Heap = 0;
  int Taken = 0;
  friend bool operator==(const TakeRefused&, const TakeRefused&) = default;
};

// No game, no such token, or the tokens a finished game left.
struct TakeIgnored {
  friend bool operator==(const TakeIgnored&, const TakeIgnored&) = default;
};

using TakeOutcome = std::variant<TakeIgnored, TakeRefused, Played>;

// The move the computer would make for the player to move, and whether that player wins.
struct Hint {
  misere::Move Move;
  int Taken = 0;
  Mover ToMove = Mover::You;
  bool Wins = false;
};

// The flow of a game on the window's one game state: SET, PLAY, the players' takes and the
// computer's replies, and the teaching aids' undo, redo, hint and values. The rule variant and the
// player mode are read anew for every decision, so each operation is given them; the subtraction
// set and the Grundy table stay as the last SET or PLAY left them.
class Match {
 public:
  // Inline, so that a window whose handlers are left out of a test program still makes one.
  explicit Match(misere::GameState& game, std::uint32_t seed = std::random_device{}())
      : game_(game), random_(seed) {}
  // The computer's moves at random start again from seed.
  void Reseed(std::uint32_t seed) { random_.seed(seed); }

  // What shows the match, told of each change as it is made and in that order, as screen readers
  // follow them: against the computer a take shows the board once after the take and again after
  // the reply. Each may be left empty.
  //
  // The board of a set-up, before its game.
  std::function<void()> OnPreview;
  // The heaps changed, or the marks on them.
  std::function<void()> OnBoardChanged;
  // ShownValue changed.
  std::function<void()> OnValueChanged;
  // What can be undone or redone changed.
  std::function<void()> OnHistoryChanged;

  // SET: a new set-up, previewed; a game in progress is abandoned. A refused set-up changes
  // nothing, and sizes after a refused one are not read.
  std::optional<misere::SetUpRefusal> Set(std::int64_t heapCount,
                                          const misere::HeapSizeReader& sizeOf,
                                          const misere::SubtractionSetFlags& ticked,
                                          misere::RuleVariant variant);
  // PLAY: the game of the last set-up from its start, opened by the computer in HumanSecond.
  std::variant<misere::SetUpRefusal, Played> Play(const misere::SubtractionSetFlags& ticked,
                                                  misere::RuleVariant variant,
                                                  misere::PlayerMode mode);
  // A human's take, answered by the computer unless two players play.
  TakeOutcome Take(misere::Move move, misere::RuleVariant variant, misere::PlayerMode mode);

  // Back to the position before the last step, and forward; none when there is no step.
  std::optional<MoveHistory::Step> Undo();
  std::optional<MoveHistory::Step> Redo();
  bool CanUndo() const { return history_.CanUndo(); }
  bool CanRedo() const { return history_.CanRedo(); }
  // Every move since PLAY, following undo and redo.
  const GameRecord& Recorded() const { return record_; }

  // Marks the hint on the board while a game is on and a move is left.
  std::optional<Hint> GiveHint(misere::RuleVariant variant, misere::PlayerMode mode);
  // Shows the values of the takes, or hides them; returns whether they are shown now.
  bool ToggleValues();
  void SetLevel(misere::ComputerLevel level) { level_ = level; }
  misere::ComputerLevel Level() const { return level_; }

  // Tokens can be taken now: a game was started and still has a legal move.
  bool GameOn(misere::RuleVariant variant) const;
  // The position's value as the window shows it; none before a game and at SET. A game's end
  // leaves the value before its last move.
  std::optional<std::int32_t> ShownValue() const { return shownValue_; }
  const std::optional<Hint>& HintShown() const { return hint_; }
  bool ValuesShown() const { return valuesShown_; }
  // The value of every take, worked out anew each time it is asked for.
  const misere::TakeValues& TakeValues(misere::RuleVariant variant);

 private:
  MoveHistory::Position Now() const;
  Mover HumanMover(misere::PlayerMode mode) const;
  void ShowPositionValue();
  void StartHistory();
  // The computer's move, if it has one, added to what the human's take made happen.
  Played Reply(Played played, misere::RuleVariant variant,
               const std::optional<MoveHistory::Position>& stepStart);
  // The last move ended the game, or it goes on with the new position's value shown.
  Played Ends(Played played, GameEnd end, const std::optional<MoveHistory::Position>& stepStart);
  Played GoesOn(Played played, const std::optional<MoveHistory::Position>& stepStart);
  // The step from stepStart, when a human's take began one.
  void Record(const std::optional<MoveHistory::Position>& stepStart, const Played& played);
  void GoTo(const MoveHistory::Step& step);
  void BuildGrundyTable(misere::RuleVariant variant);

  misere::GameState& game_;
  std::optional<std::int32_t> shownValue_;
  MoveHistory history_;
  GameRecord record_;
  std::optional<Hint> hint_;
  bool valuesShown_ = false;
  misere::TakeValues takeValues_{};
  // The rules the Grundy table was last built for: SET then PLAY under the same builds it once.
  struct TableRules {
    misere::SubtractionSetFlags Set{};
    misere::RuleVariant Variant{};
    friend bool operator==(const TableRules&, const TableRules&) = default;
  };
  std::optional<TableRules> tableRules_;
  misere::ComputerLevel level_ = misere::ComputerLevel::Best;
  std::mt19937 random_;
};
