/*
 * Draws the central unit with its ducts, T-pieces and distributors for one side of the plan,
 * either supply or extract. The constructor does all the work in three steps: it creates the
 * symbols, positions them, and then draws the runs between them. Writing the SVG afterwards only
 * puts out what is stored. The element order lists the same symbols in the direction of the air.
 */
#include "ravo/plan/model/v1/CRAVODrawZentralgeraet.h"

#include "ravo/network/CLAULFOLBauteil.h"
#include "ravo/network/CLVerteiler.h"
#include "ravo/network/CLZentralgeraet.h"
#include "ravo/plan/model/Plannetz.h"
#include "ravo/plan/model/Symboldateien.h"

namespace ravo {

// The symbol widths are read through umgebung_, so that member has to be initialised before them.
// The steps in the body build on each other: positions need the symbols' sizes, and runs need the
// final positions.
CRAVODrawZentralgeraet::CRAVODrawZentralgeraet(const Umgebung& umgebung, Seite seite)
    : umgebung_(umgebung),
      seite_(seite),
      verteilerbreite_(leseSymbolbreite("svgVerteilerZuluft.svg")),
      durchlassbreite_(
          leseSymbolbreite(seite == Seite::Zuluft ? "svgDurchlass_Zuluft.svg" : "svgDurchlass_Abluft.svg")),
      durchfuehrung_(umgebung.dateien,
                     getGezeichnetesBauteil(umgebung.geraet, seite) ? Symbolart::AussenFortluftDurchfuehrung
                                                                    : Symbolart::AussenFortluft,
                     umgebung.geraet, seite),
      kanaele_(seite) {
  erstelleSymbole();
  positioniere();
  zeichneKanaele();
}

// The cast is unchecked, so the symbol must be one of a distributor.
CLVerteiler& CRAVODrawZentralgeraet::getVerteiler(const CRAVODrawObject& symbol) {
  return static_cast<CLVerteiler&>(symbol.getElement());
}

double CRAVODrawZentralgeraet::leseSymbolbreite(std::string_view datei) const {
  return leseSvgBreiteHoehe(umgebung_.dateien.lade(getSupportPfad(datei))).value_or(SvgGroesse()).breite;
}

void CRAVODrawZentralgeraet::erstelleSymbole() {
  Symboldateien& dateien = umgebung_.dateien;
  CLZentralgeraet& geraet = umgebung_.geraet;
  // Without a drawn outlet there is no unit symbol, and geraeteflaeche_ keeps its initial value,
  // from which the layout still calculates.
  if (getGezeichnetenAusgang(geraet, seite_)) {
    geraet_.emplace(dateien, Symbolart::Zentralgeraet, geraet, seite_,
                    geraet.getErrorCount() != 0 ? Symbolvariante::Fehler : Symbolvariante::Normal);
    geraeteflaeche_ = geraet_->getFlaeche();
  }
  if (CLAULFOLBauteil* bauteil = getGezeichnetesBauteil(geraet, seite_)) {
    bauteil_.emplace(dateien, Symbolart::AussenFortluftBauteil, *bauteil, seite_);
    bauteilHatKanal_ = !bauteil->ermittleArtikel().kanal.empty();
  }
  const GezeichneteVerteiler verteiler = sammleGezeichneteVerteiler(geraet, seite_);
  for (CLVerteiler* haupt : verteiler.haupt) {
    hauptverteiler_.emplace_back(dateien, Symbolart::Verteiler, *haupt, haupt->getSeite());
  }
  for (CLVerteiler* unter : verteiler.unter) {
    unterverteiler_.emplace_back(dateien, Symbolart::Verteiler, *unter, unter->getSeite());
  }
}

std::vector<ElementId> CRAVODrawZentralgeraet::erstelleElementreihenfolge() const {
  std::vector<ElementId> elemente;
  // The air passes the groups of the extract side in reverse; each group runs from the top down on both
  // sides.
  const auto nimmAuf = [&](const std::vector<ElementId>& gruppe) {
    // On the supply side the groups run unit, component, T-pieces, main distributors,
    // sub-distributors, terminals. On the extract side each group goes in front of the earlier
    // ones, so the terminals come first and the unit last.
    elemente.insert(seite_ == Seite::Zuluft ? elemente.end() : elemente.begin(), gruppe.begin(),
                    gruppe.end());
  };
  nimmAuf({umgebung_.geraet.getId()});
  // A component without a duct of its own is drawn but not listed.
  if (bauteilHatKanal_ && bauteil_) nimmAuf({bauteil_->getIdNummer()});

  std::vector<CLVerteiler*> verteiler;
  for (const Symbole* symbole : {&tstuecke_, &hauptverteiler_, &unterverteiler_}) {
    std::vector<ElementId> gruppe;
    for (const CRAVODrawObject& symbol : *symbole) {
      gruppe.push_back(symbol.getIdNummer());
      if (symbol.getTyp() == Symbolart::Verteiler) verteiler.push_back(&getVerteiler(symbol));
    }
    nimmAuf(gruppe);
  }
  nimmAuf(sammleDurchlaesse(verteiler, umgebung_.wurzel));
  return elemente;
}

void CRAVODrawZentralgeraet::schreibeSVG(double x, Blattlage lage, SvgZeilen& svg) const {
  svg.schreibe(R"~(<g id="" transform="translate(%.1f,0.0)">)~", x);
  if (bauteil_) bauteil_->schreibeSVG(svg);
  durchfuehrung_.schreibeSVG(svg);
  // SVG paints later elements over earlier ones. The lines therefore come before the unit and the
  // distributors, which cover their ends, and the labels come last so that nothing of this group
  // hides them.
  svg.haengeAn(kanaele_.getStraenge().getLinien());
  if (geraet_) geraet_->schreibeSVG(svg);
  for (const Symbole* symbole : {&tstuecke_, &hauptverteiler_, &unterverteiler_, &materialuebergaenge_}) {
    for (const CRAVODrawObject& symbol : *symbole) symbol.schreibeSVG(lage, svg);
  }
  svg.haengeAn(kanaele_.getStraenge().getBeschriftungen(lage));
  svg.schliesseGruppe();
}

}  // namespace ravo
