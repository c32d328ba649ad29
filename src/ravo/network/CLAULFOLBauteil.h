#pragma once

#include <utility>

#include "ravo/network/Leitungselement.h"

namespace ravo {

/// The values are the set flags that the catalog uses for these kinds.
enum class Bauteilart { Wand = 64, Flachdach = 128, Schraegdach = 1024, Erdwaerme = 4096 };

/// Where a central unit takes in outdoor air or blows out exhaust air, with the duct that leads there.
/// Its component set is `eigenTeil().set`; istZuluft() is true on the outdoor-air side.
class CLAULFOLBauteil : public Leitungselement {
 public:
  static constexpr enProType kType = Typ::AULFOLBauteil;
  static constexpr std::string_view kKey = "RAVOAULFOLBAUTEIL";

  CLAULFOLBauteil();

  Bauteilart getBauteilart() const { return art_; }
  void setBauteilart(Bauteilart art) { art_ = art; }
  std::string getBauteilartText() const;

  /// The duct set that the zone has for this side's component.
  ArtikelHandle getZentralgeraetEinstellung() const;
  /// The flow in m³/h: that of the unit's indoor outlet of the same side.
  double getWertVomZentralgeraet() const;

  /// How the component's own set, or that of its duct, is evaluated.
  Setauswertung getSetauswertung(bool eigen) const;
  Artikellisten ermittleArtikel(bool mitKanallaenge = true);
  ArtikelHandle getKanalArtikel();
  /// The first article of the class among the component's own articles, or among those of its duct.
  ArtikelHandle getArtikelDerGruppe(Klasse klasse, bool eigen);
  /// The duct length in m.
  double getKanalMenge();
  void setKanalMenge(double laenge);

  void berechneDruckverlust(const Artikellisten& listen);
  /// In Pa: of the component itself, or of its duct.
  double getDruckverlust(bool eigen) const { return (eigen ? eigenTeil() : kanalTeil()).druckverlust; }

  bool AddToStueckliste() override;
  bool CanDelete(const CProElement* deletionRoot) const override {
    return darfMitgeloeschtWerden(deletionRoot);
  }
  void writeAttribute(CProAttBase& record) const override;

 private:
  void leseDatensatz(CProAttBase& record) override;
  Baumbild getBaumbild() const override { return istZuluft() ? Baumbild::Einlass : Baumbild::Auslass; }
  static void felder(auto& bauteil, auto& satz);

  Artikellisten werteSetsAus(const Setauswertung& eigen, const Setauswertung& kanal, double kanallaenge);
  /// The duct article and its length; article 0 when the duct set has no duct.
  std::pair<ArtikelHandle, double> findeKanal();

  Bauteilart art_ = Bauteilart::Erdwaerme;
};

}  // namespace ravo
