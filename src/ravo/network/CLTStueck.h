#pragma once

#include <string_view>

#include "ravo/network/Leitungselement.h"

namespace ravo {

class CLVerteiler;
class CRAVOZentralgeraetSettingsElex;
class Stuecklistenzeilen;

/// The fitting at which a distributor branches off the main duct. It carries that one distributor and passes
/// the rest of the air on to the next child of its outlet. Its own part is its row of the T-piece sets; its
/// duct is always of the zone's main duct set. Flows are in m³/h, lengths in m.
class CLTStueck : public Leitungselement {
 public:
  static constexpr enProType kType = Typ::TStueck;
  static constexpr std::string_view kKey = "RAVOTSTUECK";

  CLTStueck();

  /// The branch.
  CLVerteiler* getErsterVerteiler() const;
  /// The next child of the outlet.
  CProElement* getNachfolger() const;
  bool istErstesTStueckDesParents() const;

  double getVolumenstrom() const { return getVolumenstromNachfolger() + getVolumenstromZweig1(); }
  double getVolumenstromZweig1() const;
  double getVolumenstromNachfolger() const;

  ArtikelHandle getKanalset() const;
  Artikellisten ermittleArtikel();
  ArtikelHandle getKanalArtikel();
  /// The first article of the class in the evaluated T-piece set, or with `imTStueckset` false in the duct
  /// set; 0 when there is none or the T-piece has no set.
  ArtikelHandle getArtikelFuerSeite(Klasse klasse, bool imTStueckset);

  /// The length of the duct that leads to the T-piece.
  double getKanalMenge();
  /// Changes nothing where the catalog fixes the length.
  void setzeKanallaenge(double laenge);

  /// Computes the components and losses of both parts.
  void berechneArtikellisten(const Artikellisten& listen);

  bool CanInsertChild(const CProElement& child) const override;
  CProElement* InsertChild(ElementPtr&& child, int position = kDefaultPosition) override;
  /// Without its branch the T-piece is deleted: do not use it after this call.
  ElementPtr RemoveChild(CProElement& child) override;
  bool CanDelete(const CProElement* deletionRoot) const override {
    return darfMitgeloeschtWerden(deletionRoot);
  }
  bool AddToStueckliste() override;
  void writeAttribute(CProAttBase& record) const override;

 private:
  double berechneVolumenstromNachfolger() const;
  double berechneKanalMenge();
  void leseDatensatz(CProAttBase& record) override;
  Baumbild getBaumbild() const override { return Baumbild::TStueck; }

  Artikellisten werteSetsAus(const CRAVOZentralgeraetSettingsElex& zone);
  void berechneEigeneVerluste(const CRAVOArtikelliste& liste);
  void berechneKanalverluste(const CRAVOArtikelliste& liste);
  double getKanalteilMenge(const CRAVOArtikel& artikel, const CRAVOArtikelliste& liste);
  void schreibeStuecklistenZeilen(const Stuecklistenzeilen& zeilen, const CRAVOArtikelliste& liste,
                                  const MengenMap& mengen);

  /// Kept while a calculation stage lasts: without it each T-piece would walk the whole rest of the row.
  Stufenwert<double> nachfolgerstrom_;
  /// Kept while a balancing stage lasts: its files name it in every strand that passes.
  Stufenwert<double, Stufenumfang::Verluste> kanalMenge_;
};

}  // namespace ravo
