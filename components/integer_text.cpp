/*
 * Takes blanks, sign and prefix off the front of the view in that order, then folds the remaining
 * digits into a 64-bit magnitude.
 */
#include "integer_text.h"

namespace {

// A character that is no digit leaves value at base, so it fails the last test like a digit too
// large: 'a' is 10, refused in base 10, accepted in base 16.
int DigitValue(char16_t c, int base) {
  int value = base;
  if (c >= u'0' && c <= u'9') value = c - u'0';
  if (c >= u'a' && c <= u'f') value = c - u'a' + 10;
  if (c >= u'A' && c <= u'F') value = c - u'A' + 10;
  return value < base ? value : -1;
}

// Number of characters taken by a hexadecimal prefix at the start of text, or 0.
std::size_t HexPrefixLength(std::u16string_view text) {
  if (text.starts_with(u"0x") || text.starts_with(u"0X")) return 2;
  if (text.starts_with(u"$") || text.starts_with(u"x") || text.starts_with(u"X")) return 1;
  return 0;
}

}  // namespace

std::optional<std::int32_t> ParseInteger(std::u16string_view text) {
  while (text.starts_with(u' ')) text.remove_prefix(1);

  bool negative = false;
  if (text.starts_with(u'-') || text.starts_with(u'+')) {
    negative = text.front() == u'-';
    text.remove_prefix(1);
  }

  int base = 10;
  if (const std::size_t prefix = HexPrefixLength(text); prefix > 0) {
    base = 16;
    text.remove_prefix(prefix);
  }
  // Otherwise a lone "-" or "$" would skip the loop and read as 0.
  if (text.empty()) return std::nullopt;

  // The magnitude is kept within 2^31, so it never overflows the 64-bit accumulator.
  const std::int64_t limit = negative ? std::int64_t{1} << 31 : (std::int64_t{1} << 31) - 1;
  std::int64_t magnitude = 0;
  for (const char16_t c : text) {
    const int digit = DigitValue(c, base);
    if (digit < 0) return std::nullopt;
    magnitude = magnitude * base + digit;
    // $80000000 stops here instead of wrapping to a negative number; -$80000000 passes.
    if (magnitude > limit) return std::nullopt;
  }
  return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}
