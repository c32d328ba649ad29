#pragma once

#include <optional>
#include <vector>

#include "ravo/catalog/Seite.h"
#include "ravo/plan/model/SvgText.h"
#include "ravo/plan/model/v1/CRAVODrawObject.h"
#include "ravo/plan/model/v1/Kanalzeichner_V1.h"

namespace ravo {

class CLVerteiler;
class CLZentralgeraet;
class Plankasten;
class Strichmustertabelle;

/// One side of a version-1 plan. From the page margin to the building come the outdoor-air or exhaust-air
/// leg, the central unit with its T-pieces below it, the main distributors and the sub-distributors. After
/// each column of distributors lies a block in which their runs change height, each in a lane of its own. The
/// terminals belong to the rooms. Positions count from the side's own upper left corner.
class CRAVODrawZentralgeraet {
 public:
  /// What both sides are drawn from. It all outlives them.
  struct Umgebung {
    Symboldateien& dateien;
    CLZentralgeraet& geraet;
    /// Laid out already.
    const Plankasten& wurzel;
    const Strichmustertabelle& strichmuster;
    /// Whether to leave room for sub-distributors on a side that has none.
    bool unterverteilung = false;
  };

  /// Places the symbols and draws the runs.
  CRAVODrawZentralgeraet(const Umgebung& umgebung, Seite seite);

  double getBreite() const { return breite_; }
  /// Of the unit with its leg.
  double getHoehe() const;
  const Strangtabelle& getStraenge() const { return kanaele_.getStraenge().getTabelle(); }
  /// In the order of the air flow.
  std::vector<ElementId> erstelleElementreihenfolge() const;
  /// With the side's left edge at `x`, for a sheet that shows the plan as `lage` says.
  void schreibeSVG(double x, Blattlage lage, SvgZeilen& svg) const;

 private:
  using Symbole = std::vector<CRAVODrawObject>;

  /// The unit of the distances in x.
  static constexpr double kAbstand = 80.0;
  static constexpr double kRandOben = 15.0;
  /// The height of each of the two pieces of the leg.
  static constexpr double kSchenkelhoehe = 320.0;
  /// The least width of a lane: that of a turned label, and a gap.
  static constexpr double kSpurbreite = kSchriftgroesseV1 + kBeschriftungsrand + 5.0;

  /// Where a run of a distributor ends.
  struct Ziel {
    CProElement* element = nullptr;
    /// Of a terminal only the edge that faces the distributor.
    Planrechteck flaeche;
    /// Null for a terminal.
    const CRAVODrawObject* unterverteiler = nullptr;
  };
  /// The targets of a distributor by where their middle lies from its own, in the order they are drawn in.
  struct Faecher {
    std::vector<Ziel> oben;
    std::vector<Ziel> gleich;
    std::vector<Ziel> unten;
  };

  static CLVerteiler& getVerteiler(const CRAVODrawObject& symbol);
  double leseSymbolbreite(std::string_view datei) const;
  void erstelleSymbole();

  // zentralgeraet/Layout.cpp
  void positioniere();
  static void sortiereNachLage(Symbole& verteiler);
  void positioniereVerteilerY(Symbole& verteiler) const;
  std::optional<ElementId> findeErstenRaum(const CLVerteiler& verteiler) const;
  void berechneBreite();
  static double getBlockbreite(int straenge);
  /// The width of the block for the runs from these distributors to their terminals.
  double berechneBreiteStraenge(const Symbole& verteiler) const;
  /// The same for the runs from the main distributors to their sub-distributors.
  double berechneBreiteStraenge2() const;
  std::vector<const CRAVODrawObject*> getUnterverteiler(const CRAVODrawObject& verteiler) const;
  void positioniereGeraet();
  void positioniereVerteiler();
  static void setzeVerteilerX(double x, Symbole& verteiler);
  void erstelleTStueckSymbole();
  /// The x of the leg's centre line.
  double getSchenkelX() const;
  /// Of a terminal's edge that faces this side.
  double getXElement(ElementId durchlass) const;

  // zentralgeraet/Kanaele.cpp
  void zeichneKanaele();
  double getLaenge(CProElement& element) const;
  Kanalzeichner_V1::Strang getStrang(CProElement& element) const;
  void zeichneAussenFortluft();
  void zeichneZuleitung();
  void zeichneKette(const Symbole& symbole);
  void zeichneTStueckVerteiler();
  void zeichneTStueckNachfolger();
  void zeichneDurchlassFolgeleitungen();

  // zentralgeraet/Faecher.cpp
  Faecher sammleZiele(const CRAVODrawObject& verteiler) const;
  void zeichneFaecher(const CRAVODrawObject& verteiler, double blockbreite);
  /// The first run starts at `anschluss`, and each further one `schritt` lower.
  void zeichneGruppe(const std::vector<Ziel>& ziele, Planpunkt anschluss, double schritt, double blockbreite);
  /// Draws what a target's run brings with it, and gives that run.
  Kanalzeichner_V1::Strang bereiteZielVor(const Ziel& ziel, Planpunkt materialuebergang);

  Umgebung umgebung_;
  Seite seite_;
  double verteilerbreite_;
  double durchlassbreite_;

  /// None, and an area without size, on a side whose outlet is not used.
  std::optional<CRAVODrawObject> geraet_;
  Planrechteck geraeteflaeche_;
  std::optional<CRAVODrawObject> bauteil_;
  /// Whether the component has a duct whose length can be entered.
  bool bauteilHatKanal_ = false;
  CRAVODrawObject durchfuehrung_;
  // These three from the top down.
  Symbole tstuecke_;
  Symbole hauptverteiler_;
  Symbole unterverteiler_;
  Symbole materialuebergaenge_;

  double hauptblock_ = 0.0;
  double unterblock_ = 0.0;
  double breite_ = 0.0;
  Kanalzeichner_V1 kanaele_;
};

}  // namespace ravo
