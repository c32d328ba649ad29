#include "ravo/artikel/Mengengrenzen.h"

#include "platform/common/Format.h"
#include "ravo/catalog/KatalogWahl.h"
#include "ravo/catalog/Spalten.h"
#include "ravo/catalog/Tabellen.h"
#include "ravo/catalog/Zeile.h"

namespace ravo {
namespace {

MatNode setinhalt(ArtikelHandle set, Klasse klasse) {
  const MatNode katalog = projektKatalog();
  switch (klasse) {
    case Klasse::Durchlass: return getArtikelTabelleSetsDurchlaesse(katalog, set);
    case Klasse::Verteiler: return getArtikelTabelleSetsVerteiler(katalog, set);
    case Klasse::Zentralgeraet: return getArtikelTabelleSetsZentralgeraete(katalog, set);
    case Klasse::Kanal: return getArtikelTabelleSetsLuftkanaele(katalog, set);
    default: return 0;
  }
}

}  // namespace

MengenAusserhalb getArtikelMengenText(ArtikelHandle set, Klasse klasse, const MengenMap& mengen) {
  MengenAusserhalb ergebnis;
  for (const Zeile artikel : Zeilen(setinhalt(set, klasse))) {
    const auto eintrag = mengen.find(artikel.handle());
    if (eintrag == mengen.end() || artikel.artikelFlags().hat(ArtikelFlag::AnzahlBerechnen)) continue;

    const double menge = eintrag->second;
    const double maximum = artikel.zahl(SetArtikelSpalte::MaxMenge);
    const auto zeile = [&] {
      return formatText("Artikel: %s, aktuelle Menge: %.2f", artikel.schluessel(), menge);
    };
    if (menge < artikel.zahl(SetArtikelSpalte::MinMenge)) {
      ergebnis.unterMinimum.push_back(zeile());
    } else if (maximum != 0.0 && menge > maximum) {
      ergebnis.ueberMaximum.push_back(zeile());
    }
  }
  return ergebnis;
}

}  // namespace ravo
