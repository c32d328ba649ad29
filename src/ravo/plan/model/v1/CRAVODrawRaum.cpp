/*
 * Builds a room from SVG pieces and places its terminals in it. The constructor creates the
 * terminal symbols, berechneLayout() collects the pieces in teile_ and derives the room's size
 * from them, and platziereDurchlaesse() needs that size to centre the column. Writing then only
 * wraps the collected text in a group at the room's place. The stretch has to be set before the
 * layout, because it goes into the text of the pieces.
 */
#include "ravo/plan/model/v1/CRAVODrawRaum.h"

#include <algorithm>

#include "platform/common/Text.h"
#include "ravo/plan/model/Symboldateien.h"
#include "ravo/plan/model/v1/CRAVODrawObject.h"

namespace ravo {
namespace {

constexpr double kTextrand = 50.0;
constexpr double kNamenszeile = 75.0;
/// The top of a room that the terminals leave to its texts.
constexpr double kTextband = kSchriftgroesseV1 + kNamenszeile * 0.5;

}  // namespace

// The room keeps a pointer to the file cache and loads from it later, so the cache has to outlive
// the room.
CRAVODrawRaum::CRAVODrawRaum(Symboldateien& dateien, CProElement& raum) : Planraum(raum), dateien_(&dateien) {
  for (CProElement* durchlass : sammleDurchlaesse()) {
    fuegeDurchlassHinzu(std::make_unique<CRAVODrawObject>(dateien, Symbolart::Durchlass, *durchlass,
                                                          seiteAusFlag(istZuluft())));
  }
}

void CRAVODrawRaum::berechneLayout(const Abschlussflags& rand) {
  const Raumteile teile = waehleRaumteile(getTyp(), rand);
  double y = 0.0;
  // Each call moves y on, so the rows have to be loaded from top to bottom.
  const SvgGroesse oben = ladeRaumteilZeile(teile.oben, std::nullopt, y);
  const SvgGroesse mitte = ladeRaumteilZeile(teile.mitte, skalierungY_, y);
  const SvgGroesse unten = ladeRaumteilZeile(teile.unten, std::nullopt, y);
  setBreite(oben.breite);
  setHoehe(oben.hoehe + mitte.hoehe + unten.hoehe);
}

SvgGroesse CRAVODrawRaum::ladeRaumteilZeile(const Raumteilzeile& zeile, std::optional<double> streckung,
                                            double& y) {
  // The width collected so far is also the x of the next piece. The first piece alone sets the
  // row's height, while the last one sets how far y moves.
  SvgGroesse gesamt;
  SvgGroesse letztes;
  for (const Raumteil& teil : zeile) {
    // A missing piece leaves a gap as large as the piece before it.
    letztes = ladeRaumteil(teil, {gesamt.breite, y}, streckung).value_or(letztes);
    if (&teil == &zeile.front()) gesamt.hoehe = letztes.hoehe;
    gesamt.breite += letztes.breite;
  }
  y += letztes.hoehe;
  return gesamt;
}

std::optional<SvgGroesse> CRAVODrawRaum::ladeRaumteil(const Raumteil& teil, Planpunkt ort,
                                                      std::optional<double> streckung) {
  const std::vector<std::string>& datei = dateien_->lade(teil.pfad);
  if (datei.empty()) return std::nullopt;
  teile_.schreibe(R"~(<g id="%s" transform="translate(%.1f,%.1f)%s">)~", teil.id, ort.x, ort.y,
                  streckung ? formatText(" scale(1.0,%.2f)", *streckung) : "");
  teile_.haengeAn(datei);
  teile_.schliesseGruppe();

  // A file without a readable viewBox is drawn all the same, but as no size comes back, the row
  // reckons with the size of the piece before it.
  const auto zeile = std::ranges::find_if(datei, [](const std::string& z) { return contains(z, "viewBox"); });
  std::optional<SvgGroesse> groesse = zeile == datei.end() ? std::nullopt : leseSvgGroesse(*zeile);
  // The transform stretches only the drawing, so the height is scaled here as well: 150 at a
  // stretch of 0.5 counts as 75.
  if (groesse) groesse->hoehe *= streckung.value_or(1.0);
  return groesse;
}

void CRAVODrawRaum::platziereDurchlaesse() {
  if (getDurchlaesse().empty()) return;
  const std::vector<std::string>& datei =
      dateien_->lade(getSupportPfad(istZuluft() ? "svgDurchlass_Zuluft.svg" : "svgDurchlass_Abluft.svg"));
  const double x = (getBreite() - getSvgBreite(datei)) * 0.5;
  const double hoehe = getSvgHoehe(datei);
  const auto anzahl = static_cast<double>(getDurchlaesse().size());
  const double frei = getHoehe() - kTextband;
  // The gap between terminals is at most a tenth of their height and never negative. With 2
  // terminals of 100 in 260 free, (260 - 200) / 3 = 20 is cut to 10, and the step is 110.
  const double schritt =
      hoehe + std::max(std::min((frei - anzahl * hoehe) / (anzahl + 1.0), hoehe / 10.0), 0.0);

  // Centres the whole column in the free height: in that example it starts 80 - 55 = 25 below the
  // text band and ends 25 above the bottom. A column that is too high sticks out equally at both
  // ends.
  double y = kTextband + (frei - hoehe) * 0.5 - (anzahl - 1.0) * schritt * 0.5;
  for (const auto& symbol : getDurchlaesse()) {
    symbol->setX(x);
    symbol->setY(y);
    y += schritt;
  }
}

void CRAVODrawRaum::schreibeSVG(SvgZeilen& svg) const {
  svg.schreibe(R"~(<g id="%d" transform="translate(%.1f,%.1f)">)~", getIdNummer(), getFlaeche().x,
               getFlaeche().y);
  svg.haengeAn(teile_);
  const std::string schriftgroesse = formatText("%dpx", kSchriftgroesseV1);
  schreibeTexte({.rand = kTextrand,
                 .name = kNamenszeile,
                 .volumenstrom = kNamenszeile + kSchriftgroesseV1,
                 .schriftgroesse = schriftgroesse,
                 .einheit = ""},
                svg);
  // The terminals stand inside the room's group, so their positions count from its corner, and
  // they are drawn over pieces and texts.
  for (const auto& symbol : getDurchlaesse()) symbol->schreibeSVG(svg);
  svg.schliesseGruppe();
}

}  // namespace ravo
