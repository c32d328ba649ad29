/*
 * Lets the user choose the manufacturer's data set, a preset and two options for the whole
 * project. Showing the page reads the data sets; each load then selects the project's one, refills
 * the presets and sets the controls from the global settings. A chosen preset is only held in
 * vorgemerkt_ until the button or the question on saving applies it, whereas the other controls
 * write to the settings in their handlers. Handlers that change more than their own control end
 * with a reload, so the page shows what was really stored.
 */
#include "ravo/ui/pages/CPageProjektRAVO.h"

#include "platform/common/Prompts.h"
#include "platform/common/Text.h"
#include "platform/common/Translation.h"
#include "platform/host/HostShell.h"
#include "platform/ui/Controls.h"
#include "ravo/catalog/Bilder.h"
#include "ravo/catalog/Presets.h"
#include "ravo/catalog/Tabellen.h"
#include "ravo/design/Projektauslegung.h"
#include "ravo/design/bearbeitung/Projekteinstellungen.h"
#include "ravo/output/check/Katalogpruefung.h"
#include "ravo/settings/CRAVOGlobalSettingsElex.h"
#include "ravo/settings/Zonen.h"

namespace ravo {
namespace {

/// The entry that stands in for the presets of a catalog without any. It is never stored.
constexpr ArtikelHandle kKeinePresets = 999;

}  // namespace

CPageProjektRAVO::CPageProjektRAVO() : CTelformView(kFormular) {
  onSelChange(kHersteller, &CPageProjektRAVO::OnSelchangeHersteller);
  onSelChange(kPreset, &CPageProjektRAVO::OnSelchangePreset);
  onClicked(kUebernehmen, &CPageProjektRAVO::OnUebernehmen);
  onClicked(kFehlerImPlan, &CPageProjektRAVO::OnFehlerImLuftmengenplan);
  onClicked(kEinGeraet, &CPageProjektRAVO::OnEinLueftungsgeraet);
}

void CPageProjektRAVO::OnShowWindow(bool shown) {
  // Cleared on hiding as well as on showing, so a choice left over from an earlier visit is not
  // offered again.
  vorgemerkt_.reset();
  if (shown) fuelleHerstellerListe();
}

void CPageProjektRAVO::DoDataExchange(CDataExchange& dx) {
  CRAVOGlobalSettingsElex* global = getGlobalSettings();
  if (!global) return;
  if (dx.saving()) {
    if (vorgemerkt_.value_or(kKeinePresets) != kKeinePresets &&
        askYesNo(tr("Das Preset wurde geändert, die Änderung aber noch nicht übernommen.\r\n"
                    "Soll die Änderung übernommen werden?"))) {
      uebernehmePreset();
    }
    return;
  }

  waehleAktuellenHersteller(*global);
  // Without a catalogue, the preset list, its description and the pictures are left untouched.
  if (global->getKatalog() != 0) {
    ergaenzePreset(*global);
    global->leseEinstellung0();
    aktualisiereLogo();
    // The list is built for the project's own preset, which decides whether the manual entry is
    // offered, but a pending choice is the one selected.
    fuellePresetListe(global->getPreset());
    zeigePreset(vorgemerkt_.value_or(global->getPreset()));
  }
  aktualisiereZonenSettingsAktiv();
  EnableDlgItem(kUebernehmen, vorgemerkt_.has_value());
  setzeCheck(*this, kFehlerImPlan, global->getZeigeFehlerImPlan());
  setzeCheck(*this, kEinGeraet, global->getZoneAus());
}

void CPageProjektRAVO::fuelleHerstellerListe() {
  datensaetze_ = listeDatensaetze();
  hersteller_.ResetContent();
  // Added in the order of datensaetze_, because the index in the list is used directly as the
  // index of the data set.
  for (const Datensatz& datensatz : datensaetze_) hersteller_.AddString(datensatz.hersteller);
  zeigePruefprotokoll(pruefeAlleKataloge());
  if (!datensaetze_.empty()) return;

  showNotice(
      tr("Da keine Lüftungsdaten vorhanden sind, kann das Modul Wohnungslüftung - Auslegung & Angebot "
         "nicht sinnvoll benutzt werden."));
  if (CRAVOGlobalSettingsElex* global = getGlobalSettings()) global->setDatenVorhanden(false);
}

void CPageProjektRAVO::waehleAktuellenHersteller(CRAVOGlobalSettingsElex& global) {
  if (datensaetze_.empty()) return;
  hersteller_.SetCurSel(static_cast<int>(waehleDatensatzDesProjekts(global, datensaetze_)));
}

void CPageProjektRAVO::aktualisiereLogo() {
  if (const std::string logo = getBildPfadBMP(); !logo.empty()) logo_.Load(rkGetBildPfad(logo));
}

void CPageProjektRAVO::fuellePresetListe(ArtikelHandle presetDesProjekts) {
  presets_.ResetContent();
  const MatNode tabelle = getTabellePresets(projektKatalog());
  if (tabelle == 0) {
    presets_.AddString("Keine Presets vorhanden", kKeinePresets);
    return;
  }
  for (const Zeile preset : Zeilen(tabelle))
    presets_.AddString(preset.text(PresetSpalte::Name), preset.handle());
  // The manual state has no row in the table and is offered only while the project is in it.
  if (presetDesProjekts == kManuell) presets_.AddString(getPresetName(kManuell), kManuell);
}

void CPageProjektRAVO::zeigePreset(ArtikelHandle preset) {
  selectItemInComboBoxWithItemData(presets_, preset);
  const bool manuell = preset == kManuell || preset == kKeinePresets;
  ShowDlgItem(kPresetbild, !manuell);
  // Has to return before the table is read, since neither of these two handles comes from one of
  // its rows.
  if (manuell) {
    setzeControlText(*this, kBeschreibung, "Manuell eingestellt.");
    return;
  }

  const Zeile zeile(getTabellePresets(projektKatalog()), preset);
  // The catalogue writes a line break as the four characters backslash, r, backslash, n; the
  // control needs the real one.
  setzeControlText(*this, kBeschreibung,
                   replaceAll(zeile.text(PresetSpalte::Beschreibung), "\\r\\n", "\r\n"));
  const std::string bild = getBildInOrdner(getKatalogBildordner(), zeile.text(PresetSpalte::Bild));
  if (!bild.empty()) presetbild_.Load(rkGetBildPfad(bild));
}

void CPageProjektRAVO::OnSelchangeHersteller() {
  waehleDatensatz(datensaetze_.at(static_cast<std::size_t>(hersteller_.GetCurSel())));
  // The pending handle was chosen from the former catalogue's list and must not be looked up in
  // the new one by the reload.
  vorgemerkt_.reset();
  UpdatePage(Exchange::Load);
}

void CPageProjektRAVO::OnSelchangePreset() {
  const auto preset = presets_.GetCurData<ArtikelHandle>();
  // With preset A in the project, choosing B makes B pending and enables the button; going back to
  // A withdraws it and disables the button.
  vorgemerkt_ = preset == projektPreset() ? std::nullopt : std::optional(preset);
  EnableDlgItem(kUebernehmen, vorgemerkt_.has_value());
  zeigePreset(preset);
}

void CPageProjektRAVO::OnUebernehmen() {
  uebernehmePreset();
  UpdatePage(Exchange::Load);
}

void CPageProjektRAVO::uebernehmePreset() {
  CRAVOGlobalSettingsElex* global = getGlobalSettings();
  if (!global || !vorgemerkt_ || *vorgemerkt_ == kKeinePresets) return;
  const ArtikelHandle preset = *vorgemerkt_;
  // Taken out before setzePreset(), so that a refill of the page during that call would show the
  // project's preset and no pending one.
  vorgemerkt_.reset();
  setzePreset(*global, preset);
}

void CPageProjektRAVO::OnFehlerImLuftmengenplan() {
  if (CRAVOGlobalSettingsElex* global = getGlobalSettings()) {
    global->setZeigeFehlerImPlan(istGecheckt(*this, kFehlerImPlan));
  }
}

void CPageProjektRAVO::OnEinLueftungsgeraet() {
  CRAVOGlobalSettingsElex* global = getGlobalSettings();
  if (!global) return;
  const std::string frage =
      tr("Bereits ausgelegte Lüftungssysteme werden ggf. angepasst. Dabei können manuelle Änderungen "
         "verloren "
         "gehen.") +
      "\n" +
      (global->getZoneAus()
           ? tr("Möchten Sie die Option \"Ein Lüftungsgerät für das gesamte Projekt\" wirklich deaktivieren?")
           : tr("Möchten Sie die Option \"Ein Lüftungsgerät für das gesamte Projekt\" wirklich aktivieren?"));
  if (askYesNo(frage)) {
    setzeEinGeraet(*global, istGecheckt(*this, kEinGeraet));
  }
  vorgemerkt_.reset();
  // Reloaded after a refusal too: this puts the check box back to the stored value. A pending
  // preset is dropped in both cases.
  UpdatePage(Exchange::Load);
}

}  // namespace ravo
