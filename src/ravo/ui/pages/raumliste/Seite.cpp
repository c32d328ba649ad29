/*
 * Connects the room list's page with its grid, combo box and buttons, and fills them from the
 * page's element in the building. The constructor builds the columns and binds the handlers;
 * DoDataExchange brings the whole page up to date and calls aktualisiereListe, which rebuilds
 * zeilen_, the element ids in row order. Lookups by row go through zeilen_, so a row number holds
 * only until the next rebuild. The sort order lies outside the page object, so its instances share
 * it.
 */
#include "platform/common/Prompts.h"
#include "platform/common/Text.h"
#include "platform/common/Translation.h"
#include "platform/host/Building.h"
#include "platform/host/CProjekt.h"
#include "platform/ui/Controls.h"
#include "ravo/design/Berichte.h"
#include "ravo/design/bearbeitung/Volumenstrombasis.h"
#include "ravo/network/CLDurchlass.h"
#include "ravo/network/CLVerteiler.h"
#include "ravo/network/CLZentralgeraet.h"
#include "ravo/settings/CRAVOGlobalSettingsElex.h"
#include "ravo/settings/CRAVORaumdatenElex.h"
#include "ravo/settings/Zonen.h"
#include "ravo/ui/menus/Durchlassbefehle.h"
#include "ravo/ui/pages/CPageGeschossRAVO.h"
#include "ravo/ui/pages/raumliste/Zeilen.h"

