/*
 * Brings the set that an element holds in line with a list of offered sets. A function returns
 * early when the list is empty or already contains the current set. Otherwise it stores a handle,
 * where 0 in a duct or distributor set means that the element has none of its own.
 */
#include "ravo/design/bearbeitung/Setwahl.h"

#include <algorithm>

#include "platform/host/CProjekt.h"
#include "ravo/network/CLDurchlass.h"
#include "ravo/network/CLVerteiler.h"
#include "ravo/settings/CRAVOZentralgeraetSettingsElex.h"
#include "ravo/settings/Zonen.h"

namespace ravo {
namespace {

bool enthaelt(const std::vector<ArtikelHandle>& angeboten, ArtikelHandle set) {
  return std::ranges::find(angeboten, set) != angeboten.end();
}

}  // namespace

ArtikelHandle waehleRaumverteilungssetAus(CLDurchlass& durchlass,
                                          const std::vector<ArtikelHandle>& angeboten) {
  if (angeboten.empty()) return 0;
  if (enthaelt(angeboten, durchlass.getSet())) return durchlass.getSet();
  const ArtikelHandle vorgabe = durchlass.getKanalsetVorgabe();
  const bool folgtDerZone = enthaelt(angeboten, vorgabe);
  const ArtikelHandle set = folgtDerZone ? 0 : angeboten.front();
  // Compared with the element's own stored handle. With 7 and 9 offered and a current set 5, a
  // zone set 9 stores 0 and returns 9; a zone set 4 stores and returns 7.
  if (set != durchlass.kanalTeil().set) {
    durchlass.setSet(set);
    rkSetModified();
  }
  return folgtDerZone ? vorgabe : set;
}

void waehleDurchlasssetAus(CLDurchlass& durchlass, const std::vector<ArtikelHandle>& angeboten) {
  const ArtikelHandle bisher = durchlass.getDurchlassset();
  if (angeboten.empty() || enthaelt(angeboten, bisher)) return;
  durchlass.setDurchlassset(angeboten.front());
  durchlass.neuAuslegen(true);
  // Compared only after the new design, which may have brought the old set back.
  if (durchlass.getDurchlassset() != bisher) rkSetModified();
}

ArtikelHandle waehleZuleitungssetAus(CLVerteiler& verteiler, const std::vector<ArtikelHandle>& angeboten) {
  if (angeboten.empty()) return 0;
  if (enthaelt(angeboten, verteiler.getZuleitungsKanalsetId())) return verteiler.getZuleitungsKanalsetId();
  const auto* zone = getZentralgeraetSettings(&verteiler, Uebernahme::Ausfuehren);
  const ArtikelHandle vorgabe = zone ? zone->getArtikelsetId(Abschnitt::Raumversorgung) : 0;
  // Without zone settings vorgabe is merely 0, so zone is tested too and the first offered set is
  // taken.
  const bool folgtDerZone = zone && enthaelt(angeboten, vorgabe);
  const ArtikelHandle set = folgtDerZone ? 0 : angeboten.front();
  if (set != verteiler.kanalTeil().set) {
    verteiler.setKanalsetId(set);
    rkSetModified();
  }
  const ArtikelHandle gilt = verteiler.getZuleitungsKanalsetId();
  // Whichever branch is taken, the result is one of the offered sets, so a page can select it in
  // its list.
  return enthaelt(angeboten, gilt) ? gilt : folgtDerZone ? vorgabe : set;
}

ArtikelHandle waehleVerteilersetAus(CLVerteiler& verteiler, const std::vector<ArtikelHandle>& angeboten) {
  if (angeboten.empty()) return 0;
  if (enthaelt(angeboten, verteiler.getVerteilersetId())) return verteiler.getVerteilersetId();
  const ArtikelHandle erstes = angeboten.front();
  const ArtikelHandle set = verteiler.hatManuellesKanalset() ? erstes : 0;
  // The stored value already is what would be written. A distributor without a feed set of its own
  // and with 0 stored gets the first offered set as the answer, while nothing is changed.
  if (set == verteiler.eigenTeil().set) return erstes;
  verteiler.setVerteilersetId(set);
  // The data belong to the set, so they are read once the new handle is in place.
  verteiler.leseVerteilersetDaten();
  rkSetModified();
  return enthaelt(angeboten, verteiler.getVerteilersetId()) ? verteiler.getVerteilersetId() : erstes;
}

}  // namespace ravo
