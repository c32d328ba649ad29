#pragma once

#include "ravo/artikel/CRAVOArtikelliste.h"
#include "ravo/catalog/Mengentabellen.h"
#include "ravo/catalog/Seite.h"
#include "ravo/catalog/Typen.h"
#include "ravo/network/CLDrosselelement.h"
#include "ravo/network/CRAVOBautMitDruckverl.h"

namespace ravo {

/// The part of an element that comes from one article set: the element itself, or the duct that feeds it.
/// It holds what outlasts an evaluation; the article list is made anew whenever it is needed.
struct SetTeil {
  /// The set chosen for this part; 0 for none, or where the element derives it from the zone.
  ArtikelHandle set = 0;
  /// Entered by the user, or computed by the last evaluation.
  MengenMap mengen;
  AuswahlMap auswahl;

  // Results of the last calculation; losses in Pa.
  Drosselliste drosseln;
  Bauteilliste bauteile;
  double druckverlust = 0.0;
  double druckverlustMitDrosseln = 0.0;

  /// Applies the catalog's quantity rules, then evaluates the set. Without a content table the list is
  /// empty and nothing changes.
  /// With `texte` the description of every article on offer is recorded there.
  CRAVOArtikelliste werteAus(const Setauswertung& auswertung, const Kalkulationsgroessen& groessen,
                             AnzeigetextMap* texte = nullptr);
  /// The same without the quantity rules.
  CRAVOArtikelliste werteAus(const Setauswertung& auswertung, AnzeigetextMap* texte = nullptr);

  /// The quantity held here for the article, else its own.
  double menge(const CRAVOArtikel& artikel) const { return artikel.mengeIn(mengen); }

  /// Forgets the components and sets both losses to 0.
  void leereVerluste();
  /// Records a component and adds its loss to both sums.
  void addiereVerlust(CRAVOBautMitDruckverl bauteil);
  /// Adds the losses of a list whose articles all carry the same flow, with the quantities of
  /// `stueckzahlen`. Each component keeps the loss of a single piece.
  void addiereStueckverluste(const CRAVOArtikelliste& liste, const MengenMap& stueckzahlen,
                             double volumenstrom, Seite seite, const CProElement& element);
};

/// The descriptions on offer in the two lists of an element, for a page to choose from.
struct Anzeigetexte {
  AnzeigetextMap eigen;
  AnzeigetextMap kanal;
};

/// The evaluated sets of an element that has two parts.
struct Artikellisten {
  CRAVOArtikelliste eigen;
  CRAVOArtikelliste kanal;

  /// Applies the catalog's dependencies of the element's own articles on those of its duct. Nothing
  /// happens unless both content tables are given.
  void setzeAbhaengigkeiten(SetTeil& eigenTeil, MatNode eigenInhalt, MatNode kanalInhalt);
  /// Takes out the articles that never appear in a parts list.
  void entferneUngelistete();
};

/// Whether the article counts in a pressure loss: it is marked so and is no alternative article.
bool istDruckverlustrelevant(const CRAVOArtikel& artikel);
/// The first article of the catalog class; 0 when there is none.
ArtikelHandle ersterArtikelDerKlasse(const CRAVOArtikelliste& liste, Klasse klasse);

/// One component per throttle in use, at its current setting. A copy stands for its source.
Bauteilliste sammleDrosselArtikel(const Drosselliste& drosseln);

}  // namespace ravo
