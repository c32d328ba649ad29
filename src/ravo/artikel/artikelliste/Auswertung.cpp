#include <algorithm>
#include <unordered_map>

#include "ravo/artikel/CRAVOArtikelliste.h"
#include "ravo/catalog/Artikeltexte.h"
#include "ravo/catalog/Klassen.h"
#include "ravo/catalog/Merker.h"
#include "ravo/catalog/Zahlen.h"
#include "ravo/catalog/Zeile.h"

namespace ravo {
namespace {

constexpr double kMengeWirdBerechnet = -1.0;

/// A row of a content table, as it stands there.
struct Setzeile {
  CRAVOArtikel artikel;
  int anschluesse = 0;
};

double leseMenge(const Zeile& zeile, int spalte) { return alsMenge(zeile.zahl(spalte)); }

Setzeile leseSetzeile(const Zeile& zeile) {
  namespace Spalte = SetArtikelSpalte;
  const double standardmenge = leseMenge(zeile, Spalte::Standardmenge);
  return {.artikel = {.handle = zeile.handle(),
                      .menge = standardmenge == kMengeWirdBerechnet ? 0.0 : standardmenge,
                      .gruppe = zeile.ganzzahl(Spalte::Gruppe),
                      .flags = zeile.artikelFlags(),
                      .ordnung = zeile.ganzzahl(Spalte::Ordnung),
                      .minMenge = leseMenge(zeile, Spalte::MinMenge),
                      .maxMenge = leseMenge(zeile, Spalte::MaxMenge),
                      .minVolumenstrom = zeile.zahl(Spalte::MinVolumenstrom),
                      .maxVolumenstrom = zeile.zahl(Spalte::MaxVolumenstrom),
                      .fuehrungsartikel = zeile.artikelliste(Spalte::Fuehrungsartikel)},
          .anschluesse = zeile.anschluesse().value_or(0)};
}

/// Sorted by group. Every element evaluates its sets in every recalculation, so each is read only once.
const std::vector<Setzeile>& leseSet(MatNode inhalt) {
  static Merker<std::unordered_map<MatNode, std::vector<Setzeile>>> sets;
  const auto [eintrag, neu] = sets.get().try_emplace(inhalt);
  std::vector<Setzeile>& zeilen = eintrag->second;
  if (neu) {
    for (const Zeile zeile : Zeilen(inhalt)) zeilen.push_back(leseSetzeile(zeile));
    std::ranges::stable_sort(zeilen, {}, [](const Setzeile& zeile) { return zeile.artikel.gruppe; });
  }
  return zeilen;
}

bool giltFuer(const Setzeile& zeile, const Setauswertung& auswertung) {
  const ArtikelFlags flags = zeile.artikel.flags;
  const bool andererEingang = flags.hat(ArtikelFlag::AnschluesseEingang) && zeile.anschluesse != 0 &&
                              auswertung.anschluesseEingang != 0 &&
                              zeile.anschluesse != auswertung.anschluesseEingang;
  const bool andererAusgang =
      flags.hatEines(auswertung.ausgangsmaske) && zeile.anschluesse != auswertung.anschluesseAusgang;
  return !andererEingang && !andererAusgang && flags.hat(auswertung.pflichtFlags);
}

/// A range includes its maximum but not its minimum, so that adjoining ranges do not overlap.
bool passtZumVolumenstrom(const CRAVOArtikel& artikel, const Setauswertung& auswertung) {
  const bool ausgang1 = artikel.hat(ArtikelFlag::VolumenstromAusgang1);
  const bool ausgang2 = artikel.hat(ArtikelFlag::VolumenstromAusgang2);
  const double volumenstrom = ausgang1   ? auswertung.volumenstromAusgang1
                              : ausgang2 ? auswertung.volumenstromAusgang2
                                         : auswertung.volumenstrom;
  // What sits on outlet 1 is not needed while nothing flows there.
  const bool hatMinimum = ausgang1 || artikel.minVolumenstrom != 0.0;
  if (hatMinimum && volumenstrom <= artikel.minVolumenstrom) return false;
  return artikel.maxVolumenstrom == 0.0 || volumenstrom <= artikel.maxVolumenstrom;
}

}  // namespace

void CRAVOArtikelliste::werteArtikelsetAusOhneTrace(const Setauswertung& auswertung, MengenMap& mengen,
                                                    AuswahlMap& auswahl) {
  werteAus(auswertung, mengen, auswahl, nullptr);
}

void CRAVOArtikelliste::werteArtikelsetAus(const Setauswertung& auswertung, MengenMap& mengen,
                                           AuswahlMap& auswahl, AnzeigetextMap& texte) {
  werteAus(auswertung, mengen, auswahl, &texte);
}

void CRAVOArtikelliste::werteAus(const Setauswertung& auswertung, MengenMap& mengen, AuswahlMap& auswahl,
                                 AnzeigetextMap* texte) {
  if (auswertung.inhalt == 0) return;

  RemoveAll();
  AddArtikelset(auswertung);
  entferneNachVolumenstromUngueltigeArtikel(auswertung);
  setRelations(Relationen::DerVerteiler, mengen);
  setGruppenauswahl(auswahl);
  cleanBenutzerdefinierteMengen(auswertung.inhalt, mengen, auswahl);
  if (texte) {
    for (const CRAVOArtikel& artikel : artikel_) (*texte)[getArtikelText(artikel.handle)] = artikel.handle;
  }

  gruppiereArtikelset(mengen, auswahl, auswertung.mengenUeberschreiben);
  setRelations(Relationen::Alle, mengen);
  entferneAlternativenOhneLeitartikel(auswertung.inhalt);
  vereinfacheGruppentexte();

  berechneMengenAusLeitartikeln(mengen);
  berechneMengenAusKanalUndBoegen(mengen);
  entferneArtikelMitNullmenge();
  bereinigeVerteilerMengen(mengen);
}

void CRAVOArtikelliste::AddArtikelset(const Setauswertung& auswertung) {
  const std::vector<Setzeile>& zeilen = leseSet(auswertung.inhalt);
  artikel_.reserve(zeilen.size());
  for (const Setzeile& zeile : zeilen) {
    if (!giltFuer(zeile, auswertung)) continue;
    CRAVOArtikel& artikel = artikel_.emplace_back(zeile.artikel);
    artikel.minVolumenstrom *= 1.0 + auswertung.anpassungsfaktor;
    artikel.maxVolumenstrom *= 1.0 + auswertung.anpassungsfaktor;
  }
}

void CRAVOArtikelliste::entferneNachVolumenstromUngueltigeArtikel(const Setauswertung& auswertung) {
  int ungepruefteEigene = zaehleArtikelDerGruppe(auswertung.klasse);
  bool eigenerBehalten = false;
  const auto bleibt = [&](const CRAVOArtikel& artikel) {
    // A distributor meets a higher flow with more modules.
    if (istArtikelInKlasse(artikel.handle, Klasse::Verteiler)) return true;
    const bool passt = passtZumVolumenstrom(artikel, auswertung);
    if (!istArtikelInKlasse(artikel.handle, auswertung.klasse)) return passt;
    const bool letzteWahl = --ungepruefteEigene == 0 && !eigenerBehalten;
    eigenerBehalten = eigenerBehalten || passt;
    return passt || letzteWahl;
  };
  for (auto artikel = artikel_.begin(); artikel != artikel_.end();) {
    artikel = bleibt(*artikel) ? std::next(artikel) : artikel_.erase(artikel);
  }
}

void CRAVOArtikelliste::entferneArtikelMitNullmenge() {
  constexpr ArtikelFlags kBleibtOhneMenge =
      ArtikelFlag::AnzahlAenderbar | ArtikelFlag::AnzahlBerechnen | ArtikelFlag::Drossel;
  std::erase_if(artikel_, [&](const CRAVOArtikel& artikel) {
    return artikel.menge == 0.0 && !artikel.flags.hatEines(kBleibtOhneMenge);
  });
}

}  // namespace ravo
