#pragma once

// Exhaustive game search for misère play, kept apart from the engine: it knows nothing of Grundy
// values and simply tries every move.

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace misere::testing {

class MisereSearch {
 public:
  // Removals lists the amounts that may be taken from a heap; an empty list means any amount
  // (Nim). Heaps searched must hold fewer than 256 tokens each and be at most 7 in number.
  explicit MisereSearch(std::vector<int> removals) : removals_(std::move(removals)) {}

  // Whether the player to move wins with best play when whoever makes the last move loses, so a
  // player left without a move wins.
  bool PlayerToMoveWins(std::vector<int> heaps) {
    std::ranges::sort(heaps);
    const std::uint64_t key = Key(heaps);
    if (const auto found = memo_.find(key); found != memo_.end()) return found->second;
    bool hasMove = false;
    bool wins = false;
    for (std::size_t i = 0; i < heaps.size() && !wins; ++i) {
      for (const int taken : Removals(heaps[i])) {
        hasMove = true;
        std::vector<int> next = heaps;
        next[i] -= taken;
        if (!PlayerToMoveWins(std::move(next))) {
          wins = true;
          break;
        }
      }
    }
    const bool result = wins || !hasMove;
    memo_.emplace(key, result);
    return result;
  }

 private:
  // The heaps, sorted, one byte each, with the count in the top byte.
  static std::uint64_t Key(const std::vector<int>& sortedHeaps) {
    std::uint64_t key = sortedHeaps.size();
    for (const int heap : sortedHeaps) key = (key << 8) | static_cast<std::uint64_t>(heap);
    return key;
  }

  std::vector<int> Removals(int heap) const {
    std::vector<int> amounts;
    if (removals_.empty()) {
      for (int taken = 1; taken <= heap; ++taken) amounts.push_back(taken);
    } else {
      for (const int taken : removals_) {
        if (taken <= heap) amounts.push_back(taken);
      }
    }
    return amounts;
  }

  std::vector<int> removals_;
  std::unordered_map<std::uint64_t, bool> memo_;
};

}  // namespace misere::testing
