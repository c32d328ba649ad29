#include <algorithm>
#include <span>
#include <utility>

#include "ravo/artikel/CRAVOArtikelliste.h"
#include "ravo/catalog/Zeile.h"

namespace ravo {
namespace {

/// The chosen article opens a group's alternatives twice: as the value, and as the head of the list.
constexpr int kFelderDerWahl = 2;

/// Makes one position of a group's members. A choice that is missing or no longer among them becomes the
/// first member.
CRAVOArtikel fasseZusammen(std::span<CRAVOArtikel> mitglieder, AuswahlMap& auswahl) {
  const CRAVOArtikel& erstes = mitglieder.front();
  ArtikelHandle& wahl = auswahl.try_emplace(erstes.gruppe, erstes.handle).first->second;
  const auto treffer = std::ranges::find(mitglieder, wahl, &CRAVOArtikel::handle);
  CRAVOArtikel& gewaehltes = treffer == mitglieder.end() ? mitglieder.front() : *treffer;

  std::vector<Alternative> alternativen(kFelderDerWahl, gewaehltes.getGewaehlte());
  for (const CRAVOArtikel& mitglied : mitglieder) {
    if (mitglied.handle != wahl) alternativen.push_back(mitglied.getGewaehlte());
  }
  wahl = gewaehltes.handle;
  gewaehltes.alternativen = std::move(alternativen);
  return std::move(gewaehltes);
}

}  // namespace

void CRAVOArtikelliste::setGruppenauswahl(AuswahlMap& auswahl) const {
  if (!auswahl.empty()) return;
  for (const CRAVOArtikel& artikel : artikel_) {
    if (artikel.gruppe == 0) continue;
    if (artikel.hat(ArtikelFlag::Defaultauswahl) || !auswahl.contains(artikel.gruppe))
      auswahl[artikel.gruppe] = artikel.handle;
  }
}

void CRAVOArtikelliste::gruppiereArtikelset(const MengenMap& mengen, AuswahlMap& auswahl,
                                            bool mengenUeberschreiben) {
  std::vector<CRAVOArtikel> zeilen = std::exchange(artikel_, {});
  entfernte_.clear();
  artikel_.reserve(zeilen.size());

  for (auto anfang = zeilen.begin(); anfang != zeilen.end();) {
    const int gruppe = anfang->gruppe;
    auto ende = std::next(anfang);
    while (gruppe != 0 && ende != zeilen.end() && ende->gruppe == gruppe) ++ende;

    CRAVOArtikel& artikel =
        artikel_.emplace_back(gruppe == 0 ? std::move(*anfang) : fasseZusammen({anfang, ende}, auswahl));
    if (mengenUeberschreiben || artikel.hat(ArtikelFlag::AnzahlAenderbar))
      artikel.menge = artikel.mengeIn(mengen);
    anfang = ende;
  }
}

void CRAVOArtikelliste::entferneAlternativenOhneLeitartikel(MatNode inhalt) {
  const auto ohneLeitartikel = [&](const Alternative& alternative) {
    const auto fuehrende = Zeile(inhalt, alternative.handle).artikelliste(SetArtikelSpalte::Fuehrungsartikel);
    return !fuehrende.empty() &&
           std::ranges::none_of(fuehrende, [&](ArtikelHandle artikel) { return enthaeltArtikel(artikel); });
  };
  for (CRAVOArtikel& artikel : artikel_) {
    std::vector<Alternative>& alternativen = artikel.alternativen;
    if (alternativen.empty()) continue;
    alternativen.erase(
        std::remove_if(alternativen.begin() + kFelderDerWahl, alternativen.end(), ohneLeitartikel),
        alternativen.end());
  }
}

void CRAVOArtikelliste::vereinfacheGruppentexte() {
  for (CRAVOArtikel& artikel : artikel_) {
    const auto istGewaehlt = [&](const Alternative& alternative) {
      return alternative.handle == artikel.handle;
    };
    if (artikel.gruppe != 0 && std::ranges::all_of(artikel.alternativen, istGewaehlt))
      artikel.alternativen.resize(1);
  }
}

}  // namespace ravo
