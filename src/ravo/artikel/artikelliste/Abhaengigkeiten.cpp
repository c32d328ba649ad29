#include <algorithm>
#include <iterator>

#include "ravo/artikel/CRAVOArtikelliste.h"
#include "ravo/artikel/Setabhaengigkeiten.h"
#include "ravo/catalog/KatalogWahl.h"
#include "ravo/catalog/Tabellen.h"
#include "ravo/catalog/Zahlen.h"

namespace ravo {
namespace {

/// Applies the rules between two sets to articles of the first.
struct Anwendung {
  std::string_view setname;
  const CRAVOArtikelliste& bezug;
  std::string_view bezugsset;
  MengenMap& mengen;
  AuswahlMap& auswahl;

  struct Urteil {
    bool bleibt = true;
    std::optional<double> menge;
  };

  /// Nothing when the other list holds none of the articles that the rule refers to.
  std::optional<double> summeBezugsmengen(const sAbhaengigkeitszeile& regel) const {
    std::optional<double> summe;
    for (const CRAVOArtikel& artikel : bezug) {
      if (std::ranges::count(regel.bezugsartikel, artikel.handle) > 0)
        summe = summe.value_or(0.0) + artikel.mengeIn(mengen);
    }
    return summe;
  }

  Urteil beurteile(ArtikelHandle artikel) const {
    const sAbhaengigkeitszeile* regel = findeAbhaengigkeitszeile(artikel, setname, bezugsset);
    const std::optional<double> n = regel ? summeBezugsmengen(*regel) : std::nullopt;
    if (!n || istKleinerMitToleranz(*n, 0.0)) return {};
    return {regel->pruefeAbhaengigkeitsBedingung(*n), regel->berechneAbhaengigkeitsMenge(*n)};
  }

  /// Whether the article stays.
  bool wendeAbhaengigkeitAn(const CRAVOArtikel& artikel) {
    const Urteil urteil = beurteile(artikel.handle);
    if (urteil.menge) mengen[artikel.handle] = *urteil.menge;
    return urteil.bleibt;
  }

  /// Whether any alternative stays. The first of them becomes the choice, and inherits an entered quantity.
  bool wendeGruppenabhaengigkeitAn(CRAVOArtikel& artikel) {
    std::erase_if(artikel.alternativen,
                  [&](const Alternative& alternative) { return !beurteile(alternative.handle).bleibt; });
    if (artikel.alternativen.empty()) return false;

    const ArtikelHandle wahl = artikel.alternativen.front().handle;
    if (const auto bisher = mengen.find(artikel.handle); bisher != mengen.end()) {
      mengen[wahl] = beurteile(wahl).menge.value_or(bisher->second);
    }
    auswahl[artikel.gruppe] = wahl;
    artikel.handle = wahl;
    return true;
  }

  /// Whether an article was taken out.
  bool wendeSetabhaengigkeitenAn(std::vector<CRAVOArtikel>& liste) {
    const std::size_t vorher = liste.size();
    for (auto artikel = liste.begin(); artikel != liste.end();) {
      const bool bleibt =
          artikel->gruppe == 0 ? wendeAbhaengigkeitAn(*artikel) : wendeGruppenabhaengigkeitAn(*artikel);
      artikel = bleibt ? std::next(artikel) : liste.erase(artikel);
    }
    return liste.size() != vorher;
  }
};

}  // namespace

void CRAVOArtikelliste::setzeSetabhaengigkeiten(std::string_view setname, const CRAVOArtikelliste& bezug,
                                                std::string_view bezugsset, MengenMap& mengen,
                                                AuswahlMap& auswahl) {
  if (empty() || bezug.empty() || setname.empty() || bezugsset.empty()) return;
  if (findeKatalogTabelle(projektKatalog(), Tabelle::kSetabhaengigkeiten) == 0) return;

  Anwendung anwendung{setname, bezug, bezugsset, mengen, auswahl};
  const bool ausDerListe = anwendung.wendeSetabhaengigkeitenAn(artikel_);
  const bool ausDenEntfernten = anwendung.wendeSetabhaengigkeitenAn(entfernte_);
  if ((!ausDerListe && !ausDenEntfernten) || empty() || entfernte_.empty()) return;

  // Lead articles may have gone, or have been given a quantity.
  std::ranges::move(entfernte_, std::back_inserter(artikel_));
  setRelations(Relationen::Alle, mengen);
  entfernte_.clear();
}

}  // namespace ravo
