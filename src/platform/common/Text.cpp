#include "platform/common/Text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/common/Files.h"
#include "platform/common/Translation.h"

namespace ravo {
namespace {

constexpr std::string_view kBlanks = " \t\r\n\f\v";
constexpr auto npos = std::string_view::npos;

bool isContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

/// The byte at `index` in lower case. In UTF-8 the Latin-1 letters differ in their second byte only.
char foldedByte(std::string_view text, std::size_t index) {
  const auto byte = static_cast<unsigned char>(text[index]);
  const bool ascii = byte >= 'A' && byte <= 'Z';
  const bool latin1 = index > 0 && text[index - 1] == '\xC3' && byte >= 0x80 && byte <= 0x9E && byte != 0x97;
  return static_cast<char>(ascii || latin1 ? byte + 0x20 : byte);
}

/// The length of the character that the text begins with; 0 when XML cannot hold it.
std::size_t xmlCharacterLength(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text.front());
  if (lead < 0x80) return lead >= 0x20 && lead != 0x7F ? 1 : 0;
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
  if (lead < 0xC2 || lead > 0xF4 || text.size() < length) return 0;
  char32_t code = lead & (0x7FU >> length);
  for (const char byte : text.substr(1, length - 1)) {
    if (!isContinuation(byte)) return 0;
    code = code << 6U | (static_cast<unsigned char>(byte) & 0x3FU);
  }
  constexpr std::array<char32_t, 5> kLowest{0, 0, 0xA0, 0x800, 0x10000};
  const bool excluded = (code >= 0xD800 && code <= 0xDFFF) || code == 0xFFFE || code == 0xFFFF;
  return code >= kLowest[length] && code <= 0x10FFFF && !excluded ? length : 0;
}

/// from_chars takes neither leading blanks nor a plus sign.
std::string_view numberStart(std::string_view text) {
  text = trimLeft(text);
  return text.starts_with('+') && !text.starts_with("+-") ? text.substr(1) : text;
}

/// The length of a control character at the text's start, C0, DEL or C1 in UTF-8, else 0.
std::size_t controlCharacterLength(std::string_view text) {
  constexpr unsigned char kDelete = 0x7F;
  constexpr unsigned char kC1Lead = 0xC2;
  constexpr unsigned char kC1Last = 0x9F;
  const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
  if (byte(0) < ' ' || byte(0) == kDelete) return 1;
  return text.size() > 1 && byte(0) == kC1Lead && byte(1) >= 0x80 && byte(1) <= kC1Last ? 2 : 0;
}

/// Any precision and any magnitude; "%.*f" of a large number has up to 309 digits before the point.
void appendFixedByCharconv(std::string& text, double value, int decimals) {
  constexpr std::size_t kMostIntegerDigits = 309;
  const std::size_t start = text.size();
  text.resize(start + 1 + kMostIntegerDigits + 1 + static_cast<std::size_t>(decimals));
  char* const first = text.data() + start;
  char* const last = text.data() + text.size();
  const char* const end = std::to_chars(first, last, value, std::chars_format::fixed, decimals).ptr;
  text.resize(static_cast<std::size_t>(end - text.data()));
}

}  // namespace

bool contains(std::string_view text, std::string_view part) { return text.find(part) != npos; }

std::string_view trimLeft(std::string_view text) {
  return text.substr(std::min(text.find_first_not_of(kBlanks), text.size()));
}

std::string_view trim(std::string_view text) {
  text = trimLeft(text);
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::string toLower(std::string_view text) {
  std::string lower(text);
  for (std::size_t i = 0; i < text.size(); ++i) lower[i] = foldedByte(text, i);
  return lower;
}

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (foldedByte(a, i) != foldedByte(b, i)) return false;
  }
  return true;
}

std::string replaceAll(std::string_view text, std::string_view search, std::string_view replacement) {
  if (search.empty()) return std::string(text);
  std::string result;
  for (std::size_t found = text.find(search); found != npos; found = text.find(search)) {
    result.append(text.substr(0, found)).append(replacement);
    text.remove_prefix(found + search.size());
  }
  return result.append(text);
}

std::vector<std::string> split(std::string_view text, char separator) {
  std::vector<std::string> fields;
  for (std::size_t found = text.find(separator); found != npos; found = text.find(separator)) {
    fields.emplace_back(text.substr(0, found));
    text.remove_prefix(found + 1);
  }
  fields.emplace_back(text);
  return fields;
}

std::string join(std::span<const std::string> parts, std::string_view separator) {
  std::string result;
  for (const std::string& part : parts) {
    if (&part != parts.data()) result += separator;
    result += part;
  }
  return result;
}

std::size_t characterCount(std::string_view text) {
  return text.size() - static_cast<std::size_t>(std::ranges::count_if(text, isContinuation));
}

std::string_view firstCharacters(std::string_view text, std::size_t count) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!isContinuation(text[i]) && count-- == 0) return text.substr(0, i);
  }
  return text;
}

std::string escapeXml(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  while (!text.empty()) {
    const std::size_t length = xmlCharacterLength(text);
    switch (text.front()) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '"': escaped += "&quot;"; break;
      case '\'': escaped += "&#39;"; break;
      default: escaped += text.substr(0, length);
    }
    text.remove_prefix(std::max<std::size_t>(length, 1));
  }
  return escaped;
}

