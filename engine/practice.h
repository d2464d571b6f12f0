#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <span>
#include <vector>

#include "game_state.h"

namespace misere {

// Positions to practise on: the player to move can win, and finding the move takes thought.
struct PracticePosition {
  std::int32_t HeapCount = 0;
  std::array<std::int32_t, kMaxHeaps> Heaps{};
  friend bool operator==(const PracticePosition&, const PracticePosition&) = default;
};

// The rules' state with the position in place of its heaps, initial and current, and Turn 0:
// the game as SET and PLAY leave it, apart from the board's layout and GrundyTable.
GameState PracticeState(const GameState& rules, const PracticePosition& position);

// How hard a position is to play right.
struct PracticeMeasure {
  std::int32_t LegalMoves = 0;
  std::int32_t WinningMoves = 0;
  // Heaps that allow a move.
  std::int32_t HeapsWithMoves = 0;
  // Heaps whose Grundy value exceeds 1.
  std::int32_t HeapsAboveOne = 0;
  friend bool operator==(const PracticeMeasure&, const PracticeMeasure&) = default;
};

PracticeMeasure MeasureOf(const GameState& state, RuleVariant variant);

// Finding the move takes thought when some move wins but at most one legal move in four does, so
// that a guess seldom finds it, in a position that is no plain ending: at least two heaps allow a
// move, so the heap is to be chosen too, and some heap's value exceeds 1, so that the nim-sum
// decides rather than the count of ones.
bool TakesThought(const PracticeMeasure& measure);

// Levels 1..kPracticeLevels choose the size of the positions; others are taken as the nearest.
inline constexpr std::int32_t kPracticeLevels = 5;

struct PracticeSizes {
  std::int32_t MinHeaps = 0;
  std::int32_t MaxHeaps = 0;
  // Every heap holds 1..MaxSize tokens.
  std::int32_t MaxSize = 0;
  friend bool operator==(const PracticeSizes&, const PracticeSizes&) = default;
};

// A level's sizes under the rules; in the subtraction game heaps hold up to the largest member of
// the set more, so that every member can be taken at every level.
PracticeSizes SizesOfLevel(std::int32_t level, const GameState& rules, RuleVariant variant);

// A position of the level under the rules of the variant and, in the subtraction game, the
// SubtractionSet of rules, drawn from random alone: the same seed gives the same positions on
// every platform. The player to move always wins with a move to make. Under a set whose values
// never exceed 1 at the level's sizes no position takes thought, and the first won one is taken;
// when none of a number of draws takes thought otherwise, the hardest of them: a plain ending
// last, then by the share of winning moves.
PracticePosition DrawPracticePosition(const GameState& rules, RuleVariant variant,
                                      std::int32_t level, std::mt19937& random);

// Whose mistakes in a game to practise on: both players', or only the first or the second mover's.
enum class Movers : std::uint8_t { Both, First, Second };

// The positions before the movers' mistakes in a game from start, in the order they were met;
// they are won for the player to move. Kept as played, heaps of 0 and all, even when
// they have fewer than two heaps or more than five. Moves from the first illegal one on are not
// looked at.
std::vector<PracticePosition> PracticeFromMistakes(const GameState& start, RuleVariant variant,
                                                   std::span<const Move> moves, Movers movers);

}  // namespace misere
