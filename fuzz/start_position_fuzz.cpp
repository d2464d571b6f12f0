// The reading of a start position, from a link and from the command line. Whatever the text, the
// reading ends; a position it accepts is one that SET accepts and reads back the same from the
// link that names it; and the same names and values give the same answer in both forms.

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "start_position.h"

namespace {

using misere::StartPosition;
using misere::StartReading;
using misere::StartRefusal;

[[noreturn]] void Fail(const char* what, std::string_view text) {
  std::fprintf(stderr, "%s\n  on: %.*s\n", what, static_cast<int>(text.size()), text.data());
  __builtin_trap();
}

bool WithinWhatSetAccepts(const StartPosition& position) {
  if (const auto& heaps = position.Heaps) {
    if (heaps->empty() || heaps->size() > misere::kMaxHeaps) return false;
    if (std::ranges::any_of(*heaps,
                            [](int size) { return size < 0 || size > misere::kMaxHeapSize; }))
      return false;
    if (std::ranges::all_of(*heaps, [](int size) { return size == 0; })) return false;
  }
  if (const auto& set = position.SubtractionSet) {
    if ((*set)[0] || std::ranges::none_of(*set, [](bool member) { return member; })) return false;
  }
  return true;
}

std::string Numbers(const auto& numbers) {
  std::string text;
  for (const int number : numbers) text += (text.empty() ? "" : ",") + std::to_string(number);
  return text;
}

// The link that names an accepted position, written here without the code under test.
std::string LinkFor(const StartPosition& position) {
  std::string link = "?";
  if (position.Heaps) link += "&heaps=" + Numbers(*position.Heaps);
  if (position.SubtractionSet) {
    std::vector<int> members;
    for (int k = 1; k <= misere::kMaxRemoval; ++k) {
      if ((*position.SubtractionSet)[k]) members.push_back(k);
    }
    link += "&set=" + Numbers(members);
  }
  if (position.Variant) {
    link += position.Variant == misere::RuleVariant::MisereNim ? "&game=nim" : "&game=subtraction";
  }
  if (position.Player) {
    constexpr const char* kPlayers[] = {"first", "second", "both"};
    link += std::string("&player=") + kPlayers[static_cast<int>(*position.Player)];
  }
  if (position.Language) link += "&lang=" + *position.Language;
  return link;
}

void CheckAccepted(const StartReading& reading, std::string_view text) {
  const auto* position = std::get_if<StartPosition>(&reading);
  if (!position) return;
  if (!WithinWhatSetAccepts(*position)) Fail("Accepted a position that SET refuses", text);
  if (misere::ReadStartQuery(LinkFor(*position)) != reading)
    Fail("The link of an accepted position reads otherwise", text);
}

// The reason a refusal gives, without the value as it was written.
std::string Reason(const StartReading& reading) {
  const std::string message = std::get<StartRefusal>(reading).Message();
  return message.substr(message.find('\n'));
}

std::string PercentEncoded(std::string_view text) {
  constexpr char kHex[] = "0123456789ABCDEF";
  std::string encoded;
  for (const unsigned char c : text) {
    encoded += '%';
    encoded += kHex[c >> 4];
    encoded += kHex[c & 15];
  }
  return encoded;
}

// Names and values, mostly near the ones that mean something, given both as a link and as the
// arguments "--name=value": the two readings must agree, up to how the value was written.
void CompareForms(FuzzedDataProvider& input) {
  constexpr const char* kNames[] = {"heaps", "set", "game", "player", "Heaps", "lang", ""};
  constexpr const char* kValues[] = {"",       "0",    "1",   "2,5,6",       "4,2,3", "199",
                                     "200",    "15",   "16",  "subtraction", "nim",   "first",
                                     "second", "both", "0,0", "ja"};
  std::string link;
  std::vector<std::string> arguments;
  while (input.remaining_bytes() > 0 && arguments.size() < 8) {
    std::string name =
        input.ConsumeBool() ? input.PickValueInArray(kNames) : input.ConsumeRandomLengthString(8);
    // "--name=value" ends its name at the first "=", where a link's name is encoded whole.
    std::erase(name, '=');
    std::string value =
        input.ConsumeBool() ? input.PickValueInArray(kValues) : input.ConsumeRandomLengthString(24);
    link += "&" + PercentEncoded(name) + "=" + PercentEncoded(value);
    arguments.push_back("--" + name + "=" + value);
  }
  const StartReading fromLink = misere::ReadStartQuery(link);
  const StartReading fromArguments = misere::ReadStartArguments(arguments);
  CheckAccepted(fromLink, link);
  CheckAccepted(fromArguments, link);
  if (fromLink.index() != fromArguments.index()) Fail("The two forms disagree", link);
  if (std::holds_alternative<StartPosition>(fromLink) ? fromLink != fromArguments
                                                      : Reason(fromLink) != Reason(fromArguments))
    Fail("The two forms disagree", link);
}

// Arguments as the bytes give them, split at each zero byte.
std::vector<std::string> SplitAtZeros(std::string_view text) {
  std::vector<std::string> parts(1);
  for (const char c : text) {
    if (c == '\0') {
      parts.emplace_back();
    } else {
      parts.back() += c;
    }
  }
  return parts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // The first byte picks how the rest becomes a start position.
  const std::uint8_t mode = data[0] % 3;
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  if (mode == 0) {
    CheckAccepted(misere::ReadStartQuery(text), text);
  } else if (mode == 1) {
    CheckAccepted(misere::ReadStartArguments(SplitAtZeros(text)), text);
  } else {
    FuzzedDataProvider input(data + 1, size - 1);
    CompareForms(input);
  }
  return 0;
}
