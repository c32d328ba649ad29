/*
 * Evaluates the article set chosen in the settings for one section and hands quantities, choices
 * and display texts back through the caller's maps. The class decides which content table is read;
 * the evaluation itself is left to the article list.
 */
#include "ravo/design/Artikelsetauswahl.h"

#include "ravo/catalog/Tabellen.h"
#include "ravo/settings/CRAVOZentralgeraetSettingsElex.h"

namespace ravo {
namespace {

// A control element needs two ids, as its table lies below that of the chosen device. Classes
// without a case give node 0, and the evaluation still runs with it.
MatNode inhaltVon(const Artikelsetauswahl& set, const CRAVOZentralgeraetSettingsElex& settings) {
  const ArtikelHandle id = settings.getArtikelsetId(set.abschnitt);
  switch (set.klasse) {
    case Klasse::Verteiler: return getArtikelTabelleSetsVerteiler(set.katalog, id);
    case Klasse::Zentralgeraet: return getArtikelTabelleSetsZentralgeraete(set.katalog, id);
    case Klasse::Kanal: return getArtikelTabelleSetsLuftkanaele(set.katalog, id);
    case Klasse::Bedienelement:
      return getTabelleBedienelement(set.katalog, settings.getArtikelsetId(Abschnitt::Geraet), id);
    default: return 0;
  }
}

}  // namespace

void fuelleArtikelsetAuswahl(CRAVOArtikelliste& liste, CRAVOZentralgeraetSettingsElex& settings,
                             const Artikelsetauswahl& set, MengenMap& mengen, AuswahlMap& auswahl,
                             AnzeigetextMap& texte) {
  if (set.katalog == 0 || set.klasse == Klasse::Keine) return;
  // Must come before the set id and the adjustment factor are read from the same settings below.
  settings.uebernehmeZentralgeraetDaten();
  texte.clear();
  liste.werteArtikelsetAus({.inhalt = inhaltVon(set, settings),
                            .pflichtFlags = set.pflichtFlags,
                            .anpassungsfaktor = settings.getAnpassungsfaktor(),
                            .klasse = set.klasse,
                            .volumenstrom = set.volumenstrom},
                           mengen, auswahl, texte);
}

}  // namespace ravo
