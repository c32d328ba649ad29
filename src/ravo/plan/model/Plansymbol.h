#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/host/ProType.h"
#include "ravo/catalog/Seite.h"
#include "ravo/plan/model/Geometrie.h"
#include "ravo/plan/model/SvgZeilen.h"

namespace ravo {

class Symboldateien;

enum class Symbolart {
  Zentralgeraet,
  Verteiler,
  Durchlass,
  AussenFortluft,               ///< The open end of a leg that has no component.
  AussenFortluftDurchfuehrung,  ///< Where a leg with a component passes through wall or roof.
  AussenFortluftBauteil,
  TStueck,
  Raum,
  Schalldaempfer,
  Materialuebergang,
  Fehler,  ///< The mark that is laid over the symbol of an element with errors.
};

/// What the symbols of both plan versions share: a symbol file that stands for an element, is placed in its
/// group, and links to that element. It lives for one build, and no longer than the files it was loaded from.
class Plansymbol {
 public:
  virtual ~Plansymbol() = default;

  Symbolart getTyp() const { return art_; }
  CProElement& getElement() const { return *element_; }
  ElementId getIdNummer() const;
  /// The id of the symbol's group and the target of its link: "57", for an error mark "Fehler_57".
  std::string getId() const;
  bool istZuluft() const { return seite_ == Seite::Zuluft; }
  Seite getSeite() const { return seite_; }

  /// As it is drawn, with its scale.
  Planrechteck getFlaeche() const { return {ort_.x, ort_.y, getBreiteSkaliert(), getHoeheSkaliert()}; }
  double getX() const { return ort_.x; }
  double getY() const { return ort_.y; }
  double getBreiteSkaliert() const { return breite_ * skalierung_; }
  double getHoeheSkaliert() const { return hoehe_ * skalierung_; }
  void setX(double x) { ort_.x = x; }
  void setY(double y) { ort_.y = y; }
  void zentriereAuf(Planpunkt mitte);
  void setSkalierung(double faktor) { skalierung_ = faktor; }

  /// The material transitions of a terminal or distributor per parallel duct; 0 for any other element.
  double getAnzahlMaterialuebergaenge() const;

  virtual void schreibeSVG(SvgZeilen& svg) const = 0;

 protected:
  Plansymbol(Symbolart art, CProElement& element, Seite seite)
      : art_(art), element_(&element), seite_(seite) {}
  Plansymbol(const Plansymbol&) = default;
  Plansymbol& operator=(const Plansymbol&) = default;

  /// The path, without its extension, of the standard symbol of this kind and side.
  std::string getStandardpfad() const;
  /// Takes the file, or the symbol for a missing one when the path is empty or leads nowhere. Gives the line
  /// of its root element, from which the size is to be read; that is empty when neither file is there.
  std::string_view ladeDatei(Symboldateien& dateien, const std::string& pfad);
  void setGroesse(double breite, double hoehe);
  // Without the scale.
  double getBreite() const { return breite_; }
  double getHoehe() const { return hoehe_; }
  double getSkalierung() const { return skalierung_; }

  /// The running number to show, or 0. Parts of a duct run do not repeat the number of their element.
  int getNummer() const;
  void schreibeDatei(SvgZeilen& svg) const;
  /// A text in a white circle with a black edge. `schriftgroesse` comes without its unit.
  static void schreibeKreis(Planpunkt mitte, double radius, double grundlinie, std::string_view text,
                            std::string_view schriftgroesse, std::string_view einheit, SvgZeilen& svg);
  /// Writes nothing for any other kind than a material transition.
  void schreibeMaterialuebergangAnzahl(std::string_view schriftgroesse, std::string_view einheit,
                                       SvgZeilen& svg) const;

 private:
  Symbolart art_;
  CProElement* element_;
  Seite seite_;
  const std::vector<std::string>* datei_ = nullptr;
  Planpunkt ort_;
  double breite_ = 0.0;
  double hoehe_ = 0.0;
  double skalierung_ = 1.0;
};

}  // namespace ravo
