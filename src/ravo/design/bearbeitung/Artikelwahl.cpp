/*
 * Records a group's new choice and moves the entered quantity along with it. The choice is written
 * before the article is looked up, so a false result does not mean that `auswahl` is unchanged.
 */
#include "ravo/design/bearbeitung/Artikelwahl.h"

#include <algorithm>
#include <utility>

#include "ravo/artikel/CRAVOArtikel.h"

namespace ravo {

bool waehleArtikel(const CRAVOArtikel& artikel, ArtikelHandle neu, bool mengeFolgtImmer, MengenMap& mengen,
                   AuswahlMap& auswahl) {
  if (artikel.gruppe == 0) return false;
  const ArtikelHandle bisher = std::exchange(auswahl[artikel.gruppe], neu);
  const auto alternative = std::ranges::find(artikel.alternativen, neu, &Alternative::handle);
  if (alternative == artikel.alternativen.end()) return false;

  if (const auto eintrag = mengen.find(bisher); eintrag != mengen.end() && neu != bisher) {
    const double menge = eintrag->second;
    // With limits 1 to 5, a quantity of 7 stays under the old article.
    if (mengeFolgtImmer || (alternative->minMenge <= menge && menge <= alternative->maxMenge)) {
      mengen.erase(eintrag);
      mengen[neu] = menge;
    }
  }
  return true;
}

}  // namespace ravo
