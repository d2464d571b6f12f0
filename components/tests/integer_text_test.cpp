/*
 * Checks ParseInteger twice: against the shared table, refusals included, and by writing boundary
 * and random 32-bit values as text and reading them back.
 */
#include "integer_text.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "integer_cases.h"

namespace {

std::string Printable(std::u16string_view text) {
  std::string out;
  for (const char16_t c : text) {
    if (c >= 0x20 && c < 0x7F) {
      out += static_cast<char>(c);
    } else {
      out += "\\u" + std::to_string(static_cast<unsigned>(c));
    }
  }
  return "'" + out + "'";
}

// Copies char by char without decoding, so it suits ASCII text only.
std::u16string Widen(const std::string& text) {
  return std::u16string(text.begin(), text.end());
}

TEST(ParseInteger, ReadsEveryTableCase) {
  for (const IntegerCase& c : kIntegerCases) {
    SCOPED_TRACE(Printable(c.Text));
    EXPECT_EQ(ParseInteger(c.Text), c.Value);
  }
}

// Decimal and $-hexadecimal spellings of values across the whole range read back unchanged;
// the hexadecimal of a negative value is written as a sign and the magnitude.
TEST(ParseInteger, ReadsBackWrittenValues) {
  // The fixed seed gives the same values on every run, so a failure repeats.
  std::mt19937 random(20240611);
  std::uniform_int_distribution<std::int32_t> any(INT32_MIN, INT32_MAX);
  std::vector<std::int32_t> values = {INT32_MIN, INT32_MIN + 1, -65536,        -1,       0,
                                      1,         65535,         INT32_MAX - 1, INT32_MAX};
  for (int i = 0; i < 2000; ++i) values.push_back(any(random));

  for (const std::int32_t value : values) {
    SCOPED_TRACE(value);
    EXPECT_EQ(ParseInteger(Widen(std::to_string(value))), value);
    // Widened before negating, since -INT32_MIN overflows 32 bits; it gives 2147483648, written
    // "-$80000000".
    const std::int64_t magnitude = value < 0 ? -std::int64_t{value} : value;
    char hex[32];
    std::snprintf(hex, sizeof hex, "%s$%llX", value < 0 ? "-" : "",
                  static_cast<unsigned long long>(magnitude));
    EXPECT_EQ(ParseInteger(Widen(hex)), value) << hex;
  }
}

}  // namespace
