// The terminal's rows of the parts list.

#include "ravo/catalog/KatalogWahl.h"
#include "ravo/catalog/Klassen.h"
#include "ravo/network/CLDurchlass.h"
#include "ravo/network/CLVerteiler.h"
#include "ravo/settings/Zonen.h"

namespace ravo {

// Returns false, with nothing handed to children or written, when the catalogue or zone settings
// are missing. The clearing has to come first, since the children then fill uebernommen_ of this
// terminal.
bool CLDurchlass::AddToStueckliste() {
  uebernommen_.leere();
  if (!projektKatalog() || !getZentralgeraetSettings(this, Uebernahme::Ausfuehren)) return false;
  // Children run before the own rows because their uebergebeArtikelAnEltern adds quantities to
  // uebernommen_ here, and these are written out at the end. A later call would leave them off the
  // list.
  for (CLDurchlass& kind : children<CLDurchlass>()) kind.AddToStueckliste();

  Artikellisten listen = werteSetsAus(Auswertung::Stueckliste, getKanallaenge());
  listen.entferneUngelistete();
  const Stuecklistenzeilen zeilen(getRaumId());
  schreibeStuecklistenzeilen(zeilen, listen.eigen, Stuecklistengruppe::Geraete);
  schreibeStuecklistenzeilen(zeilen, listen.kanal, Stuecklistengruppe::Luftverteilung);
  zeilen.schreibe(uebernommen_);
  return true;
}

void CLDurchlass::schreibeStuecklistenzeilen(const Stuecklistenzeilen& zeilen, const CRAVOArtikelliste& liste,
                                             Stuecklistengruppe gruppe) {
  const SetTeil& teil = gruppe == Stuecklistengruppe::Geraete ? eigenTeil() : kanalTeil();
  zeilen.beginne(gruppe);
  for (const CRAVOArtikel& artikel : liste) {
    // Duct quantities hold for one connection and are multiplied: 3.5 with two connections gives
    // 7.0. Everything else takes its quantity from the set part of the group.
    const double menge = istArtikelInKlasse(artikel.handle, Klasse::Kanal)
                             ? getArtikelMenge(artikel) * anschluesse_
                             : teil.menge(artikel);
    if (artikel.hat(ArtikelFlag::NachObenGeben)) {
      uebergebeArtikelAnEltern(artikel, menge, gruppe);
    } else {
      zeilen.schreibe(artikel, menge);
    }
  }
}

void CLDurchlass::uebergebeArtikelAnEltern(const CRAVOArtikel& artikel, double menge,
                                           Stuecklistengruppe gruppe) const {
  // The handle is resolved first, so the parent adds up quantities under the real article.
  const ArtikelHandle echter = getEchterArtikel(artikel.handle);
  if (auto* verteiler = elementCast<CLVerteiler>(getParent())) {
    verteiler->addiereStuecklistenMenge(echter, menge, artikel.flags, gruppe);
  } else if (auto* durchlass = elementCast<CLDurchlass>(getParent())) {
    // The parent terminal is still inside its own AddToStueckliste and writes these sums after its
    // rows.
    durchlass->uebernommen_.addiere(echter, menge, artikel.flags, gruppe);
  }
}

}  // namespace ravo
