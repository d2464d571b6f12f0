#include "start_position.h"

#include <gtest/gtest.h>

#include <cctype>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "expected_start_texts.h"

namespace misere {

// A failed comparison names the position as a link would.
void PrintTo(const StartPosition& position, std::ostream* out) {
  *out << "{";
  if (position.Heaps) {
    *out << " heaps";
    for (const int size : *position.Heaps) *out << ' ' << size;
  }
  if (position.SubtractionSet) {
    *out << " set";
    for (int k = 1; k <= kMaxRemoval; ++k) {
      if ((*position.SubtractionSet)[k]) *out << ' ' << k;
    }
  }
  if (position.Variant) *out << " game " << static_cast<int>(*position.Variant);
  if (position.Player) *out << " player " << static_cast<int>(*position.Player);
  if (position.Language) *out << " lang " << *position.Language;
  *out << " }";
}

void PrintTo(const StartRefusal& refusal, std::ostream* out) {
  *out << refusal.Message();
  if (refusal.Language) *out << " (told in " << *refusal.Language << ")";
}

}  // namespace misere

namespace {

using misere::PlayerMode;
using misere::RuleVariant;
using misere::StartPosition;
using misere::StartReading;
using misere::StartRefusal;
namespace expected = expected_start;

std::array<bool, misere::kMaxRemoval + 1> Set(std::initializer_list<int> members) {
  std::array<bool, misere::kMaxRemoval + 1> set{};
  for (const int k : members) set.at(k) = true;
  return set;
}

std::vector<std::int32_t> Heaps(std::initializer_list<std::int32_t> sizes) {
  return sizes;
}

StartReading Refused(std::string_view written, std::string_view reason) {
  return StartRefusal{std::string(written), std::string(reason)};
}

struct QueryCase {
  const char* Query;
  StartReading Expected;
};

// A case is named after what it reads, as a test name may be written: letters and digits stay,
// every other character is spelled out or becomes "_", so that names are the same in every build
// and no two cases share one.
std::string Spelled(std::string_view written) {
  std::string name;
  for (const char c : written) {
    if (std::isalnum(static_cast<unsigned char>(c))) {
      name += c;
      continue;
    }
    switch (c) {
      case '?':
        name += "query_";
        break;
      case '&':
        name += "_and_";
        break;
      case '%':
        name += "pc";
        break;
      case '+':
        name += "plus";
        break;
      case '-':
        name += "minus";
        break;
      default:
        name += '_';
    }
  }
  return name.empty() ? "nothing" : name;
}

std::string QueryName(const testing::TestParamInfo<QueryCase>& info) {
  return Spelled(info.param.Query);
}

void PrintTo(const QueryCase& c, std::ostream* out) {
  *out << '"' << c.Query << '"';
}

class StartQuery : public testing::TestWithParam<QueryCase> {};

TEST_P(StartQuery, ReadsAsTheLinkSays) {
  EXPECT_EQ(misere::ReadStartQuery(GetParam().Query), GetParam().Expected);
}

const QueryCase kAcceptedQueries[] = {
    {"?heaps=4,2,3&set=2,5,6&game=subtraction&player=second",
     StartPosition{Heaps({4, 2, 3}), Set({2, 5, 6}), RuleVariant::MisereSubtraction,
                   PlayerMode::HumanSecond}},
    // What the window starts with when nothing is asked.
    {"", StartPosition{}},
    {"?", StartPosition{}},
    // Each name alone; the rest is left as the window has it.
    {"heaps=1", StartPosition{.Heaps = Heaps({1})}},
    {"game=nim", StartPosition{.Variant = RuleVariant::MisereNim}},
    {"player=first", StartPosition{.Player = PlayerMode::HumanFirst}},
    {"player=both", StartPosition{.Player = PlayerMode::TwoPlayers}},
    // The limits SET accepts, and the names in any order.
    {"player=second&heaps=0,199,0",
     StartPosition{.Heaps = Heaps({0, 199, 0}), .Player = PlayerMode::HumanSecond}},
    {"heaps=1,2,3,4,5,6,7", StartPosition{.Heaps = Heaps({1, 2, 3, 4, 5, 6, 7})}},
    {"set=15,1", StartPosition{.SubtractionSet = Set({1, 15})}},
    {"set=1,2,3,4,5,6,7,8,9,10,11,12,13,14,15",
     StartPosition{.SubtractionSet = Set({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15})}},
    // A member written twice ticks its box once.
    {"set=2,2", StartPosition{.SubtractionSet = Set({2})}},
    {"heaps=007,0199", StartPosition{.Heaps = Heaps({7, 199})}},
    // As a browser or a mail program may encode the commas and the names.
    {"heaps=4%2C2%2c3&%73et=2",
     StartPosition{.Heaps = Heaps({4, 2, 3}), .SubtractionSet = Set({2})}},
    // Empty parts, as "&&" or a trailing "&" leave them, hold nothing.
    {"&heaps=1&&game=nim&", StartPosition{.Heaps = Heaps({1}), .Variant = RuleVariant::MisereNim}},
};
INSTANTIATE_TEST_SUITE_P(Accepted, StartQuery, testing::ValuesIn(kAcceptedQueries), QueryName);

const QueryCase kRefusedQueries[] = {
    {"heaps=4,2,200", Refused("heaps=4,2,200", expected::kHeapSize)},
    // Far beyond any int, without overflowing into a small number.
    {"heaps=4294967297", Refused("heaps=4294967297", expected::kHeapSize)},
    {"heaps=1,2,3,4,5,6,7,8", Refused("heaps=1,2,3,4,5,6,7,8", expected::kHeapCount)},
    // Eight heaps are too many even when one of them is not a number.
    {"heaps=1,2,3,4,5,6,7,x", Refused("heaps=1,2,3,4,5,6,7,x", expected::kHeapCount)},
    {"heaps=", Refused("heaps=", expected::kHeapCount)},
    {"heaps=0,0", Refused("heaps=0,0", expected::kAllHeapsEmpty)},
    {"heaps=4,x,3", Refused("heaps=4,x,3", expected::NotANumber("x"))},
    {"heaps=4,,3", Refused("heaps=4,,3", expected::NotANumber(""))},
    {"heaps=4,2,", Refused("heaps=4,2,", expected::NotANumber(""))},
    {"heaps=-1", Refused("heaps=-1", expected::NotANumber("-1"))},
    {"heaps=0x10", Refused("heaps=0x10", expected::NotANumber("0x10"))},
    // "+" is a blank in a link, and a blank is not part of a number.
    {"heaps=4,+2", Refused("heaps=4, 2", expected::NotANumber(" 2"))},
    // Full-width digits, as a Japanese input method types them.
    {"heaps=%EF%BC%94", Refused("heaps=４", expected::NotANumber("４"))},
    {"set=", Refused("set=", expected::kEmptySet)},
    {"set=0", Refused("set=0", expected::kMember)},
    {"set=2,16", Refused("set=2,16", expected::kMember)},
    {"set=2,a", Refused("set=2,a", expected::NotANumber("a"))},
    {"game=misere", Refused("game=misere", expected::kGameWords)},
    {"game=Nim", Refused("game=Nim", expected::kGameWords)},
    {"game=", Refused("game=", expected::kGameWords)},
    {"player=third", Refused("player=third", expected::kPlayerWords)},
    {"colour=red", Refused("colour=red", expected::kNames)},
    {"Heaps=1", Refused("Heaps=1", expected::kNames)},
    {"heaps=1&heaps=2", Refused("heaps=2", expected::Twice("heaps"))},
    {"heaps", Refused("heaps", expected::kNoValue)},
    {"colour", Refused("colour", expected::kNames)},
    // The first fault in the order written is the one told.
    {"game=x&heaps=300", Refused("game=x", expected::kGameWords)},
    {"heaps=300&colour=red", Refused("heaps=300", expected::kHeapSize)},
    // A bad escape stands for itself.
    {"heaps=%zz", Refused("heaps=%zz", expected::NotANumber("%zz"))},
    {"heaps=4%2", Refused("heaps=4%2", expected::NotANumber("4%2"))},
};
INSTANTIATE_TEST_SUITE_P(Refused, StartQuery, testing::ValuesIn(kRefusedQueries), QueryName);

struct ArgumentsCase {
  std::vector<std::string> Arguments;
  StartReading Expected;
};

// "--" that starts an option is "opt_", so that "--heaps" and "heaps" are told apart.
std::string ArgumentsName(const testing::TestParamInfo<ArgumentsCase>& info) {
  std::string name;
  for (const std::string& argument : info.param.Arguments) {
    if (!name.empty()) name += "__";
    const bool option = argument.starts_with("--");
    name += (option ? "opt_" : "") + Spelled(std::string_view(argument).substr(option ? 2 : 0));
  }
  return name.empty() ? "nothing" : name;
}

void PrintTo(const ArgumentsCase& c, std::ostream* out) {
  *out << '{';
  for (const std::string& argument : c.Arguments) *out << " \"" << argument << '"';
  *out << " }";
}

class StartArguments : public testing::TestWithParam<ArgumentsCase> {};

TEST_P(StartArguments, ReadAsTheCommandLineSays) {
  EXPECT_EQ(misere::ReadStartArguments(GetParam().Arguments), GetParam().Expected);
}

const ArgumentsCase kArgumentsCases[] = {
    {{"--heaps", "4,2,3", "--set", "2,5,6", "--game", "subtraction", "--player", "second"},
     StartPosition{Heaps({4, 2, 3}), Set({2, 5, 6}), RuleVariant::MisereSubtraction,
                   PlayerMode::HumanSecond}},
    {{}, StartPosition{}},
    {{"--heaps=4,2,3", "--game=nim"},
     StartPosition{.Heaps = Heaps({4, 2, 3}), .Variant = RuleVariant::MisereNim}},
    // A value may begin with a single dash; only "--" starts the next option.
    {{"--heaps", "-4"}, Refused("--heaps -4", expected::NotANumber("-4"))},
    {{"--heaps", "4,2,300"}, Refused("--heaps 4,2,300", expected::kHeapSize)},
    {{"--heaps", "4, 2"}, Refused("--heaps 4, 2", expected::NotANumber(" 2"))},
    {{"--heaps="}, Refused("--heaps=", expected::kHeapCount)},
    {{"--heaps"}, Refused("--heaps", expected::kNoValue)},
    {{"--heaps", "--set", "2"}, Refused("--heaps", expected::kNoValue)},
    {{"--set", "2", "--set=5"}, Refused("--set=5", expected::Twice("set"))},
    {{"--colour", "red"}, Refused("--colour red", expected::kNames)},
    // Arguments that are not options are refused as they stand, even a known name.
    {{"heaps"}, Refused("heaps", expected::kNames)},
    {{"-heaps", "4"}, Refused("-heaps", expected::kNames)},
    {{"--"}, Refused("--", expected::kNames)},
};
INSTANTIATE_TEST_SUITE_P(All, StartArguments, testing::ValuesIn(kArgumentsCases), ArgumentsName);

// The language, read against the translations the window has: here English alone.
const misere::Translations kEnglish = {"en"};

StartReading RefusedIn(std::string_view written, std::string_view reason, const char* language) {
  StartRefusal refusal{std::string(written), std::string(reason)};
  refusal.Language = language;
  return refusal;
}

class StartLanguage : public testing::TestWithParam<QueryCase> {};

TEST_P(StartLanguage, IsOneTheWindowSpeaks) {
  EXPECT_EQ(misere::ReadStartQuery(GetParam().Query, kEnglish), GetParam().Expected);
}

const QueryCase kLanguageCases[] = {
    {"lang=en", StartPosition{.Language = "en"}},
    // The window's own language needs no translation.
    {"lang=ja&heaps=3", StartPosition{.Heaps = Heaps({3}), .Language = "ja"}},
    {"lang=fr", Refused("lang=fr", expected::Languages("ja, en"))},
    {"lang=EN", Refused("lang=EN", expected::Languages("ja, en"))},
    {"lang=", Refused("lang=", expected::Languages("ja, en"))},
    {"lang", Refused("lang", expected::kNoValue)},
    {"lang=en&lang=ja", RefusedIn("lang=ja", expected::Twice("lang"), "en")},
    // A refusal is told in the language asked for, wherever the language stands.
    {"lang=en&heaps=300", RefusedIn("heaps=300", expected::kHeapSize, "en")},
    {"heaps=300&lang=en", RefusedIn("heaps=300", expected::kHeapSize, "en")},
    // Unless the language is what is wrong.
    {"heaps=300&lang=fr", Refused("heaps=300", expected::kHeapSize)},
};
INSTANTIATE_TEST_SUITE_P(All, StartLanguage, testing::ValuesIn(kLanguageCases), QueryName);

TEST(StartLanguage, WithoutTranslationsIsTheWindowsOwn) {
  EXPECT_EQ(misere::ReadStartArguments({"--lang", "en"}),
            Refused("--lang en", expected::Languages("ja")));
  EXPECT_EQ(misere::ReadStartArguments({"--lang=ja"}),
            StartReading(StartPosition{.Language = "ja"}));
}

}  // namespace
