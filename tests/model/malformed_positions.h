#pragma once

// Positions that are not well formed, one fault each, for the tests of the policy stated beside
// IsWellFormed: debug builds stop at the assertion, release builds answer as for an empty,
// finished position.

#include <climits>
#include <cstdint>
#include <ostream>

#include "game_state.h"

namespace misere::model {

#ifdef NDEBUG
inline constexpr bool kReleaseBuild = true;
#else
inline constexpr bool kReleaseBuild = false;
#endif

// What a debug build's assertion prints.
inline constexpr const char* kWellFormedAssertion = "IsWellFormed";

struct Malformation {
  const char* Name;
  std::int32_t HeapCount;
  std::int32_t Slot;  // heap given a bad size, or -1
  std::int32_t Size;
};

inline std::ostream& operator<<(std::ostream& out, const Malformation& malformation) {
  return out << malformation.Name;
}

// clang-format off
inline constexpr Malformation kMalformations[] = {
    //           name                      count    slot  size
    Malformation{"CountMinusOne",          -1,      -1,   0},
    Malformation{"CountEight",             8,       -1,   0},
    Malformation{"CountHuge",              INT_MAX, -1,   0},
    Malformation{"CountMostNegative",      INT_MIN, -1,   0},
    Malformation{"FirstHeapMinusFive",     7,       0,    -5},
    Malformation{"LastHeapMinusFive",      7,       6,    -5},
    Malformation{"LastHeap200",            7,       6,    200},  // just past the table
    Malformation{"FirstHeapHuge",          7,       0,    INT_MAX},
    Malformation{"MiddleHeapMostNegative", 3,       1,    INT_MIN},
};
// clang-format on

// The well-formed state of seven heaps with one fault put in.
inline GameState Broken(GameState state, const Malformation& malformation) {
  state.HeapCount = malformation.HeapCount;
  if (malformation.Slot >= 0) state.Heaps[malformation.Slot] = malformation.Size;
  return state;
}

}  // namespace misere::model
