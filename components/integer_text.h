#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Reads a signed 32-bit integer the way the edits expect: leading blanks skipped, an optional
// sign, then decimal digits, or hexadecimal digits after a prefix of $, x, X, 0x or 0X. Empty
// text, a lone sign or prefix, trailing characters and values outside the signed 32-bit range
// give no value. Plain standard library, so that it can be fuzzed on its own.
std::optional<std::int32_t> ParseInteger(std::u16string_view text);
