#pragma once

// The rules of both games written out from their definitions, for checking the engine and the
// window against. Slow and plain on purpose: it tries every move, and builds each Grundy value as
// the smallest value missing from the list of values one move can reach. It shares nothing with
// the engine but the GameState type, and needs no Qt.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game_state.h"

namespace misere::model {

using SubtractionSet = std::array<bool, kMaxRemoval + 1>;
using Table = std::array<std::int32_t, kGrundyTableSize>;

// Whether a move may take `taken` tokens: any positive number under Nim, a member of the set
// otherwise.
bool MayTake(RuleVariant variant, const SubtractionSet& set, std::int64_t taken);

// Whether heap i of the state may be reduced to size n. Any i and n may be asked.
bool IsLegal(const GameState& state, RuleVariant variant, std::int64_t i, std::int64_t n);

// The first legal move, heap by heap from heap 0 and, within a heap, from size 0 up.
std::optional<Move> FirstLegalMove(const GameState& state, RuleVariant variant);

// No legal move is left.
bool IsOver(const GameState& state, RuleVariant variant);

// Grundy value of every heap size: the smallest value missing from the values one move reaches.
Table GrundyTable(RuleVariant variant, const SubtractionSet& set);

// Nim-sum of table[Heaps[i]] over the heaps in play.
std::int32_t PositionValue(const GameState& state, const Table& table);
inline std::int32_t PositionValue(const GameState& state) {
  return PositionValue(state, state.GrundyTable);
}

// HeapCount within 0..kMaxHeaps and every heap in play within 0..kMaxHeapSize.
bool IsWellFormed(const GameState& state);

// Shorthand for tests: heaps written "22 6 14 5 17", a set written "2 5 6".
std::vector<std::int32_t> Numbers(std::string_view text);
GameState Position(std::string_view heaps, std::string_view set = "");
// As Position, with this model's Grundy table for the variant.
GameState ReadyPosition(std::string_view heaps, std::string_view set, RuleVariant variant);
std::string HeapsText(const GameState& state);
std::string SetText(const SubtractionSet& set);
const char* VariantName(RuleVariant variant);

}  // namespace misere::model
