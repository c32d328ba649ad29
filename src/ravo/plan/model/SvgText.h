#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ravo/plan/model/Geometrie.h"
#include "ravo/plan/model/Planmetrik.h"
#include "ravo/plan/model/SvgZeilen.h"

// Reads sizes from symbol files and writes texts. Attributes are found by plain search, not by parsing: the
// first match counts, also at the end of a longer name, so that "width" finds "stroke-width" too.

namespace ravo {

/// The value of an attribute that is not there.
inline constexpr double kKeinSvgWert = -1.0;
/// The one font size of a version-1 plan, in pixels.
inline constexpr int kSchriftgroesseV1 = 40;
/// The height of a title's row in a version-1 plan.
inline constexpr double kTitelbandV1 = kSchriftgroesseV1 * 1.5 + 15.0;

struct SvgGroesse {
  double breite = 0.0;
  double hoehe = 0.0;
};

struct SvgLaenge {
  double wert = 0.0;
  /// Pixels unless the number is followed by "mm".
  Planeinheit einheit = Planeinheit::Pixel;
};

/// Without line ends; empty when the file cannot be read.
std::vector<std::string> leseTextdateiZeilen(std::string_view pfad);

/// From `start` up to the separator, or to the end.
std::string_view getTextBisTrenner(std::string_view text, char trenner, std::size_t start);
std::string_view getSvgAttributText(std::string_view zeile, std::string_view name);
double getSvgAttributWert(std::string_view zeile, std::string_view name);
std::optional<SvgLaenge> getSvgAttributWertMitEinheit(std::string_view zeile, std::string_view name);

/// The size that the line's viewBox gives.
std::optional<SvgGroesse> leseSvgGroesse(std::string_view zeile);
/// Width and height of the last line that holds "<svg".
std::optional<SvgGroesse> leseSvgBreiteHoehe(std::span<const std::string> zeilen);
// Of the first line that holds "<svg": the attribute, else the viewBox. 0 without such a line, and
// kKeinSvgWert without any line.
double getSvgBreite(std::span<const std::string> zeilen);
double getSvgHoehe(std::span<const std::string> zeilen);

/// The element's display name, fit to stand in a text or an attribute of the plan.
std::string getPlanName(const CProElement& element);

// Both centre a text, which is escaped already, in the top row of a box.
void schreibeZentriertenText(std::string_view text, const Planrechteck& kasten, SvgZeilen& svg);
void schreibeZentriertenText_V2(std::string_view text, const Planrechteck& kasten, const Planmetrik& metrik,
                                SvgZeilen& svg);

}  // namespace ravo
