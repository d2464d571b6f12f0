#pragma once

#include <array>
#include <cassert>
#include <cstdint>
#include <iosfwd>

namespace misere {

inline constexpr int kMaxHeaps = 7;
// Every heap size is a valid index into GrundyTable: 0..kMaxHeapSize.
inline constexpr int kMaxHeapSize = 199;
inline constexpr int kGrundyTableSize = kMaxHeapSize + 1;
// Members of the subtraction set are 1..kMaxRemoval; slot 0 is never used.
inline constexpr int kMaxRemoval = 15;

enum class RuleVariant { MisereSubtraction, MisereNim };

// The one game position together with everything derived from its set-up.
// A value-initialised GameState is all zeros, which is the state before the first set-up.
struct GameState {
  std::int32_t HeapCount = 0;
  std::array<std::int32_t, kMaxHeaps> InitialHeaps{};
  std::int32_t RowTop = 0;
  std::int32_t LeftMargin = 0;
  std::int32_t RowHeight = 0;
  std::int32_t TokenWidth = 0;
  bool Playing = false;
  std::array<std::int32_t, kMaxHeaps> Heaps{};
  std::array<bool, kMaxRemoval + 1> SubtractionSet{};
  std::array<std::int32_t, kGrundyTableSize> GrundyTable{};
  std::int32_t Turn = 0;

  friend bool operator==(const GameState&, const GameState&) = default;
};

// One member a line, so that two states printed side by side show where they differ.
std::ostream& operator<<(std::ostream& out, const GameState& state);

static_assert(sizeof(bool) == 1, "flags are stored as single bytes");

// A move sets Heaps[Heap] = NewSize, with 0 <= NewSize < Heaps[Heap].
struct Move {
  std::int32_t Heap = 0;
  std::int32_t NewSize = 0;
  friend bool operator==(const Move&, const Move&) = default;
};

// True when HeapCount is 0..kMaxHeaps and every heap in play is 0..kMaxHeapSize.
//
// Malformed states, one policy everywhere: every function that analyses, draws or hit-tests a
// position requires IsWellFormed(state), and the window only ever stores well-formed states because
// SET checks the set-up before storing it. Debug builds assert the requirement; release builds
// treat a malformed position as an empty, finished one: no move, game over, value 0, no legal
// removal, nothing drawn and nothing hit.
bool IsWellFormed(const GameState& state);

// The requirement above, checked where a function starts: false means "use the fallback".
inline bool RequireWellFormed(const GameState& state) {
  assert(IsWellFormed(state));
  return IsWellFormed(state);
}

// The same for the set-up that SET stores before it copies it into Heaps: HeapCount 0..kMaxHeaps
// and every initial heap in play 0..kMaxHeapSize. What the layout is computed from.
bool IsWellFormedSetUp(const GameState& state);

inline bool RequireWellFormedSetUp(const GameState& state) {
  assert(IsWellFormedSetUp(state));
  return IsWellFormedSetUp(state);
}

}  // namespace misere
