/*
 * Keeps the duct lengths of a run in step with evaluated duct lists and with the quantity map.
 * Lengths are stored by real article, whereas quantities may stand under a variant, so the two are
 * matched through getEchterArtikel. The methods that follow a list collect its ducts with
 * sammleKanaele and rebuild positions and lengths together through haengeAn. verteileGleichmaessig
 * and ordneNeuZu stop early when passtZu holds and also write quantities; uebernimmMitVorgabe and
 * uebernimm only read them and rebuild whenever the list has a duct.
 */
#include "ravo/network/Kanallaengen.h"

#include <algorithm>
#include <utility>

#include "ravo/artikel/CRAVOArtikelliste.h"
#include "ravo/catalog/Klassen.h"
#include "ravo/catalog/Sets.h"
#include "ravo/catalog/Tabellen.h"
#include "ravo/network/Netzsuche.h"

namespace ravo {
namespace {

/// The quantity of the duct, else that of another variant of it.
std::optional<double> eingegebeneLaenge(ArtikelHandle kanal, const MengenMap& mengen) {
  // The exact handle goes first, since several variants of one real article may have entries.
  if (const auto eintrag = mengen.find(kanal); eintrag != mengen.end()) return eintrag->second;
  for (const auto& [artikel, menge] : mengen) {
    if (getEchterArtikel(artikel) == getEchterArtikel(kanal)) return menge;
  }
  return std::nullopt;
}

}  // namespace

Kanallaengen::Kanallaengen(std::vector<ArtikelHandle> artikel, MengenMap laengen)
    : artikel_(std::move(artikel)), laengen_(std::move(laengen)) {}

ArtikelHandle Kanallaengen::getArtikelAn(int position) const {
  return position >= 1 && position <= size() ? artikel_[static_cast<std::size_t>(position - 1)] : 0;
}

double Kanallaengen::getLaengeAn(int position) const { return gespeichert(getArtikelAn(position)); }

double Kanallaengen::getLaenge(ArtikelHandle artikel) const { return gespeichert(getEchterArtikel(artikel)); }

double Kanallaengen::gespeichert(ArtikelHandle echterArtikel) const {
  const auto eintrag = laengen_.find(echterArtikel);
  // Handle 0 stands for no duct, so it yields 0 even if the map had an entry for it.
  return echterArtikel != 0 && eintrag != laengen_.end() ? eintrag->second : 0.0;
}

// Leaves the positions alone: a length set for an article outside the run is found by getLaenge
// but does not count in getGesamtlaenge.
void Kanallaengen::setLaenge(ArtikelHandle artikel, double laenge, MengenMap& mengen) {
  laengen_[getEchterArtikel(artikel)] = laenge;
  mengen[artikel] = laenge;
}

void Kanallaengen::setLaengeAn(int position, double laenge, MengenMap& mengen, ArtikelHandle kanalset,
                               int anschluesse) {
  const ArtikelHandle artikel = getArtikelAn(position);
  // A length of 0 is accepted.
  if (artikel == 0 || laenge < 0.0) return;
  laengen_[artikel] = laenge;
  setzeKanalMenge(mengen, artikel, laenge, kanalset, anschluesse);
}

bool Kanallaengen::enthaelt(ArtikelHandle echterArtikel) const {
  return std::ranges::find(artikel_, echterArtikel) != artikel_.end();
}

void Kanallaengen::haengeAn(ArtikelHandle echterArtikel, double laenge) {
  artikel_.push_back(echterArtikel);
  laengen_[echterArtikel] = laenge;
}

bool Kanallaengen::passtZu(const CRAVOArtikelliste& liste) const {
  const auto kanaele = sammleKanaele(liste);
  // Order does not matter: a list with B, A fits a run of A, B.
  return !kanaele.empty() && kanaele.size() == artikel_.size() &&
         std::ranges::all_of(kanaele, [&](auto* kanal) { return enthaelt(getEchterArtikel(kanal->handle)); });
}

void Kanallaengen::verteileGleichmaessig(const CRAVOArtikelliste& liste, double gesamt, MengenMap& mengen) {
  const auto kanaele = sammleKanaele(liste);
  // Without the passtZu test, each new evaluation would overwrite lengths that were set one by
  // one.
  if (kanaele.empty() || passtZu(liste)) return;
  const double anteil = gesamt / static_cast<double>(kanaele.size());
  *this = {};
  for (const CRAVOArtikel* kanal : kanaele) {
    const ArtikelHandle echter = getEchterArtikel(kanal->handle);
    if (echter == 0) continue;
    haengeAn(echter, anteil);
    entferneArtikelAusMap(echter, mengen);
    // The quantity stands under the list's own handle, the length under the real article.
    mengen[kanal->handle] = anteil;
  }
}

void Kanallaengen::ordneNeuZu(const CRAVOArtikelliste& liste, double gesamt, MengenMap& mengen) {
  const auto kanaele = sammleKanaele(liste);
  if (kanaele.empty() || passtZu(liste)) return;
  // The old run is moved aside, so enthaelt and size() below speak of the new run only.
  Kanallaengen alt = std::exchange(*this, {});
  const int anzahl = static_cast<int>(kanaele.size());
  const bool gleichViele = anzahl == alt.size();
  const bool weniger = anzahl < alt.size();

  double rest = gesamt;
  const auto erbe = [&](ArtikelHandle erbender, ArtikelHandle vorgaenger) {
    // With fewer ducts than before, each heir gets an even share of the total instead of an old
    // length: A = 4 and B = 6 reduced to A alone, with a total of 10, gives A = 10.
    const double laenge = weniger ? gesamt / anzahl : alt.gespeichert(vorgaenger);
    haengeAn(erbender, laenge);
    rest -= laenge;
    // Each old duct can be inherited only once. Its length stays in the old map, but its position
    // is gone.
    std::erase(alt.artikel_, vorgaenger);
  };
  // Ducts that stay are served before new ones, otherwise a new duct could take their length. If
  // the number of ducts changes, only the first duct of the list has this priority.
  for (const CRAVOArtikel* kanal : kanaele) {
    const ArtikelHandle echter = getEchterArtikel(kanal->handle);
    if ((gleichViele || kanal == kanaele.front()) && alt.enthaelt(echter)) erbe(echter, echter);
  }
  // New ducts take over the remaining old ones in order: A = 4, B = 6 replaced by A, C gives C =
  // 6.
  for (const CRAVOArtikel* kanal : kanaele) {
    const ArtikelHandle echter = getEchterArtikel(kanal->handle);
    if (!enthaelt(echter) && !alt.empty()) erbe(echter, alt.artikel_.front());
  }
  // Ducts that inherited nothing share the rest: A = 4 extended to A, B with a total of 10 leaves
  // 6 for B. The lower bounds prevent a negative share and a division by zero.
  const double anteil = std::max(rest, 0.0) / std::max(1, anzahl - size());
  for (const CRAVOArtikel* kanal : kanaele) {
    const ArtikelHandle echter = getEchterArtikel(kanal->handle);
    // A share below the duct's minimum is replaced by its standard quantity, so the sum may then
    // exceed `gesamt`.
    if (!enthaelt(echter)) haengeAn(echter, kanal->minMenge > anteil ? kanal->menge : anteil);
  }
  gleicheMengenAn(mengen);
}

void Kanallaengen::gleicheMengenAn(MengenMap& mengen) const {
  // Ducts that left the run must go first, since the loop below would otherwise keep them with a
  // quantity of 0. No entry is added for a duct that has none.
  std::erase_if(mengen, [&](const auto& eintrag) {
    return istArtikelInKlasse(eintrag.first, Klasse::Kanal) && !enthaelt(getEchterArtikel(eintrag.first));
  });
  for (auto& [artikel, menge] : mengen) {
    if (istArtikelInKlasse(artikel, Klasse::Kanal)) menge = getLaenge(artikel);
  }
}

void Kanallaengen::uebernimmMitVorgabe(const CRAVOArtikelliste& liste, double vorgabe,
                                       const MengenMap& mengen) {
  const auto kanaele = sammleKanaele(liste);
  if (kanaele.empty()) return;
  *this = {};
  double rest = kanaele.size() == 2 ? vorgabe / 2.0 : vorgabe;
  std::vector<const CRAVOArtikel*> ohneEingabe;
  for (const CRAVOArtikel* kanal : kanaele) {
    const ArtikelHandle echter = getEchterArtikel(kanal->handle);
    if (enthaelt(echter)) continue;
    const auto eingabe = eingegebeneLaenge(kanal->handle, mengen);
    if (!eingabe) {
      // For now the duct gets the whole remainder; a quantity found later in the list still
      // reduces it.
      haengeAn(echter, rest);
      ohneEingabe.push_back(kanal);
      continue;
    }
    haengeAn(echter, *eingabe);
    rest = std::max(rest - *eingabe, kanal->minMenge);
    // Makes the result independent of the order. With 10 given and two ducts, A without a quantity
    // starts at 5; B with 3 then lowers A to 2, unless A's minimum is higher.
    for (const CRAVOArtikel* frueherer : ohneEingabe) {
      double& laenge = laengen_[getEchterArtikel(frueherer->handle)];
      laenge = std::max(laenge - *eingabe, frueherer->minMenge);
    }
  }
}

void Kanallaengen::uebernimm(const CRAVOArtikelliste& liste, const MengenMap& mengen) {
  const auto kanaele = sammleKanaele(liste);
  if (kanaele.empty()) return;
  *this = {};
  for (const CRAVOArtikel* kanal : kanaele) {
    const ArtikelHandle echter = getEchterArtikel(kanal->handle);
    // If a real article occurs twice, its first entry decides.
    if (!enthaelt(echter)) haengeAn(echter, kanal->mengeIn(mengen));
  }
}

void setzeKanalMenge(MengenMap& mengen, ArtikelHandle echterArtikel, double laenge, ArtikelHandle kanalset,
                     int anschluesse) {
  bool vorhanden = false;
  // No early exit, because several variants of the same real article may have entries and all must
  // get the length.
  for (auto& [artikel, menge] : mengen) {
    if (getEchterArtikel(artikel) != echterArtikel) continue;
    menge = laenge;
    vorhanden = true;
  }
  if (vorhanden) return;
  const ArtikelHandle variante =
      findeArtikelZeile(echterArtikel, kanalset, anschluesse, Tabelle::kSetsLuftkanaele);
  // Without a matching row nothing is stored, which keeps handle 0 out of the map.
  if (variante != 0) mengen[variante] = laenge;
}

std::optional<double> summeKanalMengen(const MengenMap& mengen) {
  // Stays empty until a duct is found, so a duct with quantity 0 gives 0 and not an empty result.
  std::optional<double> summe;
  for (const auto& [artikel, menge] : mengen) {
    if (istArtikelInKlasse(artikel, Klasse::Kanal)) summe = summe.value_or(0.0) + menge;
  }
  return summe;
}

// The pointers lead into `liste`, which must outlive them and stay unchanged while they are used.
std::vector<const CRAVOArtikel*> sammleKanaele(const CRAVOArtikelliste& liste) {
  std::vector<const CRAVOArtikel*> kanaele;
  for (const CRAVOArtikel& artikel : liste) {
    if (istArtikelInKlasse(artikel.handle, Klasse::Kanal)) kanaele.push_back(&artikel);
  }
  return kanaele;
}

bool istKanalZweifach(const CRAVOArtikelliste& liste) {
  return liste.zaehleArtikelDerGruppe(Klasse::Kanal) == 2;
}

}  // namespace ravo