namespace ravo {
namespace {

constexpr int kFormular = 9515;

/// The item data of the entries of the flow basis.
enum Basis { kBasisManuell = 0, kBasisDin = 1 };

/// Holds for every room list.
Sortierung raumlistenSortierung;

}  // namespace

CPageGeschossRAVO::CPageGeschossRAVO() : CTelformView(kFormular) {
  erzeugeSpalten();
  // The entries are selected and read back by this item data and not by their index, so their
  // order may change.
  basis_.AddString("manuell", kBasisManuell);
  basis_.AddString("DIN 1946-6", kBasisDin);

  using Raumliste = CPageGeschossRAVO;
  grid_.onCellValue(this, &Raumliste::OnGetZellwert);
  grid_.on(GridEvent::EditEnd, this, &Raumliste::OnEditEnde);
  grid_.on(GridEvent::Insert, this, &Raumliste::OnNeuerRaum);
  grid_.on(GridEvent::Delete, this, &Raumliste::OnZeileLoeschen);
  grid_.on(GridEvent::RightClick, this, &Raumliste::OnKontextmenue);
  grid_.on(GridEvent::HeaderClick, this, &Raumliste::OnSpaltenkopfKlick);
  grid_.on(GridEvent::RowSelected, [this](const GridNotification& wahl) { zeigeDruckverlustInfo(wahl.row); });
  grid_.on(GridEvent::CellAction,
           [this](const GridNotification& zelle) { bearbeiteZelle(zelle.row, zelle.column); });
  // A double click in any column acts like the Set cell of that row, as F8 does for the current
  // row.
  grid_.on(GridEvent::DoubleClick,
           [this](const GridNotification& zelle) { bearbeiteZelle(zelle.row, RaumlistenSpalte::Set); });

  onKillFocus(kName, &Raumliste::OnNameGeaendert);
  onSelChange(kBasis, &Raumliste::OnVolumenstromBasis);
  onClicked(kDaten, &Raumliste::OnDatenBearbeiten);
  onClicked(kAlleRaeumeAuslegen, &Raumliste::OnAlleRaeumeAuslegen);
  onClicked(kOptionen, &Raumliste::OnOptionen);
  onClicked(kGlobaleEinstellungen, &Raumliste::zeigeGlobaleEinstellungen);
  onClicked(kLueftungssystem, &Raumliste::OnLueftungssystem);
  onClicked(kAbgleichergebnisse, &Raumliste::OnAbgleichergebnisse);
}

void CPageGeschossRAVO::DoDataExchange(CDataExchange& dx) {
  // The exchange runs in one direction only. What the user enters is taken over by the handlers,
  // such as OnNameGeaendert when the name loses the focus.
  if (dx.saving()) return;
  if (const CProElement* element = getElement()) {
    setzeControlText(*this, kName, element->getName());
    // The number and name of the project itself can only be read here; for other kinds of element
    // both fields are open.
    for (const int feld : {kNummer, kName}) SetReadOnly(feld, element->getType() == ProType::Project);
  }
  const bool din = !CRAVORaumdatenElex::istEigeneRaumdaten();
  selectItemInComboBoxWithItemData(basis_, din ? kBasisDin : kBasisManuell);
  if (din) CRAVOGlobalSettingsElex::pruefeDinSystem();

  aktualisiereListe();
  // Row -1 has no room, so without a selection the report covers the page's whole element.
  zeigeDruckverlustInfo(grid_.GetSelectedCount() > 0 ? grid_.GetCurRow() : -1);
  EnableDlgItem(kGlobaleEinstellungen, getGlobalSettings() != nullptr);
  EnableDlgItem(kLueftungssystem, istZonenebene());
  // A refresh leaves the keyboard where the user put it: what is typed into the name or the number after a
  // rename must not land in the grid's current cell.
  if (GetFocus() == 0) SetFocus(kGrid);
}

bool CPageGeschossRAVO::PreTranslateMessage(const KeyEvent& event) {
  // Keys other than F8 go on to the base class. F8 is reported as handled even if the current row
  // has no element.
  if (!event.isPress(Key::F8)) return CTelformView::PreTranslateMessage(event);
  bearbeiteZelle(grid_.GetCurRow(), RaumlistenSpalte::Set);
  return true;
}

void CPageGeschossRAVO::OnShowWindow(bool /*shown*/) {
  for (const HostCommand befehl : {HostCommand::Cut, HostCommand::Copy, HostCommand::Paste}) {
    rkEnableCommand(befehl, true);
  }
}

void CPageGeschossRAVO::aktualisiereListe() {
  const CProElement* element = getElement();
  // Without an element the list is emptied as well, so that no ids of the element shown before
  // remain.
  zeilen_ = element ? baueZeilen(*element, raumlistenSortierung) : std::vector<ElementId>();
  grid_.SetSortColumn(raumlistenSortierung.spalte, raumlistenSortierung.aufsteigend);
  grid_.Refresh();
}

void CPageGeschossRAVO::zeigeDruckverlustInfo(int zeile) {
  if (const Raum* raum = getRaumZuZeile(zeile)) {
    zeigeDruckverlustBericht(*raum);
  } else if (const CProElement* element = getElement()) {
    zeigeDruckverlustBerichtGeschoss(*element);
  }
}

void CPageGeschossRAVO::OnSpaltenkopfKlick(const GridNotification& klick) {
  // A click on an empty list must not step the sort order, which other room lists use too.
  if (zeilen_.empty()) return;
  raumlistenSortierung = raumlistenSortierung.nachKlickAuf(klick.column);
  aktualisiereListe();
}

void CPageGeschossRAVO::OnVolumenstromBasis() {
  CRAVOGlobalSettingsElex* global = getGlobalSettings();
  const CProElement* element = getElement();
  if (!global || !element) return;

  const bool din = basis_.GetCurData() == kBasisDin;
  bool konzeptBehalten = false;
  if (din) {
    CRAVOGlobalSettingsElex::pruefeDinSystem();
  } else {
    // The question comes up only on a change to manual, and only if getDinUebernahme holds. With
    // DIN as the basis konzeptBehalten stays false.
    konzeptBehalten = global->getDinUebernahme() &&
                      askYesNo(tr("Möchten Sie die Volumenströme aus dem Modul DIN 1946-6 übernehmen?"));
  }
  setzeVolumenstrombasis(*element, *global, din, konzeptBehalten);
}

void CPageGeschossRAVO::OnNameGeaendert() {
  CProElement* element = getElement();
  const std::string name = getControlText(*this, kName);
  // Losing the focus without an edit, or with the same name typed again, renames nothing.
  if (!element || !IsEdited(kName) || name == element->getName()) return;
  benenneGebaeudeteilUm(*element, name);
}

bool CPageGeschossRAVO::istZonenebene() const {
  const CRAVOGlobalSettingsElex* global = getGlobalSettings();
  const CProElement* element = getElement();
  return global && element && element->getType() == getZonenElementTyp(global->getLueftungszonenEbene());
}

CProElement* CPageGeschossRAVO::getElementZuZeile(int zeile) const {
  // Row -1 and the grid's row for new rooms, whose number is anzahlZeilen(), both give null, so
  // callers need no range check.
  return zeile >= 0 && zeile < anzahlZeilen() ? rkGetElementById(zeilen_[static_cast<std::size_t>(zeile)])
                                              : nullptr;
}

Raum* CPageGeschossRAVO::getRaumZuZeile(int zeile) const {
  // The row of a terminal gives the room it belongs to; the row of a floor or dwelling gives null.
  return elementCast<Raum>(getRaumVon(getElementZuZeile(zeile)));
}

CLDurchlass* CPageGeschossRAVO::getDurchlassZuZeile(int zeile) const {
  return elementCast<CLDurchlass>(getElementZuZeile(zeile));
}

}  // namespace ravo