std::string withoutControlCharacters(std::string_view text, std::string_view kept) {
  constexpr std::string_view kReplacement = "\uFFFD";
  std::string cleaned;
  cleaned.reserve(text.size());
  while (!text.empty()) {
    const std::size_t length = controlCharacterLength(text);
    if (length == 0 || (length == 1 && kept.find(text.front()) != npos)) {
      cleaned += text.front();
      text.remove_prefix(1);
    } else {
      cleaned += kReplacement;
      text.remove_prefix(length);
    }
  }
  return cleaned;
}

std::string oneLine(std::string_view text) {
  std::string line;
  line.reserve(text.size());
  bool lineBreak = false;
  for (const char character : text) {
    if (character == '\r' || character == '\n') {
      lineBreak = true;
    } else if (lineBreak && kBlanks.find(character) != npos) {
      continue;
    } else {
      if (lineBreak) {
        line.erase(line.find_last_not_of(kBlanks) + 1);
        if (!line.empty()) line += ' ';
        lineBreak = false;
      }
      line += character;
    }
  }
  return line;
}

std::string csvText(std::string_view text) {
  const bool formula = trimLeft(text).find_first_of("=+-@") == 0;
  std::string field = (formula ? "'" : "") + withoutControlCharacters(text, "\t\r\n");
  if (field.find_first_of(";\"\r\n") == npos) return field;
  return '"' + replaceAll(field, "\"", "\"\"") + '"';
}

int toInt(std::string_view text) {
  text = numberStart(text);
  int value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

double toDouble(std::string_view text) {
  text = numberStart(text);
  double value = 0.0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return std::isfinite(value) ? value : 0.0;
}

std::optional<double> parseDouble(std::string_view text) {
  text = numberStart(trim(text));
  double value = 0.0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::string toText(double value) {
  constexpr double kLargestExactInteger = 9e15;
  if (value == std::trunc(value) && std::abs(value) < kLargestExactInteger) {
    return std::to_string(static_cast<long long>(value));
  }
  std::array<char, 32> digits{};
  return {digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr};
}

std::string notANumberText() { return tr("keine Zahl"); }

void appendFixed(std::string& text, double value, int decimals) {
  if (!std::isfinite(value)) {
    text += notANumberText();
    return;
  }
  constexpr std::array<std::uint64_t, 4> kScales = {1, 10, 100, 1000};
  // From 2^53 on, every double is an integer.
  constexpr double kFirstOnlyIntegers = 0x1p53;
  const double magnitude = std::abs(value);
  if (decimals < 0 || decimals >= static_cast<int>(kScales.size()) || !(magnitude < kFirstOnlyIntegers)) {
    appendFixedByCharconv(text, value, std::max(decimals, 0));
    return;
  }
  // Rounds magnitude x scale to an integer as printf does, to the nearest and ties to even, in integers:
  // the magnitude is significand x 2^-shift with shift >= 0, and significand x scale stays below 2^63.
  int exponent = 0;
  const double fraction = std::frexp(magnitude, &exponent);
  const auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
  const int shift = 53 - exponent;
  const std::uint64_t scale = kScales[static_cast<std::size_t>(decimals)];
  const std::uint64_t scaled = significand * scale;
  std::uint64_t rounded = 0;
  if (shift == 0) {
    rounded = scaled;
  } else if (shift < 64) {
    rounded = scaled >> shift;
    const std::uint64_t rest = scaled - (rounded << shift);
    const std::uint64_t half = std::uint64_t{1} << (shift - 1);
    if (rest > half || (rest == half && rounded % 2 == 1)) ++rounded;
  }  // else the magnitude is below half a unit of the last decimal, and rounds to 0

  if (std::signbit(value)) text += '-';
  text += std::to_string(rounded / scale);
  if (decimals == 0) return;
  // The decimals, with their leading zeros.
  text += '.';
  text.append(static_cast<std::size_t>(decimals), '0');
  std::size_t at = text.size();
  for (std::uint64_t rest = rounded % scale; rest > 0; rest /= 10)
    text[--at] = static_cast<char>('0' + rest % 10);
}

int truncateToInt(double value) {
  using Limits = std::numeric_limits<int>;
  return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

namespace telStrUtil {

std::string GetSubStr(std::string_view text, int index, char separator) {
  if (index < 1) return {};
  for (; index > 1; --index) {
    const std::size_t found = text.find(separator);
    if (found == npos) return {};
    text.remove_prefix(found + 1);
  }
  return SubStrLeftFromFirstOccurence(text, separator);
}

std::string SubStrLeftFromFirstOccurence(std::string_view text, char character) {
  return std::string(text.substr(0, text.find(character)));
}

std::string SubStrLeftFromLastOccurence(std::string_view text, char character) {
  return std::string(text.substr(0, text.rfind(character)));
}

// npos + 1 is 0.
std::string SubStrRightFromFirstOccurence(std::string_view text, char character) {
  return std::string(text.substr(text.find(character) + 1));
}

std::string SubStrRightFromLastOccurence(std::string_view text, char character) {
  return std::string(text.substr(text.rfind(character) + 1));
}

bool writeStringlistToFile(std::span<const std::string> lines, std::string_view path) {
  return static_cast<bool>(writeFile(path, lines.empty() ? std::string() : join(lines, "\n") + '\n'));
}

}  // namespace telStrUtil
}  // namespace ravo
