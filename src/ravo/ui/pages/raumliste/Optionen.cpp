/*
 * Offers the commands of the room list in a context menu and answers the host's requests for
 * settings pages. OnOptionen builds a table of commands, shows those that apply at the moment and
 * runs the one whose identifier the menu returns. When a settings page opened from here closes,
 * aktualisiereListe brings the list up to date. Some commands also exist as handlers of their own,
 * which the menu calls.
 */
#include "platform/common/Prompts.h"
#include "platform/common/Translation.h"
#include "platform/host/CProjekt.h"
#include "platform/host/Concept.h"
#include "platform/host/HostShell.h"
#include "platform/ui/CDynContextMenu.h"
#include "platform/ui/Controls.h"
#include "ravo/design/Projektauslegung.h"
#include "ravo/design/bearbeitung/Auslegungsruecknahme.h"
#include "ravo/network/CLZentralgeraet.h"
#include "ravo/network/Netzsuche.h"
#include "ravo/output/export/Setexport.h"
#include "ravo/settings/CRAVOGlobalSettingsElex.h"
#include "ravo/settings/CRAVOZentralgeraetSettingsElex.h"
#include "ravo/settings/Zonen.h"
#include "ravo/ui/dialogs/CRAVODialogMeldungen.h"
#include "ravo/ui/dialogs/CRAVOKommentar.h"
#include "ravo/ui/pages/CPageGeschossRAVO.h"
#include "ravo/ui/pages/Seiten.h"

