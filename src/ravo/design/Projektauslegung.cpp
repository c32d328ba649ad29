/*
 * Takes a project from the choice of a catalog to calculated networks, either step by step or in
 * one run. The run fixes catalog, preset and devices in that order before it gives the rooms their
 * terminals, and it ends at the first step that reports a failure. The choices are kept in the
 * global settings and the zone settings, which the later steps read again. A change of
 * manufacturer removes the central units, while a change of preset keeps the project's design and
 * lays its networks out anew.
 */
#include "ravo/design/Projektauslegung.h"

#include "platform/common/Format.h"
#include "platform/common/Prompts.h"
#include "platform/common/Text.h"
#include "platform/common/Translation.h"
#include "platform/host/CProjekt.h"
#include "ravo/catalog/KatalogWahl.h"
#include "ravo/catalog/Presets.h"
#include "ravo/catalog/Tabellen.h"
#include "ravo/design/Auslegung.h"
#include "ravo/design/Geraetewahl.h"
#include "ravo/module/CRavoApp.h"
#include "ravo/network/CLZentralgeraet.h"
#include "ravo/settings/CRAVOGlobalSettingsElex.h"
#include "ravo/settings/CRAVORaumdatenElex.h"
#include "ravo/settings/CRAVOZentralgeraetSettingsElex.h"
#include "ravo/settings/Datensaetze.h"
#include "ravo/settings/Zonen.h"

