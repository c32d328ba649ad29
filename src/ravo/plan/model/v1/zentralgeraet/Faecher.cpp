/*
 * Draws the fan of runs that leaves a distributor for its sub-distributors and terminals. The
 * targets are split by whether their middle lies above, level with or below that of the
 * distributor, and each group gets its own connections and vertical lanes. A sub-distributor among
 * the targets has its own fan drawn by recursion before the run that leads to it. All positions
 * must be final by then, as nothing is moved here but the material transitions.
 */
#include <algorithm>

#include "platform/host/CProElement.h"
#include "ravo/module/Kennungen.h"
#include "ravo/plan/model/Plankasten.h"
#include "ravo/plan/model/Plannetz.h"
#include "ravo/plan/model/v1/CRAVODrawZentralgeraet.h"

namespace ravo {
namespace {

/// Where the runs leave a distributor.
struct Anschlussreihe {
  double oberster = 0.0;
  double unterster = 0.0;
  double schritt = 0.0;
};

/// Evenly over the distributor's edge. Where that is too dense, the row reaches beyond both of its ends.
Anschlussreihe verteileAnschluesse(const Planrechteck& verteiler, std::size_t ziele) {
  // At a height of 100, three targets get a step of 25 and connections 25, 50 and 75 below the
  // top. Nine would get only 10, so the step becomes 22: the row is 8 * 22 = 176 long and sticks
  // out by 38 at both ends. A negative overhang keeps the row within the edge.
  constexpr double kZuDicht = 20.0;
  constexpr double kEngerSchritt = 22.0;
  const auto anzahl = static_cast<double>(ziele);
  const double schritt = verteiler.hoehe / (anzahl + 1.0);
  if (schritt > kZuDicht) return {verteiler.y + schritt, verteiler.unten() - schritt, schritt};
  const double ueberhang = ((anzahl - 1.0) * kEngerSchritt - verteiler.hoehe) / 2.0;
  return {verteiler.y - ueberhang, verteiler.unten() + ueberhang, kEngerSchritt};
}

}  // namespace

CRAVODrawZentralgeraet::Faecher CRAVODrawZentralgeraet::sammleZiele(const CRAVODrawObject& verteiler) const {
  Faecher faecher;
  // Strangzaehler in the layout splits by the same comparison; the two must agree, or the reserved
  // width does not fit the lanes.
  const auto ordneEin = [&faecher, mitte = verteiler.getFlaeche().mitteY()](const Ziel& ziel) {
    const double y = ziel.flaeche.mitteY();
    (y < mitte ? faecher.oben : y > mitte ? faecher.unten : faecher.gleich).push_back(ziel);
  };
  for (const CRAVODrawObject* unter : getUnterverteiler(verteiler)) {
    ordneEin({&unter->getElement(), unter->getFlaeche(), unter});
  }
  const Plankasten& wurzel = umgebung_.wurzel;
  // Only direct children are taken. A terminal that hangs on another terminal gets its run from
  // zeichneDurchlassFolgeleitungen.
  for (CProElement& durchlass : verteiler.getElement().children(Typ::Durchlass)) {
    const ElementId id = durchlass.getId();
    if (!wurzel.enthaeltElement(id)) continue;
    // The width of 0 lets the run end exactly at the terminal's x on either side of the plan.
    ordneEin({&durchlass, {getXElement(id), wurzel.getYElement(id), 0.0, wurzel.getHoeheElement(id)}});
  }

  // The farthest target takes the first lane, so that no two runs cross.
  const auto getY = [](const Ziel& ziel) { return ziel.flaeche.y; };
  sortiereNachY(faecher.oben, Sortierung::VonOben, getY);
  sortiereNachY(faecher.gleich, Sortierung::VonOben, getY);
  sortiereNachY(faecher.unten, Sortierung::VonUnten, getY);
  return faecher;
}

void CRAVODrawZentralgeraet::zeichneFaecher(const CRAVODrawObject& verteiler, double blockbreite) {
  const Faecher faecher = sammleZiele(verteiler);
  const Anschlussreihe reihe = verteileAnschluesse(
      verteiler.getFlaeche(), faecher.oben.size() + faecher.gleich.size() + faecher.unten.size());
  const double x = verteiler.getFlaeche().innenkante(seite_);

  zeichneGruppe(faecher.oben, {x, reihe.oberster}, reihe.schritt, blockbreite);
  // The level runs share one connection, and leave one free above it.
  const double y = reihe.oberster + static_cast<double>(faecher.oben.size() + 1) * reihe.schritt;
  for (const Ziel& ziel : faecher.gleich) {
    const double ende = ziel.flaeche.aussenkante(seite_);
    kanaele_.schreibeKanallaenge(bereiteZielVor(ziel, {(x + ende) / 2.0, y}), {x, y}, {ende, y});
  }
  // The lower group is walked from the bottom connection upwards, hence the negative step.
  zeichneGruppe(faecher.unten, {x, reihe.unterster}, -reihe.schritt, blockbreite);
}

void CRAVODrawZentralgeraet::zeichneGruppe(const std::vector<Ziel>& ziele, Planpunkt anschluss,
                                           double schritt, double blockbreite) {
  using Schenkel = Kanalzeichner_V1::Schenkel;
  // Three targets split the block into four parts, so a block of 200 puts the lanes 50 apart,
  // unless kSpurbreite is larger.
  const double spurbreite = std::max(blockbreite / static_cast<double>(ziele.size() + 1), kSpurbreite);
  double spur = anschluss.x;
  for (const Ziel& ziel : ziele) {
    // The lane moves away from the distributor while the connection moves towards its middle. An
    // outer run has thus turned off before the next one passes below or above it.
    spur += zumGebaeude(seite_) * spurbreite;
    const Planpunkt ende{ziel.flaeche.aussenkante(seite_), ziel.flaeche.mitteY()};
    kanaele_.schreibeKanallaenge2Boegen(bereiteZielVor(ziel, {spur, ende.y}), anschluss, spur, ende,
                                        ziel.unterverteiler ? Schenkel::Mittlerer : Schenkel::Letzter);
    anschluss.y += schritt;
  }
}

Kanalzeichner_V1::Strang CRAVODrawZentralgeraet::bereiteZielVor(const Ziel& ziel,
                                                                Planpunkt materialuebergang) {
  if (hatMaterialuebergang(*ziel.element)) {
    materialuebergaenge_.emplace_back(umgebung_.dateien, Symbolart::Materialuebergang, *ziel.element, seite_)
        .zentriereAuf(materialuebergang);
  }
  // The vector of targets belongs to the caller's own call, so this recursion does not disturb the
  // loop that is running over it.
  if (ziel.unterverteiler) zeichneFaecher(*ziel.unterverteiler, unterblock_);
  Kanalzeichner_V1::Strang strang = getStrang(*ziel.element);
  strang.doppelt = istDoppelstrang(*ziel.element);
  return strang;
}

}  // namespace ravo
