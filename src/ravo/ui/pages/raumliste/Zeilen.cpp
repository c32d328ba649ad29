/*
 * Turns the building below an element into the row ids of the room list and steps the sort order
 * on a header click. baueZeilen gathers the rows between two group rows and hands each batch to
 * sortiereGruppe, so sorting moves no room out of its floor or dwelling. There each row gets a
 * rank and a value for the sorted column, and a stable sort leaves equal rows in the order of the
 * building.
 */
#include "ravo/ui/pages/raumliste/Zeilen.h"

#include <algorithm>
#include <span>
#include <string>
#include <utility>

#include "platform/host/Building.h"
#include "ravo/design/Netzdienste.h"
#include "ravo/network/CLDurchlass.h"
#include "ravo/settings/CRAVORaumdatenElex.h"

namespace ravo {
namespace {

namespace Spalte = RaumlistenSpalte;

/// A column sorts by its number or by its text, the other being the same for all rows.
using Wert = std::pair<double, std::string>;

/// Rows of a lower rank come first in both directions.
struct Sortierzeile {
  CProElement* element = nullptr;
  int rang = 0;
  Wert wert;
};

bool sortiertRaeume(int spalte) {
  // The range relies on the order of the enum: a column inserted between Ort and Flaeche would
  // sort by the room too.
  return spalte == Spalte::Bild || spalte == Spalte::Raumvolumenstrom ||
         (spalte >= Spalte::Ort && spalte <= Spalte::Flaeche);
}

bool sortiertDurchlaesse(int spalte) {
  return spalte >= Spalte::Ventilvolumenstrom && spalte <= Spalte::Kanallaenge;
}

Wert getWert(const Raum& raum, const CRAVORaumdatenElex& daten, int spalte) {
  switch (spalte) {
    // Ascending order puts the supply rooms first, as 0 comes before 1.
    case Spalte::Bild: return {daten.getRaumart() == Raumart::Zuluft ? 0.0 : 1.0, {}};
    case Spalte::Ort: return {0.0, raum.getName()};
    // A measure that was not entered sorts as 0.
    case Spalte::Breite: return {raum.masse().breite.value_or(0.0), {}};
    case Spalte::Laenge: return {raum.masse().laenge.value_or(0.0), {}};
    case Spalte::Flaeche: return {raum.getFlaeche(), {}};
    default: return {daten.getVolumenstrom(), {}};
  }
}

Wert getWert(const CLDurchlass& durchlass, int spalte) {
  switch (spalte) {
    case Spalte::Bezeichnung: return {0.0, durchlass.getZusatzText()};
    case Spalte::Kanallaenge: return {durchlass.getKanallaenge(), {}};
    default: return {durchlass.getVolumenstrom(), {}};
  }
}

/// The terminals of a room get the room's value, so that the stable sort keeps them together. Sorting by a
/// terminal's value leaves out those of rooms that are neither supply nor extract rooms.
void fuegeSortierzeileAn(CProElement& element, int spalte, std::vector<Sortierzeile>& zeilen) {
  const auto* durchlass = elementCast<CLDurchlass>(&element);
  const Raum* raum = durchlass ? durchlass->getRaum() : elementCast<Raum>(&element);
  const CRAVORaumdatenElex* daten = getRaumdaten(raum);
  if (!daten) return;
  const Raumart art = daten->getRaumart();

  if (sortiertRaeume(spalte)) {
    // Supply rooms lead in both directions. Supply rooms of 30 and 60 and an extract room of 20
    // give 30, 60, 20 ascending and 60, 30, 20 descending.
    const int rang = spalte == Spalte::Raumvolumenstrom && art != Raumart::Zuluft ? 1 : 0;
    zeilen.push_back({&element, rang, getWert(*raum, *daten, spalte)});
  } else if (!durchlass) {
    // Rooms without a terminal have nothing to compare, so they stand before the terminals in the
    // order of the building.
    zeilen.push_back({&element, 0, {}});
  } else if (art == Raumart::Zuluft || art == Raumart::Abluft) {
    zeilen.push_back({&element, art == Raumart::Zuluft ? 1 : 2, getWert(*durchlass, spalte)});
  }
}

/// Appends the rooms and terminals of one floor or dwelling.
void sortiereGruppe(std::span<CProElement* const> gruppe, Sortierung sortierung,
                    std::vector<ElementId>& ids) {
  std::vector<Sortierzeile> zeilen;
  for (CProElement* element : gruppe) fuegeSortierzeileAn(*element, sortierung.spalte, zeilen);
  std::ranges::stable_sort(zeilen, [&](const Sortierzeile& a, const Sortierzeile& b) {
    if (a.rang != b.rang) return a.rang < b.rang;
    // Descending swaps the operands instead of negating the result, since a sort needs equal rows
    // to compare as false both ways.
    return sortierung.aufsteigend ? a.wert < b.wert : b.wert < a.wert;
  });
  for (const Sortierzeile& zeile : zeilen) ids.push_back(zeile.element->getId());
}

}  // namespace

Sortierung Sortierung::nachKlickAuf(int geklickt) const {
  // A click on a column that does not sort, such as Set, brings back the order of the building.
  if (!sortiertRaeume(geklickt) && !sortiertDurchlaesse(geklickt)) return {};
  if (geklickt != spalte) return {.spalte = geklickt};
  return aufsteigend ? Sortierung{.spalte = geklickt, .aufsteigend = false} : Sortierung{};
}

std::vector<ElementId> baueZeilen(const CProElement& element, Sortierung sortierung) {
  std::vector<ElementId> ids;
  std::vector<CProElement*> gruppe;
  for (CProElement* zeile : sammleRaeume(element)) {
    if (sortierung.spalte != Sortierung::kKeine && !istGruppenzeile(*zeile)) {
      gruppe.push_back(zeile);
    } else {
      // Emptying the batch before the group row is added puts the rooms behind their own group.
      // Without a sort column every element comes here, and the batch stays empty.
      sortiereGruppe(std::exchange(gruppe, {}), sortierung, ids);
      ids.push_back(zeile->getId());
    }
  }
  // No group row follows the last batch, so it is sorted here.
  sortiereGruppe(gruppe, sortierung, ids);
  return ids;
}

bool istGruppenzeile(const CProElement& element) {
  return element.getType() == ProType::Floor || element.getType() == ProType::Dwelling;
}

}  // namespace ravo
