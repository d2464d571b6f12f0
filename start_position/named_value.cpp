// The meaning of each name, and the messages that refuse a value. A set-up is checked as SET
// checks it, and refused in the same words. No std::ranges: the WebAssembly build's standard
// library has not got its algorithms.

#include "named_value.h"

#include <algorithm>
#include <string_view>

#include "set_up.h"
#include "set_up_words.h"

// The mark Qt's lupdate collects a text by; the window translates the reasons when it shows them.
// The reading itself knows no Qt, so the mark is defined here as the text alone.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace misere {

namespace {

constexpr const char* kMember = QT_TRANSLATE_NOOP("misere", "取れる数は１～１５");
constexpr const char* kValues = QT_TRANSLATE_NOOP("misere", "使える値は %1");
constexpr const char* kNames = QT_TRANSLATE_NOOP("misere", "使える名前は %1");
constexpr const char* kTwice = QT_TRANSLATE_NOOP("misere", "%1 が２回あります");
constexpr const char* kNoValue = QT_TRANSLATE_NOOP("misere", "値がありません");
constexpr std::string_view kDetailMark = "%1";

// Why a value is refused: a reason, with its detail where it has one.
struct Reason {
  std::string_view Text;
  std::string Detail{};
};

// Larger than any limit below, small enough to take one more digit without overflow.
constexpr int kBeyondEveryLimit = 1'000'000;

StartRefusal Refuse(const NamedValue& value, const Reason& reason) {
  return {value.Written, std::string(reason.Text), reason.Detail};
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

Reason WordsOf(const auto& words) {
  std::vector<std::string_view> texts;
  for (const auto& word : words) texts.push_back(word.Text);
  return {kValues, List(texts)};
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

// The numbers of a comma-separated list, each in 0..largest; else why not.
std::variant<std::vector<int>, Reason> ReadNumbers(std::string_view text, int largest,
                                                   std::string_view beyond) {
  std::vector<int> numbers;
  for (const std::string_view piece : SplitAtCommas(text)) {
    const std::optional<int> number = ReadNumber(piece);
    if (!number) return Reason{RefusalWords(SetUpRefusal::NotANumber), std::string(piece)};
    if (*number > largest) return Reason{beyond};
    numbers.push_back(*number);
  }
  return numbers;
}

std::optional<StartRefusal> ReadHeaps(const NamedValue& value, StartPosition& position) {
  const std::vector<std::string_view> pieces = SplitAtCommas(value.Value);
  const std::size_t count = value.Value.empty() ? 0 : pieces.size();
  std::string_view read;
  const auto heaps = misere::ReadHeaps(static_cast<std::int64_t>(count), [&](int heap) {
    read = pieces[static_cast<std::size_t>(heap)];
    return std::optional<std::int64_t>(ReadNumber(read));
  });
  if (const auto* refusal = std::get_if<SetUpRefusal>(&heaps)) {
    const std::string detail = *refusal == SetUpRefusal::NotANumber ? std::string(read) : "";
    return Refuse(value, {RefusalWords(*refusal), detail});
  }
  position.Heaps = std::get<std::vector<std::int32_t>>(heaps);
  return std::nullopt;
}

std::optional<StartRefusal> ReadSet(const NamedValue& value, StartPosition& position) {
  SubtractionSetFlags set{};
  // No text at all is the empty set, not a number missing.
  if (!value.Value.empty()) {
    auto read = ReadNumbers(value.Value, kMaxRemoval, kMember);
    if (const auto* reason = std::get_if<Reason>(&read)) return Refuse(value, *reason);
    for (const int member : std::get<std::vector<int>>(read)) {
      if (member == 0) return Refuse(value, {kMember});
      set[member] = true;
    }
  }
  if (const auto refusal = CheckSubtractionSet(set)) {
    return Refuse(value, {RefusalWords(*refusal)});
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

std::vector<std::string> LanguagesOf(const Translations& translations) {
  std::vector<std::string> codes{std::string(kWindowLanguage)};
  codes.insert(codes.end(), translations.begin(), translations.end());
  return codes;
}

std::optional<StartRefusal> ReadLanguage(const NamedValue& value, const Translations& translations,
                                         StartPosition& position) {
  const std::vector<std::string> codes = LanguagesOf(translations);
  if (std::find(codes.begin(), codes.end(), value.Value) == codes.end()) {
    return Refuse(value, {kValues, List(codes)});
  }
  position.Language = value.Value;
  return std::nullopt;
}

std::optional<StartRefusal> ReadOne(const NamedValue& value, const Translations& translations,
                                    StartPosition& position) {
  if (!value.HasValue) return Refuse(value, {kNoValue});
  if (value.Name == kHeapsName) return ReadHeaps(value, position);
  if (value.Name == kSetName) return ReadSet(value, position);
  if (value.Name == kGameName) return ReadWord(value, kGameWords, position.Variant);
  if (value.Name == kLanguageName) return ReadLanguage(value, translations, position);
  return ReadWord(value, kPlayerWords, position.Player);
}

// The first language asked for that the window speaks, wherever it stands among the values.
std::optional<std::string> AskedLanguage(const std::vector<NamedValue>& values,
                                         const Translations& translations) {
  for (const NamedValue& value : values) {
    StartPosition position;
    if (value.Name == kLanguageName && value.HasValue &&
        !ReadLanguage(value, translations, position)) {
      return position.Language;
    }
  }
  return std::nullopt;
}

std::optional<StartRefusal> ReadAll(const std::vector<NamedValue>& values,
                                    const Translations& translations, StartPosition& position) {
  std::vector<std::string_view> seen;
  for (const NamedValue& value : values) {
    if (std::find(kStartNames.begin(), kStartNames.end(), value.Name) == kStartNames.end()) {
      return Refuse(value, {kNames, List(kStartNames)});
    }
    if (std::find(seen.begin(), seen.end(), value.Name) != seen.end()) {
      return Refuse(value, {kTwice, value.Name});
    }
    seen.push_back(value.Name);
    if (auto refusal = ReadOne(value, translations, position)) return refusal;
  }
  return std::nullopt;
}

}  // namespace

std::string StartRefusal::Message() const {
  std::string reason = Reason;
  if (const std::size_t mark = reason.find(kDetailMark); mark != std::string::npos) {
    reason.replace(mark, kDetailMark.size(), Detail);
  }
  return Written + "\n" + reason;
}

StartReading ReadNamedValues(const std::vector<NamedValue>& values,
                             const Translations& translations) {
  StartPosition position;
  if (auto refusal = ReadAll(values, translations, position)) {
    refusal->Language = AskedLanguage(values, translations);
    return *refusal;
  }
  return position;
}

}  // namespace misere
