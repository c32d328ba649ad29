/*
 * Ties the project to a data set of the catalog. OnChanged() removes orphaned network elements and
 * undoes the design when the stored data set is gone or outdated; waehleErstenDatensatz() takes
 * the first one available. The data set's name is kept beside the catalog, so that a missing
 * catalog can still be noticed and named to the user.
 */
#include "platform/common/Format.h"
#include "platform/common/Prompts.h"
#include "platform/common/Translation.h"
#include "platform/host/CProjekt.h"
#include "ravo/module/CRavoApp.h"
#include "ravo/network/CLZentralgeraet.h"
#include "ravo/settings/CRAVOGlobalSettingsElex.h"
#include "ravo/settings/Datensaetze.h"
#include "ravo/settings/Zonen.h"

namespace ravo {
namespace {

/// Projects that were designed with the data set of exactly this name do not fit its successor.
constexpr std::string_view kVeralteterDatensatz = "Dornwerth";

void entferne(CLZentralgeraet* geraet) {
  if (!geraet) return;
  geraet->getParent()->RemoveChild(*geraet);
  // The file still holds the design; it must not be saved over unasked.
  rkGetAktProjekt()->setDroppedContent(true);
}

}  // namespace

void CRAVOGlobalSettingsElex::OnChanged() {
  entferneVerwaisteElementeDerDatei();
  // Without a name there is no data set to check. A name with catalog 0 counts as gone, and an
  // open catalog passes unless its name is the outdated one.
  if (datensatzName_.empty() || (getKatalog() != 0 && datensatzName_ != kVeralteterDatensatz)) return;

  // Built before the design is undone, which can clear the catalog and the name that the text
  // depends on.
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
    // Where zones are smaller than the project, each loses its own unit; entferne() accepts a zone
    // without one.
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
  const std::vector<Datensatz> datensaetze = listeDatensaetze();
  if (datensaetze.empty()) return;
  ravoApp().merkeStandardkatalog(datensaetze.front().katalogName);
  setKatalog(datensaetze.front().katalog);
  // OnChanged() judges the data set by this name, so it is set along with the catalog.
  datensatzName_ = datensaetze.front().hersteller;
}

}  // namespace ravo
