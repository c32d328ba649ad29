/*
 * Defines the columns of the room list and answers the grid's requests for the content of single
 * cells. For each request OnGetZellwert finds the row's element and lets a short-lived Zelle write
 * the answer, which includes the cell's colour and styles as well as its value. A room with
 * several terminals takes up several rows, and one of them shows the room's own columns. Column
 * numbers follow the RaumlistenSpalte enum, both when the columns are added and when a request is
 * told apart.
 */
#include "platform/common/Format.h"
#include "platform/common/Translation.h"
#include "platform/host/Building.h"
#include "ravo/network/CLDurchlass.h"
#include "ravo/settings/CRAVORaumdatenElex.h"
#include "ravo/settings/Zonen.h"
#include "ravo/ui/Zahlenformen.h"
#include "ravo/ui/pages/CPageGeschossRAVO.h"
#include "ravo/ui/pages/Durchlasszellen.h"
#include "ravo/ui/pages/raumliste/Zeilen.h"

namespace ravo {
namespace {

namespace Spalte = RaumlistenSpalte;

constexpr int kRaumartenBitmap = 1001;
constexpr int kFehlermarkeBitmap = 5517;

// These are picture indexes. Those of rooms have to agree with getRaumartIndex, whose result is
// used as a picture directly.
enum Bild { kBildUeberstroem = 2, kBildZuAbluft = 4, kBildGeschoss = 5, kBildWohnung = 6 };
// Indexes into the colour table that erzeugeSpalten sets, where index 0 is white.
enum Farbindex { kFarbindexGeschoss = 1, kFarbindexWohnung = 2 };

/// Answers one request of the grid.
class Zelle {
 public:
  // Keeps references to the grid and the request, so it must not outlive the request.
  Zelle(CListenGrid& grid, CellRequest& anfrage) : grid_(grid), anfrage_(anfrage) {}

  void zeigeGruppe(const CProElement& gruppe) {
    const bool geschoss = gruppe.getType() == ProType::Floor;
    // The picture cell returns before the colouring, so it keeps its own background.
    if (anfrage_.column == Spalte::Bild) return anfrage_.setPicture(geschoss ? kBildGeschoss : kBildWohnung);
    grid_.SetCellColor(anfrage_.column, anfrage_.row, geschoss ? kFarbindexGeschoss : kFarbindexWohnung);
    // The name returns before the lock and stays editable; the other coloured cells of a group row
    // are locked.
    if (anfrage_.column == Spalte::Ort) return anfrage_.setPlainText(gruppe.getName());
    sperre();
  }

  /// The room's own columns.
  void zeigeRaum(const Raum& raum, const CRAVORaumdatenElex& daten) {
    switch (anfrage_.column) {
      case Spalte::Bild: {
        const int bild = daten.getRaumartIndex();
        // The kind with index 4 is shown with picture 2; the others use their index as it is.
        return anfrage_.setPicture(bild == kBildZuAbluft ? kBildUeberstroem : bild);
      }
      case Spalte::Lueftungsart: return anfrage_.setPlainText(getLueftungsartText(daten.getRaumart()));
      case Spalte::Ort: return anfrage_.setPlainText(raum.getName());
      case Spalte::Breite: return zeigeMass(raum.masse().breite);
      case Spalte::Laenge: return zeigeMass(raum.masse().laenge);
      case Spalte::Flaeche:
        // A stored area of 0 counts as not entered, so the value that getFlaeche gives for it is
        // marked as computed.
        setzeBerechnet(raum.masse().flaeche == 0.0);
        return anfrage_.setNumber(raum.getFlaeche());
      case Spalte::Zuluftfaktor: return zeigeZuluftfaktor(daten);
      // This is Raumvolumenstrom, since the columns behind it go to the terminal and Fehler is
      // answered before.
      default: return zeigeRaumvolumenstrom(daten);
    }
  }

