#pragma once

#include "ravo/catalog/Seite.h"
#include "ravo/plan/model/v2/CRAVODrawRaum_V2.h"
#include "ravo/plan/model/v2/Plankasten_V2.h"

namespace ravo {

/// A dwelling: its supply rooms on the left, its transfer rooms in the middle and its extract rooms on the
/// right, in each column with the first room at the bottom.
class CRAVODrawWohnung_V2 final : public Plankasten_V2 {
 public:
  CRAVODrawWohnung_V2(Zeichenmittel& mittel, CProElement& wohnung, Planpunkt ort,
                      Rahmen rahmen = Rahmen::Ohne)
      : Plankasten_V2(mittel, wohnung, ort, rahmen) {}

  void berechneLayout() override;
  void schreibeSymbole(SvgZeilen& svg) const override;
  void sammleRaumSchalldaempfer(Seite seite, std::vector<const Plansymbol*>& symbole) const override;

 private:
  using Spalte = std::vector<CRAVODrawRaum_V2>;

  Spalte erzeugeSpalte(const std::vector<CProElement*>& raeume) const;
  void gleicheRaumhoehenAus();
  bool hatTitel() const override;
  void schreibeInhalt(SvgZeilen& svg) const override;

  Spalte zuluft_;
  Spalte ueberstroem_;
  Spalte abluft_;
};

}  // namespace ravo
