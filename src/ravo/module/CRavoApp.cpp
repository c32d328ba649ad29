/*
 * Registers the module with the host, loads its catalogs and answers questions about the edition.
 * initModul resets the loading state and registers pages, settings and element kinds. ladeKataloge
 * then records the order of the catalogs and their failures, from which
 * getKatalogfehlerDesProjekts later works out what was passed over for a project.
 */
#include "ravo/module/CRavoApp.h"

#include <algorithm>

#include "platform/catalog/Mat.h"
#include "platform/catalog/telCatalogManager.h"
#include "platform/common/Edition.h"
#include "platform/common/Format.h"
#include "platform/common/Prompts.h"
#include "platform/common/Text.h"
#include "platform/common/Translation.h"
#include "ravo/module/Kennungen.h"
#include "ravo/module/Oberflaeche.h"
#include "ravo/network/CLAULFOLBauteil.h"
#include "ravo/network/CLAusgang.h"
#include "ravo/network/CLDurchlass.h"
#include "ravo/network/CLTStueck.h"
#include "ravo/network/CLVerteiler.h"
#include "ravo/network/CLZentralgeraet.h"
#include "ravo/settings/CRAVOGlobalSettingsElex.h"
#include "ravo/settings/CRAVORaumdatenElex.h"
#include "ravo/settings/CRAVOZentralgeraetSettingsElex.h"
#include "ravo/settings/Zonen.h"

