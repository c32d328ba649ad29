#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/host/ProType.h"
#include "ravo/catalog/Seite.h"
#include "ravo/catalog/Typen.h"

namespace ravo {

class CLDurchlass;
class CProElement;
struct CRAVOArtikel;

/// How a loss is asked of a throttle.
struct Drosselzustand {
  bool offen = false;         ///< At line 0 instead of the current setting.
  bool nurGelistete = false;  ///< Leaves out the throttles that only the balancing puts in.
};
inline constexpr Drosselzustand kNachAbgleich{};
inline constexpr Drosselzustand kVorAbgleich{.offen = true, .nurGelistete = true};
inline constexpr Drosselzustand kDrosselnOffen{.offen = true};

/// Whether a setting's loss lies below or above its target.
enum class Toleranzrichtung { Unten, Oben };

/// One adjustable loss on a strand: the valve of a terminal, or a throttle of a terminal, duct or
/// distributor. A setting is a line of the article's row in the loss table; setting number n is line n - 1.
/// Throttles are results of the calculation and are not saved.
class CLDrosselelement {
 public:
  CLDrosselelement() = default;
  /// The throttle for an entry of an article list: in use and listed when the entry has a quantity.
  /// It serves no element yet.
  CLDrosselelement(const CRAVOArtikel& eintrag, CProElement& besitzer, double volumenstrom, Seite seite);

  /// The twin in the second duct of a double run.
  std::unique_ptr<CLDrosselelement> clone() const;
  /// Open, a candidate again, and out of use unless it is listed.
  void setzeZurueck();
  /// Puts the throttle in use and tells whether it was out of use before.
  bool aktiviere();
  void nimmAusDemEinsatz();
  bool istAktiv() const { return aktiv_; }
  /// A twin is also in use when its source is.
  bool istImEinsatz() const { return aktiv_ || (quelle && quelle->aktiv_); }
  /// The terminal's own valve: always in use and part of the set.
  void machZumVentil();
  /// Neither in use nor listed: the balancing had put in a throttle of this article before.
  void nimmAusDemSet();
  /// Keeps what the balancing had settled for the throttle that this one replaces.
  void uebernimmAbgleich(const CLDrosselelement& alte);

  /// A candidate of the balancing.
  bool istMarkiert() const { return markiert_; }
  void markiere() { markiert_ = true; }
  void entferneMarke() { markiert_ = false; }
  /// Whether the balancing has settled the throttle's setting.
  bool istFestgelegt() const { return festgelegt_; }
  void legeFest(bool festgelegt = true) { festgelegt_ = festgelegt; }

  void fuegeElementHinzu(const CProElement& bedient);
  bool bedient(const CProElement* kandidat) const;
  /// The served elements that are still part of the project.
  std::vector<CProElement*> getElemente() const;
  /// Each served distributor stands for its terminal with the smallest residual difference.
  CLDurchlass* getDurchlassMitKleinstemStrangdruckverlust() const;

  /// Reads the number of settings from the catalog and returns it; 0 for an article without any.
  int ermittleDrosselArtikel();
  /// The article to name and to print: for a valve, the one that belongs to the terminal article.
  ArtikelHandle getArtikel() const;
  std::string getStellungText() const;

  /// Pa; 0 when the throttle is out of use or the catalog has no figures for it.
  double getDruckverlust(Drosselzustand zustand = kNachAbgleich) const;
  /// Pa by which a setting may miss its target in that direction.
  double getDruckToleranz(Toleranzrichtung richtung) const;
  /// Whether the loss at that line stays within the noise limit of the catalog.
  bool pruefeMaxDruckverlust(int zeile) const;
  /// The loss at the highest setting within the noise limit: of all settings, or of the normal range.
  double ermittleMaxZulaessigenDruckverlust(bool erweitert = true) const;

  /// Chooses the setting that absorbs `dp` Pa more than the lowest one does, or all of `dp` when the
  /// throttle has only just been put in use. True when the target was met without overshooting it.
  bool stelleEin(double dp, bool warInaktiv);
  /// The same for a throttle that has been set before: `dp` counts from the current setting.
  bool stelleNach(double dp, bool warInaktiv);
  /// Closes the throttle to the highest, or opens it to the lowest, setting of its normal range.
  void stelleAufHoechsteStellung();
  void stelleAufNiedrigsteStellung();

  ArtikelHandle artikel = 0;        ///< As the article list names it; for a valve the terminal article.
  CProElement* element = nullptr;   ///< The terminal or distributor that owns the throttle.
  std::vector<ElementId> elemente;  ///< The elements whose strands it acts on.
  int anzahlStellungen = 0;
  int stellung = 0;                 ///< Line, from 0.
  double volumenstrom = 0.0;        ///< m³/h
  double stroemungsrauschen = 0.0;  ///< dB(A); the catalogs give no figures for it.
  int ordnungsschluessel = 0;       ///< A terminal sets its throttles in this order.
  Seite seite = Seite::Abluft;
  bool istVentil = false;
  bool gelistet = false;  ///< Part of the set whether or not the balancing needs it.
  bool zweiAnschluesse = false;
  bool geklont = false;
  const CLDrosselelement* quelle = nullptr;  ///< Of a twin; it stands in the same list.

 private:
  struct Suchbeginn;

  bool aktiv_ = false;
  bool markiert_ = true;
  bool festgelegt_ = false;

  double getDruckverlustBei(int zeile) const;
  double berechneDruckverlustBei(int zeile) const;

  /// The losses of the lines asked for during one calculation stage, while the article and flow stay.
  struct Verlustspeicher {
    std::uint64_t stempel = 0;
    ArtikelHandle artikel = 0;
    double volumenstrom = 0.0;
    Seite seite = Seite::Abluft;
    /// Whether the catalog gives the loss by line; when not, `fuerAlle` holds it for every line.
    std::optional<bool> jeLinie;
    std::optional<double> fuerAlle;
    std::vector<std::optional<double>> jeZeile;
  };
  mutable Verlustspeicher verluste_;
  bool sucheStellung(double dp, const Suchbeginn& beginn);
};

using Drosselliste = std::vector<std::unique_ptr<CLDrosselelement>>;

/// Whether an entry of an article list is a throttle that is built in, not merely offered as an alternative.
bool istEinzubauendeDrossel(const CRAVOArtikel& eintrag);

/// Replaces the throttles by freshly made ones, which have the present flows and served elements. Each keeps
/// the state of the old throttle of the same article and elements, so a finished balancing survives.
void erneuereDrosseln(Drosselliste& drosseln, Drosselliste neue);
/// By ascending order key; equal keys keep their order.
void sortiereDrosseln(Drosselliste& drosseln);
void setzeDrosselnZurueck(Drosselliste& drosseln);
/// Deletes the throttles and takes their articles out of the quantities.
void loescheDrosselListe(Drosselliste& drosseln, MengenMap& mengen);

double summeDruckverluste(const Drosselliste& drosseln, Drosselzustand zustand);

enum class Drosselzaehlung {
  Alle,          ///< As at a distributor, which has one throttle for each outlet.
  OhneGelistete  ///< As at a terminal: listed throttles keep the quantity of their set.
};
/// Sets the quantity of each throttle article to the number of its throttles in use.
void zaehleDrosseln(const Drosselliste& drosseln, MengenMap& mengen, Drosselzaehlung zaehlung);

}  // namespace ravo
