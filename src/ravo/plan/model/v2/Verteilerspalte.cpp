/*
 * Places the distributors of one side in a column beside the parts of the building to which they
 * belong. The constructor creates the symbols and error marks; positioniere() then has to run
 * before the positions mean anything. It ranks the entries by location, stacks them from the lower
 * edge of each location, pulls overlapping symbols apart, and at last sets x and sorts from top to
 * bottom. Each step works on the same list and relies on the order left by the one before.
 */
#include "ravo/plan/model/v2/Verteilerspalte.h"

#include <algorithm>
#include <cmath>
#include <ranges>
#include <unordered_map>

#include "platform/host/Building.h"
#include "ravo/network/CLVerteiler.h"
#include "ravo/plan/model/Plankasten.h"
#include "ravo/plan/model/Plannetz.h"
#include "ravo/plan/model/v2/Zeichenmittel.h"

namespace ravo {
namespace {

using Rangfolge = std::unordered_map<ElementId, std::size_t>;

/// Ranks the building parts from 1: each after the parts in it, and the dwellings of a floor backwards.
void nummeriereOrte(const CProElement& teil, Rangfolge& raenge) {
  if (teil.getType() != ProType::Dwelling) {
    std::vector<CProElement*> kinder = teil.children(levelBelow(teil.getType())).toVector();
    if (teil.getType() == ProType::Floor) std::ranges::reverse(kinder);
    for (const CProElement* kind : kinder) nummeriereOrte(*kind, raenge);
  }
  // The rank is taken after the recursion, so a part follows everything in it. A floor with
  // dwellings A and B gives B 1, A 2 and the floor itself 3.
  raenge.emplace(teil.getId(), raenge.size() + 1);
}

}  // namespace

Verteilerspalte::Verteilerspalte(Zeichenmittel& mittel, std::span<CLVerteiler* const> verteiler)
    : mittel_(mittel) {
  for (CLVerteiler* einer : verteiler) {
    const Namenslage name = einer->istUnterverteiler() ? Namenslage::Waagerecht : Namenslage::Senkrecht;
    const CRAVODrawObject_V2 symbol(mittel, Symbolart::Verteiler, *einer, einer->getSeite(), {.name = name});
    eintraege_.push_back({einer, symbol, erzeugeFehlermarke(mittel, symbol, Markenmass::Breite)});
  }
}

void Verteilerspalte::positioniere(const Plankasten& wurzel, double kante, double reserve) {
  if (empty()) return;
  const std::span<Eintrag> verortete = gruppiereNachOrt(wurzel.getElement());
  stapleVerteilerJeOrt(verortete, wurzel, reserve);
  // Moving a symbol off the top edge can push it onto the neighbour handled before it, so a second
  // pass separates them again.
  if (entzerreVertikal()) entzerreVertikal();
  for (Eintrag& eintrag : eintraege_) {
    CRAVODrawObject_V2& symbol = eintrag.symbol;
    // The edge that faces the margin is the left one for supply and the right one for extract,
    // hence the width is subtracted there.
    symbol.setX(symbol.istZuluft() ? kante : kante - symbol.getBreiteSkaliert());
  }
  // Sorting waits until y is final. The drawing of the chain between the distributors depends on
  // this order, and the error marks are centred on the finished positions.
  sortiereNachY(eintraege_, Sortierung::VonOben,
                [](const Eintrag& eintrag) { return eintrag.symbol.getY(); });
  positioniereFehlersymbole();
}

std::span<Verteilerspalte::Eintrag> Verteilerspalte::gruppiereNachOrt(const CProElement& wurzel) {
  // Brings the locations up to date before the ranks are looked up by getOrtId().
  for (const Eintrag& eintrag : eintraege_) aktualisiereOrtszuordnung(*eintrag.verteiler);
  Rangfolge raenge;
  nummeriereOrte(wurzel, raenge);
  const auto rang = [&](const Eintrag& eintrag) {
    const auto ort = raenge.find(eintrag.verteiler->getOrtId());
    // Rank 0 stands for a location outside the plan. Real ranks start at 1, so the sort puts these
    // entries first and upper_bound finds where the placed ones begin.
    return ort == raenge.end() ? 0 : ort->second;
  };
  std::ranges::stable_sort(eintraege_, {}, rang);
  return {std::ranges::upper_bound(eintraege_, std::size_t{0}, {}, rang), eintraege_.end()};
}

/// The distributors of a location stand one above the other on the lower edge of its box.
void Verteilerspalte::stapleVerteilerJeOrt(std::span<Eintrag> verortete, const Plankasten& wurzel,
                                           double reserve) {
  const ElementId ersterOrt = eintraege_.front().verteiler->getOrtId();
  const Eintrag* voriger = nullptr;
  for (Eintrag& eintrag : verortete) {
    const ElementId ort = eintrag.verteiler->getOrtId();
    const double oben = wurzel.getYElementRelativ(ort);
    double y = voriger && voriger->verteiler->getOrtId() == ort
                   ? voriger->symbol.getY() - mittel_.metrik.getMetrik2()
                   : oben + wurzel.getHoeheElement(ort);
    // With a location from 100 to 180, symbols 20 high, a gap of 5 and no reserve, the first
    // stands at 160 and the second at 135. A symbol that would rise above the plan goes to the top
    // of its location instead.
    y -= eintrag.symbol.getHoeheSkaliert() + (ort == ersterOrt ? reserve : 0.0);
    eintrag.symbol.setY(y < 0.0 ? oben : y);
    voriger = &eintrag;
  }
}

bool Verteilerspalte::entzerreVertikal() {
  const Planmetrik& metrik = mittel_.metrik;
  const double abstand = metrik.getMetrik2();
  bool vomRandGerueckt = false;
  const Plansymbol* voriges = nullptr;
  for (auto& eintrag : std::ranges::reverse_view(eintraege_)) {
    Plansymbol& symbol = eintrag.symbol;
    const double hoehe = symbol.getHoeheSkaliert();
    // Compares with the symbol handled just before. If that one is at 100, with height 20 and gaps
    // of 5 and 1, this one moves to 74. Where less than its own height would remain above, it goes
    // below the other instead.
    if (voriges && std::abs(symbol.getY() - voriges->getY()) < hoehe) {
      const double darueber = voriges->getY() - abstand - hoehe - metrik.getMetrik0_5();
      symbol.setY(darueber < hoehe ? voriges->getFlaeche().unten() + abstand : darueber);
    }
    if (symbol.getY() <= 0.0) {
      // Leaves room for the name above it.
      symbol.setY(metrik.getTextAbstandUnten() + metrik.getMetrik0_5() + metrik.getMetrik1_8());
      vomRandGerueckt = true;
    }
    voriges = &symbol;
  }
  return vomRandGerueckt;
}

void Verteilerspalte::positioniereFehlersymbole() {
  for (Eintrag& eintrag : eintraege_) {
    if (!eintrag.fehlermarke) continue;
    const Planrechteck flaeche = eintrag.symbol.getFlaeche();
    eintrag.fehlermarke->zentriereAuf(
        {flaeche.mitteX(), eintrag.verteiler->istUnterverteiler() ? flaeche.unten() : flaeche.y});
  }
}

double Verteilerspalte::getMaxBreite() const {
  double breite = 0.0;
  for (const Eintrag& eintrag : eintraege_) breite = std::max(breite, eintrag.symbol.getBreiteSkaliert());
  return breite;
}

void Verteilerspalte::schreibeSVG(SvgZeilen& svg) const {
  for (const Eintrag& eintrag : eintraege_) {
    eintrag.symbol.schreibeSVG(svg);
    if (eintrag.fehlermarke && mittel_.zeigeFehler) eintrag.fehlermarke->schreibeSVG(svg);
  }
}

}  // namespace ravo
