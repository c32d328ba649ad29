#include "platform/common/Format.h"

#include <fmt/printf.h>

#include <cmath>
#include <optional>

#include "platform/common/Text.h"

namespace ravo {
namespace {

using Kind = FormatArgument::Kind;

struct Placeholder {
  /// "%", flags, width and precision.
  std::string prefix;
  char conversion = 0;
  std::size_t length = 0;
};

bool isDigit(char character) { return character >= '0' && character <= '9'; }

/// The placeholder at the start of the text. A width has three digits at most, a precision two.
std::optional<Placeholder> readPlaceholder(std::string_view text) {
  std::size_t at = 1;
  const auto skip = [&](std::string_view characters, std::size_t most) {
    for (; most > 0 && at < text.size() && characters.find(text[at]) != std::string_view::npos; --most) ++at;
  };
  skip("-+0#", 4);
  skip("0123456789", 3);
  if (text.substr(at).starts_with('.')) {
    ++at;
    skip("0123456789", 2);
  }
  const std::size_t prefixLength = at;
  skip("lz", 2);
  if (at == text.size() || !contains("scdiuxXfeEgG", text.substr(at, 1))) return std::nullopt;
  return Placeholder{std::string(text.substr(0, prefixLength)), text[at], at + 1};
}

/// A placeholder's left alignment and width, without what only numbers have and the precision, which would
/// cut a text.
std::string textPrefix(std::string_view prefix) {
  std::string text = "%";
  if (prefix.find('-') != std::string_view::npos) text += '-';
  const std::size_t width = prefix.find_first_of("123456789");
  if (width != std::string_view::npos && width < prefix.find('.'))
    text += prefix.substr(width, prefix.find_first_not_of("0123456789", width) - width);
  return text;
}

std::string render(const Placeholder& placeholder, const FormatArgument& argument) {
  const std::string& prefix = placeholder.prefix;
  if (argument.kind == Kind::Text) {
    return prefix == "%" ? std::string(argument.text) : fmt::sprintf(prefix + 's', argument.text);
  }
  if (argument.kind == Kind::Real && !std::isfinite(argument.real))
    return fmt::sprintf(textPrefix(prefix) + 's', notANumberText());
  const bool isInteger = argument.kind == Kind::Integer;
  const double real = isInteger ? static_cast<double>(argument.integer) : argument.real;
  const long long integer = isInteger ? argument.integer : truncateToInt(argument.real);
  switch (placeholder.conversion) {
    case 'c':
    case 's': return fmt::sprintf(prefix + 's', toText(real));
    case 'd':
    case 'i':
    case 'u': return fmt::sprintf(prefix + "lld", integer);
    case 'x':
    case 'X': return fmt::sprintf(prefix + "ll" + placeholder.conversion, integer);
    default: return fmt::sprintf(prefix + placeholder.conversion, real);
  }
}

}  // namespace

std::string formatArguments(std::string_view format, std::initializer_list<FormatArgument> arguments) {
  std::string result;
  std::size_t next = 0;
  for (std::size_t percent = format.find('%'); percent != std::string_view::npos;
       percent = format.find('%')) {
    const bool numbered = percent >= 2 && format[percent - 1] == '!' && isDigit(format[percent - 2]);
    const std::size_t index = numbered ? static_cast<std::size_t>(format[percent - 2] - '1') : next;
    const std::optional<Placeholder> placeholder = readPlaceholder(format.substr(percent));
    if (!placeholder || index >= arguments.size()) {
      result += format.substr(0, percent + 1);
      format.remove_prefix(percent + (format.substr(percent).starts_with("%%") ? 2 : 1));
      continue;
    }
    result += format.substr(0, numbered ? percent - 2 : percent);
    try {
      result += render(*placeholder, arguments.begin()[index]);
    } catch (const fmt::format_error&) {
      result += format.substr(percent, placeholder->length);
    }
    format.remove_prefix(percent + placeholder->length);
    next = index + 1;
  }
  return result.append(format);
}

}  // namespace ravo
