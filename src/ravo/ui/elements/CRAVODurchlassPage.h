#pragma once

#include "platform/ui/CComboBox.h"
#include "ravo/ui/elements/Leitungsseite.h"

namespace ravo {

class CLDurchlass;

/// The page of an air terminal: its flow, its two sets, and the articles of the valve and of its duct run.
/// Showing it replaces a set that does not fit.
class CRAVODurchlassPage : public Leitungsseite {
 public:
  static constexpr int kDurchlassset = 1121;
  static constexpr int kRaumverteilungsset = 1122;
  static constexpr int kName = 1110;
  static constexpr int kStrangtext = 1161;

  CRAVODurchlassPage();

 private:
  void fuelle() override;
  void zeigeStartbild() override;
  Artikelregeln getRegeln(Teil teil) override;
  void nachEingabe(Teil teil, const Artikeleingabe& eingabe) override;

  CLDurchlass* getDurchlass() const;
  void zeigeOhneDurchlass();
  void fuelleRaumverteilungssetListe(const CLDurchlass& durchlass);
  void waehleRaumverteilungsset(CLDurchlass& durchlass);
  void fuelleDurchlasssetListe(const CLDurchlass& durchlass);
  void waehleDurchlassset(CLDurchlass& durchlass);
  void ermittleArtikellisten(CLDurchlass& durchlass);

  void uebernehmeVolumenstrom();
  void aendereDurchlassset();
  void aendereRaumverteilungsset();
  void schliesseSetwechselAb();
  void zeigeUebergeordnetesElement();

  CDblComboBox durchlasssets_{*this, kDurchlassset};
  CDblComboBox raumverteilungssets_{*this, kRaumverteilungsset};
};

}  // namespace ravo
