#include "move_history.h"

#include <utility>

namespace {

// Takes the last step of from, and leaves on to the position now with the same moves, which lead
// from the step's position back to now.
std::optional<MoveHistory::Step> Pass(std::vector<MoveHistory::Step>& from,
                                      std::vector<MoveHistory::Step>& to,
                                      const MoveHistory::Position& now) {
  if (from.empty()) return std::nullopt;
  MoveHistory::Step step = std::move(from.back());
  from.pop_back();
  to.push_back({now, step.Moves});
  return step;
}

}  // namespace

void MoveHistory::Clear() {
  undo_.clear();
  redo_.clear();
}

void MoveHistory::Record(const Position& before, const std::vector<MoveMade>& moves) {
  undo_.push_back({before, moves});
  redo_.clear();
}

std::optional<MoveHistory::Step> MoveHistory::Undo(const Position& now) {
  return Pass(undo_, redo_, now);
}

std::optional<MoveHistory::Step> MoveHistory::Redo(const Position& now) {
  return Pass(redo_, undo_, now);
}
