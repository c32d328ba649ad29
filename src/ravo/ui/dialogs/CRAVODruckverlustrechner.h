#pragma once

#include "platform/ui/CComboBox.h"
#include "platform/ui/CDialogExt.h"
#include "ravo/catalog/Seite.h"
#include "ravo/catalog/Tabellen.h"

namespace ravo {

/// Works out the pressure loss of any article of the catalog at a flow and a throttle setting.
class CRAVODruckverlustrechner : public CDialogExt {
 public:
  enum Id : int {
    kDruckverlust = 1022,
    kArtikelnummer = 1023,
    kVolumenstrom = 1024,
    kMaxDruckverlust = 1025,
    kMenge = 1026,
    kZuluft = 1042,
    kStellung = 1141,
  };

  CRAVODruckverlustrechner();

 private:
  void DoDataExchange(CDataExchange& dx) override;
  bool PreTranslateMessage(const KeyEvent& event) override;

  void OnArtikelnummer();
  void OnZuluft();
  void OnStellung();
  /// A text that is no number counts as 0; a number below 0 or beyond `grenze` is refused, and the field
  /// shows the value before.
  void uebernehmeZahl(int feld, double& wert, double grenze);

  void aktiviereStellung();
  void fuelleStellungen();
  void berechne();

  ArtikelHandle artikel_ = 0;
  /// Mehrfach for an article that has settings.
  Verlustart art_ = Verlustart::Einfach;
  Seite seite_ = Seite::Zuluft;
  /// The line of the article's row in the side's table.
  int stellung_ = 0;
  /// In m³/h.
  double volumenstrom_ = 0.0;
  double menge_ = 1.0;
  CComboBox stellungen_;
};

}  // namespace ravo
