/*
 * Shows one room with its flow, its kind and a grid of its terminals, and passes edits on to the
 * design functions. durchlaesse_ holds the id of the terminal in each grid row; the grid asks for
 * its cells by row and column, and the handlers find their terminal the same way. A load refills
 * the fields, the list and the pressure loss report, while a save takes over only the room's flow.
 * Commands that add or delete terminals lead through checks shared with the context menu or
 * through the design's own functions.
 */
#include "ravo/ui/pages/CPageRaumRAVO.h"

#include <utility>

#include "platform/common/Translation.h"
#include "platform/host/Building.h"
#include "platform/host/CProjekt.h"
#include "platform/host/HostShell.h"
#include "platform/host/Limits.h"
#include "platform/ui/Controls.h"
#include "ravo/catalog/Zahlen.h"
#include "ravo/design/Berichte.h"
#include "ravo/design/Raumartwechsel.h"
#include "ravo/design/bearbeitung/Durchlassanzahl.h"
#include "ravo/design/bearbeitung/Raumart.h"
#include "ravo/design/bearbeitung/Raumvolumenstrom.h"
#include "ravo/network/CLDurchlass.h"
#include "ravo/network/CLZentralgeraet.h"
#include "ravo/network/Netzsuche.h"
#include "ravo/settings/CRAVOGlobalSettingsElex.h"
#include "ravo/settings/CRAVORaumdatenElex.h"
#include "ravo/settings/CRAVOZentralgeraetSettingsElex.h"
#include "ravo/settings/Zonen.h"
#include "ravo/ui/Zahlenformen.h"
#include "ravo/ui/dialogs/CRAVODruckverlustrechner.h"
#include "ravo/ui/menus/Durchlassbefehle.h"
#include "ravo/ui/menus/Kontextmenue.h"
#include "ravo/ui/pages/Durchlasszellen.h"

