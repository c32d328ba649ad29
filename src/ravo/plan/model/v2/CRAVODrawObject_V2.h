#pragma once

#include <optional>

#include "ravo/catalog/Seite.h"
#include "ravo/plan/model/Planmetrik.h"
#include "ravo/plan/model/Plansymbol.h"

namespace ravo {

struct Zeichenmittel;

enum class Namenslage { Ohne, Waagerecht, Senkrecht };

struct Symboloptionen {
  /// Outside, custom symbols are named after outdoor and exhaust air.
  Strangseite seite = Strangseite::Innen;
  Namenslage name = Namenslage::Ohne;
  /// Asks for the error variant of the file, which only catalogs of plan version 1 use.
  bool fehler = false;
};

/// A symbol of the version-2 plan: the catalog's own for the element's article, else the standard one of its
/// kind. It is loaded and measured when it is made, and can be clicked on its whole area.
class CRAVODrawObject_V2 final : public Plansymbol {
 public:
  CRAVODrawObject_V2(Zeichenmittel& mittel, Symbolart art, CProElement& element, Seite luftseite,
                     Symboloptionen optionen = {});

  void schreibeSVG(SvgZeilen& svg) const override;

 private:
  std::string sucheSymboldatei(Zeichenmittel& mittel, const Symboloptionen& optionen) const;
  void leseGroesse(std::string_view wurzelzeile);
  void schreibeNamenBeschriftung(SvgZeilen& svg) const;
  void schreibeNummer(SvgZeilen& svg) const;

  Planmetrik metrik_;
  Namenslage name_;
};

/// The measure in which an error mark is half as large as its symbol.
enum class Markenmass { Hoehe, Breite };
/// The mark for a symbol whose element has errors, still to be placed.
std::optional<CRAVODrawObject_V2> erzeugeFehlermarke(Zeichenmittel& mittel, const Plansymbol& symbol,
                                                     Markenmass mass);

}  // namespace ravo
