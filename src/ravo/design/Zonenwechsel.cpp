/*
 * Moves terminals into the network of the zone that their location now belongs to. For each unit
 * the misplaced terminals are detached, distributors left empty by this are deleted, and the
 * terminals are connected again and given new articles. The units that lose or gain terminals are
 * gathered in a set, so each is updated once, after all moves.
 */
#include "ravo/design/Auslegung.h"

#include <algorithm>
#include <set>
#include <vector>

#include "platform/host/Building.h"
#include "platform/host/CProjekt.h"
#include "ravo/design/Artikelzuordnung.h"
#include "ravo/design/Netzaufbau.h"
#include "ravo/network/CLDurchlass.h"
#include "ravo/network/CLVerteiler.h"
#include "ravo/network/CLZentralgeraet.h"
#include "ravo/network/Setanpassung.h"
#include "ravo/settings/CRAVOGlobalSettingsElex.h"
#include "ravo/settings/CRAVOZentralgeraetSettingsElex.h"
#include "ravo/settings/Zonen.h"

namespace ravo {
namespace {

/// The zone of the element's location, if that is not the zone whose network holds the element.
CRAVOZentralgeraetSettingsElex* getFremdeZone(const Netzelement& element) {
  CRAVOZentralgeraetSettingsElex* zone =
      getZentralgeraetSettings(rkGetElementById(element.getOrtId()), Uebernahme::Auslassen);
  // A location without a zone gives null as well, so such an element counts as being in its place.
  return zone != getZentralgeraetSettings(&element, Uebernahme::Auslassen) ? zone : nullptr;
}

/// Detaches the terminals that must move and, as its room may stay, each one that is chained to them.
std::vector<ElementPtr> loeseFremdeDurchlaesse(const CLZentralgeraet& geraet) {
  CRAVOZentralgeraetSettingsElex* bisherige = getZentralgeraetSettings(&geraet, Uebernahme::Auslassen);
  std::vector<CLDurchlass*> fremde;
  for (CLDurchlass& durchlass : geraet.descendants<CLDurchlass>()) {
    CRAVOZentralgeraetSettingsElex* neue = getFremdeZone(durchlass);
    // The new zone takes over the device choice only if it has none, and does so before its
    // terminals are connected.
    if (neue && bisherige && !neue->hatGeraet()) uebernehmeGeraetewahl(*bisherige, *neue);
    // If B hangs at A and C at B, a misplaced A takes B along, and B then takes C. This relies on
    // the walk meeting a chained terminal directly after its parent.
    if (neue || (!fremde.empty() && durchlass.getParent() == fremde.back())) fremde.push_back(&durchlass);
  }
  std::vector<ElementPtr> geloeste;
  geloeste.reserve(fremde.size());
  // A parent leaves before its chained terminal. The vector owns it from then on, so the terminal
  // can still be taken from it.
  for (CLDurchlass* durchlass : fremde) geloeste.push_back(durchlass->getParent()->RemoveChild(*durchlass));
  return geloeste;
}

/// Deletes the emptied distributors of the parts that have left. Going backwards, none is met after its
/// parent.
void entferneFremdeVerteiler(const CLZentralgeraet& geraet) {
  std::vector<CLVerteiler*> alle = geraet.descendants<CLVerteiler>().toVector();
  std::ranges::reverse(alle);
  for (CLVerteiler* verteiler : alle) {
    if (getFremdeZone(*verteiler) && !verteiler->getNextElement(Typ::Durchlass)) {
      verteiler->getParent()->RemoveChild(*verteiler);
    }
  }
}

}  // namespace

void verlegeDurchlaesseInIhreZone() {
  const CRAVOGlobalSettingsElex* global = getGlobalSettings();
  if (!global) return;
  std::set<CLZentralgeraet*> beruehrte;
  for (CLZentralgeraet* geraet :
       rkGetAktProjekt()->getAnlagenElement()->children<CLZentralgeraet>().toVector()) {
    std::vector<ElementPtr> geloeste = loeseFremdeDurchlaesse(*geraet);
    if (geloeste.empty()) continue;
    entferneFremdeVerteiler(*geraet);
    beruehrte.insert(geraet);

    for (ElementPtr& element : geloeste) {
      CLDurchlass* durchlass =
          verbindeDurchlassMitVerteiler(std::move(element), global->getLueftungszonenEbene());
      // The element was handed over to the call, so on null there is nothing left here to adjust.
      if (!durchlass) continue;
      durchlass->loescheDrosseln();
      durchlass->leereListen();
      durchlass->setzeKanalfaktorZurueck();
      weiseDurchlassArtikelZu(*durchlass);
      beruehrte.insert(durchlass->ancestor<CLZentralgeraet>());
    }
  }
  for (CLZentralgeraet* geraet : beruehrte) geraet->aktualisiereVerteiler();
}

}  // namespace ravo
