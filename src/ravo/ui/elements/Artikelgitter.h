#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/ui/CListenGrid.h"
#include "ravo/artikel/CRAVOArtikelliste.h"
#include "ravo/ui/elements/Artikeltabelle.h"

namespace ravo {

class CtelImageWnd;

/// The grid of one evaluated set. Its owner evaluates the set into it and calls zeige(); an edit goes through
/// the owner's Artikeltabelle into the set's quantities and choices, never into the list.
class Artikelgitter {
 public:
  struct Aufbau {
    int id = 0;
    /// The key under which the column widths are kept; empty for none.
    std::string_view layout = {};
    /// The first column holds duct lengths too.
    bool mitLaengen = false;
    bool mitEinheit = true;
  };
  /// Gives nothing when the set's owner is gone.
  using Quelle = std::function<std::optional<Artikeltabelle>()>;
  /// Runs after each edit, also a refused one, and rebuilds the lists. The grid then shows the row's picture
  /// and marks the project changed.
  using Nacharbeit = std::function<void(const Artikeleingabe&)>;

  Artikelgitter(CWnd& fenster, CtelImageWnd& bild, const Aufbau& aufbau, Quelle quelle,
                Nacharbeit nacharbeit);

  CRAVOArtikelliste& liste() { return liste_; }
  /// The article behind each description on offer.
  AnzeigetextMap& texte() { return texte_; }
  /// Fills both anew.
  void werteAus(const Setauswertung& auswertung, MengenMap& mengen, AuswahlMap& auswahl);
  /// Takes both from an evaluation that the element has made.
  void uebernimm(CRAVOArtikelliste liste, AnzeigetextMap texte);

  /// Shows the list as it is now.
  void zeige();
  /// Shows it as it will be ordered: one row for each real article, and none for the hidden ones.
  void zeigeZusammengefasst();
  /// Empties the list and the grid.
  void leere();

  /// The article's picture, else the manufacturer's logo. Does nothing for a row outside the list.
  void zeigeArtikelBild(int zeile);
  /// That of the first article of the class; false when there is none.
  bool zeigeBildDerKlasse(Klasse klasse);

 private:
  void initialisiereArtikelGrid(const Aufbau& aufbau);
  void liefereArtikelZellText(CellRequest& zelle);
  void uebernehmeZellEingabe(const GridNotification& eingabe);

  CListenGrid grid_;
  CtelImageWnd& bild_;
  Quelle quelle_;
  Nacharbeit nacharbeit_;
  std::vector<Artikelspalte> spalten_;
  CRAVOArtikelliste liste_;
  AnzeigetextMap texte_;
  std::vector<Artikelzeile> zeilen_;
};

}  // namespace ravo
