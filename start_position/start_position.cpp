// The two ways a start position is written, taken apart into names and values.

#include "start_position.h"

#include "named_value.h"

namespace misere {

namespace {

constexpr std::string_view kOptionPrefix = "--";

bool IsOption(std::string_view argument) {
  return argument.starts_with(kOptionPrefix);
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// As a browser encodes a form: "+" for a blank, "%2C" for a byte. A "%" that starts no escape
// stands for itself.
std::string Decode(std::string_view text) {
  std::string decoded;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '+') {
      decoded += ' ';
    } else if (text[i] == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 &&
               HexDigit(text[i + 2]) >= 0) {
      decoded += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
      i += 2;
    } else {
      decoded += text[i];
    }
  }
  return decoded;
}

NamedValue FromQueryPart(std::string_view part) {
  const std::size_t equals = part.find('=');
  if (equals == std::string_view::npos) {
    const std::string name = Decode(part);
    return {name, {}, false, name};
  }
  NamedValue value{Decode(part.substr(0, equals)), Decode(part.substr(equals + 1)), true, {}};
  value.Written = value.Name + "=" + value.Value;
  return value;
}

}  // namespace

StartReading ReadStartArguments(const std::vector<std::string>& arguments,
                                const Translations& translations) {
  std::vector<NamedValue> values;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // Anything but an option, a lone word or "-x", has no name and is refused as it stands.
    if (!IsOption(argument)) {
      values.push_back({{}, {}, true, argument});
      continue;
    }
    const std::string_view option = std::string_view(argument).substr(kOptionPrefix.size());
    const std::size_t equals = option.find('=');
    if (equals != std::string_view::npos) {
      values.push_back({std::string(option.substr(0, equals)),
                        std::string(option.substr(equals + 1)), true, argument});
    } else if (i + 1 < arguments.size() && !IsOption(arguments[i + 1])) {
      values.push_back(
          {std::string(option), arguments[i + 1], true, argument + " " + arguments[i + 1]});
      ++i;
    } else {
      values.push_back({std::string(option), {}, false, argument});
    }
  }
  return ReadNamedValues(values, translations);
}

StartReading ReadStartQuery(std::string_view query, const Translations& translations) {
  if (query.starts_with('?')) query.remove_prefix(1);
  std::vector<NamedValue> values;
  while (!query.empty()) {
    const std::size_t ampersand = query.find('&');
    // "&&" and a trailing "&" hold nothing.
    if (ampersand != 0) values.push_back(FromQueryPart(query.substr(0, ampersand)));
    if (ampersand == std::string_view::npos) break;
    query.remove_prefix(ampersand + 1);
  }
  return ReadNamedValues(values, translations);
}

}  // namespace misere
