/*
 * Answers for one position of a set: its quantity, the article that applies and its texts, where a
 * position with alternatives speaks for all of them.
 */
#include "ravo/artikel/CRAVOArtikel.h"

#include "platform/common/Text.h"
#include "ravo/catalog/Artikeltexte.h"
#include "ravo/catalog/Tabellen.h"

namespace ravo {
namespace {

// With the alternatives (B, B, A, C) the result is "B|B|A|C", so the first field is the chosen one
// and appears again in the list.
std::string verbindeTexte(const CRAVOArtikel& artikel, std::string (*textVon)(ArtikelHandle)) {
  if (artikel.alternativen.empty()) return textVon(artikel.handle);
  std::vector<std::string> felder;
  felder.reserve(artikel.alternativen.size());
  for (const Alternative& alternative : artikel.alternativen) felder.push_back(textVon(alternative.handle));
  return join(felder, "|");
}

}  // namespace

double CRAVOArtikel::mengeIn(const MengenMap& mengen) const {
  // An entry of 0 counts as well; only a missing one leads to the article's own quantity.
  const auto eintrag = mengen.find(handle);
  return eintrag == mengen.end() ? menge : eintrag->second;
}

Alternative CRAVOArtikel::getGewaehlte() const {
  return alternativen.empty() ? Alternative{handle, flags, minMenge, maxMenge} : alternativen.front();
}

std::string CRAVOArtikel::getSchluessel() const { return verbindeTexte(*this, getArtikelSchluessel); }

std::string CRAVOArtikel::getAnzeigetext() const { return verbindeTexte(*this, getArtikelText); }

}  // namespace ravo
