#pragma once

#include <string_view>

#include "platform/ui/CtelImageWnd.h"
#include "ravo/catalog/Mengentabellen.h"
#include "ravo/ui/elements/Artikelgitter.h"
#include "ravo/ui/elements/Elementseite.h"

namespace ravo {

class Leitungselement;
struct Anzeigetexte;
struct Artikellisten;
struct SetTeil;

/// The page of an element that is made of two sets: a grid for its own articles, one for those of its feed
/// duct, the article picture and the button for the losses of both.
class Leitungsseite : public Elementseite {
 public:
  static constexpr int kEigeneArtikel = 1092;
  static constexpr int kKanalartikel = 1094;

 protected:
  enum class Teil { Eigen, Kanal };

  /// `typ` is that of a Leitungselement. The two texts are the grids' layout keys.
  Leitungsseite(int formular, enProType typ, std::string_view eigenesLayout, std::string_view kanalLayout);

  // These two are called only while the page has an element.
  virtual Artikelregeln getRegeln(Teil teil) = 0;
  /// Runs after each edit, also a refused one, and rebuilds the lists.
  virtual void nachEingabe(Teil teil, const Artikeleingabe& eingabe) = 0;

  Artikelgitter& gitter(Teil teil) { return teil == Teil::Eigen ? eigen_ : kanal_; }

  // The steps of a rebuild. All but leereListen() need an element.

  SetTeil& setTeil(Teil teil) const;
  /// Applies the quantity rules, then evaluates the set into the part's list. A page shows every quantity
  /// that the element holds, so `mengenUeberschreiben` is always on.
  CRAVOArtikelliste& werteAus(Teil teil, Setauswertung auswertung, const Kalkulationsgroessen& groessen);
  /// Applies the dependencies of the own articles on the duct's.
  void setzeAbhaengigkeiten(MatNode eigenInhalt, MatNode kanalInhalt);
  /// Takes both lists from the element's own evaluation for its page, in place of werteAus() and
  /// setzeAbhaengigkeiten().
  void uebernimmListen(Artikellisten listen, Anzeigetexte texte);
  /// Shows both lists as they will be ordered.
  void zeigeListen();
  /// Empties both grids and the picture.
  void leereListen();

  /// Calculates the losses and the balancing of the element's zone at once.
  void berechneZone() const;

 private:
  Leitungselement* leitung() const;
  Artikelgitter erzeugeGitter(Teil teil, const Artikelgitter::Aufbau& aufbau);
  void zeigeDruckverluste();

  CtelImageWnd bild_{*this, kBild};
  Artikelgitter eigen_;
  Artikelgitter kanal_;
};

}  // namespace ravo