namespace ravo {

CPageRaumRAVO::CPageRaumRAVO() : CTelformView(kFormular) {
  erzeugeSpalten();
  // An entry's index is its Raumart.
  for (const char* art : {"Zuluftraum", "Überströmraum", "Abluftraum", "nicht belüftet"})
    raumart_.AddString(tr(art));

  grid_.onCellValue(this, &CPageRaumRAVO::liefereZellText);
  grid_.on(GridEvent::EditEnd, this, &CPageRaumRAVO::uebernehmeZellEingabe);
  grid_.on(GridEvent::Insert, [this](const GridNotification&) { neueDurchlaesse(); });
  grid_.on(GridEvent::Delete, this, &CPageRaumRAVO::loescheAusgewaehlteDurchlaesse);
  grid_.on(GridEvent::RightClick, this, &CPageRaumRAVO::oeffneKontextmenue);
  // The report is about the room, so the row does not matter, and losing the selection shows it as
  // well.
  for (const GridEvent event : {GridEvent::RowSelected, GridEvent::SelectionCleared}) {
    grid_.on(event, [this](const GridNotification&) { zeigeDruckverlustbericht(); });
  }
  // Double click, the button in the set column and F8 all open the terminal's page; a row without
  // a terminal does nothing.
  for (const GridEvent event : {GridEvent::DoubleClick, GridEvent::CellAction}) {
    grid_.on(event, [this](const GridNotification& klick) { zeigeAuswahlText(klick.row); });
  }

  onKillFocus(kName, &CPageRaumRAVO::aendereRaumname);
  onKillFocus(kVolumenstrom, &CPageRaumRAVO::uebernehmeVolumenstrom);
  onSelChange(kRaumart, &CPageRaumRAVO::uebernehmeRaumartAuswahl);
  onClicked(kRaumdaten, &CPageRaumRAVO::bearbeiteRaumdaten);
  onClicked(kRaumartAendern, &CPageRaumRAVO::aendereRaumart);
  onClicked(kRechner, [] { CRAVODruckverlustrechner().DoModal(); });
}

// Cells are told apart by the kSpalte constants, so the order of the AddColumn calls has to agree
// with them.
void CPageRaumRAVO::erzeugeSpalten() {
  grid_.SetColorTable({0xFFFFFF, 0xFFFF80, 0x00FFFF, kFarbeUeberlastet});
  grid_.AddColumn(ColumnKind::Text, tr("Strang"), 7);
  grid_.AddColumn(ColumnKind::Text, tr("Typ"), 10);
  grid_.AddColumn(ColumnKind::Number, tr("Abstand\nVerteiler -> Durchlass / m"), 4, ColumnFlag::Editable);
  grid_.AddColumn(ColumnKind::Text, tr("@Artikelset@Set"), 1, ColumnFlag::Button);
  grid_.AddColumn(ColumnKind::Number, tr("@Volumenstrom@V\nm³/h"), 4, ColumnFlag::Editable);
  grid_.SetColumnName(kSpalteVolumenstrom, tr("Volumenstrom Ventil"));
  grid_.SetLayoutKey("RAVORaum");
  grid_.SetNewRowText(tr("Hier klicken, um neue Durchlässe einzufügen.") +
                      tr("\r\n(F5:Einfügen / F6:Löschen)"));
}

// Null when the page's element is not a room, which the callers test for.
CProElement* CPageRaumRAVO::getRaum() const { return elementCast<Raum>(getElement()); }

CLDurchlass* CPageRaumRAVO::getDurchlass(int zeile) const {
  // The sign is tested first, and std::cmp_greater_equal compares the int with the unsigned size
  // without converting it. With three terminals the rows 0 to 2 pass; the row for new entries
  // gives null.
  if (zeile < 0 || std::cmp_greater_equal(zeile, durchlaesse_.size())) return nullptr;
  return rkGetElementById<CLDurchlass>(durchlaesse_[static_cast<std::size_t>(zeile)]);
}

void CPageRaumRAVO::OnShowWindow(bool shown) {
  for (const HostCommand befehl : {HostCommand::Insert, HostCommand::Copy, HostCommand::Paste}) {
    // The host's insert, copy and paste are off while this page is shown and come back when it is
    // hidden.
    rkEnableCommand(befehl, !shown);
  }
}

bool CPageRaumRAVO::PreTranslateMessage(const KeyEvent& event) {
  if (event.isPress(Key::F8)) {
    // Stores what is still being typed in a cell before the terminal's page opens, or that page
    // would show the old value.
    commitInput();
    zeigeAuswahlText(grid_.GetCurRow());
    return true;
  }
  // These keys count as handled and do not reach the base class. F9 is caught on release, the
  // other two on press.
  return event.isRelease(Key::F9) || event.isPress(Key::F3) || event.isPress(Key::F10) ||
         CTelformView::PreTranslateMessage(event);
}

void CPageRaumRAVO::DoDataExchange(CDataExchange& dx) {
  const CProElement* raum = getRaum();
  CRAVORaumdatenElex* daten = getRaumdaten(raum);
  // Runs in both directions and comes before the return; everything after it only fills the page.
  if (daten) tauscheVolumenstrom(dx, *daten);
  if (dx.saving()) return;

  setzeControlText(*this, kNummer, raum ? raum->getTypBezeichnung() : "");
  setzeControlText(*this, kName, raum ? raum->getName() : "");
  EnableDlgItem(kVolumenstrom, daten && CRAVORaumdatenElex::istEigeneRaumdaten());
  // A room's kind is that of its concept data, else that of its use, and "Ändern" changes it: the combo only
  // shows it, for a kind chosen there would move the terminals and count nowhere.
  EnableDlgItem(kRaumart, false);
  if (daten) zeigeRaumart(*daten);
  aktualisiereListe();
  zeigeDruckverlustbericht();
}

void CPageRaumRAVO::tauscheVolumenstrom(CDataExchange& dx, CRAVORaumdatenElex& daten) {
  const bool eigener = CRAVORaumdatenElex::istEigeneRaumdaten();
  // The field shows the flow rounded: only what the user typed over it replaces the room's own flow, or
  // leaving the page would round 46.5 m³/h to 47.
  const double gezeigt = runden(daten.getVolumenstrom(), 0);
  if (dx.loading()) volumenstrom_ = gezeigt;
  DDX_BFText(dx, kVolumenstrom, volumenstrom_, 0.0, Limits::kFlowM3h);
  // A flow of 46.5 is shown as 47: leaving 47 in the field, or typing it again, keeps 46.5, while
  // 50 is stored. A value that failed the range check and a room without its own data change
  // nothing.
  if (dx.saving() && !dx.failed() && eigener && volumenstrom_ != gezeigt) {
    uebernehmeEigenenRaumvolumenstrom(daten, volumenstrom_);
  }
  // Bold marks a flow that was set for this room itself.
  setzeControlFont(*this, kVolumenstrom, eigener && daten.hatWert() ? rkGetFettFont() : rkGetStandardFont());
}

void CPageRaumRAVO::zeigeRaumart(CRAVORaumdatenElex& daten) {
  const Raumart art = daten.getRaumart();
  setzeControlText(*this, kRaumartText, getLueftungsartText(art));
  // The cast works because the entries were added in the order of Raumart. The text above comes
  // from the kind in the data, the combo from what legeRaumartFest() gives.
  raumart_.SetCurSel(static_cast<int>(legeRaumartFest(daten)));
}

void CPageRaumRAVO::aktualisiereListe() {
  durchlaesse_.clear();
  for (const CLDurchlass* durchlass : sammleDurchlaesseDesRaums(getRaum()))
    durchlaesse_.push_back(durchlass->getId());
  // Refreshed only after the ids are complete, since the grid then fetches its cells through
  // liefereZellText(), which reads them.
  grid_.Refresh();
}

void CPageRaumRAVO::zeigeDruckverlustbericht() {
  if (const CProElement* raum = getRaum()) zeigeDruckverlustBericht(*raum);
}

void CPageRaumRAVO::liefereZellText(CellRequest& zelle) {
  CLDurchlass* durchlass = getDurchlass(zelle.row);
  if (!durchlass) return;
  // Set only for rows with a terminal; other rows are left to the grid. A column without a case
  // below counts as answered and stays without text.
  zelle.handled = true;
  switch (zelle.column) {
    case kSpalteStrang: {
      const auto* geraet = durchlass->ancestor<CLZentralgeraet>();
      // Names the central unit above the terminal; one that hangs below none shows its own type
      // designation.
      zelle.setPlainText(geraet ? geraet->getName() : durchlass->getTypBezeichnung());
      break;
    }
    case kSpalteTyp: zeigeDurchlasstyp(grid_, zelle, *durchlass); break;
    case kSpalteAbstand: zeigeKanallaenge(grid_, zelle, *durchlass); break;
    case kSpalteVolumenstrom:
      markiereVolumenstrom(grid_, zelle, *durchlass);
      zelle.setNumber(durchlass->getVolumenstrom(), kStellenDurchlassvolumenstrom);
      break;
    default: break;
  }
}

void CPageRaumRAVO::uebernehmeZellEingabe(const GridNotification& eingabe) {
  CLDurchlass* durchlass = getDurchlass(eingabe.row);
  if (!durchlass) return;
  switch (eingabe.column) {
    // The cell delivers the type as text, so the matching type is looked up for this terminal
    // first. The two numeric columns go through functions that refuse values outside their range
    // and tell the user.
    case kSpalteTyp: setzeDurchlasstyp(*durchlass, findeDurchlasstyp(*durchlass, eingabe.text)); break;
    case kSpalteAbstand: gibDurchlassKanallaengeEin(*durchlass, eingabe.number); break;
    case kSpalteVolumenstrom: gibDurchlassVolumenstromEin(*durchlass, eingabe.number); break;
    default: break;
  }
  rkSetModified();
}

// Called for the grid's insert event. Unlike the same command in the context menu, it has the DIN
// system checked when its data are taken over, and adds the terminal together with distributors.
void CPageRaumRAVO::neueDurchlaesse() {
  CProElement* raum = getRaum();
  const CRAVOGlobalSettingsElex* global = getGlobalSettings();
  // The dereferences of raum below rely on getRaumdaten() giving nothing for a missing room.
  if (!getRaumdaten(raum) || !global) return;
  if (global->getDinUebernahme()) CRAVOGlobalSettingsElex::pruefeDinSystem();
  if (!pruefeKonzeptFuerDurchlass(*raum)) return;

  ergaenzeDurchlassMitVerteilern(*raum);
}

void CPageRaumRAVO::loescheAusgewaehlteDurchlaesse(const GridNotification& auswahl) {
  const CProElement* raum = getRaum();
  if (!raum) return;
  // All ids are gathered before anything is deleted, because rows shift as terminals disappear. A
  // selection from row 2 with count 3 covers rows 2, 3 and 4; rows without a terminal are skipped.
  std::vector<ElementId> gewaehlt;
  for (int zeile = auswahl.row; zeile < auswahl.row + auswahl.count; ++zeile) {
    if (const CLDurchlass* durchlass = getDurchlass(zeile)) gewaehlt.push_back(durchlass->getId());
  }
  loescheDurchlaesse(gewaehlt, *raum);
}

void CPageRaumRAVO::zeigeAuswahlText(int zeile) {
  if (CLDurchlass* durchlass = getDurchlass(zeile)) zeigeDurchlassmaterial(*durchlass);
}

void CPageRaumRAVO::oeffneKontextmenue(const GridNotification& klick) {
  CProElement* raum = getRaum();
  if (!raum) return;
  CProElement* durchlass = getDurchlass(klick.row);
  zeigeKontextmenue(
      {.umfang = Menueumfang::Durchlaesse, .seitenelement = raum, .auswahl = durchlass ? durchlass : raum});
  // The command may have added or deleted a terminal, so the rows are gathered again.
  aktualisiereListe();
}

void CPageRaumRAVO::aendereRaumname() {
  CProElement* raum = getRaum();
  const std::string name = getControlText(*this, kName);
  // Runs whenever the field loses the focus, so an unchanged name must not count as a renaming.
  if (raum && name != raum->getName()) benenneRaumUm(*raum, name);
}

void CPageRaumRAVO::bearbeiteRaumdaten() {
  if (CProElement* raum = getRaum(); raum && rkEditDaten(*raum)) rkSetModified();
}

void CPageRaumRAVO::aendereRaumart() {
  const CProElement* raum = getRaum();
  if (!raum) return;
  passeDurchlaesseAnRaumartAn(*raum);
  // The views are updated explicitly, as after the same command in the context menu.
  rkGetAktProjekt()->UpdateViews();
}

void CPageRaumRAVO::uebernehmeRaumartAuswahl() {
  const CProElement* raum = getRaum();
  CRAVORaumdatenElex* daten = getRaumdaten(raum);
  if (!daten) return;
  // The terminals are given as the ids of the current rows, so the list has to be up to date.
  setzeRaumart(*raum, *daten, static_cast<Raumart>(raumart_.GetCurSel()), durchlaesse_);
}

void CPageRaumRAVO::uebernehmeVolumenstrom() {
  CProElement* raum = getRaum();
  // Saving runs DoDataExchange(), which checks the typed flow and stores it. If that fails, the
  // terminals keep their flows and the project is not marked as modified.
  if (!raum || !UpdatePage(Exchange::Save)) return;
  aktualisiereDurchlaesse(raum, sammleDurchlaesseDesRaums(raum));
  rkSetModified();
}

}  // namespace ravo
