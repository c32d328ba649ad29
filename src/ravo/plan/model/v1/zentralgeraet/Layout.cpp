/*
 * Places the symbols of one side, working from heights to widths to horizontal positions. The
 * distributors first get their y from the rooms they serve, which tells how many runs lie side by
 * side and how wide the blocks between the columns must be. From the total width follow the x of
 * the unit, the outdoor leg and the distributors. The T-pieces come last, as they take their
 * height from the sorted distributors. The extract side mirrors the supply side.
 */
#include <algorithm>
#include <unordered_map>

#include "platform/host/Building.h"
#include "platform/host/CProjekt.h"
#include "ravo/network/CLDurchlass.h"
#include "ravo/network/CLTStueck.h"
#include "ravo/network/CLVerteiler.h"
#include "ravo/plan/model/Plankasten.h"
#include "ravo/plan/model/Plannetz.h"
#include "ravo/plan/model/v1/CRAVODrawZentralgeraet.h"

namespace ravo {
namespace {

constexpr double kTStueckbreite = 150.0;

void sortiereVonOben(std::vector<CRAVODrawObject>& symbole) {
  sortiereNachY(symbole, Sortierung::VonOben, [](const Plansymbol& symbol) { return symbol.getY(); });
}

/// Counts the runs of a distributor that end above its middle, level with it and below it.
class Strangzaehler {
 public:
  explicit Strangzaehler(const Plansymbol& verteiler) : mitte_(verteiler.getFlaeche().mitteY()) {}

  // Level means exactly equal, as in sammleZiele.
  void zaehle(double ziel) { ++(ziel < mitte_ ? oben_ : ziel > mitte_ ? unten_ : gleich_); }
  // The largest group is enough, because runs above and below the middle can use the same lanes:
  // three above, one level and two below need three.
  int getGroessteGruppe() const { return std::max({oben_, gleich_, unten_}); }

