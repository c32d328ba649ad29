/*
 * Keeps the positions of a set in one list and finds, counts, removes and merges them. The
 * searches yield an index, -1 for no match, which `GetAt` turns into null and `getArtikelIdAt`
 * into 0, so they can be chained without a check between. `fuegeKopieEin` relies on the list being
 * in ascending order of `gruppe` and keeps it so. Pointers and references to entries hold only
 * until the list next changes.
 */
#include "ravo/artikel/CRAVOArtikelliste.h"

#include <algorithm>
#include <utility>

#include "platform/common/Text.h"
#include "ravo/catalog/Artikeltexte.h"
#include "ravo/catalog/Klassen.h"

namespace ravo {
namespace {

template <class Bedingung>
int ersterIndex(const std::vector<CRAVOArtikel>& liste, Bedingung passt) {
  const auto treffer = std::ranges::find_if(liste, passt);
  return treffer == liste.end() ? -1 : static_cast<int>(treffer - liste.begin());
}

void entferneMit(std::vector<CRAVOArtikel>& liste, ArtikelFlag flag) {
  std::erase_if(liste, [&](const CRAVOArtikel& artikel) { return artikel.hat(flag); });
}

}  // namespace

const CRAVOArtikel* CRAVOArtikelliste::GetAt(int index) const {
  return index >= 0 && index < GetCount() ? &artikel_[index] : nullptr;
}

CRAVOArtikel* CRAVOArtikelliste::GetAt(int index) {
  return index >= 0 && index < GetCount() ? &artikel_[index] : nullptr;
}

ArtikelHandle CRAVOArtikelliste::getArtikelIdAt(int index) const {
  const CRAVOArtikel* artikel = GetAt(index);
  return artikel ? artikel->handle : 0;
}

// Compares the handles as stored, so a pseudo-article is not found by the real article behind it.
int CRAVOArtikelliste::findeArtikelIndex(ArtikelHandle artikel) const {
  return ersterIndex(artikel_, [&](const CRAVOArtikel& eintrag) { return eintrag.handle == artikel; });
}

int CRAVOArtikelliste::findeNachNummer(std::string_view nummer) const {
  return ersterIndex(
      artikel_, [&](const CRAVOArtikel& artikel) { return equalsIgnoreCase(artikel.getNummer(), nummer); });
}

int CRAVOArtikelliste::zaehleArtikelDerGruppe(Klasse klasse) const {
  return static_cast<int>(std::ranges::count_if(
      artikel_, [&](const CRAVOArtikel& artikel) { return istArtikelInKlasse(artikel.handle, klasse); }));
}

const CRAVOArtikel* CRAVOArtikelliste::findeArtikelDerGruppe(Klasse klasse) const {
  return GetAt(ersterIndex(
      artikel_, [&](const CRAVOArtikel& artikel) { return istArtikelInKlasse(artikel.handle, klasse); }));
}

// Unlike `findeArtikelDerGruppe`, this passes over articles flagged as alternatives, so the two
// can give different articles for the same class.
ArtikelHandle CRAVOArtikelliste::findeArtikelIdDerGruppe(Klasse klasse) const {
  return getArtikelIdAt(ersterIndex(artikel_, [&](const CRAVOArtikel& artikel) {
    return !artikel.hat(ArtikelFlag::Alternativartikel) && istArtikelInKlasse(artikel.handle, klasse);
  }));
}

CRAVOArtikel& CRAVOArtikelliste::fuegeKopieEin(CRAVOArtikel artikel) {
  // The place is before the first higher group, hence behind all of the same group: a new 1 turns
  // 0, 0, 1, 3 into 0, 0, 1, 1, 3.
  const auto stelle = std::ranges::find_if(
      artikel_, [&](const CRAVOArtikel& anderer) { return anderer.gruppe > artikel.gruppe; });
  return *artikel_.insert(stelle, std::move(artikel));
}

void CRAVOArtikelliste::RemoveAll(bool behalteEntfernte) {
  artikel_.clear();
  // `entfernte_` survives only on request.
  if (!behalteEntfernte) entfernte_.clear();
}

// Entries dropped by flag are not recorded in `entfernte_`.
void CRAVOArtikelliste::entferneMitFlag22() { entferneMit(artikel_, ArtikelFlag::Verborgen); }

void CRAVOArtikelliste::entferneMitFlag20() { entferneMit(artikel_, ArtikelFlag::Drossel); }

void CRAVOArtikelliste::uebernehmeKanalArtikel(MengenMap& mengen) {
  // The list is emptied first and rebuilt entry by entry, so each article is compared only with
  // those already taken over.
  for (CRAVOArtikel& artikel : std::exchange(artikel_, {})) {
    CRAVOArtikel* gleicher = nullptr;
    // Only an article outside a group, with neither of these flags, may merge into another; the
    // rest keep a position of their own.
    if (artikel.gruppe == 0 &&
        !artikel.flags.hatEines(ArtikelFlag::AnzahlAenderbar | ArtikelFlag::Verborgen)) {
      // Two different handles merge when the same real article stands behind both.
      const ArtikelHandle echter = getEchterArtikel(artikel.handle);
      gleicher = GetAt(ersterIndex(
          artikel_, [&](const CRAVOArtikel& anderer) { return getEchterArtikel(anderer.handle) == echter; }));
    }
    if (!gleicher) {
      fuegeKopieEin(std::move(artikel));
      continue;
    }
    // The earlier entry stays and takes the sum: 2 and then 3 leave one position of 5.
    gleicher->menge += artikel.menge;
    // `mengeIn` prefers the map's entry, which would otherwise still give the quantity before
    // merging. Without an entry none is made, since the article's own quantity then counts.
    if (mengen.contains(gleicher->handle)) mengen[gleicher->handle] = gleicher->menge;
  }
}

std::string getElementBildPfad(int index, const CRAVOArtikelliste& liste) {
  // An index outside the list passes on handle 0.
  return getArtikelBildPfad(getEchterArtikel(liste.getArtikelIdAt(index)));
}

}  // namespace ravo
