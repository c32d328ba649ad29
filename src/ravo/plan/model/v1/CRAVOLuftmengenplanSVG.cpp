/*
 * Puts the version-1 plan together from the building and, if there is a central unit, a network on
 * either side of it. The building comes first, because both networks are drawn against its
 * finished layout. Their widths then fix where everything stands in x. The areas and runs handed
 * on with the SVG are shifted by the same offsets as the drawing, so that both agree.
 */
#include "ravo/plan/model/v1/CRAVOLuftmengenplanSVG.h"

#include <algorithm>

#include "ravo/network/CLZentralgeraet.h"
#include "ravo/plan/model/v1/CRAVODrawZentralgeraet.h"
#include "ravo/plan/model/v1/Plankasten_V1.h"
#include "ravo/plan/model/v1/Strichmustertabelle.h"
#include "ravo/settings/CRAVOZentralgeraetSettingsElex.h"
#include "ravo/settings/Zonen.h"

namespace ravo {
namespace {

/// Left of a building that has no central unit.
constexpr int kRandOhneNetz = 150;

void schreibeGebaeude(const Plankasten& wurzel, std::string_view x, SvgZeilen& svg) {
  svg.schreibe(R"~(<g id="Nutzungseinheit" transform="translate(%s,0)" >)~", x);
  wurzel.schreibeSVG(svg);
  svg.schliesseGruppe();
}

void schreibeNetz(const CRAVODrawZentralgeraet& netz, std::string_view id, double x, Blattlage lage,
                  SvgZeilen& svg) {
  svg.schreibe(R"(<g id="%s" >)", id);
  netz.schreibeSVG(x, lage, svg);
  svg.schliesseGruppe();
}

// Closes what beginnePlan() left open, so nothing may be written to the plan after it.
void beendePlan(SvgZeilen& svg) {
  svg.schliesseGruppe();
  svg.schreibe("</svg>");
}

}  // namespace

Plandokument::Zeichnung CRAVOLuftmengenplanSVG::zeichne(CProElement& element) const {
  Zeichenmittel_V1 mittel;
  const std::unique_ptr<Plankasten> wurzel = erstelleKasten(mittel, element, {});
  // An element for which there is no box gives an empty drawing.
  if (!wurzel) return {};
  CLZentralgeraet* geraet = getZentralgeraetDerZone(&element);
  if (!geraet) return zeichneOhneNetze(*wurzel);

  Strichmustertabelle strichmuster;
  // The patterns have to be numbered before the two sides are built, as their constructor already
  // draws the runs.
  strichmuster.nummeriereKanalartikel(*geraet);
  CRAVOZentralgeraetSettingsElex* zone = getZentralgeraetSettings(&element, Uebernahme::Ausfuehren);
  // This holds references to the local objects above, which therefore have to live until both
  // sides are written. Without settings, no room is kept for sub-distributors.
  const CRAVODrawZentralgeraet::Umgebung umgebung{mittel.dateien, *geraet, *wurzel, strichmuster,
                                                  zone && zone->ermittleUnterverteilung()};
  const CRAVODrawZentralgeraet seite(umgebung, Seite::Zuluft);
  const CRAVODrawZentralgeraet abluft(umgebung, Seite::Abluft);
  Zeichnung zeichnung = zeichneMitNetzen(*wurzel, seite, abluft);
  zeichnung.zentralgeraet = geraet->getId();
  return zeichnung;
}

Plandokument::Zeichnung CRAVOLuftmengenplanSVG::zeichneMitNetzen(const Plankasten& wurzel,
                                                                 const CRAVODrawZentralgeraet& seite,
                                                                 const CRAVODrawZentralgeraet& abluft) const {
  // The parts stand side by side: with a supply side of 500, a building of 900 and an extract side
  // of 400, the extract side begins at 1400 and the plan is 1800 wide.
  const double abluftX = seite.getBreite() + wurzel.getBreite();
  const double breite = abluftX + abluft.getBreite();
  const double hoehe = std::max({wurzel.getHoehe(), seite.getHoehe(), abluft.getHoehe()});
  const Blattlage lage = getBlattlage(breite, hoehe);
  Zeichnung zeichnung = beginnePlan(breite, hoehe);
  schreibeGebaeude(wurzel, formatText("%.1f", seite.getBreite()), zeichnung.svg);
  schreibeNetz(seite, "ZentralgeraetZuluft", 0.0, lage, zeichnung.svg);
  schreibeNetz(abluft, "ZentralgeraetAbluft", abluftX, lage, zeichnung.svg);
  beendePlan(zeichnung.svg);

  zeichnung.flaechen = wurzel.getFlaechen({seite.getBreite(), 0.0});
  zeichnung.zuluft = seite.getStraenge();
  // The extract side records its runs from its own corner, so they are moved to where it is drawn.
  // The supply side starts at 0 and needs no shift.
  uebernehmeStraenge(abluft.getStraenge(), {abluftX, 0.0}, zeichnung.abluft);
  zeichnung.elemente = seite.erstelleElementreihenfolge();
  for (const ElementId id : abluft.erstelleElementreihenfolge()) zeichnung.elemente.push_back(id);
  return zeichnung;
}

Plandokument::Zeichnung CRAVOLuftmengenplanSVG::zeichneOhneNetze(const Plankasten& wurzel) const {
  Zeichnung zeichnung = beginnePlan(kRandOhneNetz + wurzel.getBreite(), wurzel.getHoehe());
  schreibeGebaeude(wurzel, std::to_string(kRandOhneNetz), zeichnung.svg);
  beendePlan(zeichnung.svg);
  zeichnung.flaechen = wurzel.getFlaechen({kRandOhneNetz, 0.0});
  return zeichnung;
}

Blattlage CRAVOLuftmengenplanSVG::getBlattlage(double breite, double hoehe) const {
  // The zoomed sizes decide: 1800 by 1000 is turned when printed, but with a vertical zoom of 2
  // the height of 2000 exceeds the width and the plan stays. Equal sides are not turned.
  return istDruck() && hoehe * getZoomY() < breite * getZoomX() ? Blattlage::Gedreht : Blattlage::Gezeichnet;
}

Plandokument::Zeichnung CRAVOLuftmengenplanSVG::beginnePlan(double breite, double hoehe) const {
  // Has to be asked before the zoom is applied below, since getBlattlage() applies it too and it
  // would count twice.
  const bool gedreht = getBlattlage(breite, hoehe) == Blattlage::Gedreht;
  breite *= getZoomX();
  hoehe *= getZoomY();
  Zeichnung zeichnung;
  zeichnung.abbildung.massstab = getMassstab();
  beginneSeite(gedreht ? hoehe : breite, gedreht ? breite : hoehe, "", zeichnung);
  // SVG applies the transforms from right to left: a turned plan first moves left by its zoomed
  // width, then turns about the origin, and is scaled last.
  zeichnung.svg.schreibe(
      R"~(<g id="Luftmengenplan" transform="scale(%.2f,%.2f)%s" >)~", getMassstab(), getMassstab(),
      gedreht ? formatText(" rotate(%d 0 0) translate(-%.1f 0) ", kDrehungSenkrecht, breite) : "");
  return zeichnung;
}

}  // namespace ravo
