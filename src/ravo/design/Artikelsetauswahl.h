#pragma once

#include "ravo/artikel/CRAVOArtikelliste.h"
#include "ravo/settings/Begriffe.h"

namespace ravo {

class CRAVOZentralgeraetSettingsElex;

/// Names one of a zone's sets, and the situation for which the article-set dialog shows it.
struct Artikelsetauswahl {
  MatNode katalog = 0;
  Abschnitt abschnitt = Abschnitt::Geraet;
  /// Distributor, device, duct or operating element; any other class has no set of the zone.
  Klasse klasse = Klasse::Keine;
  ArtikelFlags pflichtFlags = {};
  /// In m³/h.
  double volumenstrom = 0.0;
};

/// Evaluates the set into the list and fills `texte` anew. Without such a set the list stays as it is.
void fuelleArtikelsetAuswahl(CRAVOArtikelliste& liste, CRAVOZentralgeraetSettingsElex& settings,
                             const Artikelsetauswahl& set, MengenMap& mengen, AuswahlMap& auswahl,
                             AnzeigetextMap& texte);

}  // namespace ravo