  /// The room's columns beside its second and further terminals. Name and measures can be entered here too.
  void lasseRaumLeer() {
    if (anfrage_.column >= Spalte::Ort && anfrage_.column <= Spalte::Flaeche) anfrage_.setPlainText({});
  }

  /// The terminal's columns.
  void zeigeDurchlass(CLDurchlass& durchlass) {
    switch (anfrage_.column) {
      case Spalte::Ventilvolumenstrom:
        markiereVolumenstrom(grid_, anfrage_, durchlass);
        return zeigeVolumenstrom(durchlass.getVolumenstrom());
      case Spalte::Bezeichnung: return zeigeDurchlasstyp(grid_, anfrage_, durchlass);
      case Spalte::Kanallaenge: return zeigeKanallaenge(grid_, anfrage_, durchlass);
      case Spalte::Druckverlust:
        return anfrage_.setNumber(durchlass.getDrosselDruckverlust(), kStellenDruckverlust);
      // Set and Blende get no value here.
      default: return;
    }
  }

  /// The terminal's columns of a room that has none.
  void zeigeOhneDurchlass(const CRAVORaumdatenElex& daten) {
    // The duct length can be entered even before the room has a terminal, so this cell is marked
    // as computed but not locked. Overflow rooms are left out.
    if (anfrage_.column == Spalte::Kanallaenge && daten.getRaumart() != Raumart::Ueberstroem) {
      setzeBerechnet(true);
      return anfrage_.setNumber(daten.getKanallaenge());
    }
    sperre();
    if (anfrage_.column == Spalte::Ventilvolumenstrom) {
      setzeBerechnet(true);
      zeigeVolumenstrom(0.0);
    } else if (anfrage_.column == Spalte::Druckverlust) {
      anfrage_.setNumber(0.0, kStellenDruckverlust);
    }
  }

 private:
  // The columns are editable by their definition, so a lock takes the style away from the single
  // cell.
  void sperre() { grid_.RemoveCellStyle(anfrage_.column, anfrage_.row, CellStyle::Editable); }

  void setzeBerechnet(bool berechnet) {
    // The style is only added here; passing false changes nothing.
    if (berechnet) grid_.AddCellStyle(anfrage_.column, anfrage_.row, CellStyle::Computed);
  }

  void zeigeVolumenstrom(double volumenstrom) { anfrage_.setPlainText(formatText("%.0f", volumenstrom)); }

  /// Only a cell with a value can be edited, so an empty measure is an empty text.
  void zeigeMass(const CEinheiten& mass) { mass ? anfrage_.setNumber(*mass) : anfrage_.setPlainText({}); }

  void zeigeZuluftfaktor(const CRAVORaumdatenElex& daten) {
    const bool zuluftraum = daten.getRaumart() == Raumart::Zuluft || daten.getRaumart() == Raumart::ZuAbluft;
    // The factor is shown for rooms with supply air while DIN is the basis. Otherwise the cell
    // gets no value and so cannot be edited.
    if (!zuluftraum || CRAVORaumdatenElex::istEigeneRaumdaten()) return;
    setzeBerechnet(!daten.getLuftRaumWertC9());
    anfrage_.setNumber(daten.getLuftRaumWertC8(), kStellenZuluftfaktor);
  }

  void zeigeRaumvolumenstrom(const CRAVORaumdatenElex& daten) {
    if (daten.getRaumart() == Raumart::Ueberstroem || daten.getRaumart() == Raumart::NichtBelueftet) return;
    const bool eigene = CRAVORaumdatenElex::istEigeneRaumdaten();
    // With DIN as the basis the flow is computed and locked. With own room data it can be edited,
    // and is marked as computed until a value has been entered.
    if (!eigene) sperre();
    setzeBerechnet(!eigene || !daten.hatWert());
    zeigeVolumenstrom(daten.getVolumenstrom());
  }

