// Which distributor set and which feed set are in force, and how they are chosen.

#include "ravo/catalog/Sets.h"

#include <algorithm>

#include "platform/common/ScopedValue.h"
#include "ravo/catalog/KatalogWahl.h"
#include "ravo/catalog/Mengentabellen.h"
#include "ravo/catalog/Tabellen.h"
#include "ravo/network/CLDurchlass.h"
#include "ravo/network/CLVerteiler.h"
#include "ravo/network/Setanpassung.h"
#include "ravo/settings/CRAVOZentralgeraetSettingsElex.h"
#include "ravo/settings/Zonen.h"

namespace ravo {

// Decides which distributor set and which feed set apply, and replaces them when flow or
// connections outgrow them. A set stored by the user goes before the computed one, and that before
// the one of the zone or the chain. To find a computed set, candidates from the catalog are
// entered one after another in berechnetesSet_ and evaluated as if in force, so whoever starts a
// search must write the final result there. The connections of the set in force are kept in
// eingang_, ausgang2_ and ausgang4_ and have to be read again after each change. Distributors in a
// chain also depend on kettenKanalset_ and kettenAnschluss_, which must be determined before their
// set.
struct CLVerteiler::Belegung {
  int kapazitaet = 0;
  int belegt = 0;

  // Becomes negative when more is connected than the set offers: 8 outlets with 10 in use give -2.
  int frei() const { return kapazitaet - belegt; }
};

// What a set has to offer in waehleVerteilerset. The defaults ask for room for one more connection
// at the present flow.
struct CLVerteiler::Setanfrage {
  ArtikelHandle anschluss = 0;
  // Accepts a set with no outlet left over. That suits a check of what is already connected, where
  // nothing is to be added.
  bool vollErlaubt = false;
  double zusatzVolumenstrom = 0.0;
  int zusatzAnschluesse = 0;
};

// The result of a search. A default value, with set 0, means that no search was possible.
struct CLVerteiler::Setwahl {
  ArtikelHandle set = 0;
  /// The set has the outlets; otherwise it is the zone's, taken for want of a better one.
  bool platz = false;
  /// It has the outlets, and the flow is within its range.
  bool passt = false;
  // What remains after the requested additional connections have been deducted.
  int frei = 0;
};

namespace {

MatNode verteilersets() { return getTabelleSetsVerteiler(projektKatalog()); }
MatNode kanalsets() { return getTabelleSetsLuftkanaele(projektKatalog()); }
Zeile verteilerset(ArtikelHandle set) { return {verteilersets(), set}; }
Zeile kanalset(ArtikelHandle set) { return {kanalsets(), set}; }

// Distributors of a chain fall under the central section too, as only sub-distributors are told
// apart.
Abschnitt abschnittVon(const CLVerteiler& verteiler) {
  return verteiler.istUnterverteiler() ? Abschnitt::Unterverteiler : Abschnitt::Zentralverteiler;
}

SetFlag verwendungVon(const CLVerteiler& verteiler) {
  return verteiler.istUnterverteiler() ? SetFlag::Unterverteiler : SetFlag::Zentralverteiler;
}

// Keeps the catalog's order, which matters because waehleVerteilerset takes the first set that
// fits.
void ergaenzeSets(std::vector<ArtikelHandle>& sets, MatNode tabelle, auto passt) {
  for (const Zeile set : Zeilen(tabelle)) {
    if (passt(set)) sets.push_back(set.handle());
  }
}

/// A stored set can only be wrong where there is something to choose from.
bool istAusgeschlossen(ArtikelHandle set, const std::vector<ArtikelHandle>& kandidaten) {
  return !kandidaten.empty() && std::ranges::find(kandidaten, set) == kandidaten.end();
}

}  // namespace

// The stored set wins over the computed one, and that over the default. For a distributor that is
// not central, the default is searched for in the catalog, which also reads the connections of the
// set found.
ArtikelHandle CLVerteiler::getVerteilersetId() {
  if (eigenTeil().set != 0) return eigenTeil().set;
  if (berechnetesSet_ != 0) return berechnetesSet_;
  const Zone* zone = getZentralgeraetSettings(this, Uebernahme::Ausfuehren);
  if (!zone || !getParent()) return 0;
  return istZentralverteiler() ? zone->getArtikelsetId(abschnittVon(*this)) : ermittleFolgeVerteilerset();
}

ArtikelHandle CLVerteiler::getZuleitungsKanalsetId() const {
  if (hatManuellesKanalset()) return kanalTeil().set;
  const Zone* zone = getZentralgeraetSettings(this, Uebernahme::Ausfuehren);
  if (!zone || !getParent()) return 0;
  if (istUnterverteiler()) return zone->getArtikelsetId(Abschnitt::Unterverteilung);
  // For a distributor in a chain this is only the result of the last ermittleZuleitungsKanalset;
  // nothing is searched for here.
  return istZentralverteiler() ? zone->getArtikelsetId(Abschnitt::Hauptverteilung) : kettenKanalset_;
}

void CLVerteiler::setKanalsetId(ArtikelHandle set) {
  kanalTeil().set = set;
  // The duct status depends on the ducts of the feed set, so the kept value no longer applies.
  setzeKanalStatusZurueck();
}

// A set of 0 stands for the one in force. The names are offset: column Ausgang1 goes to ausgang2_,
// and Ausgang2 to ausgang4_. If the set is not in the catalog, the old connections remain.
void CLVerteiler::leseVerteilersetDaten(ArtikelHandle set) {
  const Zeile zeile = verteilerset(set != 0 ? set : getVerteilersetId());
  if (!zeile) return;
  eingang_ = zeile.artikel(SetSpalte::Eingang);
  ausgang2_ = zeile.artikel(SetSpalte::Ausgang1);
  ausgang4_ = zeile.artikel(SetSpalte::Ausgang2);
}

// Reads the catalog rather than ausgang4_, so the answer does not depend on whether the
// connections were read before.
ArtikelHandle CLVerteiler::getVerteilersetSpalte4() {
  return verteilerset(getVerteilersetId()).artikel(SetSpalte::Ausgang2);
}

bool CLVerteiler::hatSetflagDruckverlustAusgang2() {
  return hatFlags(verteilersets(), getVerteilersetId(), SetFlag::EigeneDrosseln);
}

void CLVerteiler::aktualisiereVerteilerUndDurchlaesse() {
  weiseVerteilerArtikelZu(*this);
  leseVerteilersetDaten();
  for (CLVerteiler& unterverteiler : children<CLVerteiler>()) {
    unterverteiler.aktualisiereVerteilerUndDurchlaesse();
  }
  // A terminal that gets another set may hand its chained terminal over to this distributor.
  for (CLDurchlass* durchlass : children<CLDurchlass>().toVector()) {
    durchlass->pruefeKanalsetRekursiv();
    // Comes after the check of the duct set, so that the properties belong to the set just
    // settled.
    durchlass->leseArtikelEigenschaften();
  }
}

// Finds the feed set of a distributor in a chain by its flow. For a central distributor, or
// without a match, both chain fields are overwritten from an empty row, so no earlier choice
// lingers.
void CLVerteiler::ermittleZuleitungsKanalset(std::optional<double> volumenstrom) {
  const Zone* zone = istZentralverteiler() ? nullptr : getZentralgeraetSettings(this, Uebernahme::Ausfuehren);
  Zeile set;
  if (zone && zone->istSetVerfuegbar()) {
    const double strom = volumenstrom ? *volumenstrom : berechneVolumenstrom();
    const double faktor = 1.0 + zone->getAnpassungsfaktor();
    set = findeZeile(kanalsets(), [&](const Zeile& zeile) {
      const double min = zeile.zahl(SetSpalte::MinVolumenstrom) * faktor;
      const double max = zeile.zahl(SetSpalte::MaxVolumenstrom) * faktor;
      // The lower limit is exclusive and the upper one inclusive, so with ranges of 100 to 300 and
      // 300 to 500 a flow of 300 finds only the first. A flow of 0 passes any lower limit, and a
      // maximum of 0 means no upper limit.
      return zeile.setFlags().hat(SetFlag::DezentraleVerteilung) && (strom > min || strom == 0.0) &&
             (strom <= max || max == 0.0);
    });
  }
  kettenKanalset_ = set.handle();
  kettenAnschluss_ = set.artikel(SetSpalte::Ausgang1);
}

// Looks for the set whose inlet matches the feed's outlet and whose room outlet matches that of
// the first distributor under the same parent.
ArtikelHandle CLVerteiler::ermittleFolgeVerteilerset() {
  const Zone* zone = getZentralgeraetSettings(this, Uebernahme::Ausfuehren);
  // The search asks the first distributor for its set, and that may be this very distributor. The
  // flag answers such a nested call with 0 instead of searching without end.
  if (waehltFolgeset_ || !zone || !zone->istSetVerfuegbar()) return 0;
  const ScopedValue waehlt(waehltFolgeset_, true);
  if (kettenAnschluss_ == 0) ermittleZuleitungsKanalset();

  const ArtikelHandle raumanschluss = getParent()->firstChild<CLVerteiler>()->getVerteilersetSpalte4();
  const Zeile set = findeZeile(verteilersets(), [&](const Zeile& zeile) {
    return zeile.setFlags().hat(SetFlag::DezentraleVerteilung) &&
           zeile.artikel(SetSpalte::Eingang) == kettenAnschluss_ &&
           zeile.artikel(SetSpalte::Ausgang2) == raumanschluss;
  });
  // The set is passed explicitly, since asking for the one in force would lead back into this
  // search.
  if (set) leseVerteilersetDaten(set.handle());
  return set.handle();
}

void CLVerteiler::pruefeFolgeVerteiler() {
  if (istZentralverteiler()) return;
  ermittleZuleitungsKanalset();
  // The feed's outlet no longer fits the inlet, so the computed set is dropped. Reading the set
  // data below then makes getVerteilersetId search again, unless a set is stored.
  if (eingang_ != kettenAnschluss_) berechnetesSet_ = 0;
  leseVerteilersetDaten();
}

// Needs a parent; pruefeSetWechsel and waehleVerteilerset make sure of one before they get here.
bool CLVerteiler::stehtInKette(const Zone& zone) const {
  return getParent()->getType() == Typ::Ausgang && zone.istSetVerfuegbarFuer(getSeite());
}

// Only an article that matches the through outlet of the zone's set counts as Ausgang1. Anything
// else, 0 included, is treated as a connection of kind Ausgang2.
Anschlussart CLVerteiler::getAnschlussartFuer(ArtikelHandle anschluss, const Zone& zone) const {
  const Zeile vorgabe = verteilerset(zone.getArtikelsetId(abschnittVon(*this)));
  const bool durchgang = anschluss != 0 && anschluss == vorgabe.artikel(SetSpalte::Ausgang1);
  return durchgang ? Anschlussart::Ausgang1 : Anschlussart::Ausgang2;
}

CLVerteiler::Belegung CLVerteiler::ermittleBelegung(Anschlussart art, const Zone& zone) {
  // The evaluation settles the module article, whose maximum quantity limits the set.
  ermittleArtikel();
  // Turns the -1 for an unknown capacity into one module.
  const double module = std::max(1.0, getVerteilerKapazitaet());
  const int ausgaenge = getVerteilerAnschlusswert(verteilersets(), getVerteilersetId(), module, art);
  if (art == Anschlussart::Ausgang1) return {ausgaenge, zaehleAnschluesseArt2()};

  // Where the inlet is like the outlets, the feed takes up some of them.
  const Zeile vorgabe = verteilerset(zone.getArtikelsetId(abschnittVon(*this)));
  const bool gleich = vorgabe.artikel(SetSpalte::Eingang) == vorgabe.artikel(SetSpalte::Ausgang2);
  // With 10 outlets and a feed of 2 connections of the same kind, 8 remain for what hangs on the
  // distributor.
  return {ausgaenge - (gleich ? getAnzahlAnschluesse(true) : 0), zaehleAnschluesseZweiterArt()};
}

FreieAnschluesse CLVerteiler::pruefeVerteilerset(ArtikelHandle anschluss) {
  const Zone* zone = getZentralgeraetSettings(this, Uebernahme::Ausfuehren);
  if (!zone) return {};
  // Without a set table there is nothing to count, so the answer is yes, with no number of free
  // outlets given.
  if (!getArtikelTabelleSetsVerteiler(projektKatalog(), getVerteilersetId())) return {.vorhanden = true};
  const Belegung belegung = ermittleBelegung(getAnschlussartFuer(anschluss, *zone), *zone);
  // A capacity of 0 or less means that the catalog sets no limit.
  return {belegung.frei() > 0 || belegung.kapazitaet <= 0, belegung.frei()};
}

bool CLVerteiler::istKapazitaetUeberschritten(Anschlussart art) {
  const Zone* zone = getZentralgeraetSettings(this, Uebernahme::Ausfuehren);
  if (!zone) return false;
  const Belegung belegung = ermittleBelegung(art, *zone);
  // A full set is still in order: 8 of 8 gives false, 9 of 8 gives true.
  return belegung.kapazitaet > 0 && belegung.frei() < 0;
}

// A stored set is the only candidate as long as the feed fits it. Otherwise the manual settings
// are dropped, and sets with the same three connections as the zone's set are gathered; in a chain
// the inlet comes from the feed instead.
std::vector<ArtikelHandle> CLVerteiler::sammleSetsZurWahl(double volumenstrom, const Zone& zone) {
  const bool folgeverteiler = stehtInKette(zone) && !istZentralverteiler();
  // The feed set is determined for the requested flow, because it fixes the inlet that the
  // candidates need.
  if (folgeverteiler) ermittleZuleitungsKanalset(volumenstrom);
  const bool zuleitungPasst = !folgeverteiler || eingang_ == kettenAnschluss_;
  if (eigenTeil().set != 0 && zuleitungPasst) return {eigenTeil().set};

  manuellGeaendert_ = false;
  manuelleAnschlussanzahl_ = 0;
  const Zeile vorgabe = verteilerset(zone.getArtikelsetId(abschnittVon(*this)));
  const ArtikelHandle eingang = folgeverteiler ? kettenAnschluss_ : vorgabe.artikel(SetSpalte::Eingang);
  const ArtikelHandle ausgang2 = vorgabe.artikel(SetSpalte::Ausgang1);
  const ArtikelHandle ausgang4 = vorgabe.artikel(SetSpalte::Ausgang2);
  if (eingang == 0 || ausgang2 == 0 || ausgang4 == 0) return {};

  const SetFlag verwendung = folgeverteiler ? SetFlag::DezentraleVerteilung : verwendungVon(*this);
  std::vector<ArtikelHandle> sets;
  // The zone's set stands first and so wins if it is sufficient. The condition below keeps it from
  // being listed twice.
  if (!folgeverteiler) sets.push_back(vorgabe.handle());
  ergaenzeSets(sets, verteilersets(), [&](const Zeile& set) {
    return (folgeverteiler || set.handle() != vorgabe.handle()) && set.setFlags().hat(verwendung) &&
           set.artikel(SetSpalte::Eingang) == eingang && set.artikel(SetSpalte::Ausgang1) == ausgang2 &&
           set.artikel(SetSpalte::Ausgang2) == ausgang4;
  });
  return sets;
}

/// The first set with enough outlets whose range holds the flow, else the first with enough outlets, else
/// the zone's. Each is tried out as the computed set.
CLVerteiler::Setwahl CLVerteiler::waehleVerteilerset(const Setanfrage& anfrage) {
  berechnetesSet_ = 0;
  const Zone* zone = getZentralgeraetSettings(this, Uebernahme::Ausfuehren);
  if (!zone || !getParent() || !projektKatalog()) return {};

  const double volumenstrom = berechneVolumenstrom() + anfrage.zusatzVolumenstrom;
  const Anschlussart art = getAnschlussartFuer(anfrage.anschluss, *zone);
  std::optional<Setwahl> ersteMitPlatz;
  for (const ArtikelHandle set : sammleSetsZurWahl(volumenstrom, *zone)) {
    if (!getArtikelTabelleSetsVerteiler(projektKatalog(), set)) continue;
    // ermittleBelegung counts for the set in force, so the candidate has to be entered before it
    // can be measured.
    berechnetesSet_ = set;
    const int zusatz = art == Anschlussart::Ausgang2 ? anfrage.zusatzAnschluesse : 0;
    const int frei = ermittleBelegung(art, *zone).frei() - zusatz;
    // With 10 outlets, 7 in use and 2 more requested, 1 remains, which is enough. With 8 in use 0
    // remains, which is enough only with vollErlaubt.
    if (frei < (anfrage.vollErlaubt ? 0 : 1)) continue;
    if (!istVolumenstromAusserhalb(set, Tabelle::kSetsVerteiler, volumenstrom))
      return {.set = set, .platz = true, .passt = true, .frei = frei};
    if (!ersteMitPlatz) ersteMitPlatz = Setwahl{.set = set, .platz = true, .passt = false, .frei = frei};
  }
  // berechnetesSet_ still holds the last candidate tried, not necessarily the chosen one. Both
  // callers therefore write it themselves afterwards.
  return ersteMitPlatz.value_or(Setwahl{.set = zone->getArtikelsetId(abschnittVon(*this))});
}

FreieAnschluesse CLVerteiler::ermittleVerteilerset(ArtikelHandle anschluss, double zusatzVolumenstrom,
                                                   int zusatzAnschluesse) {
  const FreieAnschluesse bisher = pruefeVerteilerset(anschluss);
  // The set in force stays as long as it has room, without any search.
  if (bisher && zusatzAnschluesse <= bisher.anzahl) return bisher;

  const ArtikelHandle bisherigesSet = berechnetesSet_;
  const Setwahl wahl = waehleVerteilerset({.anschluss = anschluss,
                                           .zusatzVolumenstrom = zusatzVolumenstrom,
                                           .zusatzAnschluesse = zusatzAnschluesse});
  if (!wahl.platz) {
    // No set has room for that much. The answer is no, and the distributor keeps the set it had rather
    // than the zone's, which may be too small for what hangs on it already.
    berechnetesSet_ = bisherigesSet;
    return {};
  }
  berechnetesSet_ = wahl.set;
  // If only the flow is out of range, the answer is still yes when there was room before.
  return {wahl.passt || bisher.vorhanden, wahl.frei};
}

// Goes back to the default set when it is sufficient and searches for another one only when it is
// not. A stored set outside a chain is left alone.
void CLVerteiler::pruefeSetWechsel() {
  const Zone* zone = getZentralgeraetSettings(this, Uebernahme::Ausfuehren);
  if (!zone || !getParent()) return;
  const bool kette = stehtInKette(*zone);
  const bool gespeichert = eigenTeil().set != 0;
  if (gespeichert && !kette) return;

  // Must be read before the computed set is cleared, as it serves for the comparison at the end.
  const ArtikelHandle bisher = getVerteilersetId();
  berechnetesSet_ = 0;
  if (bisher == 0) return;
  ausgang4_ = verteilerset(bisher).artikel(SetSpalte::Ausgang2);
  // With the computed set cleared, this measures the stored or default set. If that one has room
  // and the feed fits, the clearing stands and a larger computed set is given up.
  const bool hatPlatz = pruefeVerteilerset(ausgang4_).vorhanden;
  // If no feed set was found, there is no outlet to compare, and the inlet counts as fitting.
  const bool zuleitungPasst = !kette || kettenKanalset_ == 0 || kettenAnschluss_ == eingang_;
  if (zuleitungPasst && hatPlatz) return;
  // A stored set would otherwise keep precedence over the new computed one.
  if (!zuleitungPasst) eigenTeil().set = 0;

  // A set that is exactly full failed the test above but is accepted here, so 8 of 8 outlets in
  // use do not force a larger set.
  berechnetesSet_ = waehleVerteilerset({.vollErlaubt = true}).set;
  leseVerteilersetDaten();
  if (getVerteilersetId() == bisher) return;
  // Reached only when the set in force really differs from the previous one, so the children's
  // throttles survive a search that ends with the same set.
  loescheDrosselnDerKinder();
  if (gespeichert) meldeSetWechsel();
}

std::vector<ArtikelHandle> CLVerteiler::sammleKanalsetKandidaten() const {
  const Zone* zone = getZentralgeraetSettings(this, Uebernahme::Ausfuehren);
  if (!zone) return {};
  const ArtikelHandle eingang =
      zone->getSetEigenschaft(Abschnitt::Unterverteilung, projektKatalog(), SetSpalte::Eingang);
  std::vector<ArtikelHandle> sets;
  ergaenzeSets(sets, kanalsets(), [&](const Zeile& set) {
    return set.setFlags().hat(SetFlag::Unterverteilung) && set.artikel(SetSpalte::Eingang) == eingang;
  });
  return sets;
}

// For a sub-distributor the feed's outlet decides. Otherwise it is the inlet of the own set, then
// that of the previous distributor, and last the outlet of the zone's main distribution.
ArtikelHandle CLVerteiler::getVerlangterEingang(const Zone& zone) {
  if (istUnterverteiler()) return kanalset(getZuleitungsKanalsetId()).artikel(SetSpalte::Ausgang2);
  if (getVerteilersetId() != 0) return eingang_;
  if (const CLVerteiler* vorheriger = getVorherigerVerteiler()) return vorheriger->eingang_;
  return zone.getSetEigenschaft(Abschnitt::Hauptverteilung, projektKatalog(), SetSpalte::Ausgang1);
}

std::vector<ArtikelHandle> CLVerteiler::sammleVerteilersetKandidaten() {
  const Zone* zone = getZentralgeraetSettings(this, Uebernahme::Ausfuehren);
  if (!zone || !getParent()) return {};

  SetFlags verwendung = verwendungVon(*this);
  // Distributors that are not central, and central ones with a successor, need the chain usage as
  // well.
  if (!istZentralverteiler() || getNaechsterVerteiler()) verwendung |= SetFlag::DezentraleVerteilung;
  const ArtikelHandle eingang = getVerlangterEingang(*zone);
  // It does not matter which of the two outlets serves the duct. If the zone names no inlet for
  // the section, every set will do.
  const auto speist = [zone](const Zeile& set, Abschnitt kanal) {
    const ArtikelHandle anschluss = zone->getSetEigenschaft(kanal, projektKatalog(), SetSpalte::Eingang);
    return anschluss == 0 || anschluss == set.artikel(SetSpalte::Ausgang1) ||
           anschluss == set.artikel(SetSpalte::Ausgang2);
  };
  std::vector<ArtikelHandle> sets;
  ergaenzeSets(sets, verteilersets(), [&](const Zeile& set) {
    return set.setFlags().hat(verwendung) && (eingang == 0 || eingang == set.artikel(SetSpalte::Eingang)) &&
           speist(set, Abschnitt::Unterverteilung) && speist(set, Abschnitt::Raumversorgung);
  });
  return sets;
}

// The feed set is checked first, because the inlet required of a sub-distributor's set comes from
// the feed set in force.
void CLVerteiler::pruefeManuelleSets() {
  if (hatManuellesKanalset() && istAusgeschlossen(kanalTeil().set, sammleKanalsetKandidaten())) {
    setKanalsetId(0);
  }
  if (eigenTeil().set == 0) return;
  const std::vector<ArtikelHandle> kandidaten = sammleVerteilersetKandidaten();
  if (!istAusgeschlossen(eigenTeil().set, kandidaten)) return;
  // A set is excluded only if there are candidates, so the list has a first entry here.
  setVerteilersetId(kandidaten.front());
  // The connection fields still belong to the excluded set and must follow the new one.
  leseVerteilersetDaten();
}

}  // namespace ravo
