// ParseInteger against a second reading of the same rules built on std::from_chars. The two must
// agree on every text: both refuse it, or both accept it with the same value.

#include <fuzzer/FuzzedDataProvider.h>

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "integer_text.h"

namespace {

// Every character the rules give a meaning to is ASCII, so any other code unit makes the text
// invalid wherever it stands; that keeps a look-alike such as a full-width digit from being
// narrowed into a real one.
std::optional<std::string> Narrow(std::u16string_view text) {
  std::string narrow;
  narrow.reserve(text.size());
  for (const char16_t unit : text) {
    if (unit > 0x7F) return std::nullopt;
    narrow.push_back(static_cast<char>(unit));
  }
  return narrow;
}

std::optional<std::int32_t> ReferenceParse(std::u16string_view text) {
  const std::optional<std::string> narrow = Narrow(text);
  if (!narrow) return std::nullopt;
  std::string_view rest = *narrow;

  const std::size_t first = rest.find_first_not_of(' ');
  if (first == std::string_view::npos) return std::nullopt;
  rest = rest.substr(first);

  const bool negative = rest.front() == '-';
  if (negative || rest.front() == '+') rest = rest.substr(1);

  int base = 10;
  for (const std::string_view prefix : {"0x", "0X", "$", "x", "X"}) {
    if (rest.substr(0, prefix.size()) == prefix) {
      base = 16;
      rest = rest.substr(prefix.size());
      break;
    }
  }
  // from_chars would take a sign of its own; the rules allow one only before the prefix.
  if (rest.empty() || rest.front() == '-' || rest.front() == '+') return std::nullopt;

  std::uint64_t magnitude = 0;
  const char* const end = rest.data() + rest.size();
  const auto [stop, error] = std::from_chars(rest.data(), end, magnitude, base);
  if (error != std::errc{} || stop != end) return std::nullopt;

  const std::uint64_t limit = negative ? 0x80000000u : 0x7FFFFFFFu;
  if (magnitude > limit) return std::nullopt;
  const std::int64_t value =
      negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
  return static_cast<std::int32_t>(value);
}

void Report(std::u16string_view text, std::optional<std::int32_t> parsed,
            std::optional<std::int32_t> reference) {
  std::fprintf(stderr, "ParseInteger disagrees with the reference on the code units:");
  for (const char16_t unit : text) std::fprintf(stderr, " %04X", static_cast<unsigned>(unit));
  const auto show = [](std::optional<std::int32_t> v) {
    return v ? std::to_string(*v) : std::string("refused");
  };
  std::fprintf(stderr, "\n  ParseInteger: %s\n  reference:    %s\n", show(parsed).c_str(),
               show(reference).c_str());
}

void Compare(std::u16string_view text) {
  const std::optional<std::int32_t> parsed = ParseInteger(text);
  const std::optional<std::int32_t> reference = ReferenceParse(text);
  if (parsed != reference) {
    Report(text, parsed, reference);
    __builtin_trap();
  }
}

// Characters that make up valid numbers and the ways they go wrong.
constexpr std::u16string_view kAlphabet = u" +-$xX0123456789abcdefABCDEFG";
// The same plus characters that only a Unicode-aware reading would take for blanks or digits.
constexpr std::u16string_view kWideAlphabet =
    u" +-$xX0123456789abcdefABCDEFG\t\u3000\uFF10\uFF11\u0660\uFF0D\uFF0B";

std::u16string FromAlphabet(const std::uint8_t* data, std::size_t size,
                            std::u16string_view alphabet) {
  std::u16string text;
  text.reserve(size);
  for (std::size_t i = 0; i < size; ++i) text.push_back(alphabet[data[i] % alphabet.size()]);
  return text;
}

std::u16string FromCodeUnits(const std::uint8_t* data, std::size_t size) {
  std::u16string text;
  text.reserve(size / 2);
  for (std::size_t i = 0; i + 1 < size; i += 2) {
    text.push_back(static_cast<char16_t>(data[i] | data[i + 1] << 8));
  }
  return text;
}

// A number written the way the rules describe, with its magnitude often at the edges of the 32-bit
// range, where random bytes would seldom land.
std::u16string Formatted(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  std::string text(input.ConsumeIntegralInRange(0, 3), ' ');
  constexpr std::string_view kSigns[] = {"", "+", "-", "-"};
  text += input.PickValueInArray(kSigns);
  constexpr std::string_view kPrefixes[] = {"", "", "$", "x", "X", "0x", "0X"};
  const std::string_view prefix = input.PickValueInArray(kPrefixes);
  text += prefix;
  text += std::string(input.ConsumeIntegralInRange(0, 12), '0');

  constexpr std::uint64_t kEdges[] = {0,          0x7FFFFFFF,  0x80000000,
                                      0xFFFFFFFF, 0x100000000, 0xFFFFFFFFFFFFFFFF};
  std::uint64_t magnitude = input.ConsumeIntegral<std::uint64_t>();
  if (input.ConsumeBool()) {
    const std::uint64_t edge = input.PickValueInArray(kEdges);
    magnitude = edge + static_cast<std::uint64_t>(input.ConsumeIntegralInRange(-3, 3));
  }
  char digits[24];
  const int base = prefix.empty() ? 10 : 16;
  const auto written = std::to_chars(digits, digits + sizeof digits, magnitude, base);
  std::string body(digits, written.ptr);
  if (input.ConsumeBool()) {
    for (char& c : body) c = static_cast<char>(c >= 'a' ? c - 'a' + 'A' : c);
  }
  text += body;
  // Sometimes one character too many.
  if (input.ConsumeIntegralInRange(0, 7) == 0)
    text += static_cast<char>(input.ConsumeIntegral<char>() & 0x7F);

  return std::u16string(text.begin(), text.end());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) {
    Compare(u"");
    return 0;
  }
  // The first byte picks how the rest becomes text.
  const std::uint8_t mode = data[0] % 5;
  ++data;
  --size;
  switch (mode) {
    case 0:
      Compare(FromCodeUnits(data, size));
      break;
    case 1:
      Compare(FromAlphabet(data, size, kWideAlphabet));
      break;
    case 2:
      Compare(Formatted(data, size));
      break;
    default:
      Compare(FromAlphabet(data, size, kAlphabet));
      break;
  }
  return 0;
}
