#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "game_state.h"

// The moves of one game, for undo and redo. A step is what one human move brought about: the move
// and, against the computer, the reply. Undo restores the position before the step, redo the one
// after it; a new step forgets what could be redone.
class MoveHistory {
 public:
  // What a step changes on the window: the heaps, whose turn it is and the value shown.
  struct Position {
    std::array<std::int32_t, misere::kMaxHeaps> Heaps{};
    std::int32_t Turn = 0;
    QString Value;
  };
  // A position to go to, and the moves between it and where the game stood, as they were told.
  struct Step {
    Position To;
    QStringList Moves;
  };

  // A new game: nothing to undo or redo.
  void Clear();
  void Record(const Position& before, const QStringList& moves);
  bool CanUndo() const { return !undo_.empty(); }
  bool CanRedo() const { return !redo_.empty(); }
  // now is where the game stands, kept to go back to; none when there is no step.
  std::optional<Step> Undo(const Position& now);
  std::optional<Step> Redo(const Position& now);

 private:
  std::vector<Step> undo_;
  std::vector<Step> redo_;
};