namespace ravo {
namespace {

/// The module's capabilities, in the host's encoding.
constexpr unsigned kModulFlags = 0x2004;

void registriereSettings() {
  rkAddElexClass(ProType::Project, ElexClass::of<CRAVOGlobalSettingsElex>("CRAVOGlobalSettingsElex"));
  // The zone level is a project setting that can change, so the zone's settings are allowed on
  // every level listed here.
  for (const enProType ebene : {ProType::Section, ProType::Project, ProType::Floor, ProType::Dwelling}) {
    rkAddElexClass(ebene, ElexClass::of<CRAVOZentralgeraetSettingsElex>("CRAVOZentralgeraetSettingsElex"));
  }
  rkAddElexClass(ProType::Room, ElexClass::of<CRAVORaumdatenElex>("CRAVORaumdatenElex"));
}

// Kind brings its own type and key, while the caption belongs to the pair: the same terminal class
// is a "Blinddeckel" under a distributor and a "Durchlass" under another terminal.
template <class Kind>
void erlaubeKind(enProType eltern, std::string_view bezeichnung) {
  rkDefineChildClass({.parentType = eltern,
                      .childType = Kind::kType,
                      .elementClass = ElementClass::of<Kind>(Kind::kKey),
                      .key = std::string(Kind::kKey),
                      .caption = tr(bezeichnung)});
}

// Each call permits one pair of parent and child. The distributor appears under outlet, T-piece
// and distributor, so distributors can be chained; a new place in the tree needs a line of its
// own.
void registriereElemente() {
  erlaubeKind<CLZentralgeraet>(ProType::Plant, "Zentralgerät");
  erlaubeKind<CLAusgang>(Typ::Zentralgeraet, "Ausgang");
  erlaubeKind<CLVerteiler>(Typ::Ausgang, "Verteiler");
  erlaubeKind<CLTStueck>(Typ::Ausgang, "T-Stück");
  erlaubeKind<CLVerteiler>(Typ::TStueck, "Verteiler");
  erlaubeKind<CLVerteiler>(Typ::Verteiler, "Verteiler");
  // A terminal that the user adds to a distributor by hand has no room.
  erlaubeKind<CLDurchlass>(Typ::Verteiler, "Blinddeckel");
  erlaubeKind<CLDurchlass>(Typ::Durchlass, "Durchlass");
  erlaubeKind<CLAULFOLBauteil>(Typ::Ausgang, "Bauteil Außen-/Fortluft");
}

/// Shows the central-unit page and the plan on the zone level only. Below the building levels that can be
/// zones, they stay as they were.
void waehleLuftmengenplanSeite(CProElement& auswahl) {
  // Static, so that the last answer is still known when an element below the building levels is
  // selected.
  static bool sichtbar = false;
  const CRAVOGlobalSettingsElex* global = getGlobalSettings();
  if (!global) return;

  const enProType typ = auswahl.getType();
  // Relies on the order of the enum, with the building levels up to Dwelling. If dwellings are the
  // zones, selecting one shows the pages, a room selected next keeps them, and a floor hides them.
  if (typ <= ProType::Dwelling) sichtbar = getZonenebene(typ) == global->getLueftungszonenEbene();
  rkSetPageVisible(oberflaeche().getZentralgeraetSeite(), sichtbar);
  rkSetPageVisible(global->getLuftmengenplanKlasse(), sichtbar);
}

}  // namespace

std::string Katalogfehler::text() const {
  // The sentence brings its own full stop, which is why getFehlendeKatalogdateiText ends without
  // one.
  return formatText(tr("Der Katalog \"%s\" wird nicht verwendet: %s."), katalogName, grund);
}

CRavoApp::CRavoApp() { moduleId = kModulId; }

void CRavoApp::initModul() {
  // Reset so that the next ladeKataloge reads the catalogs even if an earlier run of the module
  // had done so.
  katalogeGeladen_ = false;
  standardkatalog_.clear();
  flags = kModulFlags;
  interfaceName = tr("Wohnungslüftung");
  moduleItem = {.longCaption = istVentilationEdition() ? tr("Ventilation\nAuslegung & Angebot")
                                                       : tr("Wohnungslüftung\nAuslegung & Angebot"),
                .shortCaption = istPelmarisVentilation() ? "3. " + tr("Räume") : tr("Wohnungslüftung"),
                .moduleId = kModulId,
                .bitmapId = kModulBitmap,
                .module = this};
  // The item holds a pointer to this object and must be filled before it is handed over.
  rkRegisterModul(moduleItem);

  oberflaeche().registriereSeiten();
  registriereSettings();
  registriereElemente();
  rkRegisterCallback(waehleLuftmengenplanSeite);
  treeImageBase = rkAddModulBitmap(kBaumBitmap, kAnzahlBaumbilder);
}

void CRavoApp::ladeKataloge(bool force) {
  if (katalogeGeladen_ && !force) return;
  // Set first: a catalog that cannot be loaded is not tried, and reported, again and again.
  katalogeGeladen_ = true;

  // Emptied first, since a forced reload would otherwise list the same catalogs and failures
  // twice.
  katalogfehler_.clear();
  katalogreihenfolge_.clear();
  {
    // The inner block ends the wait cursor before the notices below ask for the user's attention.
    const WaitCursor warten;
    for (const Katalogdatei& katalog : getKataloge()) {
      // Recorded whether or not the catalog loads, because the place of a failed one is needed
      // later.
      katalogreihenfolge_.push_back(katalog.katalogName);
      if (katalog.pfad.empty()) {
        katalogfehler_.push_back({katalog.katalogName, getFehlendeKatalogdateiText(katalog)});
      } else if (const Status status = MatLoadCatalogFile(katalog.pfad); !status) {
        katalogfehler_.push_back({katalog.katalogName, status.reason()});
      }
    }
  }
  for (const Katalogfehler& fehler : katalogfehler_) showNotice(fehler.text());
}

std::vector<Katalogfehler> CRavoApp::getKatalogfehlerDesProjekts(std::string_view projektkatalog) const {
  // An answer is due only while the project uses the default catalog; a catalog that the user
  // picked has passed over none.
  if (projektkatalog.empty() || !equalsIgnoreCase(projektkatalog, standardkatalog_)) return {};
  std::vector<Katalogfehler> uebergangen;
  for (const std::string& name : katalogreihenfolge_) {
    // With the order A, B, C, a failed A and a project on C, the result is A's failure. Failures
    // behind the project's catalog had no part in the choice.
    if (equalsIgnoreCase(name, projektkatalog)) break;
    const auto fehler = std::ranges::find(katalogfehler_, name, &Katalogfehler::katalogName);
    if (fehler != katalogfehler_.end()) uebergangen.push_back(*fehler);
  }
  return uebergangen;
}

void CRavoApp::pruefeKatalogNeuladen() {
  const ModifierKeys tasten = prompts().modifierKeys();
  // Both keys must be held, otherwise nothing is reloaded.
  if (!tasten.control || !tasten.shift) return;
  // The manager starts afresh before the forced load, which takes its list of catalogs from it.
  telCatalogManager::getInstance().reInit(kKatalogKategorie);
  ladeKataloge(true);
}

void CRavoApp::definiereDruckausgaben() { oberflaeche().definiereDruckausgaben(); }

CRavoApp& ravoApp() {
  // Created at the first call and kept until the program ends, as the host holds a pointer to it
  // from registration on.
  static CRavoApp app;
  return app;
}

std::vector<Katalogdatei> getKataloge() {
  telCatalogManager& manager = telCatalogManager::getInstance();
  std::vector<Katalogdatei> kataloge;
  for (const telCatalogInfo& katalog : manager.getCatalogList(kKatalogKategorie)) {
    // The path may come back empty when a folder has no catalog file. The entry is kept, so that
    // ladeKataloge can report it.
    kataloge.push_back({katalog.name, katalog.folder, manager.ensureMMDLoaded(katalog)});
  }
  return kataloge;
}

std::vector<std::string> getKatalogDateien() {
  std::vector<std::string> dateien;
  for (Katalogdatei& katalog : getKataloge()) {
    // The list is a temporary of this loop, so its paths can be moved out instead of copied.
    if (!katalog.pfad.empty()) dateien.push_back(std::move(katalog.pfad));
  }
  return dateien;
}

std::string getFehlendeKatalogdateiText(const Katalogdatei& katalog) {
  return formatText(tr("%s: Der Katalogordner enthält keine Katalogdatei"), katalog.ordner);
}

bool istVentilationEdition() {
  const std::string edition = Edition::GetVersionName();
  // The wider test: it holds whenever istPelmarisVentilation() does, so code that needs the
  // narrower case must ask for that one.
  return istPelmarisVentilation() || edition == "PelmarisRK" || edition == "PelmarisOrbit";
}

bool istPelmarisVentilation() { return Edition::GetVersionName() == "PelmarisVentilation"; }

}  // namespace ravo
