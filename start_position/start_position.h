#pragma once

// A position to start the window on, given as named values: from the program's arguments or from
// a page's query. Each value left out keeps what the window starts with.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "game_state.h"
#include "start_names.h"

namespace misere {

struct StartPosition {
  // Heaps as ReadHeaps accepts them, as SET does.
  std::optional<std::vector<std::int32_t>> Heaps{};
  // At least one member, all in 1..kMaxRemoval; slot 0 is never used.
  std::optional<std::array<bool, kMaxRemoval + 1>> SubtractionSet{};
  std::optional<RuleVariant> Variant{};
  std::optional<PlayerMode> Player{};
  // The code of the language to speak: kWindowLanguage or one of the translations.
  std::optional<std::string> Language{};

  bool operator==(const StartPosition&) const = default;
};

// Why a start position was refused, in the window's own language: the value as it was written,
// then what is wrong with it. A translation of the reason may stand in for it.
struct StartRefusal {
  std::string Written;
  // In the window's own words, with "%1" where the detail goes when there is one.
  std::string Reason;
  std::string Detail{};
  // The language asked for, when its own value was right, so that the refusal is told in it.
  std::optional<std::string> Language{};

  // The value as written, then the reason on a line of its own.
  std::string Message() const;
  bool operator==(const StartRefusal& other) const {
    return Message() == other.Message() && Language == other.Language;
  }
};

using StartReading = std::variant<StartPosition, StartRefusal>;

// The codes of the languages the window has translations for, beside its own.
using Translations = std::vector<std::string>;

// The arguments after the program's name: "--heaps 4,2,3" or "--heaps=4,2,3" for each name.
StartReading ReadStartArguments(const std::vector<std::string>& arguments,
                                const Translations& translations = {});

// A page's query, with or without its "?": "heaps=4,2,3&set=2,5,6", percent-encoded or not.
StartReading ReadStartQuery(std::string_view query, const Translations& translations = {});

}  // namespace misere
