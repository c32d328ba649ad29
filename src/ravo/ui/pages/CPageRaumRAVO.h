/*
 * Declares a form page that pairs a grid of terminals with a combo box for the kind of room. Rows
 * and terminals belong together by position: the page stores element ids instead of pointers, and
 * a row number leads through them to the terminal. Showing, data exchange and key input arrive
 * through the overridden hooks.
 */
#pragma once

#include <vector>

#include "platform/ui/CComboBox.h"
#include "platform/ui/CListenGrid.h"
#include "platform/ui/CTelformView.h"

namespace ravo {

class CLDurchlass;
class CRAVORaumdatenElex;

/// A room's name, kind and design flow, and the list of its terminals.
class CPageRaumRAVO : public CTelformView {
 public:
  enum Id : int {
    kFormular = 9517,
    kRaumartAendern = 1032,
    kRaumartText = 1066,
    kRechner = 1070,
    kRaumdaten = 1077,
    kGrid = 1092,
    kVolumenstrom = 1142,
    kRaumart = 1143,
    kName = 30011,
    kNummer = 30012,
  };
  // The values run from 0 to 4, so a column inserted in the middle renumbers those after it.
  enum Spalte : int { kSpalteStrang, kSpalteTyp, kSpalteAbstand, kSpalteSet, kSpalteVolumenstrom };

  CPageRaumRAVO();

 private:
  void OnShowWindow(bool shown) override;
  void DoDataExchange(CDataExchange& dx) override;
  bool PreTranslateMessage(const KeyEvent& event) override;

  CProElement* getRaum() const;
  /// Null beyond the list.
  CLDurchlass* getDurchlass(int zeile) const;

  void erzeugeSpalten();
  void aktualisiereListe();
  void zeigeRaumart(CRAVORaumdatenElex& daten);
  void tauscheVolumenstrom(CDataExchange& dx, CRAVORaumdatenElex& daten);
  void zeigeDruckverlustbericht();

  void liefereZellText(CellRequest& zelle);
  void uebernehmeZellEingabe(const GridNotification& eingabe);
  void neueDurchlaesse();
  void loescheAusgewaehlteDurchlaesse(const GridNotification& auswahl);
  void zeigeAuswahlText(int zeile);
  void oeffneKontextmenue(const GridNotification& klick);

  void aendereRaumname();
  void bearbeiteRaumdaten();
  void aendereRaumart();
  void uebernehmeRaumartAuswahl();
  void uebernehmeVolumenstrom();

  // Both controls receive the page while it is still being constructed, before the members
  // declared below them exist.
  CListenGrid grid_{*this, kGrid};
  CComboBox raumart_{*this, kRaumart};
  /// The terminal of each row.
  std::vector<ElementId> durchlaesse_;
  /// In whole m³/h, as the field shows it.
  double volumenstrom_ = 0.0;
};

}  // namespace ravo
