#include <algorithm>

#include "platform/common/Files.h"
#include "platform/common/Format.h"
#include "platform/common/Prompts.h"
#include "platform/common/Translation.h"
#include "platform/host/CProjekt.h"
#include "ravo/catalog/Tabellen.h"
#include "ravo/catalog/Zeile.h"
#include "ravo/module/CRavoApp.h"
#include "ravo/network/CLZentralgeraet.h"
#include "ravo/settings/CRAVOGlobalSettingsElex.h"
#include "ravo/settings/Zonen.h"

namespace ravo {
namespace {

/// Projects that were designed with the data set of exactly this name do not fit its successor.
constexpr std::string_view kVeralteterDatensatz = "Dornwerth";
/// The catalog that the ventilation editions come with.
constexpr std::string_view kKatalogDerVentilationEdition = "KT20";

void entferne(CLZentralgeraet* geraet) {
  if (geraet) geraet->getParent()->RemoveChild(*geraet);
}

}  // namespace

void CRAVOGlobalSettingsElex::OnChanged() {
  if (datensatzName_.empty() || (getKatalog() != 0 && datensatzName_ != kVeralteterDatensatz)) return;

  const std::string meldung = formatText(
      "%s\n\n%s\n\n%s\n\n%s",
      istVentilationEdition() ? tr("Modul: Ventilation - Auslegung und Angebot")
                              : tr("Modul: Wohnungslüftung - Auslegung und Angebot"),
      getKatalog() == 0 ? tr("Der im Projekt verwendete Datensatz ist nicht mehr vorhanden, die Auslegung "
                             "wurde rückgängig gemacht.")
                        : tr("Der im Projekt verwendete Datensatz ist veraltet, die Auslegung wurde "
                             "rückgängig gemacht."),
      formatText(tr("Hersteller/Datensatz: %s"), datensatzName_),
      tr("Weitere Vorgehensweise: in den globalen Einstellungen einen anderen Datensatz des Herstellers "
         "auswählen."));
  macheAuslegungRueckgaengig();
  showFailure(meldung);
}

void CRAVOGlobalSettingsElex::macheAuslegungRueckgaengig() {
  const Zonenebene ebene = getLueftungszonenEbene();
  if (CLZentralgeraet* geraet = getZentralgeraetDerZone(getOwner())) {
    entferne(geraet);
  } else if (ebene == Zonenebene::Projekt) {
    return;
  } else {
    for (const CProElement* zone : getZonenElemente(ebene)) entferne(getZentralgeraetDerZone(zone));
  }

  if (ebene == Zonenebene::Projekt) {
    setKatalog(0);
    setPreset(0);
    datensatzName_.clear();
    zonenebene_ = Zonenebene::Projekt;
  }
  aktualisiereZonen();
}

void CRAVOGlobalSettingsElex::waehleErstenDatensatz() {
  ravoApp().ladeKataloge(false);
  std::vector<std::string> dateien = getKatalogDateien();
  if (istVentilationEdition()) {
    std::stable_partition(dateien.begin(), dateien.end(), [](const std::string& datei) {
      return fileNameOf(folderOf(datei)) == kKatalogDerVentilationEdition;
    });
  }
  for (const std::string& datei : dateien) {
    const MatNode wurzel = MatGetCatalogRoot(datei);
    const MatNode katalog = wurzel != 0 ? MatOpenNode(wurzel, Tabelle::kLueftung) : 0;
    if (katalog == 0) continue;
    setKatalog(katalog);
    datensatzName_ = getHerstellerName(wurzel);
    return;
  }
}

std::string getHerstellerName(MatNode katalogWurzel) {
  const Zeile zeile = Zeile::benannt(MatOpenNode(katalogWurzel, "StringTable"), "HERSTELLERNAME");
  std::string name = "Unbenannt";
  MatGetCellText(name, zeile.tabelle(), zeile.handle(), 0, StringTableSpalte::Text);
  return name;
}

}  // namespace ravo
