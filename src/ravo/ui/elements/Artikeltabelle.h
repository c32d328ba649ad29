#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ravo/artikel/CRAVOArtikelliste.h"

namespace ravo {

/// Which quantities an article that is no duct may have.
enum class Stueckregel {
  /// Any quantity within the article's limits.
  Keine,
  Ganzzahlig,
  /// Crossing pieces come in halves; bends take any quantity, but a double run's bends of some makers come in
  /// pairs; all else is whole, within rounding.
  Formteile,
};

/// That in which the article grids of the pages and of the article-set dialog differ.
struct Artikelregeln {
  Stueckregel stueckregel = Stueckregel::Ganzzahlig;
  /// The parallel ducts of the element.
  int anschluesse = 1;
  /// A duct's description begins with their number: "2x …".
  bool zeigtAnschluesse = false;
  /// The length of a duct that has no entry among the quantities; without this function, the set's quantity.
  std::function<double(const CRAVOArtikel&)> kanallaenge = {};
  /// Ducts of the class "AussenFortluft" are counted in pieces.
  bool aussenFortluftInStueck = false;
  /// Any entry among the quantities is shown as entered, also that of an article whose quantity is fixed.
  bool jederEintragIstEingabe = false;
  /// A quantity replaces those of the other variants of its real article.
  bool ersetztVarianten = true;
  /// Tells the user that a quantity was lowered to the maximum.
  bool meldetMaximum = true;
  /// Tells the user that a computed quantity was overwritten.
  bool meldetBerechnete = false;
};

/// What a grid shows for an article.
struct Artikelzeile {
  double menge = 0.0;
  bool mengeAenderbar = false;
  bool mengeBerechnet = false;
  std::string einheit;
  std::string bezeichnung;
  /// The descriptions to choose from.
  std::vector<std::string> alternativen;
  std::string nummer;
  bool artikelAenderbar = false;
};

enum class Artikelspalte { Menge, Einheit, Bezeichnung, Nummer };

/// What has become of an edit.
struct Artikeleingabe {
  Artikelspalte spalte = Artikelspalte::Menge;
  /// The article whose quantity was entered, or the one that was chosen; 0 for a choice that names none.
  ArtikelHandle artikel = 0;
  /// The quantity as it was stored; nothing for a refused one, and in the other columns.
  std::optional<double> menge = {};

  /// The stored quantity, if the article is a duct.
  std::optional<double> kanallaenge() const;
};

/// The rules of an article grid, without its window: what a row shows, and how an edit gets into the
/// quantities and choices of a set. It refers to those, so it lives for one rebuild or one edit.
class Artikeltabelle {
 public:
  Artikeltabelle(Artikelregeln regeln, MengenMap& mengen, AuswahlMap& auswahl)
      : regeln_(std::move(regeln)), mengen_(mengen), auswahl_(auswahl) {}

  Artikelzeile liefereZeile(const CRAVOArtikel& artikel) const;
  std::vector<Artikelzeile> liefereZeilen(const CRAVOArtikelliste& liste) const;
  /// Merges the list's rows of one real article, drops the hidden ones, and gives what remains. The sums are
  /// only shown: among the quantities they would be ordered on top of the rows that they contain.
  std::vector<Artikelzeile> fasseZusammen(CRAVOArtikelliste& liste) const;

  /// Refuses a quantity that breaks the piece rule, and keeps any other within the article's limits.
  Artikeleingabe pruefeMengeneingabe(const CRAVOArtikel& artikel, double menge);
  /// Chooses another article of the group. The user's quantity follows if it is within that one's limits.
  Artikeleingabe waehleBezeichnung(const CRAVOArtikel& artikel, const std::string& text,
                                   const AnzeigetextMap& texte);
  /// The same by key; the quantity follows whatever the limits are.
  Artikeleingabe waehleNummer(const CRAVOArtikel& artikel, std::string_view nummer);

 private:
  /// Why the quantity is refused; nothing when it is not.
  std::optional<std::string> pruefeStueckzahl(ArtikelHandle artikel, double menge) const;
  double begrenze(const Alternative& artikel, double menge) const;
  Artikeleingabe waehle(const CRAVOArtikel& artikel, ArtikelHandle neu, Artikelspalte spalte);

  Artikelregeln regeln_;
  MengenMap& mengen_;
  AuswahlMap& auswahl_;
};

}  // namespace ravo
