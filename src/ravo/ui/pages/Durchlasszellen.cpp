/*
 * Fills the grid cells that describe one terminal. Text, number and choices go into the cell
 * request, while row height, style and colour are set on the grid at the request's row and column.
 */
#include "ravo/ui/pages/Durchlasszellen.h"

#include "platform/ui/CListenGrid.h"
#include "ravo/design/Artikelzuordnung.h"
#include "ravo/network/CLDurchlass.h"

namespace ravo {

void zeigeDurchlasstyp(CListenGrid& grid, CellRequest& zelle, const CLDurchlass& durchlass) {
  const std::string text = durchlass.getZusatzText();
  // The search starts at index 1, so a leading carriage return does not count: "A\rB" takes two
  // lines, "\rB" one.
  grid.SetRowLines(zelle.row, text.find('\r', 1) != std::string::npos ? 2 : 1);
  zelle.setPlainText(text);
  zelle.value.choices =
      fuelleDurchlassArtikelAuswahl(durchlass.getDurchlassset(), durchlass.getAnzahl(), durchlass.getSeite())
          .texte;
}

void zeigeKanallaenge(CListenGrid& grid, CellRequest& zelle, const CLDurchlass& durchlass) {
  if (!durchlass.hatPortLaengen()) grid.AddCellStyle(zelle.column, zelle.row, CellStyle::Computed);
  zelle.setNumber(durchlass.getKanallaenge());
}

void markiereVolumenstrom(CListenGrid& grid, const CellRequest& zelle, CLDurchlass& durchlass) {
  if (!durchlass.istVolumenstromFest()) grid.AddCellStyle(zelle.column, zelle.row, CellStyle::Computed);
  // The check comes before the query, so the colour rests on a fresh comparison with the maximum.
  durchlass.pruefeMaxVolumenstrom();
  if (durchlass.istMaxUeberschritten()) grid.SetCellColor(zelle.column, zelle.row, kFarbindexUeberlastet);
}

}  // namespace ravo
