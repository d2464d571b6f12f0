#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "game_state.h"
#include "move_history.h"

// One move of a game as the record keeps it: who made it and how, and the heaps it was made on.
struct RecordedMove {
  MoveMade Made;
  misere::Move Move;
  std::array<std::int32_t, misere::kMaxHeaps> Before{};
  misere::RuleVariant Variant = misere::RuleVariant::MisereSubtraction;
  // Every move added has its own: two lists that hold the same one at an index are the same up to
  // it, since a move added forgets every move after it.
  std::uint64_t Serial = 0;
};

// Every move since PLAY, the computer's included, as undo and redo leave the game: the moves
// undone stay kept past Count() until redo brings them back or a new move forgets them. Only the
// moves and the heaps are kept; their values are judged when the record is read.
class GameRecord {
 public:
  // A new list, for the game that starts on game's heaps.
  void Start(const misere::GameState& game);
  // A move made on before, the heaps of the game now; it forgets the moves undone.
  void Add(const MoveMade& made, misere::Move move,
           const std::array<std::int32_t, misere::kMaxHeaps>& before, misere::RuleVariant variant);
  void Back(std::size_t moves);
  void Forward(std::size_t moves);

  // The moves that led to the position now.
  std::size_t Count() const { return count_; }
  const RecordedMove& At(std::size_t index) const { return moves_.at(index); }
  // Counts the lists started, so that a list shown can be told from a new one.
  int Started() const { return started_; }
  // The position the move at index was made in, as the engine judges it.
  misere::GameState Before(std::size_t index) const;

 private:
  misere::GameState start_{};
  std::vector<RecordedMove> moves_;
  std::size_t count_ = 0;
  int started_ = 0;
  std::uint64_t serial_ = 0;
};
