#pragma once

#include "platform/ui/CtelImageWnd.h"
#include "ravo/settings/Begriffe.h"
#include "ravo/ui/elements/Artikelgitter.h"
#include "ravo/ui/elements/Elementseite.h"

namespace ravo {

class CLZentralgeraet;
class CRAVOZentralgeraetSettingsElex;

/// The page of a central unit as a network element: the results of its zone, its messages, and the articles
/// of the device and of its outdoor- and exhaust-air ducts. Their quantities and choices are those of the
/// zone.
class CRAVOZentralgeraetPage : public Elementseite {
 public:
  CRAVOZentralgeraetPage();

 private:
  void fuelle() override;
  void zeigeStartbild() override;

  CLZentralgeraet* getZentralgeraet() const;
  CRAVOZentralgeraetSettingsElex* getZone() const;
  Artikelgitter erzeugeGitter(Geraeteteil teil, const Artikelgitter::Aufbau& aufbau);

  void zeigeErgebnisse(const CLZentralgeraet& geraet, CRAVOZentralgeraetSettingsElex& zone);
  void ermittleArtikellisten();
  /// False when one of the three sets is missing.
  bool werteSetsAus();
  void zeigeDruckverluste();

  CtelImageWnd bild_{*this, kBild};
  Artikelgitter geraet_;
  Artikelgitter aussenluft_;
  Artikelgitter fortluft_;
};

}  // namespace ravo