namespace ravo {
namespace {

CProElement& anlagen() { return *rkGetAktProjekt()->getAnlagenElement(); }

void entferneZentralgeraete(const CRAVOGlobalSettingsElex& global) {
  // The loop below removes children of the same parent, so it runs over a copied list of pointers.
  const std::vector<CLZentralgeraet*> geraete = anlagen().children<CLZentralgeraet>().toVector();
  if (geraete.empty()) global.aktualisiereZonen();
  for (CLZentralgeraet* geraet : geraete) {
    // The zone is looked up through the unit, so it has to be reset before the unit is removed.
    if (auto* zone = getZentralgeraetSettings(geraet, Uebernahme::Auslassen)) zone->initialisiere();
    anlagen().RemoveChild(*geraet);
  }
}

void berechneAlleNetze() {
  for (CLZentralgeraet& geraet : anlagen().children<CLZentralgeraet>()) {
    CRAVOZentralgeraetSettingsElex* zone = getZentralgeraetSettings(&geraet, Uebernahme::Ausfuehren);
    // The distributors are brought up to date first, so that the pressure losses are calculated on
    // the refreshed network. A unit without a zone gets only this update.
    geraet.aktualisiereVerteiler();
    if (zone) zone->berechneDruckverlusteUndAbgleich(/*csv=*/false);
  }
}

// The format needs two %s, the first for the name asked for and the second for the list of those
// that exist.
Status unbekannt(std::string_view format, std::string_view name, const std::vector<std::string>& vorhanden) {
  return Status::failure(formatText(tr(format), name, join(vorhanden, ", ")));
}

/// The row with that key; otherwise 0, and `schluessel` holds the keys of all rows.
ArtikelHandle findeSchluessel(MatNode tabelle, std::string_view gesucht,
                              std::vector<std::string>& schluessel) {
  for (const Zeile zeile : Zeilen(tabelle)) {
    if (equalsIgnoreCase(zeile.schluessel(), gesucht)) return zeile.handle();
    // After a hit the list is incomplete: a search for C in A, B, C leaves only A and B in it.
    // Callers therefore read it only when the result is 0.
    schluessel.push_back(zeile.schluessel());
  }
  return 0;
}

Status waehlePreset(CRAVOGlobalSettingsElex& global, const std::string& name) {
  // This comes before the name is looked up, so a project without a preset has the first one even
  // if the name is then refused.
  if (global.getPreset() == 0) global.setPreset(getErstesPreset());
  if (name.empty()) return {};
  std::vector<std::string> schluessel;
  const ArtikelHandle preset = findeSchluessel(getTabellePresets(global.getKatalog()), name, schluessel);
  if (preset == 0) return unbekannt("Das Preset \"%s\" gibt es nicht. Vorhanden sind: %s", name, schluessel);
  if (preset != global.getPreset()) {
    global.setPreset(preset);
    // The level has not changed here. Passing the current one as the old one makes both equal, so
    // the networks are redesigned with the reason SetsGeaendert.
    legeProjektNeuAus(global.getLueftungszonenEbene());
  }
  return {};
}

/// Does what accepting the device dialog's proposals does; `vorgabe` may be 0.
void statteAus(CRAVOZentralgeraetSettingsElex& zone, ArtikelHandle vorgabe) {
  ArtikelHandle geraet = vorgabe;
  if (geraet == 0) {
    const std::vector<Geraeteangebot> angebote = passendeGeraete(zone);
    // The zone stays without a device and the user is told, but the caller goes on with the next
    // zone and still reports success.
    if (angebote.empty()) return showFailure(tr("Der Katalog enthält kein Zentralgerät für dieses Preset."));
    geraet = angebote.front().geraet;
  }
  setzeGeraet(zone, geraet);
  // The control elements on offer depend on the device, so they are determined only after it has
  // been chosen. Without an offer the zone's control element is left alone.
  const std::vector<Bedienelementangebot> sets = passendeBedienelemente(geraet, zone.summeRaumdaten());
  if (!sets.empty())
    zone.setArtikelsetId(standardBedienelement(sets, sets.front().gruppe), Abschnitt::Bedienelement);
}

Status waehleGeraete(const CRAVOGlobalSettingsElex& global, const std::string& name) {
  std::vector<std::string> schluessel;
  const ArtikelHandle vorgabe =
      findeSchluessel(getTabelleSetsZentralgeraete(global.getKatalog()), name, schluessel);
  // A 0 for an empty name is no error: each zone without a device then takes the first one that
  // suits it.
  if (vorgabe == 0 && !name.empty()) {
    return unbekannt("Das Zentralgerät \"%s\" gibt es nicht. Vorhanden sind: %s", name, schluessel);
  }
  for (const CProElement* element : getZonenElemente(global.getLueftungszonenEbene())) {
    CRAVOZentralgeraetSettingsElex* zone = getZentralgeraetSettings(element, Uebernahme::Ausfuehren);
    if (zone && !zone->hatGeraet()) statteAus(*zone, vorgabe);
  }
  return {};
}

}  // namespace

bool uebernehmeDatensatz(const Datensatz& datensatz) {
  CRAVOGlobalSettingsElex* global = getGlobalSettings();
  if (!global) return false;
  // The name counts only while a catalog is set. A project without a catalog goes through the
  // whole switch even if the names match.
  if (global->getKatalog() != 0 && equalsIgnoreCase(datensatz.hersteller, global->getDatensatzName()))
    return false;
  global->setKatalog(datensatz.katalog);
  global->setPreset(getErstesPreset());
  global->setDatensatzName(datensatz.hersteller);
  global->leseEinstellung0();
  // By now the global settings hold the new catalog and preset, so the zones are reset against the
  // new data and not the old.
  entferneZentralgeraete(*global);
  global->setzeLuftmengenplanView();
  rkSetModified();
  return true;
}

void legeProjektNeuAus(Zonenebene alteEbene) {
  // The new level is read from the settings, so a caller that changes it must remember the old one
  // beforehand and store the new one before this call.
  const Zonenebene neueEbene = getGlobalSettings()->getLueftungszonenEbene();
  const bool ebeneGeaendert = neueEbene != alteEbene;
  netzAuslegen(alteEbene, neueEbene,
               ebeneGeaendert ? Auslegungsanlass::EbeneGeaendert : Auslegungsanlass::SetsGeaendert);
  // Another preset may bring other penetrations.
  for (const CLZentralgeraet& geraet : anlagen().children<CLZentralgeraet>()) {
    if (auto* zone = getZentralgeraetSettings(&geraet, Uebernahme::Ausfuehren))
      zone->aktualisiereAussenFortluftBauteile();
  }
  rkSetModified();
}

void legeAlleRaeumeAus(const CProElement& element) {
  if (!getGlobalSettings()) return;
  const std::vector<CProElement*> raeume = element.getElementList(ProType::Room);
  // The message does not end the method; the networks are still calculated.
  if (raeume.empty())
    showFailure(tr("Es existieren keine Räume, in denen Durchlässe ausgelegt werden können!"));

  bool abgelehnt = false;
  for (const CProElement* raum : raeume) {
    const CRAVOZentralgeraetSettingsElex* zone = getZentralgeraetSettings(raum, Uebernahme::Ausfuehren);
    // Only the rooms of a refused zone are skipped. The others still get their terminals, and the
    // user sees one message after the loop instead of one for each room.
    if (zone && !zone->pruefeAuslegungProNutzungseinheit()) {
      abgelehnt = true;
    } else if (CRAVORaumdatenElex* daten = getRaumdaten(raum)) {
      // Terminals on the wrong side are moved first. The next call creates terminals only if the
      // room then has none, so running this again adds nothing to a room that is already supplied.
      ordneDurchlaesseZu(*daten);
      erzeugeDurchlaesse(*daten, /*weitererDurchlass=*/false);
    }
  }
  if (abgelehnt) {
    showFailure(tr(
        "Es konnten nicht alle Lüftungszonen ausgelegt werden, weil die eingestellten Lüftungskonzepte nicht "
        "unterstützt werden."));
    return;
  }
  berechneAlleNetze();
}

Status waehleKatalog(const std::string& name) {
  if (name.empty() && projektKatalog() != 0) return {};
  std::vector<std::string> namen;
  for (const Datensatz& datensatz : listeDatensaetze()) {
    if (name.empty() || equalsIgnoreCase(datensatz.katalogName, name)) {
      ravoApp().merkeStandardkatalog(name.empty() ? datensatz.katalogName : std::string());
      uebernehmeDatensatz(datensatz);
      return {};
    }
    namen.push_back(datensatz.katalogName);
  }
  // A catalog that is known but has an error is answered with its own reason, before the name is
  // reported as unknown.
  for (const Katalogfehler& fehler : ravoApp().getKatalogfehler()) {
    if (equalsIgnoreCase(fehler.katalogName, name)) return Status::failure(fehler.grund);
  }
  // An empty name accepts the first record, so it gets this far only when there are none. The
  // message below therefore always has a name to show.
  if (namen.empty()) return Status::failure(tr("Es sind keine Lüftungsdaten vorhanden."));
  return unbekannt("Den Katalog \"%s\" gibt es nicht. Vorhanden sind: %s", name, namen);
}

Status legeProjektAus(const Auslegungsvorgaben& vorgaben) {
  CRAVOGlobalSettingsElex& global = *getGlobalSettings();
  // An early return undoes nothing: if the preset is refused, a catalog switched just before stays
  // switched.
  if (Status status = waehleKatalog(vorgaben.katalog); !status) return status;
  if (Status status = waehlePreset(global, vorgaben.preset); !status) return status;
  aktualisiereZonenSettingsAktiv();
  rkRunCalcPass(CalcMode::Reset);
  // Devices come before rooms, because creating a room's first terminals opens the device
  // selection for a zone that has no device admitted by the preset.
  if (Status status = waehleGeraete(global, vorgaben.geraet); !status) return status;
  legeAlleRaeumeAus(*rkGetAktProjekt()->getRootElement());
  rkRecalculate();
  return {};
}

}  // namespace ravo
