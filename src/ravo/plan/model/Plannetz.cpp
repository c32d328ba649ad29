/*
 * Selects the parts of the duct network that a plan draws and reads what their ducts need: length,
 * double run and material transition. The selection starts at a central unit's outlet, goes on to
 * its distributors and ends with their terminals, sorted by the positions in the finished box
 * layout. Lengths and flags are asked per element, where distributors and terminals keep them
 * differently.
 */
#include "ravo/plan/model/Plannetz.h"

#include "ravo/catalog/Zahlen.h"
#include "ravo/network/CLAULFOLBauteil.h"
#include "ravo/network/CLAusgang.h"
#include "ravo/network/CLDurchlass.h"
#include "ravo/network/CLVerteiler.h"
#include "ravo/network/CLZentralgeraet.h"
#include "ravo/network/Elementdienste.h"
#include "ravo/plan/model/Plankasten.h"

namespace ravo {
namespace {

bool hatDurchlass(const CLVerteiler& verteiler) {
  return verteiler.getNextElement(Typ::Durchlass) != nullptr;
}

}  // namespace

CLAusgang* getGezeichnetenAusgang(const CLZentralgeraet& geraet, Seite seite) {
  CLAusgang* ausgang = geraet.getAusgang(seite);
  // An outlet that is flagged as unused is treated like a missing one, so its whole side yields no
  // distributors.
  return ausgang && !ausgang->hasFlag(ElementFlag::Unused) ? ausgang : nullptr;
}

CLAULFOLBauteil* getGezeichnetesBauteil(const CLZentralgeraet& geraet, Seite seite) {
  for (CLAULFOLBauteil& bauteil : geraet.descendants<CLAULFOLBauteil>()) {
    if (bauteil.getSeite() == seite) return &bauteil;
  }
  return nullptr;
}

GezeichneteVerteiler sammleGezeichneteVerteiler(const CLZentralgeraet& geraet, Seite seite) {
  GezeichneteVerteiler verteiler;
  const CLAusgang* ausgang = getGezeichnetenAusgang(geraet, seite);
  if (!ausgang) return verteiler;
  for (CLVerteiler* haupt : ausgang->sammleVerteiler()) {
    // A main distributor without a terminal is left out together with its sub-distributors. The
    // sub-distributors are listed in the order of their main ones.
    if (!hatDurchlass(*haupt)) continue;
    verteiler.haupt.push_back(haupt);
    for (CLVerteiler& unter : haupt->children<CLVerteiler>()) {
      if (hatDurchlass(unter)) verteiler.unter.push_back(&unter);
    }
  }
  return verteiler;
}

ElementId aktualisiereOrtszuordnung(CLVerteiler& verteiler) {
  // The location has to be settled before the id is read, as it may change here. This alters the
  // distributor itself, not just the drawing.
  if (verteiler.pruefeRaumzuordnung()) ermittleVerteilerLage(verteiler);
  return verteiler.getOrtId();
}

std::vector<ElementId> sammleDurchlaesse(std::span<CLVerteiler* const> verteiler, const Plankasten& wurzel) {
  std::vector<ElementId> durchlaesse;
  for (const CLVerteiler* einer : verteiler) {
    for (const CLDurchlass& durchlass : einer->children<CLDurchlass>()) {
      durchlaesse.push_back(durchlass.getId());
      // One follower per terminal is taken; a third in the chain would not be listed.
      if (const CLDurchlass* folgender = durchlass.firstChild<CLDurchlass>()) {
        durchlaesse.push_back(folgender->getId());
      }
    }
  }
  // All heights are measured from the top of the same box, which makes terminals of different
  // dwellings comparable. The box must be laid out already, as an unknown id would sort with -1.
  sortiereNachY(durchlaesse, Sortierung::VonOben, [&](ElementId id) { return wurzel.getYElement(id); });
  return durchlaesse;
}

double getStranglaenge(CProElement& element) {
  if (auto* verteiler = elementCast<CLVerteiler>(&element)) return verteiler->getKanalMenge();
  const auto* durchlass = elementCast<CLDurchlass>(&element);
  // Elements of other types have no run of their own and count as 0.
  return durchlass ? durchlass->getKanallaenge() : 0.0;
}

bool istDoppelstrang(const CProElement& element) {
  // Exactly two feeds make a double run; one or three do not.
  if (const auto* verteiler = elementCast<CLVerteiler>(&element))
    return verteiler->getAnzahlZuleitungen() == 2;
  const auto* durchlass = elementCast<CLDurchlass>(&element);
  return durchlass && durchlass->getAnzahl() == 2;
}

bool hatMaterialuebergang(CProElement& element) {
  if (auto* verteiler = elementCast<CLVerteiler>(&element)) {
    // Both conditions must hold: a length for index 1 and a transition quantity other than zero.
    // Terminals below follow the same rule with their port.
    return verteiler->hatZuleitungslaenge(1) &&
           !istNull(verteiler->getMengeFuerArtikel(Klasse::Materialuebergang));
  }
  auto* durchlass = elementCast<CLDurchlass>(&element);
  return durchlass && durchlass->hatPortLaenge(1) &&
         !istNull(durchlass->getMengeDerGruppe(Klasse::Materialuebergang));
}

}  // namespace ravo
