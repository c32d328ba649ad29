// The distributor's connection counts, modules, article lists and feed lengths.

#include <algorithm>
#include <cmath>

#include "ravo/catalog/Druckverluste.h"
#include "ravo/catalog/Klassen.h"
#include "ravo/catalog/Mengentabellen.h"
#include "ravo/catalog/Tabellen.h"
#include "ravo/catalog/Zahlen.h"
#include "ravo/network/CLDurchlass.h"
#include "ravo/network/CLVerteiler.h"
#include "ravo/network/Netzsuche.h"
#include "ravo/settings/CRAVOGlobalSettingsElex.h"
#include "ravo/settings/CRAVOZentralgeraetSettingsElex.h"
#include "ravo/settings/Zonen.h"

namespace ravo {
namespace {

/// What the evaluation for the calculation and the parts list, and that for the distributor's page, do
/// differently.
struct Zweckdaten {
  /// The derived data and a missing feed set are determined first.
  bool ermitteltAbgeleitete = true;
  /// The feed's ducts inherit the lengths even when none is stored yet.
  bool zuleitungErbtImmer = false;
  /// The feed's articles and their lengths are stored with the distributor.
  bool speichertZuleitung = true;
  /// The hidden articles leave the own list before the dependencies apply.
  bool ohneVerborgene = false;
};

// Any purpose other than Rechnung gets the second set of values, in which nothing is determined
// beforehand and nothing is stored with the feed.
Zweckdaten zweckdaten(CLVerteiler::Auswertung zweck) {
  if (zweck == CLVerteiler::Auswertung::Rechnung) return {};
  return {.ermitteltAbgeleitete = false,
          .zuleitungErbtImmer = true,
          .speichertZuleitung = false,
          .ohneVerborgene = true};
}

}  // namespace

/// The outlet that the zone's terminals need.
ArtikelHandle CLVerteiler::getRaumkanalAnschluss() const {
  const Zone* zone = getZentralgeraetSettings(this, Uebernahme::Ausfuehren);
  return zone ? zone->getSetEigenschaft(Abschnitt::Raumversorgung, projektKatalog(), SetSpalte::Eingang) : 0;
}

// A manual count of 0 means that none was entered, and the count from the module choice applies.
// With mitKanalStatus the feeds are weighted by the duct status, so 3 feeds of a double duct give
// 6.
int CLVerteiler::getAnzahlAnschluesse(bool mitKanalStatus) {
  const int anzahl = manuelleAnschlussanzahl_ != 0 ? manuelleAnschlussanzahl_ : anzahlZuleitungen_;
  return mitKanalStatus ? anzahl * getKanalStatus() : anzahl;
}

// Worked out once and then kept in kanalStatus_. The result is 2 when Einstellung6 is on and the
// duct found in the feed list carries the double duct flag, otherwise 1.
int CLVerteiler::getKanalStatus() {
  if (!kanalStatus_) {
    // The 1 is entered before the articles are evaluated, so a call that comes back here during
    // the evaluation reads it instead of starting another evaluation.
    kanalStatus_ = 1;
    const CRAVOGlobalSettingsElex* global = getGlobalSettings();
    if (global && global->getEinstellung6()) {
      const Artikellisten listen = ermittleArtikel();
      const CRAVOArtikel* kanal = listen.kanal.findeArtikelDerGruppe(Klasse::Kanal);
      if (kanal && kanal->hat(ArtikelFlag::Doppelkanal)) kanalStatus_ = 2;
    }
  }
  return *kanalStatus_;
}

// Works from the leaves up. The module choice of a sub-distributor sets its anzahlZuleitungen_,
// which this distributor counts among its own connections, so the children must be finished before
// the own module is chosen.
void CLVerteiler::aktualisiereAbgeleiteteDaten() {
  for (CLDurchlass& durchlass : children<CLDurchlass>()) durchlass.aktualisiereRekursiv();
  for (CLVerteiler& unterverteiler : children<CLVerteiler>()) unterverteiler.aktualisiereAbgeleiteteDaten();
  berechneVerteilerArtikel();
}

// Sub-distributors count when their inlet is the given article. The terminals count all together
// or not at all, depending on whether the zone's room outlet is that article. Two matching
// sub-distributors with one feed each and five terminals that count once give 7 if it is, and 2 if
// not.
int CLVerteiler::zaehleAnschluesseFuerArtikel(ArtikelHandle anschluss, bool mitKanalStatus) {
  int anzahl = summeUnterverteilerAnschluesse(anschluss, mitKanalStatus);
  if (getRaumkanalAnschluss() != anschluss) return anzahl;
  for (CLDurchlass& durchlass : children<CLDurchlass>()) {
    anzahl += mitKanalStatus ? durchlass.getAnzahlMitKanalfaktor() : durchlass.getAnzahl();
  }
  return anzahl;
}

int CLVerteiler::summeUnterverteilerAnschluesse(ArtikelHandle anschluss, bool mitKanalStatus) {
  // Without this, an article of 0 would match the sub-distributors whose inlet has not been read
  // yet and is 0 as well.
  if (anschluss == 0) return 0;
  int anzahl = 0;
  for (CLVerteiler& unterverteiler : children<CLVerteiler>()) {
    if (unterverteiler.eingang_ == anschluss) anzahl += unterverteiler.getAnzahlAnschluesse(mitKanalStatus);
  }
  return anzahl;
}

// Counts the terminals whatever their outlet article is, unlike zaehleAnschluesseFuerArtikel.
int CLVerteiler::summeDurchlassAnschluesse() const {
  int anzahl = 0;
  for (CLDurchlass& durchlass : children<CLDurchlass>()) anzahl += durchlass.getAnzahlMitKanalfaktor();
  return anzahl;
}

// A following distributor takes up exactly one through outlet, and nothing else is counted then.
// Otherwise the connections to ausgang2_ count, without the duct factor. That field holds the
// set's column Ausgang1, see leseVerteilersetDaten.
int CLVerteiler::zaehleAnschluesseArt2() {
  return getFolgeverteiler() ? 1 : zaehleAnschluesseFuerArtikel(ausgang2_, false);
}

// ausgang4_ holds the set's column Ausgang2. Double ducts count twice here, because each of their
// ducts needs its own outlet.
int CLVerteiler::zaehleAnschluesseZweiterArt() { return zaehleAnschluesseFuerArtikel(ausgang4_, true); }

// Each terminal without a room counts as one cover.
int CLVerteiler::zaehleBlinddeckel() const {
  int anzahl = 0;
  for (const CLDurchlass& durchlass : children<CLDurchlass>()) anzahl += durchlass.hatRaum() ? 0 : 1;
  return anzahl;
}

// Goes through the set's modules in catalog order, settles the selection of the module group and
// with it anzahlZuleitungen_. Without a zone or a set table both stay as they were.
void CLVerteiler::berechneVerteilerArtikel() {
  const Zone* zone = getZentralgeraetSettings(this, Uebernahme::Ausfuehren);
  const MatNode inhalt = getArtikelTabelleSetsVerteiler(projektKatalog(), getVerteilersetId());
  if (!zone || !inhalt) return;
  const double volumenstrom = berechneVolumenstrom();
  // An adjustment of 0.1 lets a module with a maximum of 200 carry 220.
  const double faktor = 1.0 + zone->getAnpassungsfaktor();
  const auto nimm = [this](const Zeile& modul) {
    // A missing or zero connection count in the catalog still means one feed.
    anzahlZuleitungen_ = std::max(1, modul.anschluesse().value_or(0));
  };

  anzahlZuleitungen_ = 1;
  AuswahlMap& auswahl = eigenTeil().auswahl;
  ArtikelHandle* wahl = nullptr;
  ArtikelHandle kandidat = 0;
  for (const Zeile modul : Zeilen(inhalt)) {
    if (!istArtikelInKlasse(modul.handle(), Klasse::Verteiler)) continue;
    const int gruppe = modul.ganzzahl(SetArtikelSpalte::Gruppe);
    const bool reicht = volumenstrom <= modul.zahl(SetArtikelSpalte::MaxVolumenstrom) * faktor;
    const auto eintrag = auswahl.find(gruppe);
    // A module without a group, or one whose group has no stored selection, is taken directly and
    // ends the search. A grouped one must carry the flow first.
    if (gruppe == 0 || eintrag == auswahl.end()) {
      if (gruppe != 0 && !reicht) continue;
      nimm(modul);
      break;
    }
    wahl = &eintrag->second;
    // The chosen module stays while it carries the flow, and always when the user chose it.
    if (*wahl == modul.handle() && (manuellGeaendert_ || (reicht && kandidat == 0))) return nimm(modul);
    // The first other module that carries the flow becomes the candidate, and later ones no longer
    // replace it. With modules for 100, 200 and 400, a flow of 150 and 400 chosen by calculation,
    // 200 becomes the candidate, 400 no longer ends the search, and 200 is written to the
    // selection after the loop. Had the user chosen 400, it would stay, with its own feed count.
    if (*wahl != modul.handle() && reicht && kandidat == 0) {
      kandidat = modul.handle();
      nimm(modul);
    }
  }
  // wahl points into the selection map, so this changes the stored choice. If no module carries
  // the flow, the choice becomes 0.
  if (wahl) *wahl = kandidat;
}

// Articles that are not flagged for calculation take the stored quantity, or the catalog's
// standard quantity if none is stored. For the others the number of connections leads to the
// module count through the catalog's table.
double CLVerteiler::getModuleNachAnschluessen(MatNode inhalt) {
  const Zeile modul(inhalt, findeArtikelDerKlasse(inhalt, Klasse::Verteiler));
  if (!modul.artikelFlags().hat(ArtikelFlag::AnzahlBerechnen)) {
    const auto eintrag = eigenTeil().mengen.find(modul.handle());
    return eintrag != eigenTeil().mengen.end() ? eintrag->second
                                               : modul.zahl(SetArtikelSpalte::Standardmenge);
  }
  // Beyond the end of the catalog's table its last line counts.
  const int anschluesse =
      summeDurchlassAnschluesse() + summeUnterverteilerAnschluesse(getRaumkanalAnschluss(), true);
  // Counts down to the next line that has a value. If the table ends at 12 and there are 15
  // connections, 15, 14 and 13 yield 0 and the line for 12 decides.
  for (int n = anschluesse; n >= 0; --n) {
    if (const double module = getKalkulationswertB(modul.handle(), n); module != 0.0) return module;
  }
  return 0.0;
}

// Determines the module count once by flow and once by connections; the larger one wins.
double CLVerteiler::getAnzahlModule(MatNode inhalt) {
  if (!inhalt) return 0.0;
  const Zone* zone = getZentralgeraetSettings(this, Uebernahme::Ausfuehren);
  const Zeile set = Zeile::benannt(getTabelleSetsVerteiler(projektKatalog()), MatGetNodeName(inhalt));
  const double jeModul =
      set.zahl(SetSpalte::MaxVolumenstrom) * (1.0 + (zone ? zone->getAnpassungsfaktor() : 0.0));
  // A set without a maximum flow gives a quotient of 0, which avoids the division by zero and
  // leaves the decision to the connections.
  const double nachVolumenstrom =
      getVerteilerWert(inhalt, jeModul > 0.0 ? summeVolumenstromKinder() / jeModul : 0.0);
  const double nachAnschluessen = getModuleNachAnschluessen(inhalt);
  // Only the count by flow is rounded up: 2.3 against 2 by connections becomes 3. The tolerance
  // keeps a rounding error just above 3 from asking for a fourth module.
  return nachAnschluessen < nachVolumenstrom ? std::ceil(nachVolumenstrom - kToleranz) : nachAnschluessen;
}

// Yields -1 while there is no set or no stored quantity; ermittleBelegung turns this into one
// module. The module is sought in the stored quantities first, since hatArtikel needs a full
// evaluation.
double CLVerteiler::getVerteilerKapazitaet() {
  const ArtikelHandle set = getVerteilersetId();
  if (set == 0 || eigenTeil().mengen.empty()) return -1.0;
  ArtikelHandle modul = findeArtikelDerKlasse(eigenTeil().mengen, Klasse::Verteiler);
  if (modul == 0) modul = hatArtikel(Klasse::Verteiler, true);
  return getSetArtikelWertNachKlasse(set, modul, Klasse::Verteiler);
}

Kalkulationsgroessen CLVerteiler::getKalkulationswerte(MatNode inhalt, double kanallaenge) {
  return {.anschluesseAusgang1 = static_cast<double>(zaehleAnschluesseArt2()),
          .anschluesseAusgang2 = static_cast<double>(zaehleAnschluesseZweiterArt()),
          .module = getAnzahlModule(inhalt),
          .kanallaenge = kanallaenge,
          .blinddeckel = static_cast<double>(zaehleBlinddeckel())};
}

// Evaluates the distributor's set first and the feed's set second, with the same Setauswertung.
// The order matters: derived data and the feed set must be settled before the counts are taken,
// and the module choice before the feed is evaluated.
Artikellisten CLVerteiler::werteSetsAus(double kanallaenge, const Zone& zone, Auswertung zweck,
                                        Anzeigetexte* texte) {
  const Zweckdaten daten = zweckdaten(zweck);
  const MatNode katalog = projektKatalog();
  const MatNode inhalt = getArtikelTabelleSetsVerteiler(katalog, getVerteilersetId());
  if (daten.ermitteltAbgeleitete) aktualisiereAbgeleiteteDaten();
  // The page takes the flows of the calculation, with the air that passes through to the next distributor.
  const Formteilstroeme stroeme = ermittleStroeme();
  // Only distributors in a zone with decentral distributors look for a feed set here, and only
  // while none is in force. The search uses the total flow just determined.
  if (daten.ermitteltAbgeleitete && getZuleitungsKanalsetId() == 0 &&
      zone.hatDezentraleVerteiler(getSeite())) {
    ermittleZuleitungsKanalset(stroeme.gesamt);
  }
  const Kalkulationsgroessen groessen = getKalkulationswerte(inhalt, kanallaenge);
  Setauswertung auswertung{.inhalt = inhalt,
                           .pflichtFlags = artikelFlagDerSeite(getSeite()),
                           .anpassungsfaktor = zone.getAnpassungsfaktor(),
                           .klasse = Klasse::Verteiler,
                           .mengenUeberschreiben = true,
                           .volumenstrom = stroeme.gesamt,
                           .volumenstromAusgang1 = stroeme.durchgang,
                           .volumenstromAusgang2 = stroeme.anschluss,
                           .anschluesseEingang = anzahlZuleitungen_,
                           .anschluesseAusgang = alsAnzahl(groessen.anschluesseAusgang1)};
  Artikellisten listen;
  listen.eigen = eigenTeil().werteAus(auswertung, groessen, texte ? &texte->eigen : nullptr);
  // The module choice is settled again before the feed, which reads anzahlZuleitungen_ afresh
  // below. Where the derived data were not determined above, this is the first choice of this
  // evaluation.
  berechneVerteilerArtikel();

  // Only the table, the class and the connection counts change for the feed; flows, flags and
  // adjustment carry over from the distributor.
  auswertung.inhalt = getArtikelTabelleSetsLuftkanaele(katalog, getZuleitungsKanalsetId());
  auswertung.klasse = Klasse::Kanal;
  auswertung.anschluesseEingang = anzahlZuleitungen_;
  auswertung.anschluesseAusgang = 0;
  listen.kanal = kanalTeil().werteAus(auswertung, groessen, texte ? &texte->kanal : nullptr);
  entferneZuleitungsdrosseln(listen.kanal);
  // Another feed set or flow may bring other ducts; they inherit the lengths.
  if (daten.zuleitungErbtImmer || !zuleitung_.empty()) uebernehmeZuleitungsartikel(listen.kanal);
  if (daten.speichertZuleitung) setzeKanalArtikel(listen.kanal, kanalTeil().mengen, zuleitung_.laengen());
  if (daten.ohneVerborgene) listen.eigen.entferneMitFlag22();
  return listen;
}

// Yields empty lists without a catalog or a zone. Dependencies are applied only once both lists
// exist, since they reach across the two sets.
Artikellisten CLVerteiler::ermittleArtikel(bool mitKanallaenge, Auswertung zweck, Anzeigetexte* texte) {
  const MatNode katalog = projektKatalog();
  const Zone* zone = getZentralgeraetSettings(this, Uebernahme::Ausfuehren);
  if (!katalog || !zone) return {};
  Artikellisten listen = werteSetsAus(mitKanallaenge ? getKanalMenge() : 0.0, *zone, zweck, texte);
  // The set ids are asked for again, because the evaluation may have found a feed set that was
  // missing before.
  listen.setzeAbhaengigkeiten(eigenTeil(), getArtikelTabelleSetsVerteiler(katalog, getVerteilersetId()),
                              getArtikelTabelleSetsLuftkanaele(katalog, getZuleitungsKanalsetId()));
  uebertrageArtikelmengen();
  return listen;
}

CLVerteiler::Module CLVerteiler::getArtikelMenge() {
  // Must come before the quantities are read, because the evaluation behind it transfers them.
  const ArtikelHandle modul = hatArtikel(Klasse::Verteiler, true);
  const auto eintrag = eigenTeil().mengen.find(modul);
  return {modul, eintrag != eigenTeil().mengen.end() ? alsAnzahl(eintrag->second) : 0};
}

ArtikelHandle CLVerteiler::getErsterZuleitungskanal() { return hatArtikel(Klasse::Kanal, false); }

// Each call runs a full evaluation with all its effects on the stored data, except without a set,
// where the answer is 0 at once.
ArtikelHandle CLVerteiler::hatArtikel(Klasse klasse, bool imVerteilerset) {
  if (getVerteilersetId() == 0) return 0;
  const Artikellisten listen = ermittleArtikel();
  return ersterArtikelDerKlasse(imVerteilerset ? listen.eigen : listen.kanal, klasse);
}

double CLVerteiler::getMengeFuerArtikel(Klasse klasse) {
  const Artikellisten listen = ermittleArtikel();
  double menge = 0.0;
  for (const CRAVOArtikel& artikel : listen.kanal) {
    if (istArtikelInKlasse(artikel.handle, klasse)) menge += kanalTeil().menge(artikel);
  }
  return menge;
}

// Stored lengths come first, then the sum of the feed's quantities if it is above 0, and last the
// quantity of the duct that an evaluation with length 0 yields. It calls werteSetsAus directly,
// because ermittleArtikel with duct length would call back here.
double CLVerteiler::getKanalMenge() {
  if (!zuleitung_.empty()) return zuleitung_.getGesamtlaenge();
  if (const double summe = summeKanalMengen(kanalTeil().mengen).value_or(0.0); summe > 0.0) return summe;
  const Zone* zone = getZentralgeraetSettings(this, Uebernahme::Ausfuehren);
  if (!zone) return 0.0;
  const Artikellisten listen = werteSetsAus(0.0, *zone);
  const CRAVOArtikel* kanal = listen.kanal.findeArtikelDerGruppe(Klasse::Kanal);
  return kanal ? kanal->menge : 0.0;
}

double CLVerteiler::getLaengeDerZuleitung(const CRAVOArtikel& kanal) const {
  return zuleitung_.empty() ? kanalTeil().menge(kanal) : zuleitung_.getLaenge(kanal.handle);
}

void CLVerteiler::setZuleitungslaengeAnPosition(int position, double laenge) {
  // The feed count passed on is the one from the last module choice.
  zuleitung_.setLaengeAn(position, laenge, kanalTeil().mengen, getZuleitungsKanalsetId(), anzahlZuleitungen_);
}

void CLVerteiler::setZuleitungslaenge(ArtikelHandle artikel, double laenge) {
  zuleitung_.setLaenge(artikel, laenge, kanalTeil().mengen);
}

void CLVerteiler::aktualisiereZuleitungsartikel() {
  const Artikellisten listen = ermittleArtikel();
  zuleitung_.uebernimm(listen.kanal, kanalTeil().mengen);
}

void CLVerteiler::uebernehmeZuleitungsartikel(const CRAVOArtikelliste& zuleitung) {
  // getKanalMenge runs before the reassignment starts, so the total handed over is still that of
  // the old ducts.
  zuleitung_.ordneNeuZu(zuleitung, getKanalMenge(), kanalTeil().mengen);
}

}  // namespace ravo
