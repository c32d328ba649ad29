/*
 * Draws the runs of one side, following the network from the outdoor duct to the last chained
 * terminal. Each step reads the positions that the layout has set and hands the ends of a run to
 * the duct drawer, together with its length and dash pattern. A step whose symbols do not exist
 * draws nothing, so the same sequence serves networks with and without T-pieces, distributors or
 * an outdoor component. Only the runs of a fan can be double, since only bereiteZielVor sets that
 * flag.
 */
#include <algorithm>

#include "ravo/network/CLAULFOLBauteil.h"
#include "ravo/network/CLAusgang.h"
#include "ravo/network/CLTStueck.h"
#include "ravo/network/CLVerteiler.h"
#include "ravo/network/CLZentralgeraet.h"
#include "ravo/plan/model/Plankasten.h"
#include "ravo/plan/model/Plannetz.h"
#include "ravo/plan/model/v1/CRAVODrawZentralgeraet.h"
#include "ravo/plan/model/v1/Strichmustertabelle.h"
#include "ravo/settings/CRAVOZentralgeraetSettingsElex.h"
#include "ravo/settings/Zonen.h"

namespace ravo {
namespace {

using Richtung = Kanalzeichner_V1::Richtung;
using Schrift = Kanalzeichner_V1::Schrift;

/// The width and height that the run to a chained terminal takes a terminal's symbol to have.
constexpr double kDurchlassgroesse = 100.0;

}  // namespace

void CRAVODrawZentralgeraet::zeichneKanaele() {
  zeichneAussenFortluft();
  zeichneZuleitung();
  // With T-pieces the main duct runs through them, and the distributors branch off. Without them
  // the main distributors themselves form the chain.
  zeichneKette(tstuecke_.empty() ? hauptverteiler_ : tstuecke_);
  zeichneTStueckVerteiler();
  zeichneTStueckNachfolger();
  for (const CRAVODrawObject& verteiler : hauptverteiler_) zeichneFaecher(verteiler, hauptblock_);
  zeichneDurchlassFolgeleitungen();
}

double CRAVODrawZentralgeraet::getLaenge(CProElement& element) const {
  if (auto* tstueck = elementCast<CLTStueck>(&element)) return tstueck->getKanalMenge();
  if (auto* bauteil = elementCast<CLAULFOLBauteil>(&element)) return bauteil->getKanalMenge();
  // The unit's own length belongs to its leg on this side and comes from the settings that apply
  // to the root box's element. It is 0 where there are none.
  if (&element != &umgebung_.geraet) return getStranglaenge(element);
  const auto* zone = getZentralgeraetSettings(&umgebung_.wurzel.getElement(), Uebernahme::Ausfuehren);
  return zone ? zone->getKanalMenge(seite_) : 0.0;
}

Kanalzeichner_V1::Strang CRAVODrawZentralgeraet::getStrang(CProElement& element) const {
  return {element, getLaenge(element), umgebung_.strichmuster.getMuster(getStrangartikel(element, seite_))};
}

void CRAVODrawZentralgeraet::zeichneAussenFortluft() {
  const double x = getSchenkelX();
  // Starts at the middle of the unit's outer edge, goes sideways to the leg's x and from there
  // vertically to the top of the outdoor symbol.
  kanaele_.schreibeKanallaenge1Bogen(getStrang(umgebung_.geraet),
                                     {geraeteflaeche_.aussenkante(seite_), geraeteflaeche_.mitteY()},
                                     {x, durchfuehrung_.getY()}, Richtung::Senkrecht);
  if (!bauteil_) return;
  // The line to the component is drawn even if no duct article was found for it; only the label is
  // dropped.
  kanaele_.schreibeKanallaenge(getStrang(bauteil_->getElement()), {x, durchfuehrung_.getFlaeche().unten()},
                               {x, bauteil_->getY()}, bauteilHatKanal_ ? Schrift::Laengs : Schrift::Ohne);
}

void CRAVODrawZentralgeraet::zeichneZuleitung() {
  if (hauptverteiler_.empty()) return;
  // The first T-piece is centred below the unit, so one x serves both ends and the run is
  // vertical.
  if (!tstuecke_.empty()) {
    const double x = geraeteflaeche_.mitteX();
    kanaele_.schreibeKanallaenge(getStrang(tstuecke_.front().getElement()), {x, geraeteflaeche_.unten()},
                                 {x, tstuecke_.front().getY()});
    return;
  }
  const Planrechteck verteiler = hauptverteiler_.front().getFlaeche();
  const Planpunkt von{geraeteflaeche_.innenkante(seite_), geraeteflaeche_.mitteY()};
  const Planpunkt bis{verteiler.aussenkante(seite_), verteiler.mitteY()};
  // The bend lies halfway: from x 300 to x 400 the run changes its height at 350.
  kanaele_.schreibeKanallaenge2Boegen(getStrang(hauptverteiler_.front().getElement()), von,
                                      (von.x + bis.x) / 2.0, bis, Kanalzeichner_V1::Schenkel::Mittlerer);
}

void CRAVODrawZentralgeraet::zeichneKette(const Symbole& symbole) {
  // Starts at the second symbol, because zeichneZuleitung has already fed the first. With one
  // symbol or none there is nothing to draw.
  for (std::size_t i = 1; i < symbole.size(); ++i) {
    const Planrechteck oben = symbole[i - 1].getFlaeche();
    const Planrechteck unten = symbole[i].getFlaeche();
    kanaele_.schreibeKanallaenge(getStrang(symbole[i].getElement()), {oben.mitteX(), oben.unten()},
                                 {unten.mitteX(), unten.y});
  }
}

/// The T-pieces stand in the order of their distributors, between which one without a T-piece may stand.
void CRAVODrawZentralgeraet::zeichneTStueckVerteiler() {
  auto tstueck = tstuecke_.begin();
  for (const CRAVODrawObject& verteiler : hauptverteiler_) {
    // The iterator moves on only when a distributor hangs on the current T-piece. If the first and
    // third of three distributors have one, the second is passed over and the third meets the
    // second T-piece. This relies on erstelleTStueckSymbole having walked the distributors in the
    // same order.
    if (tstueck == tstuecke_.end() || verteiler.getElement().getParent() != &tstueck->getElement()) continue;
    const Planrechteck abzweig = (tstueck++)->getFlaeche();
    // Both ends take the height of the T-piece, which the layout has put level with the
    // distributor, so the run stays horizontal.
    kanaele_.schreibeKanallaenge(getStrang(verteiler.getElement()),
                                 {abzweig.innenkante(seite_), abzweig.mitteY()},
                                 {verteiler.getFlaeche().aussenkante(seite_), abzweig.mitteY()});
  }
}

/// The run from the last T-piece of the chain to the distributor that ends it.
void CRAVODrawZentralgeraet::zeichneTStueckNachfolger() {
  // Gives null unless the successor is a distributor, which lets the search below use it directly
  // as its condition.
  const auto getNachfolger = [](const Plansymbol& tstueck) {
    return elementCast<CLVerteiler>(static_cast<CLTStueck&>(tstueck.getElement()).getNachfolger());
  };
  const auto tstueck = std::ranges::find_if(tstuecke_, getNachfolger);
  if (tstueck == tstuecke_.end()) return;
  const auto verteiler =
      std::ranges::find(hauptverteiler_, getNachfolger(*tstueck)->getId(), &Plansymbol::getIdNummer);
  // The successor may be a distributor that is not drawn on this side; then the chain has no end
  // to draw.
  if (verteiler == hauptverteiler_.end()) return;

  // A distributor at the same height or lower is reached from the bottom centre of the T-piece. A
  // higher one is reached from the top edge, a quarter of the width off centre: 25 for a width of
  // 100.
  const Planrechteck abzweig = tstueck->getFlaeche();
  const Planrechteck ziel = verteiler->getFlaeche();
  // Upwards the run keeps clear of the duct that feeds the T-piece.
  const Planpunkt von =
      abzweig.y <= ziel.y
          ? Planpunkt{abzweig.mitteX(), abzweig.unten()}
          : Planpunkt{abzweig.mitteX() + zumGebaeude(seite_) * abzweig.breite * 0.25, abzweig.y};
  kanaele_.schreibeKanallaenge1Bogen(getStrang(verteiler->getElement()), von,
                                     {ziel.aussenkante(seite_), ziel.mitteY()}, Richtung::Waagerecht);
}

void CRAVODrawZentralgeraet::zeichneDurchlassFolgeleitungen() {
  const CLAusgang* ausgang = umgebung_.geraet.getAusgang(seite_);
  if (!ausgang) return;
  const Plankasten& wurzel = umgebung_.wurzel;
  ElementId voriger = 0;
  for (CProElement& durchlass : ausgang->descendants(Typ::Durchlass)) {
    const ElementId id = durchlass.getId();
    // A run needs both the terminal and the one visited just before it in the plan. It starts
    // below that previous terminal, so the result depends on the order of the traversal.
    if (durchlass.getParent()->getType() == Typ::Durchlass && wurzel.enthaeltElement(id) &&
        wurzel.enthaeltElement(voriger)) {
      const double x = getXElement(id) + kDurchlassgroesse / 2.0;
      kanaele_.schreibeKanallaenge(getStrang(durchlass), {x, wurzel.getYElement(voriger) + kDurchlassgroesse},
                                   {x, wurzel.getYElement(id)}, Schrift::Aufrecht);
    }
    // Set for terminals outside the plan too, so that no run jumps over one of them.
    voriger = id;
  }
}

}  // namespace ravo
