/*
 * Stores the zone's device and control set and keeps the entries that hang on them consistent. The
 * ways to store a control set differ in what happens to the user's entries: they are all dropped,
 * all kept, or filtered by the sets that the device offers.
 */
#include "ravo/design/bearbeitung/Zentralgeraetwahl.h"

#include <algorithm>

#include "platform/host/CProjekt.h"
#include "ravo/catalog/KatalogWahl.h"
#include "ravo/catalog/Tabellen.h"
#include "ravo/design/Netzdienste.h"
#include "ravo/settings/CRAVOZentralgeraetSettingsElex.h"

namespace ravo {
namespace {

/// Keeps only those of the user's entries whose article is itself one of the device's control sets.
void bereinigeBedienelementArtikel(CRAVOZentralgeraetSettingsElex& zone) {
  // Looked up for the device that the zone holds now, so a new device has to be stored before this
  // runs.
  const MatNode sets = getTabelleBedienelemente(projektKatalog(), zone.getArtikelsetId(Abschnitt::Geraet));
  std::erase_if(zone.mengen(Geraeteteil::Bedienelement),
                [sets](const auto& eintrag) { return !MatHasRow(sets, eintrag.first); });
  // Quantities are tested by their key, choices by their value, the chosen article. If the sets
  // are 11 and 12, a quantity for 30 goes, while a choice of 12 under key 30 stays.
  std::erase_if(zone.auswahl(Geraeteteil::Bedienelement),
                [sets](const auto& eintrag) { return !MatHasRow(sets, eintrag.second); });
}

}  // namespace

void setzeBedienelementset(CRAVOZentralgeraetSettingsElex& zone, ArtikelHandle set) {
  MengenMap& mengen = zone.mengen(Geraeteteil::Bedienelement);
  AuswahlMap& auswahl = zone.auswahl(Geraeteteil::Bedienelement);
  // The same set with entries left over still goes on, so that the entries are dropped.
  if (set == zone.getArtikelsetId(Abschnitt::Bedienelement) && mengen.empty() && auswahl.empty()) return;
  zone.setArtikelsetId(set, Abschnitt::Bedienelement);
  mengen.clear();
  auswahl.clear();
  rkSetModified();
}

void behalteBedienelementset(CRAVOZentralgeraetSettingsElex& zone, ArtikelHandle set) {
  if (set == zone.getArtikelsetId(Abschnitt::Bedienelement)) return;
  zone.setArtikelsetId(set, Abschnitt::Bedienelement);
  rkSetModified();
}

void waehleBedienelementset(CRAVOZentralgeraetSettingsElex& zone, ArtikelHandle set) {
  zone.setArtikelsetId(set, Abschnitt::Bedienelement);
  bereinigeBedienelementArtikel(zone);
  rkSetModified();
}

void ersetzeZentralgeraet(CRAVOZentralgeraetSettingsElex& zone, ArtikelHandle geraet) {
  zone.setArtikelsetId(geraet, Abschnitt::Geraet);
  // Takes the data of the device just stored, so the order of these two calls matters.
  zone.uebernehmeZentralgeraetDaten();
  rkSetModified();
}

void aktualisiereGeraeteteile(CRAVOZentralgeraetSettingsElex& zone) {
  zone.aktualisiereArtikellisten();
  zone.aktualisiereAussenFortluftBauteile();
  // A zone may have no central unit yet; its articles and parts are brought up to date all the
  // same.
  if (CLZentralgeraet* zentralgeraet = zone.getZentralgeraet())
    aktualisiereVerteilerAusgaenge(*zentralgeraet);
  rkSetModified();
}

}  // namespace ravo
