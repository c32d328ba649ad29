#pragma once

#include <optional>
#include <vector>

#include "ravo/catalog/Typen.h"

namespace ravo {

struct CRAVOArtikel;
class CRAVOArtikelliste;

/// The lengths in metres of the ducts that make up one run, by position 1, 2, … and by real article.
/// They outlast a change of the duct set's pseudo-articles, which the run's quantities do not; so whatever
/// changes a length here also takes those quantities (`mengen`) and keeps them in step.
class Kanallaengen {
 public:
  Kanallaengen() = default;
  /// As read from a record.
  Kanallaengen(std::vector<ArtikelHandle> artikel, MengenMap laengen);

  const std::vector<ArtikelHandle>& artikel() const { return artikel_; }
  const MengenMap& laengen() const { return laengen_; }
  bool empty() const { return artikel_.empty(); }
  int size() const { return static_cast<int>(artikel_.size()); }

  /// 0 outside 1..size().
  ArtikelHandle getArtikelAn(int position) const;
  double getLaengeAn(int position) const;
  /// The length of the article's real article; 0 when there is none.
  double getLaenge(ArtikelHandle artikel) const;
  /// A run has at most two ducts that count: those at positions 1 and 2.
  double getGesamtlaenge() const { return getLaengeAn(1) + getLaengeAn(2); }

  /// Stores the length of the article's real article, and as the article's quantity.
  void setLaenge(ArtikelHandle artikel, double laenge, MengenMap& mengen);
  /// Does nothing for a negative length or a position without duct. See setzeKanalMenge() for the rest.
  void setLaengeAn(int position, double laenge, MengenMap& mengen, ArtikelHandle kanalset, int anschluesse);

  /// Whether the ducts of the list are exactly those held here. Never for a list without ducts.
  bool passtZu(const CRAVOArtikelliste& liste) const;

  // Four ways to follow an evaluated duct list. A list without ducts leaves the lengths alone.

  /// Unless the list fits already, shares `gesamt` evenly among its ducts.
  void verteileGleichmaessig(const CRAVOArtikelliste& liste, double gesamt, MengenMap& mengen);
  /// Unless the list fits already, keeps the lengths of the ducts that stay, hands those of the ducts that go
  /// to the new ones, and shares what is left of `gesamt` among the rest.
  void ordneNeuZu(const CRAVOArtikelliste& liste, double gesamt, MengenMap& mengen);
  /// Each duct gets its quantity; those without one get what is left of `vorgabe`, or of half of it when the
  /// list holds two ducts.
  void uebernimmMitVorgabe(const CRAVOArtikelliste& liste, double vorgabe, const MengenMap& mengen);
  /// Each duct gets its quantity, else the standard quantity of its set.
  void uebernimm(const CRAVOArtikelliste& liste, const MengenMap& mengen);

 private:
  bool enthaelt(ArtikelHandle echterArtikel) const;
  double gespeichert(ArtikelHandle echterArtikel) const;
  void haengeAn(ArtikelHandle echterArtikel, double laenge);
  void gleicheMengenAn(MengenMap& mengen) const;

  std::vector<ArtikelHandle> artikel_;
  MengenMap laengen_;
};

/// Gives the length to every quantity that stands for the real article. Without such an entry, the article's
/// variant for that number of connections in the duct set gets one.
void setzeKanalMenge(MengenMap& mengen, ArtikelHandle echterArtikel, double laenge, ArtikelHandle kanalset,
                     int anschluesse);
/// The sum of the ducts among the quantities; nothing when they hold no duct.
std::optional<double> summeKanalMengen(const MengenMap& mengen);

/// The entries of the class "Kanal", in list order.
std::vector<const CRAVOArtikel*> sammleKanaele(const CRAVOArtikelliste& liste);
/// Whether the run is made of two ducts, one after the other.
bool istKanalZweifach(const CRAVOArtikelliste& liste);

}  // namespace ravo
