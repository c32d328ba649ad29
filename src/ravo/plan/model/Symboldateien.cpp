#include "ravo/plan/model/Symboldateien.h"

#include <cmath>

#include "platform/common/Files.h"
#include "platform/common/Text.h"
#include "ravo/plan/model/SvgText.h"

namespace ravo {
namespace {

/// Where the root element begins. A comment before it may mention one.
std::size_t findeWurzelelement(std::string_view text) {
  std::size_t ab = 0;
  while (true) {
    const std::size_t wurzel = text.find("<svg", ab);
    const std::size_t kommentar = text.find("<!--", ab);
    if (wurzel <= kommentar) return wurzel;
    ab = text.find("-->", kommentar);
  }
}

/// A symbol larger than this either way fits on no plan, which is some 190 mm wide.
constexpr double kGroessteSymbolMm = 1'000.0;

/// A size that does not read as a number above 0 (inf, NaN, 1e999, 0, -150) reads as 0: no plan can lay
/// such a symbol out.

bool passtInEinenPlan(std::string_view wurzelzeile) {
  const auto passt = [](double wert, Planeinheit einheit) {
    const double mm = einheit == Planeinheit::Millimeter ? wert : wert / Planmetrik::getPxProMm();
    return mm > 0.0 && mm <= kGroessteSymbolMm;
  };
  for (const std::string_view mass : {"width", "height"}) {
    const std::optional<SvgLaenge> laenge = getSvgAttributWertMitEinheit(wurzelzeile, mass);
    if (laenge && !passt(laenge->wert, laenge->einheit)) return false;
  }
  const std::optional<SvgGroesse> ansicht = leseSvgGroesse(wurzelzeile);
  return !ansicht ||
         (passt(ansicht->breite, Planeinheit::Pixel) && passt(ansicht->hoehe, Planeinheit::Pixel));
}

std::vector<std::string> leseAbWurzelelement(std::string_view pfad) {
  const std::string text = join(leseTextdateiZeilen(pfad), "\n");
  const std::size_t wurzel = findeWurzelelement(text);
  if (wurzel == std::string::npos) return {};
  std::vector<std::string> zeilen = split(std::string_view(text).substr(wurzel), '\n');
  if (!passtInEinenPlan(zeilen.front())) zeilen.clear();
  return zeilen;
}

}  // namespace

std::string getSupportPfad(std::string_view name) {
  return joinPath(dataFolder() + "Lueftung/Support", name);
}

const std::vector<std::string>& Symboldateien::lade(const std::string& pfad) {
  const auto [eintrag, neu] = dateien_.try_emplace(pfad);
  if (neu) eintrag->second = leseAbWurzelelement(pfad);
  return eintrag->second;
}

}  // namespace ravo