namespace ravo {
namespace {

// Anything but a yes returns before the design is touched.
void macheAuslegungRueckgaengig(const CProElement& element, CRAVOGlobalSettingsElex& global) {
  if (!askYesNo(
          tr("Sämtliche Änderungen am aktuellen Lüftungssystem gehen verloren. Auslegung rückgängig machen?"),
          QuestionIcon::None)) {
    return;
  }
  nimmAuslegungZurueck(element, global);
}

// The request goes to the project's root element, whichever element the page shows, and without a
// ConceptUnit there nothing opens. antwort only serves the call's parameter and is not read.
void zeigeGebaeudedaten() {
  int antwort = 0;
  if (auto* konzept = rkGetAktProjekt()->getRootElement()->getElex<ConceptUnit>()) {
    konzept->getAktivStatus(ConceptRequest::EditBuildingData, antwort);
  }
}

// Without errors a notice takes the place of the dialog, which would have nothing to list.
void zeigeMeldungen(CLZentralgeraet& geraet) {
  if (!geraet.hatFehler()) return showNotice(tr("Das Lüftungssystem hat keine Fehler!"));
  CRAVODialogMeldungen(geraet).DoModal();
}

}  // namespace

void CPageGeschossRAVO::OnAlleRaeumeAuslegen() {
  if (const CProElement* element = getElement()) legeAlleRaeumeAus(*element);
  // The update goes to all views of the project, since the design can change what other views
  // show.
  rkGetAktProjekt()->UpdateViews();
}

void CPageGeschossRAVO::OnDatenBearbeiten() {
  CProElement* element = getElement();
  // Sections are left out before the editor can open. The project counts as modified only if
  // rkEditDaten returns true.
  if (element && element->getType() != ProType::Section && rkEditDaten(*element)) rkSetModified();
}

void CPageGeschossRAVO::zeigeGlobaleEinstellungen() {
  oeffneAllgemeineEinstellungen();
  aktualisiereListe();
}

void CPageGeschossRAVO::OnLueftungssystem() {
  if (auto* zone = getZentralgeraetSettings(getElement(), Uebernahme::Ausfuehren))
    oeffneLueftungssystem(*zone);
  // The list is refreshed even if no zone was found and no page opened.
  aktualisiereListe();
}

void CPageGeschossRAVO::OnAbgleichergebnisse() {
  if (auto* zone = getZentralgeraetSettings(getElement(), Uebernahme::Ausfuehren)) {
    zone->berechneDruckverlusteUndAbgleich(/*csv=*/true);
  }
}

void CPageGeschossRAVO::OnOptionen() {
  const CProElement* element = getElement();
  CRAVOGlobalSettingsElex* global = getGlobalSettings();
  if (!element || !global) return;
  // Both pointers may be null. The table below offers a command that dereferences one of them only
  // if that pointer is set, so new entries need the same condition in angeboten.
  CRAVOZentralgeraetSettingsElex* zone = getZentralgeraetSettings(element, Uebernahme::Ausfuehren);
  CLZentralgeraet* geraet = getZentralgeraetDerZone(element);

  struct Option {
    bool angeboten;
    std::string_view kennung;
    std::string_view punkt;
    Handler befehl;
  };
  // Each kennung has to equal the identifier at the start of its punkt, because the menu's result
  // is compared with it. The commands capture local variables by reference, which works because
  // the table is used only within this call.
  const Option optionen[] = {
      {true, "Globale_Einstellungen", "<Globale_Einstellungen|Globale_Einstellungen|Globale Einstellungen>",
       [&] { zeigeGlobaleEinstellungen(); }},
      {istZonenebene(), "Lueftungssystem", "<Lueftungssystem|Lueftungssystem|Lüftungssystem>",
       [&] {
         // Without a catalog or a data set name the general settings open first, so that the user
         // can choose them; the ventilation page follows in either case.
         if (!global->getKatalog() || global->getDatensatzName().empty()) oeffneAllgemeineEinstellungen();
         OnLueftungssystem();
       }},
      {true, "Gebaeudedaten", "<Gebaeudedaten|Gebaeudedaten|Gebäudedaten>", zeigeGebaeudedaten},
      {zone && istPlanVersion2(), "Kommentar", "<Kommentar|Kommentar|Kommentar>",
       [&] { CRAVOKommentar(*zone).DoModal(); }},
      {!sammleZentralgeraete(*element, global->getLueftungszonenEbene()).empty(),
       "Lueftungssystem_Rueckgaengig",
       "<Lueftungssystem_Rueckgaengig|Lueftungssystem_Rueckgaengig|Auslegung rückgängig machen>",
       [&] { macheAuslegungRueckgaengig(*element, *global); }},
      {geraet && istZonenebene(), "Abgleich_drucken",
       "<Abgleich_drucken|Abgleich_drucken|Abgleichergebnisse ausgeben>", [&] { OnAbgleichergebnisse(); }},
      {geraet != nullptr, "Meldungen", "<Meldungen|Meldungen|Meldungen anzeigen>",
       [&] { zeigeMeldungen(*geraet); }},
      {true, "Sets_schreiben", "<Sets_schreiben|Sets_schreiben|Sets ausgeben>", [] { exportiereSets(); }},
  };

  std::string text;
  for (const Option& option : optionen) {
    if (!option.angeboten) continue;
    // Testing for empty text instead of the first index puts the prefix before the first entry
    // actually offered. Two offered entries give prefix, entry, separator, entry.
    text += text.empty() ? CDynContextMenu::kPrefix : CDynContextMenu::kSeparator;
    text += tr(option.punkt);
  }
  const std::string gewaehlt =
      CDynContextMenu(text).getCommandFromContextMenu(getControlAnkerpunkt(*this, kOptionen, Anchor::Right));
  // The identifiers differ, so at most one command runs; a result that matches none of them runs
  // nothing.
  for (const Option& option : optionen) {
    if (option.kennung == gewaehlt) option.befehl();
  }
  aktualisiereListe();
}

// Any kind other than GlobalSettings is treated as a request for the central unit named in the
// text. A name without a zone has no effect.
void CPageGeschossRAVO::OnHostRequest(const HostRequest& request) {
  if (request.kind == HostRequest::Kind::GlobalSettings) return zeigeGlobaleEinstellungen();
  if (CRAVOZentralgeraetSettingsElex* zone = getSettingsZuZentralgeraetName(request.text)) {
    oeffneLueftungssystem(*zone);
    aktualisiereListe();
  }
}

}  // namespace ravo
