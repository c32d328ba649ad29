/*
 * Carries out the room list's commands that change the building: inserting rooms, the context menu
 * and deleting. A grid row is turned into a building element through zeilen_, and getElternZuZeile
 * also finds a floor or dwelling for the row below the last. Rebuilding the list renumbers the
 * rows, so parents and positions are looked up before aktualisiereListe runs.
 */
#include <algorithm>

#include "platform/host/Building.h"
#include "platform/host/CProjekt.h"
#include "platform/host/HostShell.h"
#include "ravo/design/bearbeitung/Durchlassanzahl.h"
#include "ravo/design/bearbeitung/Gebaeudeteile.h"
#include "ravo/network/CLDurchlass.h"
#include "ravo/network/Netzsuche.h"
#include "ravo/settings/CRAVOGlobalSettingsElex.h"
#include "ravo/settings/Zonen.h"
#include "ravo/ui/pages/CPageGeschossRAVO.h"
#include "ravo/ui/pages/raumliste/Zeilen.h"

namespace ravo {
namespace {

/// The room's index in its dwelling; without a room, the end.
int getRaumPosition(const CProElement* raum) {
  return raum ? raum->getParent()->getChildIndex(raum) : kDefaultPosition;
}

void frageDinSystemwechsel() {
  CRAVOGlobalSettingsElex* global = getGlobalSettings();
  if (global && global->getDinUebernahme()) global->frageDinSystemwechsel();
  // The project counts as modified even where there is no DIN takeover to ask about.
  rkSetModified();
}

/// Where an element is appended that is pasted below the last row. `eltern` is that row's floor or dwelling.
CProElement* getEinfuegeziel(const CProElement* gemerkt, CProElement& eltern) {
  if (!gemerkt) return nullptr;
  const bool wohnung = eltern.getType() == ProType::Dwelling;
  switch (gemerkt->getType()) {
    case ProType::Room: return wohnung ? &eltern : eltern.getChild(eltern.getChildCount() - 1);
    // A dwelling is placed beside another one, that is in the floor above it, and directly in a
    // floor otherwise.
    case ProType::Dwelling: return wohnung ? eltern.getParent() : &eltern;
    default: return eltern.getParentOfType(ProType::Section);
  }
}

}  // namespace

CProElement* CPageGeschossRAVO::getZielelementZuZeile(int zeile) const {
  CProElement* seite = getElement();
  // On the page of a dwelling every row leads to that dwelling, whatever its number.
  if (!seite || seite->getType() == ProType::Dwelling) return seite;
  if (zeile < 0 || zeilen_.empty()) {
    // Without a row the first dwelling is taken, then a floor. Null means that there is neither,
    // and the callers then create a floor.
    if (CProElement* wohnung = seite->getNextElement(ProType::Dwelling)) return wohnung;
    return seite->getType() == ProType::Floor ? seite : seite->getNextElement(ProType::Floor);
  }
  const Raum* raum = getRaumZuZeile(std::min(zeile, anzahlZeilen() - 1));
  // This is the group row itself. The row is not limited here as it is for the room, which is why
  // getElternZuZeile limits it first.
  return raum ? raum->getParent() : getElementZuZeile(zeile);
}

CProElement* CPageGeschossRAVO::getElternZuZeile(int zeile) const {
  return getZielelementZuZeile(std::min(zeile, anzahlZeilen() - 1));
}

void CPageGeschossRAVO::OnNeuerRaum(const GridNotification& stelle) {
  if (!getElement()) return;
  // Each new element moves the row on by one. Inserting at row 3 starts with 2 and ends on 3; on
  // the new row below five rows it starts with 5, gets to 6, and is limited to the last row, 5.
  int zeile = stelle.row < anzahlZeilen() ? stelle.row - 1 : anzahlZeilen();
  const CRect zelle = grid_.GetCellRect(RaumlistenSpalte::Lueftungsart, zeile);
  const CPoint punkt{zelle.left, zelle.bottom};
  if (zeile < anzahlZeilen()) SetCursorPos(punkt);

  CProElement* eltern = getElternZuZeile(stelle.row);
  if (!eltern) eltern = &erzeugeGeschoss(*getElement());
  int position = getRaumPosition(getRaumZuZeile(stelle.row));
  aktualisiereListe();
  rkSelectElement(*getElement());

  bool erzeugt = false;
  // The menu comes back after each new element until it creates nothing. A room is followed by the
  // next at its index plus one; a new floor or dwelling becomes the parent of what comes next.
  while (CProElement* neu = baueKontextmenueNeu(*eltern, position, punkt, raumdialogAnzeigen_)) {
    const bool raum = neu->getType() == ProType::Room;
    if (!raum) eltern = neu;
    position = raum ? getRaumPosition(neu) + 1 : kDefaultPosition;
    ++zeile;
    erzeugt = true;
    aktualisiereListe();
  }
  if (erzeugt) grid_.SetCurCell(RaumlistenSpalte::Ort, std::min(zeile, anzahlZeilen() - 1));
}

void CPageGeschossRAVO::OnKontextmenue(const GridNotification& klick) {
  if (!getElement()) return;
  Menuekontext kontext{.umfang = Menueumfang::Alles,
                       .seitenelement = getElternZuZeile(klick.row),
                       .position = getRaumPosition(getRaumZuZeile(klick.row)),
                       .zwischenablage = &zwischenablage_};
  if (!kontext.seitenelement) {
    kontext.umfang = Menueumfang::NurErstellen;
    kontext.seitenelement = &erzeugeGeschoss(*getElement());
    frageDinSystemwechsel();
  } else if (klick.row < anzahlZeilen()) {
    kontext.auswahl = getElementZuZeile(klick.row);
  } else {
    // Below the last row the menu works on the place where the clipboard's element would go, or on
    // null if nothing was copied.
    kontext.auswahl = getEinfuegeziel(zwischenablage_.element(), *kontext.seitenelement);
  }

  if (zeigeKontextmenue(kontext)) {
    zwischenablage_ = {};
    frageDinSystemwechsel();
  }
  // The list is rebuilt even if the menu changed nothing, since a floor may have been created
  // above.
  aktualisiereListe();
}

void CPageGeschossRAVO::OnZeileLoeschen(const GridNotification& auswahl) {
  // Terminals have to be looked for first, because getElementZuZeile finds them too and they would
  // be deleted as parts of the building.
  if (CLDurchlass* durchlass = getDurchlassZuZeile(auswahl.row)) {
    entferneDurchlass(*durchlass);
  } else if (CProElement* teil = getElementZuZeile(auswahl.row)) {
    loescheGebaeudeteil(
        *teil,
        "@der Begriff für Variable 1 ist vom Anwender einstellbar, daher kann man vorher nicht "
        "wissen, welcher Artikel zu verwenden ist@Möchten Sie den/die 1!%s 2!%s wirklich löschen?");
  }
  aktualisiereListe();
}

bool CPageGeschossRAVO::OnHostCommand(HostCommand command) {
  if (command != HostCommand::Delete) return false;
  CProElement* teil = getZielelementZuZeile(grid_.GetCurRow());
  if (teil && rkDeleteElement(*teil)) aktualisiereListe();
  return true;
}

}  // namespace ravo
