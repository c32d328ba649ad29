#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>

namespace ravo {

/// One argument of formatText().
struct FormatArgument {
  enum class Kind { Integer, Real, Text };

  FormatArgument(std::integral auto value) : kind(Kind::Integer), integer(static_cast<long long>(value)) {}
  FormatArgument(double value) : kind(Kind::Real), real(value) {}
  FormatArgument(std::string_view value) : text(value) {}
  FormatArgument(const std::string& value) : text(value) {}
  FormatArgument(const char* value) : text(value) {}

  Kind kind = Kind::Text;
  long long integer = 0;
  double real = 0.0;
  std::string_view text;
};

std::string formatArguments(std::string_view format, std::initializer_list<FormatArgument> arguments);

/// Like printf, always with a decimal point. A numbered placeholder ("2!%s") picks its argument, so that a
/// translation can reorder them. Formats may come from a translation or a catalog, so none can fail: an
/// argument is converted to what its placeholder asks for, and a bad placeholder stays in the text.
template <class... Arguments>
std::string formatText(std::string_view format, const Arguments&... arguments) {
  return formatArguments(format, {FormatArgument(arguments)...});
}

}  // namespace ravo