 private:
  double mitte_;
  int oben_ = 0;
  int gleich_ = 0;
  int unten_ = 0;
};

}  // namespace

/// The heights of the distributors decide how many lanes their runs need, and so all that follows in x.
void CRAVODrawZentralgeraet::positioniere() {
  positioniereVerteilerY(hauptverteiler_);
  positioniereVerteilerY(unterverteiler_);
  berechneBreite();
  // On the extract side the unit is placed from the right edge, so breite_ has to be known by now.
  positioniereGeraet();
  positioniereVerteiler();
  erstelleTStueckSymbole();
}

void CRAVODrawZentralgeraet::sortiereNachLage(Symbole& verteiler) {
  // Brings the assignment up to date before getOrtId is used as the sort key.
  for (const CRAVODrawObject& symbol : verteiler) aktualisiereOrtszuordnung(getVerteiler(symbol));
  std::ranges::stable_sort(verteiler, {},
                           [](const CRAVODrawObject& symbol) { return getVerteiler(symbol).getOrtId(); });
}

/// A distributor is centred on its location, or on its first room where it shares the location with another.
void CRAVODrawZentralgeraet::positioniereVerteilerY(Symbole& verteiler) const {
  sortiereNachLage(verteiler);
  // Counted for the whole list first, since sharing a location changes the reference of each
  // distributor there, including the first.
  std::unordered_map<ElementId, int> anzahl;
  for (const CRAVODrawObject& symbol : verteiler) ++anzahl[getVerteiler(symbol).getOrtId()];

  const Plankasten& wurzel = umgebung_.wurzel;
  for (CRAVODrawObject& symbol : verteiler) {
    const ElementId lage = getVerteiler(symbol).getOrtId();
    const std::optional<ElementId> bezug = anzahl[lage] == 1 ? lage : findeErstenRaum(getVerteiler(symbol));
    // With neither a location of its own nor a suitable room, the symbol keeps the y it has.
    if (!bezug) continue;
    // A reference at 100 with a height of 300 puts a symbol 60 high at 100 + (300 - 60) / 2 = 220,
    // so that both middles lie at 250.
    symbol.setY(wurzel.getYElementRelativ(*bezug) +
                (wurzel.getHoeheElement(*bezug) - symbol.getHoeheSkaliert()) / 2.0);
  }
  sortiereVonOben(verteiler);
}

std::optional<ElementId> CRAVODrawZentralgeraet::findeErstenRaum(const CLVerteiler& verteiler) const {
  const CProElement* lage = rkGetElementById(verteiler.getOrtId());
  if (!lage) return std::nullopt;
  for (const CLDurchlass& durchlass : verteiler.descendants<CLDurchlass>()) {
    const ElementId raum = durchlass.getRaumId();
    // The room must be in the plan and also belong to the location, as a distributor can serve
    // rooms elsewhere.
    if (umgebung_.wurzel.enthaeltElement(raum) && lage->hatUnterelement(durchlass.getRaum())) return raum;
  }
  return std::nullopt;
}

void CRAVODrawZentralgeraet::berechneBreite() {
  // The four kAbstand hold the outdoor leg, which getSchenkelX puts in their middle.
  breite_ = geraeteflaeche_.breite + 4.0 * kAbstand;
  if (!hauptverteiler_.empty()) breite_ += 2.0 * kAbstand + verteilerbreite_;
  // The second column is reserved as soon as umgebung_ asks for it, even if this side has no
  // sub-distributor. The main block is then sized by the runs to sub-distributors, and the second
  // block by those to their terminals.
  if (umgebung_.unterverteilung || !unterverteiler_.empty()) {
    hauptblock_ = berechneBreiteStraenge2();
    unterblock_ = berechneBreiteStraenge(unterverteiler_);
    breite_ += hauptblock_ + verteilerbreite_ + unterblock_;
  } else {
    hauptblock_ = berechneBreiteStraenge(hauptverteiler_);
    breite_ += hauptblock_;
  }
}

double CRAVODrawZentralgeraet::getBlockbreite(int straenge) {
  // Five runs need six gaps. zeichneGruppe divides the block by the same number plus one, so its
  // lanes come out at least kSpurbreite apart.
  return std::max(2.0 * kAbstand, (straenge + 1) * kSpurbreite);
}

double CRAVODrawZentralgeraet::berechneBreiteStraenge(const Symbole& verteiler) const {
  const Plankasten& wurzel = umgebung_.wurzel;
  int straenge = 0;
  for (const CRAVODrawObject& symbol : verteiler) {
    Strangzaehler zaehler(symbol);
    for (const CProElement& durchlass : symbol.getElement().children(Typ::Durchlass)) {
      zaehler.zaehle(wurzel.getYElement(durchlass.getId()) + wurzel.getHoeheElement(durchlass.getId()) * 0.5);
    }
    // Distributors in one column share the block, so the one with the most parallel runs sets its
    // width.
    straenge = std::max(straenge, zaehler.getGroessteGruppe());
  }
  return getBlockbreite(straenge);
}

double CRAVODrawZentralgeraet::berechneBreiteStraenge2() const {
  int straenge = 0;
  for (const CRAVODrawObject& haupt : hauptverteiler_) {
    Strangzaehler zaehler(haupt);
    for (const CRAVODrawObject* unter : getUnterverteiler(haupt))
      zaehler.zaehle(unter->getFlaeche().mitteY());
    straenge = std::max(straenge, zaehler.getGroessteGruppe());
  }
  return getBlockbreite(straenge);
}

std::vector<const CRAVODrawObject*> CRAVODrawZentralgeraet::getUnterverteiler(
    const CRAVODrawObject& verteiler) const {
  std::vector<const CRAVODrawObject*> symbole;
  if (!verteiler.getElement().firstChild<CLVerteiler>()) return symbole;
  for (const CRAVODrawObject& unter : unterverteiler_) {
    // The pointers lead into unterverteiler_. They must not be kept beyond a sort or a change of
    // that vector.
    if (unter.getElement().getParent() == &verteiler.getElement()) symbole.push_back(&unter);
  }
  return symbole;
}

void CRAVODrawZentralgeraet::positioniereGeraet() {
  geraeteflaeche_.x =
      seite_ == Seite::Zuluft ? 4.0 * kAbstand : breite_ - geraeteflaeche_.breite - 4.0 * kAbstand;
  geraeteflaeche_.y = umgebung_.wurzel.getY() + kRandOben;
  if (geraet_) geraet_->zentriereAuf({geraeteflaeche_.mitteX(), geraeteflaeche_.mitteY()});

  const auto haengeAnSchenkel = [this](Plansymbol& symbol, double darueber) {
    symbol.setX(getSchenkelX() - symbol.getBreiteSkaliert() / 2.0);
    symbol.setY(darueber + kSchenkelhoehe);
  };
  // The component hangs below the outdoor symbol, so that symbol has to be placed first.
  haengeAnSchenkel(durchfuehrung_, geraeteflaeche_.mitteY());
  if (bauteil_) haengeAnSchenkel(*bauteil_, durchfuehrung_.getFlaeche().unten());
}

void CRAVODrawZentralgeraet::positioniereVerteiler() {
  // The x is a symbol's left edge, which is why the extract side also subtracts the distributor's
  // width.
  const double haupt = seite_ == Seite::Zuluft ? geraeteflaeche_.rechts() + 2.0 * kAbstand
                                               : geraeteflaeche_.x - 2.0 * kAbstand - verteilerbreite_;
  setzeVerteilerX(haupt, hauptverteiler_);
  // One offset fits both sides, as the two columns are equally wide. With the main column at 400,
  // a width of 40 and a block of 100, the second column starts at 540 or at 260, and 100 stays
  // free in between.
  setzeVerteilerX(haupt + zumGebaeude(seite_) * (verteilerbreite_ + hauptblock_), unterverteiler_);
}

void CRAVODrawZentralgeraet::setzeVerteilerX(double x, Symbole& verteiler) {
  for (CRAVODrawObject& symbol : verteiler) symbol.setX(x);
  // Decides the order of distributors at the same height.
  sortiereNachLage(verteiler);
  sortiereVonOben(verteiler);
}

/// Each stands below the unit, level with its distributor. One whose distributor is not drawn is left out.
void CRAVODrawZentralgeraet::erstelleTStueckSymbole() {
  for (const CRAVODrawObject& verteiler : hauptverteiler_) {
    auto* tstueck = elementCast<CLTStueck>(verteiler.getElement().getParent());
    if (!tstueck) continue;
    // The reference holds only until the next emplace_back. Walking the distributors from the top
    // down also gives the T-pieces the order that the drawing of the chain and the branches relies
    // on.
    CRAVODrawObject& symbol = tstuecke_.emplace_back(umgebung_.dateien, Symbolart::TStueck, *tstueck, seite_);
    symbol.setX(geraeteflaeche_.mitteX() - kTStueckbreite / 2.0);
    symbol.setY(verteiler.getFlaeche().mitteY() - symbol.getHoeheSkaliert() / 2.0);
  }
}

double CRAVODrawZentralgeraet::getSchenkelX() const {
  return geraeteflaeche_.aussenkante(seite_) - zumGebaeude(seite_) * 2.0 * kAbstand;
}

double CRAVODrawZentralgeraet::getXElement(ElementId durchlass) const {
  const Plankasten& wurzel = umgebung_.wurzel;
  // The plan lies to the right of the supply drawing but to the left of the extract drawing, so
  // the supply side passes its own width and the extract side the negated width of the plan, plus
  // that of a terminal symbol.
  return wurzel.getXElement(durchlass,
                            seite_ == Seite::Zuluft ? breite_ : durchlassbreite_ - wurzel.getBreite());
}

double CRAVODrawZentralgeraet::getHoehe() const {
  // Both leg sections count even without a component. Distributors and T-pieces are left out, as
  // their heights follow the rooms of the plan.
  return kRandOben + geraeteflaeche_.hoehe + 2.0 * kSchenkelhoehe + durchfuehrung_.getHoeheSkaliert() +
         (bauteil_ ? bauteil_->getHoeheSkaliert() : 0.0);
}

}  // namespace ravo
