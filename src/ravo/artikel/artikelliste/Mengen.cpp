#include <algorithm>
#include <array>
#include <cmath>

#include "ravo/artikel/CRAVOArtikelliste.h"
#include "ravo/catalog/Klassen.h"
#include "ravo/catalog/Mengentabellen.h"
#include "ravo/catalog/Zahlen.h"

namespace ravo {
namespace {

/// In m. A joint is needed after each such length of duct; a bend counts as one.
constexpr double kKanalstuecklaenge = 2.0;

/// The length that was entered for a duct stays with the element when another duct takes its place.
void uebertrageKanallaenge(const CRAVOArtikelliste& liste, MengenMap& mengen, const AuswahlMap& auswahl) {
  const ArtikelHandle erster = findeArtikelDerKlasse(mengen, Klasse::Kanal);
  if (erster == 0 || mengen[erster] == 0.0) return;

  ArtikelHandle ziel = findeArtikelDerKlasse(auswahl, Klasse::Kanal);
  if (ziel == 0) {
    const CRAVOArtikel* kanal = liste.findeArtikelDerGruppe(Klasse::Kanal);
    if (!kanal) return;
    ziel = kanal->handle;
  } else if (mengen.contains(ziel)) {
    return;
  }

  const auto bisher = std::ranges::find_if(mengen, [&](const auto& eintrag) {
    return eintrag.first != ziel && istArtikelInKlasse(eintrag.first, Klasse::Kanal) &&
           !liste.enthaeltArtikel(eintrag.first);
  });
  if (bisher == mengen.end()) return;
  mengen[ziel] = bisher->second;
  mengen.erase(bisher);
}

bool wirdBerechnetAus(const CRAVOArtikel& artikel, Kalkulationsbasis basis) {
  return artikel.hat(ArtikelFlag::AnzahlBerechnen) && !artikel.fuehrungsartikel.empty() &&
         getKalkulationsIntWert2(artikel.handle) == basis;
}

/// The joints that a duct of this length needs besides its bends.
double zusaetzlicheStoesse(double laenge, double boegen) {
  if (!istGroesserMitToleranz(laenge, kKanalstuecklaenge * (boegen + 1.0))) return 0.0;
  return std::ceil(laenge / kKanalstuecklaenge - 1.0) - boegen;
}

}  // namespace

void CRAVOArtikelliste::cleanBenutzerdefinierteMengen(MatNode inhalt, MengenMap& mengen,
                                                      const AuswahlMap& auswahl) const {
  if (empty()) {
    mengen.clear();
    return;
  }
  uebertrageKanallaenge(*this, mengen, auswahl);

  const auto veraltet = [&](const MengenMap::value_type& eintrag) {
    return !enthaeltArtikel(eintrag.first) &&
           Zeile(inhalt, eintrag.first).artikelFlags().hat(ArtikelFlag::AnzahlAenderbar);
  };
  // What the user entered for one variant of an article holds for the variants that replace it.
  for (const auto& eintrag : mengen) {
    if (!veraltet(eintrag)) continue;
    const ArtikelHandle echter = getEchterArtikel(eintrag.first);
    for (const CRAVOArtikel& artikel : artikel_) {
      if (getEchterArtikel(artikel.handle) == echter) mengen[artikel.handle] = eintrag.second;
    }
  }
  std::erase_if(mengen, veraltet);
}

void CRAVOArtikelliste::berechneMengenAusLeitartikeln(MengenMap& mengen) {
  for (CRAVOArtikel& artikel : artikel_) {
    if (!wirdBerechnetAus(artikel, Kalkulationsbasis::Fuehrungsartikel)) continue;
    const Kalkulationsart art = getKalkulationSpalte0(artikel.handle);
    if (art != Kalkulationsart::Tabelle && art != Kalkulationsart::Faktor) continue;

    double summe = 0.0;
    for (const ArtikelHandle handle : artikel.fuehrungsartikel) {
      if (const CRAVOArtikel* fuehrender = finde(handle)) summe += fuehrender->menge;
    }
    artikel.menge = art == Kalkulationsart::Tabelle ? getKalkulationswertB(artikel.handle, summe)
                                                    : getKalkulationswertC(artikel.handle, summe);
    mengen[artikel.handle] = artikel.menge;
  }
}

void CRAVOArtikelliste::berechneMengenAusKanalUndBoegen(MengenMap& mengen) {
  for (CRAVOArtikel& artikel : artikel_) {
    if (!wirdBerechnetAus(artikel, Kalkulationsbasis::KanalUndBoegen)) continue;
    if (getKalkulationSpalte0(artikel.handle) != Kalkulationsart::Formel) continue;

    double boegen = 0.0;
    double laenge = 0.0;
    for (const ArtikelHandle handle : artikel.fuehrungsartikel) {
      const CRAVOArtikel* fuehrender = finde(handle);
      if (!fuehrender) continue;
      if (istArtikelInKlasse(handle, Klasse::Bogen)) boegen += fuehrender->menge;
      if (istArtikelInKlasse(handle, Klasse::Kanal)) laenge = fuehrender->menge;
    }
    artikel.menge =
        berechneKalkulationsformel(artikel.handle, std::array{boegen, zusaetzlicheStoesse(laenge, boegen)});
    mengen[artikel.handle] = artikel.menge;
  }
}

void CRAVOArtikelliste::bereinigeVerteilerMengen(MengenMap& mengen) const {
  const ArtikelHandle verteiler = findeArtikelIdDerGruppe(Klasse::Verteiler);
  if (verteiler == 0) return;
  std::erase_if(mengen, [&](const auto& eintrag) {
    return eintrag.first != verteiler && istArtikelInKlasse(eintrag.first, Klasse::Verteiler);
  });
}

}  // namespace ravo
