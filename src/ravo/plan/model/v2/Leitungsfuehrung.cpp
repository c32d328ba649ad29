// The duct runs of CRAVODrawZuluftAbluft_V2.

#include <algorithm>
#include <cmath>

#include "ravo/catalog/Klassen.h"
#include "ravo/network/CLAusgang.h"
#include "ravo/network/CLDurchlass.h"
#include "ravo/network/CLVerteiler.h"
#include "ravo/network/CLZentralgeraet.h"
#include "ravo/plan/model/Plannetz.h"
#include "ravo/plan/model/v2/CRAVODrawZuluftAbluft_V2.h"
#include "ravo/plan/model/v2/Plankasten_V2.h"

namespace ravo {
namespace {

using Eintrag = Verteilerspalte::Eintrag;

/// The line styles of the two ducts of a run. A duct without a length takes the style of the other.
std::array<std::string, 2> ermittleLinienstile(CProElement& element) {
  // A run of length zero gets two empty styles, before the element is looked at more closely.
  if (getStranglaenge(element) == 0.0) return {};
  const auto* verteiler = elementCast<CLVerteiler>(&element);
  // The element has to be a distributor or an outlet. Whatever is not a CLVerteiler is read
  // through `durchlass` without a further test, so a new kind of target needs its own branch in
  // both lambdas.
  const auto* durchlass = elementCast<CLDurchlass>(&element);
  const auto hatLaenge = [&](int port) {
    return verteiler ? verteiler->hatZuleitungslaenge(port) : durchlass->hatPortLaenge(port);
  };
  const auto stil = [&](int port) {
    return getKanalText(verteiler ? verteiler->getZuleitungsartikel(port) : durchlass->getPortArtikel(port));
  };
  if (!hatLaenge(1) && !hatLaenge(2)) return {};
  // With a length at port 2 alone, both entries get the style of port 2's article. With lengths at
  // both ports, each entry keeps its own.
  return {stil(hatLaenge(1) ? 1 : 2), stil(hatLaenge(2) ? 2 : 1)};
}

// The duct through which a distributor is fed, with the style of its first supply duct. It serves
// the run from the unit as well as the links between main distributors.
Kanalzug zuleitungVon(CLVerteiler& verteiler) {
  return {.element = verteiler,
          .laenge = verteiler.getKanalMenge(),
          .strichmuster = {getKanalText(verteiler.getErsterZuleitungskanal())}};
}

Planpunkt mitteUnten(const Planrechteck& flaeche) { return {flaeche.mitteX(), flaeche.unten()}; }

/// The points at which the runs leave the side of a distributor.
struct Anschlussraster {
  double schritt = 0.0;
  double oberster = 0.0;
  double unterster = 0.0;
};

/// Divides the side into `teile`. Points that would be too close for double ducts keep a fixed distance
/// instead, and are centred on the distributor.
Anschlussraster teileSeite(const Planrechteck& verteiler, std::size_t anzahl, std::size_t teile,
                           double linienabstand) {
  constexpr double kLuft = 2.0;
  // Example with `linienabstand` 3: a side of height 40 in 5 parts gives 8, which is more than 6,
  // so the points lie from y + 8 to y + 32. `teile` must not be 0; both callers add at least 1 to
  // the number of runs.
  const double gleichmaessig = verteiler.hoehe / static_cast<double>(teile);
  if (gleichmaessig > 2.0 * linienabstand) {
    return {gleichmaessig, verteiler.y + gleichmaessig, verteiler.unten() - gleichmaessig};
  }
  const double schritt = 2.0 * linienabstand + kLuft;
  // Half of what the row of points is longer than the side; negative when it is shorter. With
  // height 20, 4 runs and a step of 8, the row is 24 long, so it starts 2 above the distributor
  // and ends 2 below it. A single run gives minus half the height and so lands in the middle.
  const double ueberstand = ((static_cast<double>(anzahl) - 1.0) * schritt - verteiler.hoehe) * 0.5;
  return {schritt, verteiler.y - ueberstand, verteiler.unten() + (ueberstand != 0.0 ? ueberstand : -schritt)};
}

// Hands out the points in the order of `ziele`, so the list must be sorted before. A negative step
// walks upwards, and a step of 0 gives all targets the same point.
void verteileAnschluesse(auto& ziele, double erster, double schritt) {
  for (auto& ziel : ziele) {
    ziel.anschluss = erster;
    erster += schritt;
  }
}

}  // namespace

void CRAVODrawZuluftAbluft_V2::zeichneLeitungen(Planpunkt anschluss) {
  // The three steps inside need at least one main distributor: the first dereferences the result
  // of max_element, and the second subtracts 1 from an unsigned size. Ducts from outlet to outlet
  // do not depend on the column and are drawn in either case.
  if (!haupt_.empty()) {
    zeichneZuleitung(anschluss);
    zeichneVerteilerkette();
    zeichneStraenge();
  }
  zeichneDurchlassAnDurchlass();
}

void CRAVODrawZuluftAbluft_V2::zeichneZuleitung(Planpunkt anschluss) {
  // Plan coordinates grow downwards, so the greatest y belongs to the lowest symbol. The feed runs
  // level with `anschluss` until it is under the middle of that symbol and then goes vertically to
  // its lower edge.
  const Eintrag& unterster =
      *std::ranges::max_element(haupt_.eintraege(), {}, [](const Eintrag& e) { return e.symbol.getY(); });
  const Planpunkt ende = mitteUnten(unterster.symbol.getFlaeche());
  kanaele_.zeichneKanallaengeBogen(zuleitungVon(*unterster.verteiler), Abgang::Waagerecht,
                                   {anschluss, {ende.x, anschluss.y}, ende});
}

void CRAVODrawZuluftAbluft_V2::zeichneVerteilerkette() {
  const std::vector<Eintrag>& spalte = haupt_.eintraege();
  // Relies on the column being sorted from top to bottom, as Verteilerspalte::positioniere()
  // leaves it. Each link takes its length and style from the upper distributor, which is fed from
  // the one below it. With one entry the loop does not run.
  for (std::size_t i = spalte.size() - 1; i > 0; --i) {
    const Eintrag& oberer = spalte[i - 1];
    const Planrechteck unterer = spalte[i].symbol.getFlaeche();
    kanaele_.zeichneKanallaenge(zuleitungVon(*oberer.verteiler), mitteUnten(oberer.symbol.getFlaeche()),
                                {unterer.mitteX(), unterer.y});
  }
}

void CRAVODrawZuluftAbluft_V2::zeichneStraenge() {
  std::vector<Faecher> alle;
  std::size_t groessteGruppe = 0;
  for (const Eintrag& eintrag : haupt_.eintraege()) {
    // All fans are built before the first is drawn, because the riser step must fit the largest
    // group of all main distributors. The reference is used within this pass alone, since the next
    // emplace_back may move the elements.
    const Faecher& faecher = alle.emplace_back(bildeFaecher(*eintrag.verteiler, eintrag.symbol.getFlaeche()));
    groessteGruppe =
        std::max({groessteGruppe, faecher.oben.size(), faecher.gleich.size(), faecher.unten.size()});
  }

  const Planmetrik& metrik = mittel_.metrik;
  // Must be set before the loop below: zeichneFaecher() reaches zeichneUnterverteilerStraenge()
  // through zeichneStrang(), and that method reads the step and flips the offset kept here.
  unterSteigleitungen_ = {
      getSchritt(getFreieBreite(unter_) - metrik.getMetrik75Px(), getMaxAnzahlDurchlaesse())};
  Steigleitungen steigleitungen{getSchritt(getFreieBreite(haupt_), groessteGruppe)};
  for (Faecher& faecher : alle) {
    berechneAnschluesse(faecher);
    zeichneFaecher(faecher, steigleitungen);
    // Alternates the offset from one distributor to the next, so that the risers of neighbours do
    // not share the same x. From an offset of 0 it goes to getMetrik2_7() and back to 0.
    steigleitungen.staffelung = metrik.getMetrik2_7() - steigleitungen.staffelung;
  }
}

void CRAVODrawZuluftAbluft_V2::zeichneUnterverteilerStraenge(const Ziel& unterverteiler) {
  const Planrechteck& flaeche = unterverteiler.flaeche;
  Faecher faecher = bildeFaecher(*unterverteiler.element, flaeche);
  const std::size_t anzahl = faecher.oben.size() + faecher.unten.size();
  // Dividing by two more than the number of runs leaves one point free between the groups. With
  // height 50, two runs above and one below, the step is 10 where that is wide enough: the upper
  // runs leave at y + 10 and y + 20, the lower one at y + 40.
  const Anschlussraster raster = teileSeite(flaeche, anzahl, anzahl + 2, mittel_.metrik.getMetrik0_9());
  verteileAnschluesse(faecher.oben, raster.oberster, raster.schritt);
  verteileAnschluesse(faecher.unten, flaeche.unten() - raster.schritt, -raster.schritt);
  zeichneFaecher(faecher, unterSteigleitungen_);
  unterSteigleitungen_.staffelung = mittel_.metrik.getMetrik2_7() - unterSteigleitungen_.staffelung;
}

void CRAVODrawZuluftAbluft_V2::zeichneDurchlassAnDurchlass() {
  const CLAusgang* ausgang = geraet_.getAusgang(seite_);
  if (!ausgang) return;
  for (CLDurchlass& durchlass : ausgang->descendants<CLDurchlass>()) {
    if (!durchlass.istUntergeordnet()) continue;
    const std::optional<Planrechteck> von = findeDurchlass(*durchlass.getParent());
    // Both ends need a rectangle in the plan. The parent is the outlet from which this one is fed.
    const std::optional<Planrechteck> nach = findeDurchlass(durchlass);
    if (!von || !nach) continue;
    // One x serves both ends, which keeps the duct vertical. It is the left edge of the lower
    // outlet plus half the width of the upper one; a negative width or height counts as 0.
    const double x = nach->x + std::max(von->breite, 0.0) * 0.5;
    kanaele_.zeichneKanallaenge(
        {.element = durchlass,
         .laenge = durchlass.getKanallaenge(),
         .strichmuster = {getKanalText(durchlass.findeArtikelDerGruppe(Klasse::Kanal, /*eigen=*/false))},
         .laengs = Laengslage::Mitte,
         .drehen = false},
        {x, von->y + std::max(von->hoehe, 0.0)}, {x, nach->y});
  }
}

void CRAVODrawZuluftAbluft_V2::zeichneFaecher(const Faecher& faecher, Steigleitungen steigleitungen) {
  const double kante = faecher.verteiler.innenkante(seite_);
  const double richtung = zumGebaeude(seite_);
  double x = kante;
  for (const Ziel& ziel : faecher.oben) {
    // The first riser stands off by offset plus step, the next ones by the step. From an edge at
    // 100 with offset 5, step 10 and direction +1 they stand at 115 and 125. The topmost target
    // has the highest connection and the nearest riser, so runs to targets above their connections
    // nest without crossing. `steigleitungen` is a copy, so clearing the offset leaves the
    // caller's value alone.
    x += richtung * (steigleitungen.staffelung + steigleitungen.schritt);
    steigleitungen.staffelung = 0.0;
    zeichneStrang(faecher.verteiler, ziel, x);
  }
  // A target level with the middle of the distributor needs no riser, and none is counted for it.
  if (!faecher.gleich.empty()) zeichneStrang(faecher.verteiler, faecher.gleich.front(), std::nullopt);
  x = kante;
  for (const Ziel& ziel : faecher.unten) {
    x += richtung * (steigleitungen.staffelung + steigleitungen.schritt);
    zeichneStrang(faecher.verteiler, ziel, x);
  }
}

/// Without a riser the run is straight.
void CRAVODrawZuluftAbluft_V2::zeichneStrang(const Planrechteck& verteiler, const Ziel& ziel,
                                             std::optional<double> steigleitung) {
  CProElement& element = *ziel.element;
  const bool zumVerteiler = element.getType() == Typ::Verteiler;
  // A sub-distributor first draws its own fan, which comes back here for each of its targets. The
  // recursion follows the parent links of the network downwards and ends at the outlets.
  if (zumVerteiler) zeichneUnterverteilerStraenge(ziel);

  const Kanalzug zug{.element = element,
                     .laenge = getStranglaenge(element),
                     .doppelt = istDoppelstrang(element),
                     .strichmuster = ermittleLinienstile(element),
                     .laengs = Laengslage::Ende,
                     .quer = zumVerteiler && steigleitung ? Querlage::Negativ : Querlage::Positiv};
  const Planpunkt anfang{verteiler.innenkante(seite_), ziel.anschluss};
  // Without a riser the end takes the y of the connection and not the middle of the target, so the
  // line stays horizontal even after passeAnschluesseAn() has moved the connection.
  const Planpunkt ende{ziel.flaeche.aussenkante(seite_), steigleitung ? ziel.flaeche.mitteY() : anfang.y};
  Planpunkt materialwechsel;
  if (steigleitung) {
    // With a riser the material changes at the corner where the riser meets the last leg. On a
    // straight run, zeichneKanallaenge2Mat() returns the point.
    materialwechsel = {*steigleitung, ende.y};
    kanaele_.zeichneKanallaengeBogen2Mat(zug, Abgang::Waagerecht,
                                         {anfang, {*steigleitung, anfang.y}, materialwechsel, ende});
  } else {
    materialwechsel = kanaele_.zeichneKanallaenge2Mat(zug, anfang, ende);
  }
  if (hatMaterialuebergang(element)) {
    materialuebergaenge_.emplace_back(mittel_, Symbolart::Materialuebergang, element, seite_)
        .zentriereAuf(materialwechsel);
  }
}

std::vector<CRAVODrawZuluftAbluft_V2::Ziel> CRAVODrawZuluftAbluft_V2::sammleDurchlassziele(
    const CProElement& verteiler) const {
  std::vector<Ziel> ziele;
  for (CLDurchlass& durchlass : verteiler.children<CLDurchlass>()) {
    if (const std::optional<Planrechteck> flaeche = findeDurchlass(durchlass))
      ziele.push_back({&durchlass, *flaeche});
  }
  return ziele;
}

CRAVODrawZuluftAbluft_V2::Faecher CRAVODrawZuluftAbluft_V2::bildeFaecher(const CProElement& verteiler,
                                                                         const Planrechteck& flaeche) const {
  Faecher faecher{flaeche};
  const double mitte = flaeche.mitteY();
  for (const Eintrag& eintrag : unter_.eintraege()) {
    // `unter_` holds the sub-distributors of the whole side; those fed from another distributor
    // belong to that one's fan.
    if (eintrag.verteiler->getParent() != &verteiler) continue;
    const Ziel ziel{eintrag.verteiler, eintrag.symbol.getFlaeche()};
    const double y = ziel.flaeche.mitteY();
    (y < mitte ? faecher.oben : y > mitte ? faecher.unten : faecher.gleich).push_back(ziel);
  }
  // Outlets are split somewhat below the middle and do not enter `gleich`, unlike
  // sub-distributors. With the middle at 100 and getMetrik0_9() at 9 the limit is 118: an outlet
  // at 110 counts as above, one at 118 as below.
  const double grenze = mitte + 2.0 * mittel_.metrik.getMetrik0_9();
  for (const Ziel& ziel : sammleDurchlassziele(verteiler)) {
    (ziel.flaeche.mitteY() < grenze ? faecher.oben : faecher.unten).push_back(ziel);
  }

  const auto oberkante = [](const Ziel& ziel) { return ziel.flaeche.y; };
  // verteileAnschluesse() depends on these orders: the upper group takes its points from the top
  // down, the lower group from the bottom up.
  sortiereNachY(faecher.oben, Sortierung::VonOben, oberkante);
  sortiereNachY(faecher.gleich, Sortierung::VonOben, oberkante);
  sortiereNachY(faecher.unten, Sortierung::VonUnten, oberkante);
  return faecher;
}

void CRAVODrawZuluftAbluft_V2::berechneAnschluesse(Faecher& faecher) const {
  const std::size_t anzahl = faecher.oben.size() + faecher.gleich.size() + faecher.unten.size();
  // One part more than there are runs gives exactly one inner point for each run.
  const Anschlussraster raster =
      teileSeite(faecher.verteiler, anzahl, anzahl + 1, mittel_.metrik.getMetrik0_9());
  verteileAnschluesse(faecher.oben, raster.oberster, raster.schritt);
  verteileAnschluesse(faecher.gleich, faecher.verteiler.mitteY(), 0.0);
  verteileAnschluesse(faecher.unten, raster.unterster, -raster.schritt);
  passeAnschluesseAn(faecher, raster.schritt);
}

/// Moves a connection up where it would run into the last leg of another run.
void CRAVODrawZuluftAbluft_V2::passeAnschluesseAn(Faecher& faecher, double schritt) const {
  // Pointers into the vectors of the fan, which must not grow while they are in use. Of the
  // targets at the middle the first takes part, as in zeichneFaecher().
  std::vector<Ziel*> ziele;
  ziele.reserve(faecher.oben.size() + 1 + faecher.unten.size());
  for (Ziel& ziel : faecher.oben) ziele.push_back(&ziel);
  if (!faecher.gleich.empty()) ziele.push_back(&faecher.gleich.front());
  for (Ziel& ziel : faecher.unten) ziele.push_back(&ziel);

  const double strich = mittel_.metrik.getStrichbreite();
  const double abstand = std::min(std::max(4.0 * strich, mittel_.metrik.getMetrik0_9()), schritt);
  for (Ziel* ziel : ziele) {
    for (const Ziel* anderes : ziele) {
      const double y = anderes->flaeche.mitteY();
      // The last leg of a run lies at the middle of its target. With stroke 1 and a distance of 8,
      // a connection at 101 near another target's leg at 100 moves to 92. The remaining targets
      // are then compared with the new position.
      if (anderes != ziel && std::abs(y - ziel->anschluss) < 2.0 * strich) ziel->anschluss = y - abstand;
    }
  }
}

double CRAVODrawZuluftAbluft_V2::getSchritt(double freieBreite, std::size_t anzahl) const {
  // `anzahl` risers leave one gap more than their number: 120 free and 5 risers give 20. The lower
  // bound keeps room for double ducts when the free width is small or even negative; with
  // getMetrik0_9() at 9, a free width of 30 gives 18 instead of 5.
  return std::max(freieBreite / static_cast<double>(anzahl + 1), 2.0 * mittel_.metrik.getMetrik0_9());
}

double CRAVODrawZuluftAbluft_V2::getFreieBreite(const Verteilerspalte& spalte) const {
  const Planmetrik& metrik = mittel_.metrik;
  const double daempfer = getMaxBreiteRaumSchalldaempfer();
  double hauptkante = metrik.getMetrik0();
  double unterkante = metrik.getMetrik26();
  double gebaeude = daempfer != 0.0 ? metrik.getMetrik65_5() - daempfer : metrik.getMetrik66_5();
  if (seite_ == Seite::Abluft) {
    hauptkante = metrik.getMetrik186();
    unterkante = metrik.getMetrik161();
    gebaeude =
        daempfer != 0.0 ? metrik.getMetrik120() + daempfer : metrik.getMetrik66_5() + metrik.getMetrik52_5();
  }
  // Recognises the column by its address, so callers must pass the member itself and not a copy.
  const bool istHaupt = &spalte == &haupt_;
  const double von = istHaupt ? hauptkante : unterkante;
  // The risers of the main column end at the sub-distributors if there are any, otherwise at the
  // building, whose edge moves outwards by the widest silencer. zumGebaeude() gives the sign that
  // lets one formula serve both sides.
  const double bis = istHaupt && !unter_.empty() ? unterkante : gebaeude;
  return zumGebaeude(seite_) * (bis - von) - spalte.getMaxBreite() - metrik.getMetrik2();
}

double CRAVODrawZuluftAbluft_V2::getMaxBreiteRaumSchalldaempfer() const {
  std::vector<const Plansymbol*> symbole;
  wurzel_.sammleRaumSchalldaempfer(seite_, symbole);
  // Stays 0 without silencers, which getFreieBreite() takes as the sign to use the plain edge of
  // the building.
  double breite = 0.0;
  for (const Plansymbol* symbol : symbole) breite = std::max(breite, symbol->getBreiteSkaliert());
  return breite;
}

std::size_t CRAVODrawZuluftAbluft_V2::getMaxAnzahlDurchlaesse() const {
  std::size_t groesste = 0;
  for (const Eintrag& eintrag : unter_.eintraege()) {
    const double mitte = eintrag.symbol.getFlaeche().mitteY();
    std::size_t oben = 0;
    std::size_t gleich = 0;
    std::size_t unten = 0;
    for (const Ziel& ziel : sammleDurchlassziele(*eintrag.verteiler)) {
      const double y = ziel.flaeche.mitteY();
      ++(y < mitte ? oben : y > mitte ? unten : gleich);
    }
    // The groups beside one distributor use separate sets of risers, so the largest single group
    // decides and not the sum. Outlets at 10, 20 and 90 around a middle of 50 give 2.
    groesste = std::max({groesste, oben, gleich, unten});
  }
  return groesste;
}

}  // namespace ravo
