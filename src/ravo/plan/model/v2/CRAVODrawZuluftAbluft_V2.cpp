/*
 * Turns one side's distributors into two columns beside the finished building, routes the ducts
 * between them and writes the result as SVG. Construction does all the work in a fixed order:
 * collect the drawn distributors, look for a silencer, place the columns, then draw the runs.
 * Afterwards the object is only read, for its height, its element order, its run table and its
 * SVG.
 */
#include "ravo/plan/model/v2/CRAVODrawZuluftAbluft_V2.h"

#include <algorithm>

#include "ravo/catalog/Klassen.h"
#include "ravo/network/CLVerteiler.h"
#include "ravo/network/CLZentralgeraet.h"
#include "ravo/plan/model/Plannetz.h"
#include "ravo/plan/model/v2/Plankasten_V2.h"

namespace ravo {
namespace {

// An article whose count can be changed takes its quantity from the distributor's duct part, any
// other from the list itself. A silencer with quantity 0 does not count as present.
bool hatSchalldaempfer(CLVerteiler& verteiler) {
  const Artikellisten listen = verteiler.ermittleArtikel();
  return std::ranges::any_of(listen.kanal, [&](const CRAVOArtikel& artikel) {
    const double menge =
        artikel.hat(ArtikelFlag::AnzahlAenderbar) ? verteiler.kanalTeil().menge(artikel) : artikel.menge;
    return menge != 0.0 && istArtikelInKlasse(artikel.handle, Klasse::Schalldaempfer);
  });
}

}  // namespace

CRAVODrawZuluftAbluft_V2::CRAVODrawZuluftAbluft_V2(Zeichenmittel& mittel, CLZentralgeraet& geraet,
                                                   Seite seite, const Plankasten_V2& wurzel,
                                                   Planpunkt anschluss)
    : CRAVODrawZuluftAbluft_V2(mittel, geraet, seite, wurzel, sammleGezeichneteVerteiler(geraet, seite)) {
  // The order matters: the silencer's height enters the layout as a reserve, and the runs start
  // and end at symbols that must already stand in their final place.
  ermittleSchalldaempfer();
  berechneLayout();
  zeichneLeitungen(anschluss);
}

CRAVODrawZuluftAbluft_V2::CRAVODrawZuluftAbluft_V2(Zeichenmittel& mittel, CLZentralgeraet& geraet,
                                                   Seite seite, const Plankasten_V2& wurzel,
                                                   const GezeichneteVerteiler& verteiler)
    : mittel_(mittel),
      geraet_(geraet),
      seite_(seite),
      wurzel_(wurzel),
      haupt_(mittel, verteiler.haupt),
      unter_(mittel, verteiler.unter),
      kanaele_(mittel.metrik, seite, Strangseite::Innen) {}

void CRAVODrawZuluftAbluft_V2::ermittleSchalldaempfer() {
  const auto zentral = std::ranges::find_if(haupt_.eintraege(), &CLVerteiler::istZentralverteiler,
                                            &Verteilerspalte::Eintrag::verteiler);
  // Only the first central distributor in the main column is asked; without one, the network has
  // no silencer.
  if (zentral != haupt_.eintraege().end() && hatSchalldaempfer(*zentral->verteiler)) {
    schalldaempfer_.emplace(mittel_, Symbolart::Schalldaempfer, *zentral->verteiler, seite_);
  }
}

void CRAVODrawZuluftAbluft_V2::berechneLayout() {
  const Planmetrik& metrik = mittel_.metrik;
  // A silencer 40 high with a gap of 10 reserves 50 in the main column. The sub-distributors
  // reserve nothing.
  const double reserve = schalldaempfer_ ? schalldaempfer_->getHoeheSkaliert() + metrik.getMetrik2() : 0.0;
  haupt_.positioniere(wurzel_, seite_ == Seite::Zuluft ? metrik.getMetrik0() : metrik.getMetrik186(),
                      reserve);
  unter_.positioniere(wurzel_, seite_ == Seite::Zuluft ? metrik.getMetrik26() : metrik.getMetrik161(), 0.0);
  // back() is valid here, because a silencer exists only if an entry was found in the main column.
  // With a building height of 500 and a silencer height of 40 the centre is at 480, so its lower
  // edge is at 500.
  if (schalldaempfer_) {
    // On the feed, level with the foot of the building.
    schalldaempfer_->zentriereAuf({haupt_.eintraege().back().symbol.getFlaeche().mitteX(),
                                   wurzel_.getHoeheMitRahmen() - schalldaempfer_->getHoeheSkaliert() * 0.5});
  }
}

std::optional<Planrechteck> CRAVODrawZuluftAbluft_V2::findeDurchlass(const CProElement& durchlass) const {
  const ElementId id = durchlass.getId();
  if (!wurzel_.enthaeltElement(id)) return std::nullopt;
  const Planmetrik& metrik = mittel_.metrik;
  const double ersteSpalte =
      metrik.getMetrik1() + metrik.getMetrik66_5Netz() - 2.0 * metrik.getStrichbreite();
  return Planrechteck{wurzel_.getXElement(id, ersteSpalte), wurzel_.getYElement(id),
                      wurzel_.getBreiteElement(id), wurzel_.getHoeheElement(id)};
}

double CRAVODrawZuluftAbluft_V2::getHoehe() const {
  constexpr double kKopfraum = 15.0;
  // Sub-distributors alone need no height here.
  if (haupt_.empty()) return 0.0;
  double hoehe = kKopfraum + (schalldaempfer_ ? schalldaempfer_->getHoeheSkaliert() : 0.0);
  for (const Verteilerspalte::Eintrag& eintrag : haupt_.eintraege()) {
    // Two symbols 60 high with gaps of 10 and no silencer give 15 + 70 + 70 = 155. An error mark
    // adds only half its height.
    hoehe += eintrag.symbol.getHoeheSkaliert() + mittel_.metrik.getMetrik2();
    if (eintrag.fehlermarke) hoehe += eintrag.fehlermarke->getHoeheSkaliert() * 0.5;
  }
  return hoehe;
}

std::vector<ElementId> CRAVODrawZuluftAbluft_V2::sammleElementreihenfolge() const {
  std::vector<CLVerteiler*> verteiler;
  // Besides returning the ids of a column, this appends its distributors to the shared list. Both
  // columns must therefore be done before the terminals are collected from that list.
  const auto sammle = [&](const Verteilerspalte& spalte) {
    std::vector<ElementId> ids;
    for (const Verteilerspalte::Eintrag& eintrag : spalte.eintraege()) {
      verteiler.push_back(eintrag.verteiler);
      ids.push_back(eintrag.verteiler->getId());
    }
    return ids;
  };
  std::vector<std::vector<ElementId>> stufen{{geraet_.getId()}, sammle(haupt_), sammle(unter_)};
  stufen.push_back(sammleDurchlaesse(verteiler, wurzel_));
  // Extract air flows towards the unit, so the stages are reversed. The order within a stage stays
  // as it is.
  if (seite_ == Seite::Abluft) std::ranges::reverse(stufen);

  std::vector<ElementId> elemente;
  for (const std::vector<ElementId>& stufe : stufen)
    elemente.insert(elemente.end(), stufe.begin(), stufe.end());
  return elemente;
}

void CRAVODrawZuluftAbluft_V2::schreibeSVG(SvgZeilen& svg) const {
  // Later SVG elements cover earlier ones: lines go first, symbols hide their ends, and the labels
  // stay readable on top.
  beginneZeichnungsgruppe({}, mittel_.metrik, svg);
  svg.haengeAn(kanaele_.getStraenge().getLinien());
  if (schalldaempfer_) schalldaempfer_->schreibeSVG(svg);
  for (const CRAVODrawObject_V2& uebergang : materialuebergaenge_) uebergang.schreibeSVG(svg);
  haupt_.schreibeSVG(svg);
  unter_.schreibeSVG(svg);
  svg.haengeAn(kanaele_.getStraenge().getBeschriftungen());
  svg.schliesseGruppe();
}

}  // namespace ravo
