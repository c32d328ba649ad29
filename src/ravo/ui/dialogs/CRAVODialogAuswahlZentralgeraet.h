#pragma once

#include <string_view>

#include "platform/ui/CDialogExt.h"
#include "ravo/ui/dialogs/Aussenleitungen.h"
#include "ravo/ui/dialogs/Geraeteauswahl.h"

namespace ravo {

/// Asks for the device of a zone that has none, with its control set and its outdoor- and exhaust-air
/// ducts. Only OK changes the zone.
class CRAVODialogAuswahlZentralgeraet : public CDialogExt {
 public:
  enum Id : int {
    kFormular = 11019,
    kAussenFortluft = 1035,
    kFuerAlleZonen = 1041,
    kGrenzenIgnorieren = 1042
  };

  CRAVODialogAuswahlZentralgeraet(CRAVOZentralgeraetSettingsElex& zone, std::string_view titel);

 private:
  void OnInitDialog() override;
  void OnOK() override;

  void geraetGewaehlt();
  void bearbeiteBedienelementSet();
  void stelleAussenFortluftEin();

  void aktualisiereDialog();
  /// Takes the selected control set; another one starts without the user's entries.
  void uebernehmeBedienelement();
  void schreibeInZone();

  CRAVOZentralgeraetSettingsElex& zone_;
  Geraeteauswahl auswahl_{*this};

  ArtikelHandle geraet_ = 0;
  ArtikelHandle bedienelement_ = 0;
  MengenMap bedienelementMengen_;
  AuswahlMap bedienelementAuswahl_;
  Aussenleitungen leitungen_;
  /// The outdoor- and exhaust-air ducts reach the zone only with manual settings.
  bool manuell_ = false;
};

}  // namespace ravo
