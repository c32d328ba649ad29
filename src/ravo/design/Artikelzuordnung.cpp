/*
 * Chooses devices and terminal articles from the catalogue tables and carries settings from one
 * zone to another. The functions that work on whole levels walk the elements of a zone level and
 * skip those without zone settings. Copying goes through the kopiere helpers, each of which moves
 * one group of settings that belong together, so that a caller can take over the device without
 * the ducts. Results go into the zones' settings, the caller's map or the return value; nothing is
 * kept here between calls.
 */
#include "ravo/design/Artikelzuordnung.h"

#include <vector>

#include "platform/host/CProjekt.h"
#include "ravo/catalog/Artikeltexte.h"
#include "ravo/catalog/Klassen.h"
#include "ravo/catalog/Tabellen.h"
#include "ravo/catalog/Zeile.h"
#include "ravo/settings/CRAVOGlobalSettingsElex.h"
#include "ravo/settings/CRAVOZentralgeraetSettingsElex.h"
#include "ravo/settings/Zonen.h"

namespace ravo {
namespace {

using Zone = CRAVOZentralgeraetSettingsElex;

/// The preset's first device that covers the demand, else its largest.
ArtikelHandle waehleGeraet(MatNode geraete, MatNode preset, double bedarf) {
  // Rows are tried in table order, so the device returned need not be the smallest that fits. With
  // a demand of 200, a maximum of 250 gives 250 * 0.7 = 175 and is passed over, while 300 gives
  // 210 and is taken.
  ArtikelHandle groesstes = 0;
  double groessterVolumenstrom = 0.0;
  for (const Zeile geraet : Zeilen(geraete)) {
    if (!MatHasRow(preset, geraet.handle())) continue;
    const double maximum = geraet.zahl(SetSpalte::MaxVolumenstrom);
    if (maximum * kMaxGeraeteauslastung >= bedarf) return geraet.handle();
    // Among equal maxima the later row wins. If no row of the table belongs to the preset, the
    // result stays 0.
    if (maximum >= groessterVolumenstrom) {
      groesstes = geraet.handle();
      groessterVolumenstrom = maximum;
    }
  }
  return groesstes;
}

void kopiereSets(const Zone& quelle, Zone& ziel, std::initializer_list<Abschnitt> abschnitte) {
  for (const Abschnitt abschnitt : abschnitte)
    ziel.setArtikelsetId(quelle.getArtikelsetId(abschnitt), abschnitt);
}

void kopiereGeraet(const Zone& quelle, Zone& ziel) {
  kopiereSets(quelle, ziel, {Abschnitt::Geraet, Abschnitt::Bedienelement});
  // Quantities and choices go along with the set id, since they were made for the articles of that
  // set.
  ziel.mengen(Geraeteteil::Bedienelement) = quelle.mengen(Geraeteteil::Bedienelement);
  ziel.auswahl(Geraeteteil::Bedienelement) = quelle.auswahl(Geraeteteil::Bedienelement);
}

void kopiereAussenFortluft(const Zone& quelle, Zone& ziel) {
  kopiereSets(quelle, ziel, {Abschnitt::Aussenluft, Abschnitt::Fortluft});
  ziel.setAussenluftWanddurchfuehrung(quelle.getAussenluftWanddurchfuehrung());
  ziel.setAussenluftFlachdach(quelle.getAussenluftFlachdach());
  ziel.setAussenluftErdwaerme(quelle.getAussenluftErdwaerme());
  ziel.setFortluftWanddurchfuehrung(quelle.getFortluftWanddurchfuehrung());
  ziel.setFortluftFlachdach(quelle.getFortluftFlachdach());
}

void kopiereVerteilung(Zone& quelle, Zone& ziel) {
  kopiereSets(quelle, ziel,
              {Abschnitt::Hauptverteilung, Abschnitt::Zentralverteiler, Abschnitt::Unterverteilung,
               Abschnitt::Unterverteiler, Abschnitt::Raumversorgung});
  ziel.setLueftungszonenModus(quelle.getLueftungszonenModus());
  ziel.setDezentraleVerteilungErlaubt(quelle.getDezentraleVerteilungErlaubt());
  ziel.setZuluftFussbodenWanddurchlass(quelle.getZuluftFussbodenWanddurchlass());
  // Stores what the source determines as its subdistribution, not a plain copy of a stored value
  // as in the lines above.
  ziel.setUnterverteilung(quelle.ermittleUnterverteilung());
}

Zone* findeVorlage(Zonenebene ebene) {
  for (const CProElement* element : getZonenElemente(ebene)) {
    Zone* zone = element->getElex<Zone>();
    // The project is taken as the source even without a device; on other levels a zone with
    // settings but no device is passed over.
    if (!zone || zone->hatGeraet() || ebene == Zonenebene::Projekt) return zone;
  }
  return nullptr;
}

}  // namespace

DurchlassArtikelAuswahl fuelleDurchlassArtikelAuswahl(ArtikelHandle set, int anschluesse, Seite seite) {
  DurchlassArtikelAuswahl auswahl;
  for (const Zeile zeile : Zeilen(getArtikelTabelleSetsDurchlaesse(projektKatalog(), set))) {
    const ArtikelFlags flags = zeile.artikelFlags();
    if (!istArtikelInKlasse(zeile.handle(), Klasse::Durchlass)) continue;
    if (!flags.hat(artikelFlagDerSeite(seite)) || flags.hat(ArtikelFlag::Alternativartikel)) continue;
    // A row that states no connections counts as 0, so it drops out as soon as a certain number is
    // asked for.
    if (anschluesse != 0 && zeile.anschluesse().value_or(0) != anschluesse) continue;

    const std::string text = getArtikelText(zeile.handle());
    auswahl.artikelZuText[text] = zeile.handle();
    auswahl.texte.push_back(text);
  }
  // A single valve leaves nothing to choose, so the list is emptied, but artikelZuText still holds
  // its handle.
  if (auswahl.texte.size() == 1) auswahl.texte.clear();
  return auswahl;
}

void setzeArtikelDerKlasse(ArtikelHandle artikel, Klasse klasse, AuswahlMap& auswahl) {
  // The reference writes straight into the map. If no chosen article is of the class, the map
  // stays unchanged and no entry is added.
  for (auto& [gruppe, gewaehlt] : auswahl) {
    if (istArtikelInKlasse(gewaehlt, klasse)) {
      gewaehlt = artikel;
      return;
    }
  }
}

void waehleGeraeteNachPreset() {
  const CRAVOGlobalSettingsElex* global = getGlobalSettings();
  if (!global) return;
  const MatNode preset = findeArtikelTabelle(global->getKatalog(), Tabelle::kPresets, global->getPreset());
  const MatNode geraete = getTabelleSetsZentralgeraete(global->getKatalog());
  // Without this check an empty preset would match no device, and waehleGeraet would set every
  // device to 0.
  if (!MatGetFirstRow(preset) || !geraete) return;

  // The project's own settings are looked up on every zone level, and would end the preset too.
  for (const Zonenebene ebene : {Zonenebene::Projekt, global->getLueftungszonenEbene()}) {
    // If the zones lie on the project level, it is visited twice; a device chosen from the preset
    // in the first pass is left alone in the second.
    for (const CProElement* element : getZonenElemente(ebene)) {
      Zone* zone = element->getElex<Zone>();
      if (!zone || !zone->hatGeraet() || MatHasRow(preset, zone->getArtikelsetId(Abschnitt::Geraet)))
        continue;
      zone->setArtikelsetId(waehleGeraet(geraete, preset, zone->summeRaumdaten()), Abschnitt::Geraet);
    }
  }
}

void uebernehmeSettingsInNeueZonenebene(Zonenebene alteEbene, Zonenebene neueEbene) {
  Zone* quelle = findeVorlage(alteEbene);
  if (!quelle) return;
  // The values are fitted to the new level in the source itself and before the loop, so that every
  // target receives the fitted ones.
  quelle->setLueftungszonenModus(passeZonenwertAn(neueEbene, quelle->getLueftungszonenModus()));
  quelle->setUnterverteilungsEbene(passeZonenwertAn2(neueEbene, quelle->getUnterverteilungsEbene()));

  for (const CProElement* element : getZonenElemente(neueEbene)) {
    Zone* ziel = element->getElex<Zone>();
    if (!ziel) continue;
    kopiereGeraet(*quelle, *ziel);
    kopiereAussenFortluft(*quelle, *ziel);
    kopiereVerteilung(*quelle, *ziel);
    // The project keeps its own value here; the zones of other levels take the source's.
    if (neueEbene != Zonenebene::Projekt) ziel->setUnterverteilungsEbene(quelle->getUnterverteilungsEbene());
    ziel->setZusatzoption(quelle->getZusatzoption());
    ziel->setKommentarLinks(quelle->getKommentarLinks());
    ziel->setKommentarRechts(quelle->getKommentarRechts());
  }
}

// The global settings must exist, because the preset is read without a check;
// uebernehmeSettingsFuerZentralgeraet makes sure of that before its loop.
void uebernehmeGeraetewahl(const Zone& quelle, Zone& ziel) {
  kopiereGeraet(quelle, ziel);
  // A preset brings its own outer ducts.
  if (getGlobalSettings()->getPreset() == kManuell) kopiereAussenFortluft(quelle, ziel);
}

void uebernehmeSettingsFuerZentralgeraet(const Zone& quelle) {
  const CRAVOGlobalSettingsElex* global = getGlobalSettings();
  // With the project as the only zone, the dialog has already set its device.
  if (!global || !global->getKatalog() || global->getLueftungszonenEbene() == Zonenebene::Projekt) return;

  for (const CProElement* element : getZonenElemente(global->getLueftungszonenEbene())) {
    Zone* ziel = element->getElex<Zone>();
    // Zones that already have a device keep it, together with their ducts and operating element.
    if (ziel && !ziel->hatGeraet()) uebernehmeGeraetewahl(quelle, *ziel);
  }
}

}  // namespace ravo
