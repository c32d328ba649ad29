#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/ui/CComboBox.h"
#include "platform/ui/CtelImageWnd.h"
#include "ravo/design/Geraetewahl.h"

namespace ravo {

/// The controls with which the central-unit page and the device dialog choose a zone's device and control
/// set. It shows what is on offer and tells what is selected; its owner stores the choice.
class Geraeteauswahl {
 public:
  enum Id : int {
    kGesamtvolumenstrom = 1022,
    kIntensivlueftung = 1023,
    kBedienelementArtikel = 1034,
    kBild = 1069,
    kGeraet = 1101,
    kHersteller = 1103,
    kBedienelement = 1114,
    kGruppe = 1116,
    kMaxDruckverlust = 1144,
  };

  explicit Geraeteauswahl(CWnd& fenster) : fenster_(fenster) {}

  /// The flows and the manufacturer. The control sets and the picture go by that flow, so this comes first.
  void zeigeZone(CRAVOZentralgeraetSettingsElex& zone);
  void zeigeMaxDruckverlust(double pascal);

  /// Selects the device, or the first when it is not on offer. For the device 0 it selects a placeholder.
  void fuelleGeraeteAuswahl(std::span<const Geraeteangebot> angebote, ArtikelHandle geraet);
  /// Offers the control sets of the selected device and selects `set`, or else the first group's standard.
  void fuelleBedienelementGruppen(ArtikelHandle set);
  /// Offers the control sets of the selected group and selects `set`, or else the group's standard.
  void fuelleBedienelementSets(ArtikelHandle set = 0);
  /// Brings the button of the control set's articles and the picture in line with the selection.
  void zeigeAuswahl();

  // What is selected; 0 for nothing.
  ArtikelHandle geraet() const { return geraete_.GetCurData<ArtikelHandle>(); }
  ArtikelHandle bedienelement() const { return sets_.GetCurData<ArtikelHandle>(); }
  /// The zone's design flow in m³/h.
  double volumenstrom() const { return volumenstrom_; }

 private:
  const Bedienelementangebot* findeAngebot(ArtikelHandle set) const;
  std::string getBildPfad() const;

  CWnd& fenster_;
  CDblComboBox geraete_{fenster_, kGeraet};
  CDblComboBox gruppen_{fenster_, kGruppe};
  CDblComboBox sets_{fenster_, kBedienelement};
  CtelImageWnd bild_{fenster_, kBild};
  std::vector<Bedienelementangebot> angebote_;
  double volumenstrom_ = 0.0;
};

}  // namespace ravo
