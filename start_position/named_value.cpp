// The meaning of each name, and the messages that refuse a value. The messages use the window's
// own words where the window refuses the same thing after SET. No std::ranges: the WebAssembly
// build's standard library has not got its algorithms.

#include "named_value.h"

#include <algorithm>
#include <string_view>

namespace misere {

namespace {

// Larger than any limit below, small enough to take one more digit without overflow.
constexpr int kBeyondEveryLimit = 1'000'000;

StartRefusal Refuse(const NamedValue& value, std::string_view reason) {
  return {value.Written + "\n" + std::string(reason)};
}

template <typename Items>
std::string List(const Items& items) {
  std::string list;
  for (const auto& item : items) {
    if (!list.empty()) list += ", ";
    list += item;
  }
  return list;
}

std::string WordsOf(const auto& words) {
  std::vector<std::string_view> texts;
  for (const auto& word : words) texts.push_back(word.Text);
  return "使える値は " + List(texts);
}

// Decimal digits only; a number beyond every limit reads as kBeyondEveryLimit.
std::optional<int> ReadNumber(std::string_view text) {
  if (text.empty()) return std::nullopt;
  int number = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    number = std::min(number * 10 + (c - '0'), kBeyondEveryLimit);
  }
  return number;
}

std::vector<std::string_view> SplitAtCommas(std::string_view text) {
  std::vector<std::string_view> pieces;
  for (;;) {
    const std::size_t comma = text.find(',');
    pieces.push_back(text.substr(0, comma));
    if (comma == std::string_view::npos) return pieces;
    text.remove_prefix(comma + 1);
  }
}

// Appended piece by piece: GCC 12 warns falsely (-Wrestrict) of a literal before a moved string.
std::string NotANumber(std::string_view piece) {
  std::string message = "'";
  message.append(piece).append("' は整数ではありません");
  return message;
}

// The numbers of a comma-separated list, each in 0..largest; else why not.
std::variant<std::vector<int>, std::string> ReadNumbers(std::string_view text, int largest,
                                                        std::string_view beyond) {
  std::vector<int> numbers;
  for (const std::string_view piece : SplitAtCommas(text)) {
    const std::optional<int> number = ReadNumber(piece);
    if (!number) return NotANumber(piece);
    if (*number > largest) return std::string(beyond);
    numbers.push_back(*number);
  }
  return numbers;
}

std::optional<StartRefusal> ReadHeaps(const NamedValue& value, StartPosition& position) {
  // One heap too many is refused before a size is read, as SET reads the count first.
  if (value.Value.empty() || SplitAtCommas(value.Value).size() > kMaxHeaps) {
    return Refuse(value, "山の個数は１～７");
  }
  auto read = ReadNumbers(value.Value, kMaxHeapSize, "山の大きさは０～１９９");
  if (const auto* reason = std::get_if<std::string>(&read)) return Refuse(value, *reason);
  const auto& sizes = std::get<std::vector<int>>(read);
  if (std::all_of(sizes.begin(), sizes.end(), [](int size) { return size == 0; })) {
    return Refuse(value, "山がすべて０です");
  }
  position.Heaps.emplace(sizes.begin(), sizes.end());
  return std::nullopt;
}

std::optional<StartRefusal> ReadSet(const NamedValue& value, StartPosition& position) {
  if (value.Value.empty()) return Refuse(value, "取れる数がありません");
  auto read = ReadNumbers(value.Value, kMaxRemoval, "取れる数は１～１５");
  if (const auto* reason = std::get_if<std::string>(&read)) return Refuse(value, *reason);
  std::array<bool, kMaxRemoval + 1> set{};
  for (const int member : std::get<std::vector<int>>(read)) {
    if (member == 0) return Refuse(value, "取れる数は１～１５");
    set[member] = true;
  }
  position.SubtractionSet = set;
  return std::nullopt;
}

template <typename Meaning, std::size_t count>
std::optional<StartRefusal> ReadWord(const NamedValue& value,
                                     const std::array<StartWord<Meaning>, count>& words,
                                     std::optional<Meaning>& meaning) {
  const auto word = std::find_if(words.begin(), words.end(), [&](const StartWord<Meaning>& each) {
    return each.Text == value.Value;
  });
  if (word == words.end()) return Refuse(value, WordsOf(words));
  meaning = word->Meaning;
  return std::nullopt;
}

std::optional<StartRefusal> ReadOne(const NamedValue& value, StartPosition& position) {
  if (!value.HasValue) return Refuse(value, "値がありません");
  if (value.Name == kHeapsName) return ReadHeaps(value, position);
  if (value.Name == kSetName) return ReadSet(value, position);
  if (value.Name == kGameName) return ReadWord(value, kGameWords, position.Variant);
  return ReadWord(value, kPlayerWords, position.Player);
}

}  // namespace

StartReading ReadNamedValues(const std::vector<NamedValue>& values) {
  StartPosition position;
  std::vector<std::string_view> seen;
  for (const NamedValue& value : values) {
    if (std::find(kStartNames.begin(), kStartNames.end(), value.Name) == kStartNames.end()) {
      return Refuse(value, "使える名前は " + List(kStartNames));
    }
    if (std::find(seen.begin(), seen.end(), value.Name) != seen.end()) {
      return Refuse(value, value.Name + " が２回あります");
    }
    seen.push_back(value.Name);
    if (auto refusal = ReadOne(value, position)) return *refusal;
  }
  return position;
}

}  // namespace misere
