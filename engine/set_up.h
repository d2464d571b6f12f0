#pragma once

// What a player sets up before a game, and what a set-up may hold: the one statement of it, for
// SET and for a start position given by name. The words that refuse a set-up belong to whoever
// shows them.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <variant>
#include <vector>

#include "game_state.h"

namespace misere {

// Who plays: the player first against the computer, the computer first, or two players in turn.
enum class PlayerMode { HumanFirst, HumanSecond, TwoPlayers };

// Why a set-up is refused.
enum class SetUpRefusal {
  // Not 1..kMaxHeaps heaps.
  HeapCount,
  // A heap's size outside 0..kMaxHeapSize.
  HeapSize,
  // A number written as no number at all.
  NotANumber,
  // No heap holds a token.
  AllHeapsEmpty,
  // The subtraction game with no member in its set: no one could ever move.
  EmptySet,
};

using SubtractionSetFlags = std::array<bool, kMaxRemoval + 1>;

// The size of a heap as read, none when it is not a number; may throw as its reader does.
using HeapSizeReader = std::function<std::optional<std::int64_t>(int heap)>;

// The heaps of a set-up, read as a player fills them in: the count first, then the sizes one by
// one, so that a count refused reads no size and a size refused reads none after it; then the
// heaps together.
std::variant<std::vector<std::int32_t>, SetUpRefusal> ReadHeaps(std::int64_t count,
                                                                const HeapSizeReader& sizeOf);

// Slot 0 is never a member.
std::optional<SetUpRefusal> CheckSubtractionSet(const SubtractionSetFlags& set);

}  // namespace misere
