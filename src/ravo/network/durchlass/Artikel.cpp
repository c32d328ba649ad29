// The article lists of both sets, and the duct lengths that go with them.

#include <algorithm>
#include <utility>

#include "ravo/catalog/KatalogWahl.h"
#include "ravo/catalog/Klassen.h"
#include "ravo/catalog/Mengentabellen.h"
#include "ravo/catalog/Tabellen.h"
#include "ravo/catalog/Zahlen.h"
#include "ravo/network/CLDurchlass.h"
#include "ravo/network/Netzsuche.h"
#include "ravo/settings/CRAVOZentralgeraetSettingsElex.h"
#include "ravo/settings/Zonen.h"

namespace ravo {
namespace {

/// What the evaluations for the calculation, the parts list and the terminal's page do differently.
struct Zweckdaten {
  /// Without a room there is nothing to calculate or order; a page shows the sets all the same.
  bool brauchtRaum = true;
  /// Chained terminals and the throttle quantities are brought up to date first; else only the own valve's
  /// connections.
  bool aktualisiertKette = true;
  /// The valve's connections and a chained terminal choose rows of the terminal set.
  bool zaehltAnschluesse = false;
  /// Every stored quantity holds, not only those that the user may change.
  bool mengenUeberschreiben = false;
  /// The throttles that a throttling distributor supplies leave the duct list.
  bool ohneVerteilerdrosseln = false;
  /// The duct articles and their lengths are stored with the terminal.
  bool speichertKanalartikel = false;
};

Zweckdaten zweckdaten(CLDurchlass::Auswertung zweck) {
  switch (zweck) {
    case CLDurchlass::Auswertung::Rechnung:
      return {.ohneVerteilerdrosseln = true, .speichertKanalartikel = true};
    case CLDurchlass::Auswertung::Stueckliste: return {.zaehltAnschluesse = true};
    case CLDurchlass::Auswertung::Seite:
      return {.brauchtRaum = false,
              .aktualisiertKette = false,
              .zaehltAnschluesse = true,
              .mengenUeberschreiben = true,
              .ohneVerteilerdrosseln = true};
  }
  return {};
}

}  // namespace

Artikellisten CLDurchlass::ermittleArtikel(bool mitKanallaenge) {
  if (getDurchlassset() == 0) return {};
  return werteSetsAus(Auswertung::Rechnung, mitKanallaenge ? getKanallaenge() : 0.0);
}

Artikellisten CLDurchlass::werteSetsAus(Auswertung zweck, double kanallaenge, Anzeigetexte* texte) {
  const Zweckdaten daten = zweckdaten(zweck);
  const MatNode katalog = projektKatalog();
  const auto* zone = getZentralgeraetSettings(this, Uebernahme::Ausfuehren);
  if ((daten.brauchtRaum && !hatRaum()) || !katalog || !zone) return {};

  const MatNode eigenInhalt = getArtikelTabelleSetsDurchlaesse(katalog, getDurchlassset());
  const MatNode kanalInhalt = getArtikelTabelleSetsLuftkanaele(katalog, getSet());
  const int kinder = hatKinder() ? 1 : 0;
  const auto groessen = [&] {
    return Kalkulationsgroessen{.anschluesseAusgang1 = static_cast<double>(kinder),
                                .anschluesseAusgang2 = static_cast<double>(kinder),
                                // The quantity rules see the parallel ducts as modules.
                                .module = static_cast<double>(anschluesse_),
                                .kanallaenge = kanallaenge};
  };
  const Setauswertung gemeinsam{.anpassungsfaktor = zone->getAnpassungsfaktor(),
                                .mengenUeberschreiben = daten.mengenUeberschreiben,
                                .volumenstrom = getVolumenstrom(true)};

  if (daten.aktualisiertKette) {
    // Articles may depend on a throttle's quantity, which must not be that of an earlier balancing.
    aktualisiereDrosselMengen();
    aktualisiereRekursiv();
  } else {
    aktualisiereAnschlussanzahl();
  }
  Setauswertung eigen = gemeinsam;
  eigen.inhalt = eigenInhalt;
  eigen.pflichtFlags = artikelFlagDerSeite(getSeite());
  eigen.klasse = Klasse::Durchlass;
  eigen.volumenstromAusgang1 = getVolumenstromUntergeordnet();
  if (daten.zaehltAnschluesse) {
    eigen.anschluesseEingang = anschluesse_;
    eigen.anschluesseAusgang = kinder;
  }
  Artikellisten listen;
  listen.eigen = eigenTeil().werteAus(eigen, groessen(), texte ? &texte->eigen : nullptr);

  // The evaluation may have replaced the valve.
  aktualisiereAnschlussanzahl();
  if (kanalInhalt) {
    Setauswertung kanal = gemeinsam;
    kanal.inhalt = kanalInhalt;
    kanal.pflichtFlags = eigen.pflichtFlags;
    kanal.klasse = Klasse::Kanal;
    kanal.anschluesseEingang = anschluesse_;
    listen.kanal = kanalTeil().werteAus(kanal, groessen(), texte ? &texte->kanal : nullptr);
    verteileKanallaenge(listen.kanal);
    if (daten.ohneVerteilerdrosseln) entferneDrosselArtikel(listen.kanal);
    if (daten.speichertKanalartikel) setzeKanalArtikel(listen.kanal, kanalTeil().mengen, laengen_.laengen());
  }

  listen.setzeAbhaengigkeiten(eigenTeil(), eigenInhalt, kanalInhalt);
  aktualisiereDrosselMengen();
  return listen;
}

void CLDurchlass::entferneDrosselArtikel(CRAVOArtikelliste& kanalliste) const {
  if (haengtAnDrosselVerteiler()) kanalliste.entferneMitFlag20();
}

void CLDurchlass::entferneMaterialuebergaenge() {
  if (!istUntergeordnet()) return;
  std::erase_if(kanalTeil().mengen,
                [](const auto& menge) { return istArtikelInKlasse(menge.first, Klasse::Materialuebergang); });
}

bool CLDurchlass::hatTStueckArtikel() {
  return ermittleArtikel().eigen.findeArtikelDerGruppe(Klasse::TStueck) != nullptr;
}

ArtikelHandle CLDurchlass::getKanalArtikel() {
  return ersterArtikelDerKlasse(ermittleArtikel().kanal, Klasse::Kanal);
}

ArtikelHandle CLDurchlass::findeArtikelDerGruppe(Klasse klasse, bool eigen) {
  const Artikellisten listen = ermittleArtikel();
  const MengenMap& mengen = (eigen ? eigenTeil() : kanalTeil()).mengen;
  // Of two ducts in a row, the first counts only when it has a length.
  bool brauchtLaenge = klasse == Klasse::Kanal && istKanalZweifach(listen.kanal);
  for (const CRAVOArtikel& artikel : eigen ? listen.eigen : listen.kanal) {
    if (!istArtikelInKlasse(artikel.handle, klasse)) continue;
    const bool ohneLaenge = std::exchange(brauchtLaenge, false) && getArtikelMenge(artikel) <= kToleranz;
    const bool abgewaehlt = artikel.menge == 0.0 && mengen.contains(artikel.handle);
    if (!ohneLaenge && !abgewaehlt) return artikel.handle;
  }
  return 0;
}

double CLDurchlass::getMengeDerGruppe(Klasse klasse) {
  const Artikellisten listen = ermittleArtikel();
  double summe = 0.0;
  for (const CRAVOArtikel& artikel : listen.kanal) {
    if (istArtikelInKlasse(artikel.handle, klasse)) summe += artikel.mengeIn(kanalTeil().mengen);
  }
  return summe;
}

double CLDurchlass::getKanallaenge() const {
  if (hatPortLaengen_) return laengen_.getGesamtlaenge();
  return summeKanalMengen(kanalTeil().mengen).value_or(festeKanallaenge_);
}

void CLDurchlass::setKanallaenge(double laenge) {
  if (laenge < 0.0 || !getZentralgeraetSettings(this, Uebernahme::Ausfuehren)) return;
  if (!getArtikelTabelleSetsLuftkanaele(projektKatalog(), getSet())) return;
  if (hatPortLaengen_ && laengen_.size() > 1) {
    const double zweiter = std::min(getPortLaenge(2), laenge);
    setPortLaenge(2, zweiter);
    laenge -= zweiter;
  }
  setPortLaenge(1, laenge);
}

void CLDurchlass::setPortLaenge(int port, double laenge) {
  laengen_.setLaengeAn(port, laenge, kanalTeil().mengen, getSet(), anschluesse_);
}

double CLDurchlass::getArtikelMenge(const CRAVOArtikel& kanal) const {
  return laengen_.getLaenge(kanal.handle);
}

void CLDurchlass::setArtikelMenge(ArtikelHandle kanal, double laenge) {
  laengen_.setLaenge(kanal, laenge, kanalTeil().mengen);
}

void CLDurchlass::verteileKanallaenge(const CRAVOArtikelliste& kanalliste) {
  laengen_.verteileGleichmaessig(kanalliste, getKanallaenge(), kanalTeil().mengen);
  if (!laengen_.empty()) hatPortLaengen_ = true;
}

void CLDurchlass::uebernehmeKanaele(const CRAVOArtikelliste& kanalliste) {
  laengen_.uebernimmMitVorgabe(kanalliste, festeKanallaenge_, kanalTeil().mengen);
}

void CLDurchlass::aktualisiereKanaele() { uebernehmeKanaele(ermittleArtikel().kanal); }

}  // namespace ravo
