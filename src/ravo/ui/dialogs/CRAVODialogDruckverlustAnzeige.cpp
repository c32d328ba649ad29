#include "ravo/ui/dialogs/CRAVODialogDruckverlustAnzeige.h"

#include <utility>

#include "platform/common/Translation.h"
#include "platform/ui/Controls.h"
#include "ravo/catalog/Artikeltexte.h"
#include "ravo/ui/Zahlenformen.h"

namespace ravo {
namespace {

constexpr int kFormular = 9559;
constexpr int kName = 1138;

enum Spalte { Nummer, Bezeichnung, Druckverlust, Volumenstrom };

void liefereDruckverlustZellText(const Bauteilliste& bauteile, CellRequest& zelle) {
  if (zelle.row >= std::ssize(bauteile)) return;
  const CRAVOBautMitDruckverl& bauteil = bauteile[static_cast<std::size_t>(zelle.row)];
  switch (zelle.column) {
    case Nummer: zelle.setPlainText(MatGetArtikelKey(bauteil.artikel)); break;
    case Bezeichnung: zelle.setPlainText(getArtikelText(bauteil.artikel)); break;
    case Druckverlust: zelle.setNumber(bauteil.druckverlust, kStellenDruckverlust); break;
    case Volumenstrom: zelle.setNumber(bauteil.volumenstrom, kStellenVolumenstrom); break;
    default: break;
  }
}

void initialisiereDruckverlustGrid(CListenGrid& grid, std::string_view layout, const Bauteilliste& bauteile) {
  grid.AddColumn(ColumnKind::Text, tr("Art.-Nr."), 5);
  grid.AddColumn(ColumnKind::Text, tr("Bezeichnung"), 12);
  grid.AddColumn(ColumnKind::Number, tr("Druckverlust\r\nPa"), 5);
  grid.AddColumn(ColumnKind::Number, tr("@Volumenstrom@V\r\nm³/h"), 5);
  grid.SetLayoutKey(layout);
  grid.onCellValue([&bauteile](CellRequest& zelle) { liefereDruckverlustZellText(bauteile, zelle); });
}

}  // namespace

CRAVODialogDruckverlustAnzeige::CRAVODialogDruckverlustAnzeige(std::string_view name, Verluste haupt,
                                                               Verluste zuleitung)
    : CDialogExt(kFormular),
      haupt_(std::move(haupt)),
      zuleitung_(std::move(zuleitung)),
      hauptGrid_(*this, kHauptGrid),
      zuleitungGrid_(*this, kZuleitungGrid) {
  setzeControlText(*this, kName, name);
  initialisiereDruckverlustGrid(hauptGrid_, "RAVO_Druckverluste_Haupt", haupt_.bauteile);
  initialisiereDruckverlustGrid(zuleitungGrid_, "RAVO_Druckverluste_Zuleitung", zuleitung_.bauteile);
}

void CRAVODialogDruckverlustAnzeige::DoDataExchange(CDataExchange& dx) {
  if (!dx.loading()) return;
  setzeControlText(*this, kHauptSumme, festeStellen(haupt_.summe, kStellenDruckverlust));
  setzeControlText(*this, kZuleitungSumme, festeStellen(zuleitung_.summe, kStellenDruckverlust));
  hauptGrid_.Refresh();
  zuleitungGrid_.Refresh();
}

}  // namespace ravo
