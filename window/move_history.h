#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "game_state.h"

// Who made a move, as it is told: one of two players, or the player and the computer.
enum class Mover { FirstPlayer, SecondPlayer, You, Computer };

// A move as it is told: its mover, the heap it took from and how many tokens.
struct MoveMade {
  Mover Who = Mover::You;
  int Heap = 0;
  int Taken = 0;
  friend bool operator==(const MoveMade&, const MoveMade&) = default;
};

// The moves of one game, for undo and redo. A step is what one human move brought about: the move
// and, against the computer, the reply. Undo restores the position before the step, redo the one
// after it; a new step forgets what could be redone.
class MoveHistory {
 public:
  // What a step changes on the window: the heaps, whose turn it is and the value shown, none when
  // the window shows no value.
  struct Position {
    std::array<std::int32_t, misere::kMaxHeaps> Heaps{};
    std::int32_t Turn = 0;
    std::optional<std::int32_t> Value;
    friend bool operator==(const Position&, const Position&) = default;
  };
  // A position to go to, and the moves between it and where the game stood.
  struct Step {
    Position To;
    std::vector<MoveMade> Moves;
  };

  // A new game: nothing to undo or redo.
  void Clear();
  void Record(const Position& before, const std::vector<MoveMade>& moves);
  bool CanUndo() const { return !undo_.empty(); }
  bool CanRedo() const { return !redo_.empty(); }
  // now is where the game stands, kept to go back to; none when there is no step.
  std::optional<Step> Undo(const Position& now);
  std::optional<Step> Redo(const Position& now);

 private:
  std::vector<Step> undo_;
  std::vector<Step> redo_;
};
