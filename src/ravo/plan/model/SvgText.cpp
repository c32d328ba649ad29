/*
 * Reads symbol files as lines, finds sizes in them by text search, and writes plan titles. The
 * size functions look at a single line that holds "<svg", so the attributes must stand on that
 * same line to be found. What is absent comes back as nullopt, as -1, as 0 or as empty text,
 * depending on the function, and callers have to check for the right one. Both title functions
 * work out a baseline and a font size and share one routine for the output.
 */
#include "ravo/plan/model/SvgText.h"

#include <algorithm>

#include "platform/common/Files.h"
#include "platform/common/Text.h"
#include "ravo/catalog/Artikeltexte.h"

namespace ravo {
namespace {

constexpr auto kNirgends = std::string_view::npos;

// Fields counted from 1: the value after viewBox=" and, in "min-x min-y width height", the size.
constexpr int kFeldAttributwert = 2;
constexpr int kFeldViewBoxBreite = 3;
constexpr int kFeldViewBoxHoehe = 4;

// The name must be followed directly by an equals sign and a double quote. An attribute with an
// empty value gives an empty view, not nullopt. The view points into `zeile` and must not outlive
// it.
std::optional<std::string_view> findeAttribut(std::string_view zeile, std::string_view name) {
  const std::string schluessel = std::string(name) + "=\"";
  const std::size_t stelle = zeile.find(schluessel);
  if (stelle == kNirgends) return std::nullopt;
  return getTextBisTrenner(zeile, '"', stelle + schluessel.size());
}

bool istSvgZeile(const std::string& zeile) { return contains(zeile, "<svg"); }

// `name` and `mass` have to mean the same dimension: the first is looked up as an attribute, the
// second picks the field of the viewBox size when that attribute is absent.
double leseMass(std::span<const std::string> zeilen, std::string_view name, double SvgGroesse::*mass) {
  if (zeilen.empty()) return kKeinSvgWert;
  const auto zeile = std::ranges::find_if(zeilen, istSvgZeile);
  if (zeile == zeilen.end()) return 0.0;
  const double wert = getSvgAttributWert(*zeile, name);
  // Comparing exactly works because the constant is passed through unchanged. A written value of
  // -1 would count as absent too.
  if (wert != kKeinSvgWert) return wert;
  const std::optional<SvgGroesse> groesse = leseSvgGroesse(*zeile);
  return groesse ? *groesse.*mass : kKeinSvgWert;
}

void schreibeTitel(std::string_view text, Planpunkt mitte, std::string_view schriftgroesse, SvgZeilen& svg) {
  svg.schreibe(
      R"(<text x="%.1f" y="%.1f" font-family="%s" font-size="%s" style="text-anchor:middle">%s</text>)",
      mitte.x, mitte.y, kPlanSchrift, schriftgroesse, text);
}

}  // namespace

std::vector<std::string> leseTextdateiZeilen(std::string_view pfad) {
  std::string inhalt;
  if (!readFile(pfad, inhalt)) return {};
  std::vector<std::string> zeilen = split(replaceAll(inhalt, "\r\n", "\n"), '\n');
  // A final line end leaves an empty last entry: "a\nb\n" is to give two lines, not three. Only
  // one entry is dropped, so blank lines before it remain. Calling back() requires that split
  // gives at least one entry even for an empty file.
  if (zeilen.back().empty()) zeilen.pop_back();
  return zeilen;
}

// A start beyond the end is cut back to the length, since remove_prefix must not go further, and
// gives an empty view. Without a separator the search gives npos, and substr then takes the rest.
std::string_view getTextBisTrenner(std::string_view text, char trenner, std::size_t start) {
  text.remove_prefix(std::min(start, text.size()));
  return text.substr(0, text.find(trenner));
}

// An absent attribute and an empty one look the same here.
std::string_view getSvgAttributText(std::string_view zeile, std::string_view name) {
  return findeAttribut(zeile, name).value_or("");
}

double getSvgAttributWert(std::string_view zeile, std::string_view name) {
  const auto text = findeAttribut(zeile, name);
  return text ? toDouble(*text) : kKeinSvgWert;
}

std::optional<SvgLaenge> getSvgAttributWertMitEinheit(std::string_view zeile, std::string_view name) {
  const auto text = findeAttribut(zeile, name);
  if (!text) return std::nullopt;
  const std::size_t mm = text->find("mm");
  // "120mm" counts as millimetres, "120" and "120px" as pixels. An "mm" at the very start has no
  // number before it and is ignored.
  return SvgLaenge{toDouble(*text), mm != kNirgends && mm > 0 ? Planeinheit::Millimeter : Planeinheit::Pixel};
}

std::optional<SvgGroesse> leseSvgGroesse(std::string_view zeile) {
  const std::size_t stelle = zeile.find("viewBox");
  if (stelle == kNirgends || stelle == 0) return std::nullopt;
  // For viewBox="0 0 200 100" the second field between quotes is "0 0 200 100"; its third and
  // fourth fields give 200 and 100.
  const std::string wert = telStrUtil::GetSubStr(zeile.substr(stelle), kFeldAttributwert, '"');
  return SvgGroesse{toDouble(telStrUtil::GetSubStr(wert, kFeldViewBoxBreite, ' ')),
                    toDouble(telStrUtil::GetSubStr(wert, kFeldViewBoxHoehe, ' '))};
}

// Searches from the back. Unlike getSvgBreite and getSvgHoehe it does not fall back on the
// viewBox: an absent attribute leaves -1 in its field, while nullopt means that no line matched.
std::optional<SvgGroesse> leseSvgBreiteHoehe(std::span<const std::string> zeilen) {
  const auto zeile = std::find_if(zeilen.rbegin(), zeilen.rend(), istSvgZeile);
  if (zeile == zeilen.rend()) return std::nullopt;
  return SvgGroesse{getSvgAttributWert(*zeile, "width"), getSvgAttributWert(*zeile, "height")};
}

double getSvgBreite(std::span<const std::string> zeilen) {
  return leseMass(zeilen, "width", &SvgGroesse::breite);
}

double getSvgHoehe(std::span<const std::string> zeilen) {
  return leseMass(zeilen, "height", &SvgGroesse::hoehe);
}

// Placeholders are replaced before escaping, so that special characters in the inserted text are
// escaped as well.
std::string getPlanName(const CProElement& element) { return escapeXml(ersetzePlatzhalterText(&element)); }

// The row is 75 high (40 * 1.5 + 15), so the baseline lies 60 below the box's top edge: at 160 for
// a box at 100.
void schreibeZentriertenText(std::string_view text, const Planrechteck& kasten, SvgZeilen& svg) {
  constexpr double kUnterDerSchrift = 15.0;
  schreibeTitel(text, {kasten.mitteX(), kasten.y + kTitelbandV1 - kUnterDerSchrift},
                formatText("%dpx", kSchriftgroesseV1), svg);
}

// Here row height, gap and font size come from the metric. The unit is appended to the font size
// because schreibeTitel writes that text as it stands.
void schreibeZentriertenText_V2(std::string_view text, const Planrechteck& kasten, const Planmetrik& metrik,
                                SvgZeilen& svg) {
  schreibeTitel(text, {kasten.mitteX(), kasten.y + metrik.getMetrik5() - metrik.getTextAbstandUnten()},
                metrik.getSchriftgroesse().append(metrik.getEinheitText()), svg);
}

}  // namespace ravo