  CListenGrid& grid_;
  CellRequest& anfrage_;
};

}  // namespace

void CPageGeschossRAVO::erzeugeSpalten() {
  using enum ColumnKind;
  using namespace ColumnFlag;
  grid_.SetColorTable({0xFFFFFF, 0xFC6C36, 0x00B400, kFarbeUeberlastet});
  // The columns have to be added in the order of the RaumlistenSpalte enum, since requests and
  // handlers compare these numbers.
  grid_.AddColumn(Picture, tr("@Zu/-Abluft- oder Überströmraum@"), 1);
  grid_.AddColumn(Text, tr("Lüftungsart"), 8);
  grid_.AddColumn(Text, tr("Ort"), 8, Editable);
  grid_.AddColumn(Number, tr("Breite\nm"), 3, Editable);
  grid_.AddColumn(Number, tr("Länge\nm"), 3, Editable);
  grid_.AddColumn(Number, tr("Fläche\nm²"), 3, Editable);
  grid_.AddColumn(Number, tr("Zuluftfaktor"), 4, Editable | Button);
  grid_.AddColumn(Text, tr("@Gesamtvolumenstrom@V gesamt\nm³/h"), 4, Editable | AlignRight);
  grid_.AddColumn(Text, tr("@Volumenstrom@V Ventil\nm³/h"), 4, Editable | AlignRight);
  grid_.AddColumn(Text, tr("Bezeichnung"), 20);
  grid_.AddColumn(Number, tr("@Abstand\nVerteiler->Durchlass@Abstand\nVert.->Durchlass / m"), 5, Editable);
  grid_.AddColumn(Text, tr("@Artikelset@Set"), 2, Button);
  grid_.AddColumn(Text, tr("Einstellung\nBlende"), 4);
  grid_.AddColumn(Number, tr("Druckverlust\nPa"), 4);
  grid_.AddColumn(Status, tr("!"), 1);

  grid_.SetColumnName(Spalte::Ventilvolumenstrom, tr("Volumenstrom Ventil"));
  grid_.SetColumnImages(Spalte::Bild, kRaumartenBitmap);
  grid_.SetColumnImages(Spalte::Fehler, kFehlermarkeBitmap);
  grid_.SetNewRowText(tr("Hier klicken, um neue Räume einzufügen.") +
                      tr("\r\n(Weitere Optionen mit rechter Maustaste)"));
}

void CPageGeschossRAVO::OnGetZellwert(CellRequest& anfrage) {
  const CProElement* element = getElementZuZeile(anfrage.row);
  // The row for new rooms has no element; its request is left unhandled.
  if (!element) return;
  // From here on the request counts as answered, even where the cell stays without a value.
  anfrage.handled = true;
  // Picture 1 stands for no errors and 0 for at least one, on group rows too.
  if (anfrage.column == Spalte::Fehler) return anfrage.setPicture(element->getErrorCount() == 0 ? 1 : 0);

  Zelle zelle(grid_, anfrage);
  if (istGruppenzeile(*element)) return zelle.zeigeGruppe(*element);

  CLDurchlass* durchlass = getDurchlassZuZeile(anfrage.row);
  const Raum* raum = getRaumZuZeile(anfrage.row);
  const CRAVORaumdatenElex* daten = getRaumdaten(raum);
  if (!daten) return;
  // The comparison relies on the enum, where every column behind Raumvolumenstrom except Fehler
  // belongs to the terminal.
  if (anfrage.column > Spalte::Raumvolumenstrom) {
    return durchlass ? zelle.zeigeDurchlass(*durchlass) : zelle.zeigeOhneDurchlass(*daten);
  }
  const std::vector<CLDurchlass*> durchlaesse = sammleDurchlaesseDesRaums(raum);
  // First is meant in the order of sammleDurchlaesseDesRaums, not of the rows. After sorting by a
  // terminal's value the room's columns may therefore stand beside a lower row of the room.
  if (durchlaesse.empty() || durchlaesse.front() == durchlass) {
    zelle.zeigeRaum(*raum, *daten);
  } else {
    zelle.lasseRaumLeer();
  }
}

}  // namespace ravo
