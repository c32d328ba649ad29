#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// UTF-8 text and numbers in text. Nothing here looks at the process locale.

namespace ravo {

bool contains(std::string_view text, std::string_view part);
std::string_view trim(std::string_view text);
std::string_view trimLeft(std::string_view text);

/// Folds ASCII and Latin-1 letters, which covers the umlauts.
std::string toLower(std::string_view text);
bool equalsIgnoreCase(std::string_view a, std::string_view b);

/// An empty `search` replaces nothing.
std::string replaceAll(std::string_view text, std::string_view search, std::string_view replacement);

/// Keeps empty fields: "a;;b" has three, and the empty text has one.
std::vector<std::string> split(std::string_view text, char separator);
std::string join(std::span<const std::string> parts, std::string_view separator);

/// The number of characters, not of bytes.
std::size_t characterCount(std::string_view text);
/// The first `count` characters.
std::string_view firstCharacters(std::string_view text, std::size_t count);

/// Escapes markup characters and quotes; drops control characters and bytes that XML cannot hold.
std::string escapeXml(std::string_view text);

/// Replaces control characters, which a text file or a terminal cannot show, by U+FFFD; keeps those in
/// `kept`.
std::string withoutControlCharacters(std::string_view text, std::string_view kept = "\t\n");
/// The lines of the text joined by single spaces, without the blanks around each line break.
std::string oneLine(std::string_view text);

/// A text as a field of a ";"-separated file: quoted where needed, and never read as a formula.
std::string csvText(std::string_view text);

/// The number that the text begins with ("3)" is 3); 0 when there is none or it is out of range.
int toInt(std::string_view text);
double toDouble(std::string_view text);

/// The finite number that is the whole text, with a decimal point.
std::optional<double> parseDouble(std::string_view text);

/// The shortest text that reads back as the same number.
std::string toText(double value);
/// What a text shows in place of a value that is no finite number, such as a loss that a catalog's formula
/// makes infinite. "inf" or "nan" would pass for a figure: spreadsheets and scripts read them as numbers.
std::string notANumberText();

/// Appends what "%.*f" writes with that precision, 0 or more, without parsing a format: "-0.00" for negative
/// zero. A value that is no finite number appends notANumberText().
void appendFixed(std::string& text, double value, int decimals);

/// Cuts off the fraction. Saturates instead of overflowing; NaN gives 0.
int truncateToInt(double value);

namespace telStrUtil {

/// Field `index`, counted from 1; empty fields count. Empty beyond the last field.
std::string GetSubStr(std::string_view text, int index, char separator);

// Each gives the whole text when the character does not occur.
std::string SubStrLeftFromFirstOccurence(std::string_view text, char character);
std::string SubStrLeftFromLastOccurence(std::string_view text, char character);
std::string SubStrRightFromFirstOccurence(std::string_view text, char character);
std::string SubStrRightFromLastOccurence(std::string_view text, char character);

/// Writes one item per line. False when the file could not be written whole.
[[nodiscard]] bool writeStringlistToFile(std::span<const std::string> lines, std::string_view path);

}  // namespace telStrUtil
}  // namespace ravo
