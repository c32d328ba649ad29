/*
 * Opens the article-set dialog for one part of a zone and writes the quantities and choices back
 * only on OK. Each public function names the part, the section, the class and the table of sets.
 * kopiere() builds from these what the dialog edits, and uebernehme() stores the result and marks
 * the project as changed. A section whose set id is 0 opens no dialog.
 */
#include "ravo/ui/dialogs/Geraeteartikel.h"

#include <utility>

#include "platform/common/Format.h"
#include "platform/common/Translation.h"
#include "platform/host/CProjekt.h"
#include "ravo/catalog/KatalogWahl.h"
#include "ravo/catalog/Tabellen.h"
#include "ravo/catalog/Zeile.h"
#include "ravo/settings/CRAVOZentralgeraetSettingsElex.h"
#include "ravo/ui/dialogs/CRAVODialogArtikelsets.h"

namespace ravo {
namespace {

using Zone = CRAVOZentralgeraetSettingsElex;
using Artikelset = CRAVODialogArtikelsets::Artikelset;

/// One of the zone's sets as the dialog takes it, named after its row in `sets`.
Artikelset kopiere(const Zone& zone, Geraeteteil teil, MatNode sets, Artikelsetauswahl wahl) {
  // Filled in here, so the callers leave the catalog out of their `wahl`.
  wahl.katalog = projektKatalog();
  return {.name = Zeile(sets, zone.getArtikelsetId(wahl.abschnitt)).text(SetSpalte::Text),
          .wahl = wahl,
          .mengen = zone.mengen(teil),
          .auswahl = zone.auswahl(teil)};
}

// Replaces both maps of the part as a whole, so an entry missing from `set` is gone from the zone
// too.
void uebernehme(Zone& zone, Geraeteteil teil, const Artikelset& set) {
  zone.mengen(teil) = set.mengen;
  zone.auswahl(teil) = set.auswahl;
  rkSetModified();
}

// `teil` picks the quantities and choices in the zone, `wahl.abschnitt` the set they belong to;
// both must mean the same part.
void bearbeiteArtikelset(Zone& zone, std::string_view titel, Geraeteteil teil, MatNode sets,
                         const Artikelsetauswahl& wahl) {
  if (zone.getArtikelsetId(wahl.abschnitt) == 0) return;
  CRAVODialogArtikelsets dialog(titel, zone, kopiere(zone, teil, sets, wahl));
  if (dialog.DoModal() == DialogResult::Ok) uebernehme(zone, teil, dialog.getSet());
}

// The side alone decides part, section, required flags and title: Zuluft stands for the outdoor
// air duct, Abluft for the exhaust one.
Artikelset kopiereLeitung(const Zone& zone, Seite seite, double volumenstrom) {
  Artikelset set = kopiere(zone, seite == Seite::Zuluft ? Geraeteteil::Aussenluft : Geraeteteil::Fortluft,
                           getTabelleSetsLuftkanaele(projektKatalog()),
                           {.abschnitt = seite == Seite::Zuluft ? Abschnitt::Aussenluft : Abschnitt::Fortluft,
                            .klasse = Klasse::Kanal,
                            .pflichtFlags = zone.getPflichtFlags(seite),
                            .volumenstrom = volumenstrom});
  // Puts the duct in front of the name from the table, so a set "A" becomes "Außenluft: A".
  set.name = formatText(seite == Seite::Zuluft ? tr("Außenluft: %s") : tr("Fortluft: %s"), set.name);
  return set;
}

}  // namespace

void bearbeiteGeraeteArtikel(Zone& zone, double volumenstrom) {
  bearbeiteArtikelset(
      zone, tr("Artikelset für Zentralgerät"), Geraeteteil::Geraet,
      getTabelleSetsZentralgeraete(projektKatalog()),
      {.abschnitt = Abschnitt::Geraet, .klasse = Klasse::Zentralgeraet, .volumenstrom = volumenstrom});
}

void bearbeiteBedienelementArtikel(Zone& zone, double volumenstrom) {
  // The control sets are looked up for the device set the zone has at this moment.
  bearbeiteArtikelset(
      zone, tr("Artikelset für Bedienteil und Sensoren"), Geraeteteil::Bedienelement,
      getTabelleBedienelemente(projektKatalog(), zone.getArtikelsetId(Abschnitt::Geraet)),
      {.abschnitt = Abschnitt::Bedienelement, .klasse = Klasse::Bedienelement, .volumenstrom = volumenstrom});
}

void bearbeiteAussenFortluftArtikel(Zone& zone, double volumenstrom) {
  // The dialog edits both ducts together, so both need a set.
  if (zone.getArtikelsetId(Abschnitt::Aussenluft) == 0 || zone.getArtikelsetId(Abschnitt::Fortluft) == 0)
    return;
  CRAVODialogArtikelsets dialog(tr("Artikelset für Außenluftleitung"), zone,
                                kopiereLeitung(zone, Seite::Zuluft, volumenstrom),
                                kopiereLeitung(zone, Seite::Abluft, volumenstrom));
  if (dialog.DoModal() != DialogResult::Ok) return;
  // The index follows the order of the sets in the constructor call above: 0 is outdoor air, 1
  // exhaust air. Change both places together.
  uebernehme(zone, Geraeteteil::Aussenluft, dialog.getSet(0));
  uebernehme(zone, Geraeteteil::Fortluft, dialog.getSet(1));
}

}  // namespace ravo
