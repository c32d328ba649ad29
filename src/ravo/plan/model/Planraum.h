#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "ravo/plan/model/Plansymbol.h"
#include "ravo/settings/Begriffe.h"

namespace ravo {

/// What the room boxes of both plan versions share: the room's data, the box and its terminal symbols.
class Planraum {
 public:
  using Symbole = std::vector<std::unique_ptr<Plansymbol>>;

  virtual ~Planraum() = default;

  CProElement& getElement() const { return *raum_; }
  ElementId getIdNummer() const;
  Raumart getTyp() const { return art_; }
  /// In m³/h.
  double getVolumenstrom() const { return volumenstrom_; }

  const Planrechteck& getFlaeche() const { return flaeche_; }
  double getBreite() const { return flaeche_.breite; }
  double getHoehe() const { return flaeche_.hoehe; }
  void setBreite(double breite) { flaeche_.breite = breite; }
  void setHoehe(double hoehe) { flaeche_.hoehe = hoehe; }
  void setOrt(Planpunkt ort) { flaeche_ = {ort.x, ort.y, flaeche_.breite, flaeche_.hoehe}; }

  /// Their positions count from the room's corner.
  const Symbole& getDurchlaesse() const { return durchlaesse_; }
  /// Once the room has its size.
  virtual void platziereDurchlaesse() = 0;
  virtual void schreibeSVG(SvgZeilen& svg) const = 0;

 protected:
  /// Reads the room's kind and flow.
  explicit Planraum(CProElement& raum);
  Planraum(Planraum&&) = default;
  Planraum& operator=(Planraum&&) = default;

  bool istZuluft() const { return art_ == Raumart::Zuluft || art_ == Raumart::ZuAbluft; }
  /// The terminals that get a symbol: none in a transfer room.
  std::vector<CProElement*> sammleDurchlaesse() const;
  void fuegeDurchlassHinzu(std::unique_ptr<Plansymbol> symbol) { durchlaesse_.push_back(std::move(symbol)); }

  struct Textlage {
    /// From the wall at which the texts are aligned.
    double rand = 0.0;
    /// The baselines of the name and of the flow.
    double name = 0.0;
    double volumenstrom = 0.0;
    /// With its unit.
    std::string_view schriftgroesse;
    /// What follows each coordinate.
    std::string_view einheit;
  };
  /// Writes the name and, except in a transfer room, the flow, aligned by the kind of room.
  void schreibeTexte(const Textlage& lage, SvgZeilen& svg) const;

 private:
  CProElement* raum_;
  Raumart art_ = Raumart::Unbestimmt;
  double volumenstrom_ = 0.0;
  Planrechteck flaeche_;
  Symbole durchlaesse_;
};

/// The rooms below a building part that a plan draws, each column in the host's order.
struct Raumspalten {
  std::vector<CProElement*> zuluft;
  std::vector<CProElement*> ueberstroem;
  std::vector<CProElement*> abluft;
};
Raumspalten sammleRaumspalten(const CProElement& wohnung);

}  // namespace ravo
