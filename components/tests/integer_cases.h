#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Texts as typed into an edit and the integer each stands for; no value where the text is no
// integer.
struct IntegerCase {
  std::u16string_view Text;
  std::optional<std::int32_t> Value;
};

inline constexpr std::optional<std::int32_t> kNoInteger;

inline constexpr IntegerCase kIntegerCases[] = {
    // Decimal, blanks and signs.
    {u"0", 0},
    {u"42", 42},
    {u"   42", 42},
    {u"+42", 42},
    {u"-42", -42},
    {u"  -7", -7},
    {u"-0", 0},
    {u"0000000000000000000000042", 42},
    {u"-00000000000000000002147483648", INT32_MIN},
    // Every hexadecimal prefix, with digits of either case.
    {u"$10", 16},
    {u"x1f", 31},
    {u"X1F", 31},
    {u"0x10", 16},
    {u"0X10", 16},
    {u"$fF", 255},
    {u"$0000000000000000FF", 255},
    // A sign goes before the prefix.
    {u"-$10", -16},
    {u"+0x10", 16},
    {u" -X1a", -26},
    {u"$-10", kNoInteger},
    {u"0x+10", kNoInteger},
    // Only blanks are skipped before the number; any other white space is refused.
    {u"\t42", kNoInteger},
    {u" \t42", kNoInteger},
    {u"\u300042", kNoInteger},
    // Nothing to read.
    {u"", kNoInteger},
    {u"   ", kNoInteger},
    {u"-", kNoInteger},
    {u"+", kNoInteger},
    {u"$", kNoInteger},
    {u"x", kNoInteger},
    {u"0x", kNoInteger},
    {u"-0X", kNoInteger},
    {u"--5", kNoInteger},
    {u"+-5", kNoInteger},
    // Anything left over after the digits.
    {u"12a", kNoInteger},
    {u"12 ", kNoInteger},
    {u"1 2", kNoInteger},
    {u"- 5", kNoInteger},
    {u"$ 10", kNoInteger},
    {u"12.0", kNoInteger},
    {u"1e3", kNoInteger},
    {u"0x1G", kNoInteger},
    {u"00x10", kNoInteger},
    {u"abc", kNoInteger},
    // Hexadecimal digits need a prefix.
    {u"1A", kNoInteger},
    // Digits of other scripts are not digits here.
    {u"１２", kNoInteger},
    {u"5５", kNoInteger},
    // The signed 32-bit range, decimal and hexadecimal.
    {u"2147483647", INT32_MAX},
    {u"-2147483648", INT32_MIN},
    {u"2147483648", kNoInteger},
    {u"-2147483649", kNoInteger},
    {u"99999999999999999999", kNoInteger},
    {u"$7FFFFFFF", INT32_MAX},
    {u"$80000000", kNoInteger},
    {u"-$80000000", INT32_MIN},
    {u"-$80000001", kNoInteger},
    {u"$FFFFFFFF", kNoInteger},
    {u"0x100000000", kNoInteger},
};
