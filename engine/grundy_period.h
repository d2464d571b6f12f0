#pragma once

#include <array>
#include <cstdint>

#include "game_state.h"

namespace misere {

// Where the Grundy sequence of a subtraction game repeats: from heap size Start on, the value of
// size n + Period equals that of size n, with both the smallest that hold.
struct GrundyPeriod {
  std::int32_t Period = 0;
  std::int32_t Start = 0;
  friend bool operator==(const GrundyPeriod&, const GrundyPeriod&) = default;
};

// For a set with at least one member in 1..kMaxRemoval; an empty set has no sequence and gives
// {0, 0}. The period can show only far beyond the table's 200 sizes, so the sequence is followed
// as far as it takes: a value depends only on the values of the largest member's sizes before it,
// so the first time such a run of values comes again the sequence repeats from there.
GrundyPeriod FindGrundyPeriod(const std::array<bool, kMaxRemoval + 1>& set);

}  // namespace misere
