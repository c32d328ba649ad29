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
  static constexpr int kGeraeteartikel = 1092;
  static constexpr int kFehlermeldungen = 1116;
  /// Ticked, the loss display shows the outdoor-air duct; else the exhaust-air duct.
  static constexpr int kZeigeAussenluft = 1168;
  static constexpr int kAussenluftartikel = 1093;
  static constexpr int kFortluftartikel = 1094;
  static constexpr int kStrangZuluft = 1143;
  static constexpr int kMaxExternerDruck = 1144;
  static constexpr int kStrangAussenluft = 1145;
  static constexpr int kErforderlicherDruck = 1146;
  static constexpr int kStrangAbluft = 1160;
  static constexpr int kStrangFortluft = 1161;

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
