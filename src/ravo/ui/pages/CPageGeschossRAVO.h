#pragma once

#include <string_view>
#include <vector>

#include "platform/ui/CComboBox.h"
#include "platform/ui/CListenGrid.h"
#include "platform/ui/CTelformView.h"
#include "ravo/ui/menus/Kontextmenue.h"

namespace ravo {

class CLDurchlass;
class Raum;

/// "Raumliste": the rooms and terminals of the building, a section, a floor or a dwelling in one grid, in
/// which they are created, edited and designed. The functions are in raumliste/, by topic.
class CPageGeschossRAVO : public CTelformView {
 public:
  enum Control {
    kNummer = 30012,
    kName = 30011,
    kDaten = 5205,
    kBasis = 1142,
    kAlleRaeumeAuslegen = 1032,
    kOptionen = 1033,
    kGrid = 1092,
    // Hidden; the options menu has the same commands.
    kGlobaleEinstellungen = 1036,
    kLueftungssystem = 1035,
    kAbgleichergebnisse = 1070,
  };

  CPageGeschossRAVO();

  void OnHostRequest(const HostRequest& request) override;
  bool OnHostCommand(HostCommand command) override;

 private:
  // The page itself: Seite.cpp.
  void DoDataExchange(CDataExchange& dx) override;
  bool PreTranslateMessage(const KeyEvent& event) override;
  void OnShowWindow(bool shown) override;
  void aktualisiereListe();
  void zeigeDruckverlustInfo(int zeile);
  void OnSpaltenkopfKlick(const GridNotification& klick);
  void OnVolumenstromBasis();
  void OnNameGeaendert();
  bool istZonenebene() const;

  // Each is null for a row outside the list, and for one that has no such element.
  CProElement* getElementZuZeile(int zeile) const;
  Raum* getRaumZuZeile(int zeile) const;
  CLDurchlass* getDurchlassZuZeile(int zeile) const;
  int anzahlZeilen() const { return static_cast<int>(zeilen_.size()); }

  // What the grid shows: Zellen.cpp.
  void erzeugeSpalten();
  void OnGetZellwert(CellRequest& anfrage);

  // Editing cells: Eingaben.cpp.
  void OnEditEnde(const GridNotification& eingabe);
  void uebernehmeDurchlasstyp(CLDurchlass& durchlass, std::string_view text);
  void bearbeiteZelle(int zeile, int spalte);

  // Creating and deleting rows: Zeilenbefehle.cpp.
  void OnNeuerRaum(const GridNotification& stelle);
  void OnKontextmenue(const GridNotification& klick);
  void OnZeileLoeschen(const GridNotification& auswahl);
  /// The floor or dwelling that the row is or lies in; for the row -1 the first of the page.
  CProElement* getZielelementZuZeile(int zeile) const;
  /// The same for making rooms; a place below the rows counts as the last one.
  CProElement* getElternZuZeile(int zeile) const;

  // The buttons and the options menu: Optionen.cpp.
  void OnAlleRaeumeAuslegen();
  void OnDatenBearbeiten();
  void OnOptionen();
  void zeigeGlobaleEinstellungen();
  void OnLueftungssystem();
  void OnAbgleichergebnisse();

  CListenGrid grid_{*this, kGrid};
  CComboBox basis_{*this, kBasis};
  /// Floors, dwellings, rooms without terminals, and terminals.
  std::vector<ElementId> zeilen_;
  Zwischenablage zwischenablage_;
  bool raumdialogAnzeigen_ = false;
};

}  // namespace ravo
