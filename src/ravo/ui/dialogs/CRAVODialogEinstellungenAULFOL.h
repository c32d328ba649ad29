#pragma once

#include "platform/ui/CDialogExt.h"
#include "ravo/ui/dialogs/AussenFortluftAuswahl.h"

namespace ravo {

/// Edits a copy of the outdoor- and exhaust-air choices while a device is being picked.
class CRAVODialogEinstellungenAULFOL : public CDialogExt {
 public:
  static constexpr int kFormular = 11033;

  /// `anschluss` is the device's connection article on the outer side.
  CRAVODialogEinstellungenAULFOL(const Aussenleitungen& werte, ArtikelHandle anschluss)
      : CDialogExt(kFormular), werte_(werte), geraet_{anschluss} {}

  const Aussenleitungen& getWerte() const { return werte_; }

 private:
  void OnInitDialog() override { auswahl_.zeige(geraet_); }

  Aussenleitungen werte_;
  Anschluesse geraet_;
  AussenFortluftAuswahl auswahl_{*this, werte_, [this] { auswahl_.zeige(geraet_); }};
};

}  // namespace ravo
