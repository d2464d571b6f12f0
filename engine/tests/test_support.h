#pragma once

// What the engine tests share: the rules model's shorthand for positions ("22 6 14 5 17", a set
// "2 5 6") and printers so that GoogleTest names variants and moves instead of dumping bytes.

#include <ostream>

#include "game_state.h"
#include "rules_model.h"

namespace misere::testing {

using model::HeapsText;
using model::Position;
using model::ReadyPosition;
using model::SetText;
using model::VariantName;

// The variants, short enough for a column of a table of cases.
constexpr auto kSub = RuleVariant::MisereSubtraction;
constexpr auto kNim = RuleVariant::MisereNim;

// One row of a table of cases: a position under a variant, and what the engine must answer.
template <typename Answer>
struct PositionCase {
  RuleVariant variant;
  const char* heaps;
  const char* set;
  Answer answer;

  friend std::ostream& operator<<(std::ostream& out, const PositionCase& c) {
    return out << VariantName(c.variant) << " heaps {" << c.heaps << "} set {" << c.set << "}";
  }
};

}  // namespace misere::testing

namespace misere {

inline void PrintTo(RuleVariant variant, std::ostream* out) {
  *out << model::VariantName(variant);
}

inline std::ostream& operator<<(std::ostream& out, const Move& move) {
  return out << "heap " << move.Heap << " -> " << move.NewSize;
}

}  // namespace misere
