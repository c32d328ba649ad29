// The distributor's rows of the parts list.

#include "platform/common/Translation.h"
#include "ravo/catalog/KatalogWahl.h"
#include "ravo/catalog/Klassen.h"
#include "ravo/network/CLDurchlass.h"
#include "ravo/network/CLVerteiler.h"
#include "ravo/network/CLZentralgeraet.h"
#include "ravo/settings/Zonen.h"

namespace ravo {

// Rebuilds the rows from the bottom up. Sub-distributors hand their NachObenGeben articles to this
// object's gesammelt_ while they run, so it must be emptied before the recursion and written after
// it. Without a zone or project catalog the method returns false with gesammelt_ already empty and
// the children not visited.
bool CLVerteiler::AddToStueckliste() {
  gesammelt_.leere();
  const Zone* zone = getZentralgeraetSettings(this, Uebernahme::Ausfuehren);
  if (!zone || !projektKatalog()) return false;

  const Stuecklistenzeilen zeilen(getOrtId());
  for (CLDurchlass& durchlass : children<CLDurchlass>()) durchlass.AddToStueckliste();
  for (CLVerteiler& unterverteiler : children<CLVerteiler>()) unterverteiler.AddToStueckliste();

  Artikellisten listen = werteSetsAus(getKanalMenge(), *zone);
  // Must come before the rows are written, because schreibeZeilen lists whatever it finds in the
  // two lists.
  listen.entferneUngelistete();
  uebertrageArtikelmengen();
  schreibeZeilen(zeilen, listen.eigen, Stuecklistengruppe::Geraete);
  schreibeZeilen(zeilen, listen.kanal, Stuecklistengruppe::Luftverteilung);
  zeilen.schreibe(gesammelt_);
  return true;
}

// Articles flagged NachObenGeben produce no row here; their quantity goes to the next level up.
void CLVerteiler::schreibeZeilen(const Stuecklistenzeilen& zeilen, const CRAVOArtikelliste& liste,
                                 Stuecklistengruppe gruppe) {
  const bool zuleitung = gruppe == Stuecklistengruppe::Luftverteilung;
  zeilen.beginne(gruppe);
  for (const CRAVOArtikel& artikel : liste) {
    const bool kanal = istArtikelInKlasse(artikel.handle, Klasse::Kanal);
    // A duct in the Luftverteilung group is counted by length: 2 supply lines of 7.5 m give 15.
    // Other articles take the quantity kept by kanalTeil() or eigenTeil(), depending on the group.
    const double menge = kanal && zuleitung ? getLaengeDerZuleitung(artikel) * anzahlZuleitungen_
                                            : (zuleitung ? kanalTeil() : eigenTeil()).menge(artikel);
    const bool kanalImSet = kanal && !zuleitung;
    if (artikel.hat(ArtikelFlag::NachObenGeben)) {
      gibNachOben(artikel, kanalImSet ? getKanalMenge() * anzahlZuleitungen_ : menge, gruppe);
    } else if (kanalImSet) {
      zeilen.schreibe(artikel, menge, tr("m"));
    } else {
      zeilen.schreibe(artikel, menge);
    }
  }
}

// A distributor directly above takes precedence, otherwise the nearest central unit among the
// ancestors collects the article. With neither of them the quantity is dropped.
void CLVerteiler::gibNachOben(const CRAVOArtikel& artikel, double menge, Stuecklistengruppe gruppe) const {
  const ArtikelHandle echter = getEchterArtikel(artikel.handle);
  if (auto* oben = elementCast<CLVerteiler>(getParent())) {
    oben->addiereStuecklistenMenge(echter, menge, artikel.flags, gruppe);
  } else if (auto* geraet = ancestor<CLZentralgeraet>()) {
    geraet->addiereVerteilerArtikel(echter, menge, artikel.flags, gruppe);
  }
}

// Called by distributors below this one during their own AddToStueckliste, so the sum is complete
// only once that recursion has returned.
void CLVerteiler::addiereStuecklistenMenge(ArtikelHandle artikel, double menge, ArtikelFlags flags,
                                           Stuecklistengruppe gruppe) {
  gesammelt_.addiere(artikel, menge, flags, gruppe);
}

}  // namespace ravo
