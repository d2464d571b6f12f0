#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "game_state.h"
#include "move_history.h"
#include "practice.h"

// The games of this run as they were played, undo and redo followed, so that practice can start
// from the positions a player went wrong in. Kept as moves alone: judging them waits until
// practice asks, so that a game costs nothing more per move.
class GameLog {
 public:
  // A new game from start, whose human movers are movers.
  void Start(const misere::GameState& start, misere::RuleVariant variant, misere::Movers movers);
  // Moves made in the latest game, in order.
  void Made(const std::vector<MoveMade>& moves);
  // The latest game's last count moves are taken back.
  void Undone(std::size_t count);

  // The positions before the movers' mistakes in every game played under these rules, oldest
  // first, each once.
  std::vector<misere::PracticePosition> Mistakes(const misere::GameState& rules,
                                                 misere::RuleVariant variant) const;

 private:
  struct Game {
    misere::GameState Start;
    misere::RuleVariant Variant;
    misere::Movers Movers;
    std::vector<misere::Move> Moves;
    std::array<std::int32_t, misere::kMaxHeaps> Heaps;
    // Its mistakes under its own rules, once asked for, until it changes: reviewing a long game
    // takes many times what a repaint does.
    mutable std::optional<std::vector<misere::PracticePosition>> Mistakes;
  };
  std::vector<Game> games_;
};
