#pragma once

// Shorthand for building positions in tests: a position is written "22 6 14 5 17" and a
// subtraction set "2 5 6".

#include <cstdint>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "game_state.h"
#include "grundy.h"

namespace misere::testing {

inline std::vector<std::int32_t> ParseNumbers(std::string_view text) {
  std::istringstream in{std::string(text)};
  std::vector<std::int32_t> numbers;
  for (std::int32_t n = 0; in >> n;) numbers.push_back(n);
  return numbers;
}

// A state with the given heaps in play and the given subtraction set; nothing else is set up.
inline GameState Position(std::string_view heaps, std::string_view set = "") {
  GameState state{};
  const std::vector<std::int32_t> sizes = ParseNumbers(heaps);
  state.HeapCount = static_cast<std::int32_t>(sizes.size());
  for (std::size_t i = 0; i < sizes.size() && i < state.Heaps.size(); ++i) {
    state.Heaps[i] = sizes[i];
  }
  for (const std::int32_t k : ParseNumbers(set)) state.SubtractionSet.at(k) = true;
  return state;
}

// As Position, with the Grundy table built for the variant.
inline GameState ReadyPosition(std::string_view heaps, std::string_view set, RuleVariant variant) {
  GameState state = Position(heaps, set);
  BuildGrundyTable(state, variant);
  return state;
}

// The heaps in play, written as Position reads them.
inline std::string HeapsText(const GameState& state) {
  std::string text;
  for (std::int32_t i = 0; i < state.HeapCount && i < kMaxHeaps; ++i) {
    if (i > 0) text += ' ';
    text += std::to_string(state.Heaps[i]);
  }
  return text;
}

inline std::string SetText(const GameState& state) {
  std::string text;
  for (std::int32_t k = 1; k <= kMaxRemoval; ++k) {
    if (!state.SubtractionSet[k]) continue;
    if (!text.empty()) text += ' ';
    text += std::to_string(k);
  }
  return text;
}

inline const char* VariantName(RuleVariant variant) {
  return variant == RuleVariant::MisereNim ? "Nim" : "Subtraction";
}

}  // namespace misere::testing

namespace misere {

// Names the variant in test names and failure messages instead of printing its bytes.
inline void PrintTo(RuleVariant variant, std::ostream* out) {
  *out << testing::VariantName(variant);
}

}  // namespace misere
