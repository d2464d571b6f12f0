#pragma once

// What refuses a start position given by name, written out for the tests, without Qt, so that the
// engine's preset tests the reading too. expected_texts.h includes it for the window tests.
// The message is the value as the user wrote it, then why it is refused, on a line of its own.

#include <string>
#include <string_view>

namespace expected_start {

inline constexpr std::string_view kHeapCount = "山の個数は１～７";
inline constexpr std::string_view kHeapSize = "山の大きさは０～１９９";
inline constexpr std::string_view kAllHeapsEmpty = "山がすべて０です";
inline constexpr std::string_view kEmptySet = "取れる数がありません";
inline constexpr std::string_view kMember = "取れる数は１～１５";
inline constexpr std::string_view kGameWords = "使える値は subtraction, nim";
inline constexpr std::string_view kPlayerWords = "使える値は first, second, both";
inline constexpr std::string_view kNames = "使える名前は heaps, set, game, player, lang";
inline constexpr std::string_view kNoValue = "値がありません";

// Appended piece by piece: MinGW's GCC 12 warns falsely (-Wrestrict) of a literal before a moved
// string.
inline std::string NotANumber(std::string_view piece) {
  std::string text = "'";
  text.append(piece).append("' は整数ではありません");
  return text;
}
inline std::string Languages(std::string_view codes) {
  return "使える値は " + std::string(codes);
}
inline std::string Twice(std::string_view name) {
  return std::string(name) + " が２回あります";
}

inline std::string Refused(std::string_view written, std::string_view reason) {
  return std::string(written) + "\n" + std::string(reason);
}

}  // namespace expected_start
