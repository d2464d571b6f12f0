#pragma once

// The names a start position is given by, on the command line (--heaps 4,2,3) and in a page's
// link (?heaps=4,2,3), and the words the game and the player are chosen by. The one list of them:
// the reading and its messages take them from here.

#include <array>
#include <string_view>

#include "game_state.h"
#include "set_up.h"

namespace misere {

inline constexpr std::string_view kHeapsName = "heaps";
inline constexpr std::string_view kSetName = "set";
inline constexpr std::string_view kGameName = "game";
inline constexpr std::string_view kPlayerName = "player";
inline constexpr std::string_view kLanguageName = "lang";
inline constexpr std::array kStartNames = {kHeapsName, kSetName, kGameName, kPlayerName,
                                           kLanguageName};

// The language the window is written in; a translation may be asked for by its code instead.
inline constexpr std::string_view kWindowLanguage = "ja";

template <typename Value>
struct StartWord {
  std::string_view Text;
  Value Meaning;
};

inline constexpr std::array<StartWord<RuleVariant>, 2> kGameWords = {{
    {"subtraction", RuleVariant::MisereSubtraction},
    {"nim", RuleVariant::MisereNim},
}};
inline constexpr std::array<StartWord<PlayerMode>, 3> kPlayerWords = {{
    {"first", PlayerMode::HumanFirst},
    {"second", PlayerMode::HumanSecond},
    {"both", PlayerMode::TwoPlayers},
}};

}  // namespace misere
