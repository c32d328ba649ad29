/*
 * Stores the global settings as one record and answers questions that depend on the catalog they
 * name. Reading restores the catalog and then the preset. Most catalog values are looked up anew
 * on each call and so follow a change of catalog, while leseEinstellung0() copies the balancing
 * method into a member. The rest links the settings to the zones, the air flow plan's pages and
 * the ventilation concept.
 */
#include "platform/common/Prompts.h"
#include "platform/common/Text.h"
#include "platform/common/Translation.h"
#include "platform/host/CProjekt.h"
#include "platform/host/Concept.h"
#include "ravo/catalog/Presets.h"
#include "ravo/catalog/Zeile.h"
#include "ravo/module/CRavoApp.h"
#include "ravo/module/Kennungen.h"
#include "ravo/module/Oberflaeche.h"
#include "ravo/settings/CRAVOGlobalSettingsElex.h"
#include "ravo/settings/CRAVOZentralgeraetSettingsElex.h"
#include "ravo/settings/Datensatzfelder.h"
#include "ravo/settings/Zonen.h"

namespace ravo {
namespace {

constexpr std::string_view kManuellText = "manuell";
// A fraction, 15 percent, for an open catalog that states no tolerances.
constexpr double kStandardToleranz = 0.15;

// What other modules ask of the global settings.
constexpr RequestCode kFrageModulAktiv = 0x7A7A7AC4;
constexpr RequestCode kFrageEigeneVolumenstroeme = 0x7A7A7AC5;

/// A reader without a row unless the catalog states tolerances.
Zeile toleranzen(MatNode katalog) {
  const Zeile zeile = Zeile::benannt(katalog, "Druckverlusttoleranzen");
  // The value in AbsolutAktiv1 decides for the whole row: a stated 0 keeps it, a missing one
  // discards it even if percentages are given.
  return zeile.leseGanzzahl(ToleranzSpalte::AbsolutAktiv1) ? zeile : Zeile();
}

// Gives a fraction: 20 in the catalog becomes 0.2. No catalog gives 0, a catalog without
// tolerances the standard value.
double relativeToleranz(MatNode katalog, int spalte) {
  if (katalog == 0) return 0.0;
  const Zeile zeile = toleranzen(katalog);
  return zeile ? zeile.ganzzahl(spalte) / 100.0 : kStandardToleranz;
}

CProElex* konzeptDesProjekts() { return rkGetAktProjekt()->getRootElement()->getElex(ConceptUnit::kKey); }

}  // namespace

bool CRAVOGlobalSettingsElex::readAttribute(std::string_view key, CProAttBase& record) {
  if (key != kKey) return false;
  DatensatzLeser satz(record);
  std::string preset;
  std::string katalogpfad;
  std::string katalogname;  // Follows from the path.
  int frei = 0;
  // Fields go by position, so their order and number must match writeAttribute(), including the
  // two spare places. A shorter record leaves the remaining members as they were.
  satz.feld(zonenebene_);
  satz.feld(preset);
  satz.feld(datensatzName_);
  satz.feld(katalogpfad);
  satz.feld(dinUebernahme_);
  satz.feld(katalogname);
  satz.feld(frei);
  satz.feld(frei);
  satz.feld(zoneAus_);

  // A catalog that merely is not loaded yet would pass for one that is gone, and the design be undone.
  if (!katalogpfad.empty()) {
    ravoApp().ladeKataloge(false);
    ravoApp().merkeStandardkatalog({});
  }
  // If the path yields 0 here, datensatzName_ still holds its name, and OnChanged() takes a name
  // without a catalog as a data set that is gone.
  setKatalog(katalogpfad.empty() ? 0 : MatOpenNode(0, katalogpfad));
  // The word for manual settings is sorted out first, because artikelAusText() would load the
  // catalogs for it. A key that is no longer known ends as manual settings too.
  const ArtikelHandle gefunden = preset == kManuellText ? 0 : artikelAusText(preset);
  setPreset(gefunden != 0 ? gefunden : kManuell);
  return true;
}

void CRAVOGlobalSettingsElex::writeAttribute(CProAttBase& record) const {
  DatensatzSchreiber satz(record);
  satz.feld(zonenebene_);
  // No preset reads back as manual settings, and is written so.
  const bool manuell = getPreset() == kManuell || getPreset() == 0;
  // With catalog "A" and key "B" the text is A\B, the form that artikelAusText() resolves on
  // reading.
  satz.feld(manuell ? std::string(kManuellText) : getKatalogName() + '\\' + MatGetArtikelKey(getPreset()));
  satz.feld(datensatzName_);
  satz.feld(MatGetNodePath(getKatalog()));
  satz.feld(dinUebernahme_);
  // The reader drops this name, but it keeps the later fields in their places.
  satz.feld(getKatalogName());
  satz.feld(0);
  satz.feld(0);
  satz.feld(zoneAus_);
}

bool CRAVOGlobalSettingsElex::getAktivStatus(RequestCode request, int& value) {
  const bool ja = (request == kFrageModulAktiv && ravoApp().istAktiv()) ||
                  (request == kFrageEigeneVolumenstroeme && !dinUebernahme_);
  // 0 stands for yes and -1 for no; an unknown request also gets -1 and false.
  value = ja ? 0 : -1;
  return ja;
}

void CRAVOGlobalSettingsElex::aktualisiereZonen() const {
  const Zonenebene ebene = getLueftungszonenEbene();
  for (const CProElement* zone : getZonenElemente(ebene)) {
    // At project level the settings are initialised without first taking over the device's data.
    // Zones without settings are passed over.
    if (auto* settings = getZentralgeraetSettings(
            zone, ebene == Zonenebene::Projekt ? Uebernahme::Auslassen : Uebernahme::Ausfuehren))
      settings->initialisiere();
  }
}

std::string CRAVOGlobalSettingsElex::getKatalogName() const {
  return telStrUtil::SubStrLeftFromFirstOccurence(MatGetNodePath(getKatalog()), '\\');
}

void CRAVOGlobalSettingsElex::leseEinstellung0() {
  // Without a catalog the last method stays in force.
  if (getKatalog() == 0) return;
  abgleichmethode_ = einstellungen(getKatalog()).ganzzahl(EinstellungSpalte::Abgleichverfahren);
}

int CRAVOGlobalSettingsElex::getEinstellung1() const {
  return einstellungen(getKatalog()).ganzzahl(EinstellungSpalte::MaxVerteiler);
}

Stuecklistenart CRAVOGlobalSettingsElex::getEinstellung2() const {
  return Stuecklistenart{einstellungen(getKatalog()).ganzzahl(EinstellungSpalte::Stuecklistengliederung)};
}

double CRAVOGlobalSettingsElex::getEinstellung3() const {
  return einstellungen(getKatalog()).zahl(EinstellungSpalte::Bezugsgeschwindigkeit);
}

int CRAVOGlobalSettingsElex::getLuftmengenplanVersion() const {
  return einstellungen(getKatalog()).leseGanzzahl(EinstellungSpalte::Planversion).value_or(1);
}

bool CRAVOGlobalSettingsElex::getEinstellung6() const {
  return einstellungen(getKatalog()).ganzzahl(EinstellungSpalte::Doppelkanal) == 1;
}

bool CRAVOGlobalSettingsElex::hatDruckverlustToleranzen() const {
  return static_cast<bool>(toleranzen(getKatalog()));
}

bool CRAVOGlobalSettingsElex::istDruckverlustToleranzAktiv1() const {
  return toleranzen(getKatalog()).ganzzahl(ToleranzSpalte::AbsolutAktiv1) == 1;
}

double CRAVOGlobalSettingsElex::getDruckverlustToleranzProzent1() const {
  return relativeToleranz(getKatalog(), ToleranzSpalte::Prozent1);
}

double CRAVOGlobalSettingsElex::getDruckverlustToleranzAbsolut1() const {
  return toleranzen(getKatalog()).ganzzahl(ToleranzSpalte::Absolut1);
}

bool CRAVOGlobalSettingsElex::istDruckverlustToleranzAktiv2() const {
  return toleranzen(getKatalog()).ganzzahl(ToleranzSpalte::AbsolutAktiv2) == 1;
}

double CRAVOGlobalSettingsElex::getDruckverlustToleranzProzent2() const {
  return relativeToleranz(getKatalog(), ToleranzSpalte::Prozent2);
}

double CRAVOGlobalSettingsElex::getDruckverlustToleranzAbsolut2() const {
  return toleranzen(getKatalog()).ganzzahl(ToleranzSpalte::Absolut2);
}

PageClass CRAVOGlobalSettingsElex::getLuftmengenplanKlasse() const {
  return oberflaeche().getPlanKlasse(getLuftmengenplanVersion());
}

void CRAVOGlobalSettingsElex::setzeLuftmengenplanView() const {
  const PageClass plan = getLuftmengenplanKlasse();
  for (PageGroup& gruppe : rkGetPageGroups()) {
    if (gruppe.moduleId != kModulId || !gruppe.title.starts_with(tr(kTitelRaumliste))) continue;
    for (CRkPageInfo& seite : gruppe.pages) {
      // Compares only the beginning, so titles with an addition match as well.
      if (seite.title.starts_with(tr(kTitelLuftmengenplan))) seite.pageClass = plan;
    }
  }
}

void CRAVOGlobalSettingsElex::pruefeDinSystem() {
  CProElex* konzept = konzeptDesProjekts();
  // Only a concept that exists and does not report itself as active sets off a recalculation; the
  // number in `status` is not used.
  if (int status = -1; !konzept || konzept->getAktivStatus(ConceptRequest::IsActive, status)) return;
  rkSetNeedToCalc();
  rkSetModified();
}

void CRAVOGlobalSettingsElex::frageDinSystemwechsel() {
  if (!askYesNo(tr("Für die Auslegung mit den Werten aus DIN 1946-6 muss ein Zu-/Abluftsystem gewählt sein. "
                   "Sollen die Systeme in dem Lüftungskonzept geändert werden?"))) {
    // Declining gives up the DIN values, which also ends the comparison in pruefeKonzept().
    dinUebernahme_ = false;
  } else if (CProElex* konzept = konzeptDesProjekts()) {
    konzept->setWert(ConceptRequest::UseBalancedSystem, 0.0);
    rkSetNeedToCalc();
  }
}

bool istPlanVersion2() {
  const CRAVOGlobalSettingsElex* global = getGlobalSettings();
  return global && global->getLuftmengenplanVersion() == 2;
}

}  // namespace ravo
