/*
 * Keeps the moves in one list with count_ as a cursor: Back and Forward only shift it, held
 * between 0 and the list's size, and Add cuts the list there before it appends.
 */
#include "game_record.h"

#include <algorithm>

void GameRecord::Start(const misere::GameState& game) {
  start_ = game;
  moves_.clear();
  count_ = 0;
  ++started_;
}

void GameRecord::Add(const MoveMade& made, misere::Move move,
                     const std::array<std::int32_t, misere::kMaxHeaps>& before,
                     misere::RuleVariant variant) {
  moves_.resize(count_);
  moves_.push_back({made, move, before, variant, ++serial_});
  count_ = moves_.size();
}

void GameRecord::Back(std::size_t moves) {
  count_ -= std::min(moves, count_);
}

void GameRecord::Forward(std::size_t moves) {
  count_ = std::min(count_ + moves, moves_.size());
}

misere::GameState GameRecord::Before(std::size_t index) const {
  misere::GameState before = start_;
  // Only the heaps are the move's own; the other fields, Turn included, stay as they were at
  // Start.
  before.Heaps = At(index).Before;
  return before;
}
