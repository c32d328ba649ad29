/*
 * Produces the whole page for a building, a section, a floor or a dwelling. The boxes of the
 * building are laid out first, the central unit and its networks are then built around them, and
 * only then are the page size worked out and the SVG written. Without a central unit the page
 * shows the building alone; without settings or a suitable element the drawing is empty.
 */
#include "ravo/plan/model/v2/CRAVOLuftmengenplanSVG_V2.h"

#include <algorithm>

#include "ravo/catalog/Bilder.h"
#include "ravo/network/CLZentralgeraet.h"
#include "ravo/plan/model/v2/CRAVODrawWohnung_V2.h"
#include "ravo/plan/model/v2/CRAVODrawZentralgeraet_V2.h"
#include "ravo/plan/model/v2/Gebaeudekaesten_V2.h"
#include "ravo/settings/CRAVOGlobalSettingsElex.h"
#include "ravo/settings/CRAVOZentralgeraetSettingsElex.h"
#include "ravo/settings/Zonen.h"

namespace ravo {
namespace {

// An empty base folder stays empty, which switches off the search for custom symbols. Appending
// the subfolder anyway would turn it into a relative path.
std::string getCustomOrdner() {
  const std::string bilder = getKatalogBildordner();
  return bilder.empty() ? bilder : bilder + "CustomSVG/";
}

/// Null for an element that is no building, section, floor or dwelling.
std::unique_ptr<Plankasten_V2> erzeugeWurzel(Zeichenmittel& mittel, CProElement& element) {
  // Each kind of root starts at the same x, which keeps the strip on its left free for the supply
  // network.
  const Planpunkt ort{mittel.metrik.getMetrik66_5() + mittel.metrik.getMetrik3(), 0.0};
  const enProType typ = element.getType();
  if (typ == ProType::Project) return std::make_unique<CRAVODrawGebaeude_V2>(mittel, element, ort);
  if (typ == ProType::Section) return std::make_unique<CRAVODrawBauabschnitt_V2>(mittel, element, ort);
  if (typ == ProType::Floor) return std::make_unique<CRAVODrawGeschoss_V2>(mittel, element, ort);
  if (typ == ProType::Dwelling)
    return std::make_unique<CRAVODrawWohnung_V2>(mittel, element, ort, Rahmen::Mit);
  return nullptr;
}

}  // namespace

Plandokument::Zeichnung CRAVOLuftmengenplanSVG_V2::zeichne(CProElement& element) const {
  const CRAVOGlobalSettingsElex* settings = getGlobalSettings();
  if (!settings) return {};
  // The unit's networks keep references to this object and to the root box, so both must outlive
  // them.
  Zeichenmittel mittel{metrik_, settings->getZeigeFehlerImPlan(), getCustomOrdner()};
  const std::unique_ptr<Plankasten_V2> wurzel = erzeugeWurzel(mittel, element);
  if (!wurzel) return {};
  // The unit's drawing reads positions and heights from the root, so this has to come before it is
  // constructed.
  wurzel->berechneLayout();

  CLZentralgeraet* zentralgeraet = getZentralgeraetDerZone(&element);
  if (!zentralgeraet) return schreibeSeite(*wurzel, nullptr);
  // Asking settles the option in a zone that has no device yet.
  if (auto* zone = getZentralgeraetSettings(&element, Uebernahme::Ausfuehren))
    zone->ermittleUnterverteilung();
  const CRAVODrawZentralgeraet_V2 geraet(mittel, *zentralgeraet, *wurzel);

  Zeichnung zeichnung = schreibeSeite(*wurzel, &geraet);
  zeichnung.zuluft = geraet.sammleKanallaengen(Seite::Zuluft);
  zeichnung.abluft = geraet.sammleKanallaengen(Seite::Abluft);
  zeichnung.elemente = geraet.sammleElemente();
  zeichnung.zentralgeraet = zentralgeraet->getId();
  return zeichnung;
}

Plandokument::Zeichnung CRAVOLuftmengenplanSVG_V2::schreibeSeite(
    const Plankasten_V2& wurzel, const CRAVODrawZentralgeraet_V2* geraet) const {
  // Where the distributors need more height than the building has, the plan moves down by the difference.
  const double gebaeudehoehe = wurzel.getHoeheMitRahmen();
  // A network 550 high beside a building of 400 gives 150; beside one of 600 it gives 0, so the
  // plan never moves up.
  const double zusatzhoehe = geraet ? std::max(geraet->getMaxNetzHoehe() - gebaeudehoehe, 0.0) : 0.0;
  const double breite =
      metrik_.getPlanBreite() + metrik_.getMetrik0_5() + metrik_.getMetrik1_8() + metrik_.getMetrik3();
  // The extra height counts here too, since the shifted plan would otherwise run over the lower
  // edge of the page.
  const double hoehe = metrik_.getMetrik5() + gebaeudehoehe + (geraet ? geraet->getHoehe() : 0.0) +
                       metrik_.getMetrik1() + zusatzhoehe;

  // This mapping repeats the scale and the shift of the group written below. Both must change
  // together, or the recorded areas no longer match the picture.
  Zeichnung zeichnung{.abbildung = {getMassstab(), {0.0, zusatzhoehe}}, .flaechen = wurzel.getFlaechen()};
  SvgZeilen& svg = zeichnung.svg;
  const std::string_view einheit = metrik_.getEinheitText();
  beginneSeite(breite * getZoomX(), hoehe * getZoomY(), einheit, zeichnung);
  // The shift is applied before the scale and is thus in plan units: 150 at a scale of 0.5 moves
  // the plan by 75.
  svg.schreibe(R"~(<g id="Luftmengenplan" transform="scale(%.2f,%.2f) translate(0%s,%.2f%s)">)~",
               getMassstab(), getMassstab(), einheit, zusatzhoehe, einheit);
  svg.schreibe(R"~(<g id="Nutzungseinheit" transform="translate(0.0%s,0%s)" >)~", einheit, einheit);
  wurzel.schreibeSVG(svg);
  svg.schliesseGruppe();
  if (geraet) {
    svg.schreibe(R"(<g id="ZentralgeraetZuluft" >)");
    geraet->schreibeSVG(svg);
    svg.schliesseGruppe();
  }
  // The rooms' symbols come after the ducts, so that they cover the ends of the runs.
  wurzel.schreibeSymbole(svg);
  svg.schliesseGruppe();
  svg.schreibe("</svg>");
  return zeichnung;
}

}  // namespace ravo
