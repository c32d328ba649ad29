#pragma once

#include <optional>
#include <vector>

#include "ravo/catalog/Seite.h"
#include "ravo/plan/model/v2/Kanalzeichner.h"
#include "ravo/plan/model/v2/Verteilerspalte.h"

namespace ravo {

class CLZentralgeraet;
class Plankasten_V2;
struct GezeichneteVerteiler;

/// The supply network left of the building, or the extract network right of it: a column of main distributors
/// at the page's edge, one of sub-distributors, and the duct runs from the central unit to the terminals,
/// which the rooms draw. T-pieces are not shown: each main distributor is fed from the one below it.
class CRAVODrawZuluftAbluft_V2 {
 public:
  /// `anschluss` is where the feed leaves the unit's symbol. `wurzel` is laid out already.
  CRAVODrawZuluftAbluft_V2(Zeichenmittel& mittel, CLZentralgeraet& geraet, Seite seite,
                           const Plankasten_V2& wurzel, Planpunkt anschluss);

  /// What the main distributors and their silencer need when they stand closely one above the other.
  double getHoehe() const;
  /// In the order of the air flow, with the central unit.
  std::vector<ElementId> sammleElementreihenfolge() const;
  const Strangtabelle& getStraenge() const { return kanaele_.getStraenge().getTabelle(); }
  void schreibeSVG(SvgZeilen& svg) const;

 private:
  /// A terminal or a sub-distributor, to which a run leads from a distributor.
  struct Ziel {
    CProElement* element = nullptr;
    Planrechteck flaeche;
    /// The y at which its run leaves the distributor.
    double anschluss = 0.0;
  };
  /// The runs of one distributor, by the height of their targets. Above and below, the farthest comes first.
  struct Faecher {
    Planrechteck verteiler;
    std::vector<Ziel> oben;
    std::vector<Ziel> gleich;
    std::vector<Ziel> unten;
  };
  /// Where the vertical parts of a distributor's runs stand.
  struct Steigleitungen {
    /// From one to the next.
    double schritt = 0.0;
    /// Keeps them off those of the neighbouring distributor.
    double staffelung = 0.0;
  };

  CRAVODrawZuluftAbluft_V2(Zeichenmittel& mittel, CLZentralgeraet& geraet, Seite seite,
                           const Plankasten_V2& wurzel, const GezeichneteVerteiler& verteiler);

  // Layout.
  void ermittleSchalldaempfer();
  void berechneLayout();
  /// In the network's coordinates; nothing for a terminal that no room draws.
  std::optional<Planrechteck> findeDurchlass(const CProElement& durchlass) const;

  // Routing (Leitungsfuehrung.cpp).
  void zeichneLeitungen(Planpunkt anschluss);
  void zeichneZuleitung(Planpunkt anschluss);
  void zeichneVerteilerkette();
  void zeichneStraenge();
  void zeichneUnterverteilerStraenge(const Ziel& unterverteiler);
  void zeichneDurchlassAnDurchlass();
  void zeichneFaecher(const Faecher& faecher, Steigleitungen steigleitungen);
  void zeichneStrang(const Planrechteck& verteiler, const Ziel& ziel, std::optional<double> steigleitung);

  std::vector<Ziel> sammleDurchlassziele(const CProElement& verteiler) const;
  Faecher bildeFaecher(const CProElement& verteiler, const Planrechteck& flaeche) const;
  void berechneAnschluesse(Faecher& faecher) const;
  void passeAnschluesseAn(Faecher& faecher, double schritt) const;
  double getSchritt(double freieBreite, std::size_t anzahl) const;
  /// Between that column and the next one or the building.
  double getFreieBreite(const Verteilerspalte& spalte) const;
  double getMaxBreiteRaumSchalldaempfer() const;
  /// The most terminals that a sub-distributor has above, beside or below its centre.
  std::size_t getMaxAnzahlDurchlaesse() const;

  Zeichenmittel& mittel_;
  CLZentralgeraet& geraet_;
  Seite seite_;
  const Plankasten_V2& wurzel_;
  Verteilerspalte haupt_;
  Verteilerspalte unter_;
  std::optional<CRAVODrawObject_V2> schalldaempfer_;
  std::vector<CRAVODrawObject_V2> materialuebergaenge_;
  Kanalzeichner kanaele_;
  /// Of the sub-distributor whose runs are drawn next.
  Steigleitungen unterSteigleitungen_;
};

}  // namespace ravo
