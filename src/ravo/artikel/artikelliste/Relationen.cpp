#include <algorithm>
#include <functional>
#include <iterator>

#include "ravo/artikel/CRAVOArtikelliste.h"
#include "ravo/catalog/Klassen.h"

namespace ravo {
namespace {

/// An article whose lead articles are in question, with the places of those that the list holds.
struct Frage {
  int index = 0;
  std::vector<int> fuehrende;
};

/// One question for each of the given articles, and for every article with lead articles that they rest on.
std::vector<Frage> stelleFragen(const CRAVOArtikelliste& liste, std::vector<int> offene,
                                std::vector<bool>& fraglich) {
  std::vector<Frage> fragen;
  while (!offene.empty()) {
    const int index = offene.back();
    offene.pop_back();
    const std::vector<ArtikelHandle>& fuehrende = liste.GetAt(index)->fuehrungsartikel;
    if (fraglich[index] || fuehrende.empty()) continue;

    fraglich[index] = true;
    Frage& frage = fragen.emplace_back(Frage{.index = index});
    for (const ArtikelHandle fuehrender : fuehrende) {
      if (const int stelle = liste.findeArtikelIndex(fuehrender); stelle >= 0)
        frage.fuehrende.push_back(stelle);
    }
    offene.insert(offene.end(), frage.fuehrende.begin(), frage.fuehrende.end());
  }
  return fragen;
}

/// Which articles have no lead article that is itself needed and has a quantity. Being needed spreads from
/// the articles that stand by themselves, so a ring of lead articles cannot hold itself up.
std::vector<bool> findeUngueltige(const CRAVOArtikelliste& liste, std::vector<int> zuPruefende,
                                  const MengenMap& mengen) {
  std::vector<bool> fraglich(liste.GetCount());
  const std::vector<Frage> fragen = stelleFragen(liste, std::move(zuPruefende), fraglich);
  const auto vorhanden = [&](int index) {
    return !fraglich[index] && liste.GetAt(index)->mengeIn(mengen) != 0.0;
  };
  for (bool weiter = true; weiter;) {
    weiter = false;
    for (const Frage& frage : fragen) {
      if (!fraglich[frage.index] || std::ranges::none_of(frage.fuehrende, vorhanden)) continue;
      fraglich[frage.index] = false;
      weiter = true;
    }
  }
  return fraglich;
}

}  // namespace

void CRAVOArtikelliste::setRelations(Relationen welche, const MengenMap& mengen) {
  std::vector<int> zuPruefende;
  for (int i = 0; i < GetCount(); ++i) {
    const CRAVOArtikel& artikel = artikel_[i];
    if (artikel.fuehrungsartikel.empty()) continue;
    if (welche == Relationen::Alle || istArtikelInKlasse(artikel.handle, Klasse::Verteiler))
      zuPruefende.push_back(i);
  }
  if (zuPruefende.empty()) return;

  const std::vector<bool> ungueltig = findeUngueltige(*this, std::move(zuPruefende), mengen);
  for (int i = 0; i < GetCount(); ++i) {
    artikel_[i].gueltig = !ungueltig[i];
    if (ungueltig[i]) artikel_[i].menge = 0.0;
  }
  entferneNachRelationUngueltigeArtikel();
}

void CRAVOArtikelliste::entferneNachRelationUngueltigeArtikel() {
  const auto ungueltige =
      std::stable_partition(artikel_.begin(), artikel_.end(), std::mem_fn(&CRAVOArtikel::gueltig));
  std::move(ungueltige, artikel_.end(), std::back_inserter(entfernte_));
  artikel_.erase(ungueltige, artikel_.end());
}

}  // namespace ravo
