#pragma once

#include "platform/ui/CComboBox.h"
#include "ravo/ui/elements/Leitungsseite.h"

namespace ravo {

class CLVerteiler;

/// The page of a central distributor or sub-distributor: its name, location and sets, its articles and those
/// of its feed. Showing it replaces a set that does not fit.
class CRAVOVerteilerPage : public Leitungsseite {
 public:
  static constexpr int kZuleitungsset = 1116;
  static constexpr int kName = 1118;
  static constexpr int kOrt = 1119;
  static constexpr int kVerteilerset = 1120;
  static constexpr int kAnzahlDurchlaesse = 1146;

  CRAVOVerteilerPage();

 private:
  void fuelle() override;
  void zeigeStartbild() override;
  Artikelregeln getRegeln(Teil teil) override;
  void nachEingabe(Teil teil, const Artikeleingabe& eingabe) override;

  CLVerteiler* getVerteiler() const;
  void zeigeOhneVerteiler();
  void fuelleZuleitungssetListe(const CLVerteiler& verteiler);
  void waehleZuleitungsset(CLVerteiler& verteiler);
  void fuelleVerteilersetListe(CLVerteiler& verteiler);
  void waehleVerteilerset(CLVerteiler& verteiler);
  void fuelleOrtListe(const CLVerteiler& verteiler);
  void fuegeOrteHinzu(const CProElement& wurzel);
  void ermittleArtikellisten(CLVerteiler& verteiler);

  void uebernehmeName();
  void aendereOrt();
  void aendereVerteilerset();
  void aendereZuleitungsset();
  void schliesseSetwechselAb();
  void zeigeUebergeordnetesElement();

  CDblComboBox verteilersets_{*this, kVerteilerset};
  CDblComboBox zuleitungssets_{*this, kZuleitungsset};
  CComboBox orte_{*this, kOrt};
};

}  // namespace ravo
