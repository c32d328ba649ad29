/*
 * Answers questions about the article sets chosen for a zone by looking them up in the catalog's
 * set tables. setZeile turns the stored handle of a section into a table row; the queries read a
 * column or flag of that row, or use an article from it to find a connecting set through
 * findeSetZeile. A handle of 0 stands for no set or no match. Further methods turn the building
 * penetration of each side into article flags, decide on decentral distribution, and drop articles
 * from the zone's maps that the chosen set does not contain.
 */
#include "ravo/catalog/Sets.h"

#include <utility>

#include "ravo/catalog/KatalogWahl.h"
#include "ravo/catalog/Klassen.h"
#include "ravo/catalog/Tabellen.h"
#include "ravo/network/CLAusgang.h"
#include "ravo/network/CLVerteiler.h"
#include "ravo/network/CLZentralgeraet.h"
#include "ravo/settings/CRAVOZentralgeraetSettingsElex.h"

namespace ravo {
namespace {

// The project catalog is asked at each call, so no table handle outlives a change of catalog.
MatNode kanalsets() { return getTabelleSetsLuftkanaele(projektKatalog()); }
MatNode verteilersets() { return getTabelleSetsVerteiler(projektKatalog()); }

/// The set table of a section of the air path.
MatNode setTabelle(Abschnitt abschnitt) {
  // Rests on the order of the enumerators: duct sections up to Raumversorgung, then distributors
  // up to Unterverteiler. Of the later ones only Geraet has a table here; the others get 0.
  if (abschnitt <= Abschnitt::Raumversorgung) return kanalsets();
  if (abschnitt <= Abschnitt::Unterverteiler) return verteilersets();
  return abschnitt == Abschnitt::Geraet ? getTabelleSetsZentralgeraete(projektKatalog()) : 0;
}

}  // namespace

// Uses the stored handle as it is; the derived set of the decentral main distribution comes from
// getArtikelsetId instead.
Zeile CRAVOZentralgeraetSettingsElex::setZeile(Abschnitt abschnitt) const {
  return {setTabelle(abschnitt), system_.set(abschnitt)};
}

// Looks in the duct table whatever the handle belongs to, so the set must be a duct set. The
// catalog is the caller's and need not be that of the project.
ArtikelHandle CRAVOZentralgeraetSettingsElex::leseSetEigenschaft(ArtikelHandle set, MatNode katalog,
                                                                 int spalte) {
  return Zeile(getTabelleSetsLuftkanaele(katalog), set).artikel(spalte);
}

ArtikelHandle CRAVOZentralgeraetSettingsElex::getSetEigenschaft(Abschnitt abschnitt, MatNode katalog,
                                                                int spalte) const {
  return leseSetEigenschaft(getArtikelsetId(abschnitt), katalog, spalte);
}

ArtikelHandle CRAVOZentralgeraetSettingsElex::getGeraeteEigenschaft(int spalte) const {
  return setZeile(Abschnitt::Geraet).artikel(spalte);
}

bool CRAVOZentralgeraetSettingsElex::hatSetMitFlag(SetFlags maske) {
  return findeZeile(kanalsets(), [&](const Zeile& set) { return set.setFlags().hatEines(maske); }).handle() !=
         0;
}

ArtikelHandle CRAVOZentralgeraetSettingsElex::findeSetZeile(ArtikelHandle artikel, Abschnitt abschnitt,
                                                            SetFlags maske, int spalte) {
  // Without the first test, an article of 0 would match rows whose column is 0 as well. The second
  // limits the search to duct and distributor sets.
  if (artikel == 0 || abschnitt > Abschnitt::Unterverteiler) return 0;
  const auto passt = [&](const Zeile& set) {
    return set.artikel(spalte) == artikel && set.setFlags().hatEines(maske);
  };
  return findeZeile(setTabelle(abschnitt), passt).handle();
}

// Follows the connection: if outlet 1 of the main distribution set is article A, the result is a
// duct set flagged for decentral distribution whose inlet is also A. Without a main set or a match
// it is 0.
ArtikelHandle CRAVOZentralgeraetSettingsElex::getDezentralesHauptkanalset() const {
  return findeSetZeile(setZeile(Abschnitt::Hauptverteilung).artikel(SetSpalte::Ausgang1),
                       Abschnitt::Hauptverteilung, SetFlag::DezentraleVerteilung, SetSpalte::Eingang);
}

ArtikelHandle CRAVOZentralgeraetSettingsElex::getTStueckSetZeile() const {
  return findeTStueckSetZeile(setZeile(Abschnitt::Hauptverteilung).artikel(SetSpalte::Ausgang1));
}

// The three flags are stored separately, so more than one can be set. Wall then wins over flat
// roof, and flat roof over ground heat; with none set it is a pitched roof.
Durchfuehrungsart CRAVOZentralgeraetSettingsElex::getDurchfuehrungsart(Seite seite) const {
  const Durchfuehrung& durchfuehrung = seite == Seite::Zuluft ? system_.aussenluft : system_.fortluft;
  if (durchfuehrung.wand) return Durchfuehrungsart::Wand;
  if (durchfuehrung.flachdach) return Durchfuehrungsart::Flachdach;
  return durchfuehrung.erdwaerme ? Durchfuehrungsart::Erdwaerme : Durchfuehrungsart::Schraegdach;
}

// Writes all three flags at once, so the former kind is cleared. A pitched roof is stored as three
// times false.
void CRAVOZentralgeraetSettingsElex::setDurchfuehrungsart(Seite seite, Durchfuehrungsart art) {
  (seite == Seite::Zuluft ? system_.aussenluft : system_.fortluft) = {
      .wand = art == Durchfuehrungsart::Wand,
      .flachdach = art == Durchfuehrungsart::Flachdach,
      .erdwaerme = art == Durchfuehrungsart::Erdwaerme};
}

ArtikelFlags CRAVOZentralgeraetSettingsElex::getPflichtFlags(Seite seite) const {
  const ArtikelFlag seitenflag = artikelFlagDerSeite(seite);
  switch (getDurchfuehrungsart(seite)) {
    case Durchfuehrungsart::Wand: return seitenflag | ArtikelFlag::Wanddurchfuehrung;
    case Durchfuehrungsart::Flachdach: return seitenflag | ArtikelFlag::Flachdachdurchfuehrung;
    case Durchfuehrungsart::Erdwaerme: return seitenflag | ArtikelFlag::Erdwaerme;
    case Durchfuehrungsart::Schraegdach: break;
  }
  // The pitched roof leaves the switch to end here, so a value without a case also gets a valid
  // pair of flags.
  return seitenflag | ArtikelFlag::Schraegdachdurchfuehrung;
}

bool CRAVOZentralgeraetSettingsElex::istZentralverteilerDezentral() const {
  return setZeile(Abschnitt::Zentralverteiler).setFlags().hat(SetFlag::DezentraleVerteilung);
}

bool CRAVOZentralgeraetSettingsElex::istSetVerfuegbar() const {
  return system_.dezentralErlaubt && istZentralverteilerDezentral();
}

// Without a unit the zone's set alone decides. With one, the side needs an outlet, and the first
// distributor on it can overrule the zone by its own set; an outlet still without distributors
// follows the zone.
bool CRAVOZentralgeraetSettingsElex::istDezentralFuerSeite(Seite seite) const {
  if (!istZentralverteilerDezentral()) return false;
  const CLZentralgeraet* geraet = getZentralgeraet();
  if (!geraet) return true;
  const CLAusgang* ausgang = geraet->getAusgang(seite);
  if (!ausgang) return false;
  auto* erster = ausgang->firstChild<CLVerteiler>();
  return !erster || hatFlags(verteilersets(), erster->getVerteilersetId(), SetFlag::DezentraleVerteilung);
}

bool CRAVOZentralgeraetSettingsElex::istSetVerfuegbarFuer(Seite seite) const {
  return system_.dezentralErlaubt && istDezentralFuerSeite(seite);
}

// No central distributor set means nothing to check. Otherwise its outlet 2 must be the inlet of
// some duct set flagged for sub-distribution.
bool CRAVOZentralgeraetSettingsElex::pruefeZentralverteilerSet() const {
  if (system_.set(Abschnitt::Zentralverteiler) == 0) return true;
  return findeSetZeile(setZeile(Abschnitt::Zentralverteiler).artikel(SetSpalte::Ausgang2),
                       Abschnitt::Unterverteilung, SetFlag::Unterverteilung, SetSpalte::Eingang) != 0;
}

void CRAVOZentralgeraetSettingsElex::bereinigeArtikelMaps(MatNode katalog, Abschnitt abschnitt,
                                                          AuswahlMap& auswahl, MengenMap& mengen) const {
  const ArtikelHandle set = getArtikelsetId(abschnitt);
  if (katalog == 0 || set == 0 || (auswahl.empty() && mengen.empty())) return;
  MatNode inhalt = 0;
  if (abschnitt == Abschnitt::Aussenluft || abschnitt == Abschnitt::Fortluft) {
    inhalt = getArtikelTabelleSetsLuftkanaele(katalog, set);
  } else if (abschnitt == Abschnitt::Geraet) {
    inhalt = getArtikelTabelleSetsZentralgeraete(katalog, set);
  }
  // With no content table every article would seem to be missing and both maps would be emptied,
  // so they stay as they are.
  if (inhalt == 0) return;
  const auto fehlt = [inhalt](ArtikelHandle artikel) { return !istArtikelInTabelle(inhalt, artikel, true); };
  // The article is the value in the selection but the key in the amounts. If the set holds
  // articles 5 and 7, an amount for 9 is erased and one for 5 stays.
  std::erase_if(auswahl, [&](const auto& eintrag) { return fehlt(eintrag.second); });
  std::erase_if(mengen, [&](const auto& eintrag) { return fehlt(eintrag.first); });
}

// Pairs each section with the part whose maps belong to it. The maps of the control element are
// not touched.
void CRAVOZentralgeraetSettingsElex::aktualisiereArtikellisten() {
  const MatNode katalog = projektKatalog();
  for (const auto& [abschnitt, teil] : {std::pair{Abschnitt::Geraet, Geraeteteil::Geraet},
                                        std::pair{Abschnitt::Aussenluft, Geraeteteil::Aussenluft},
                                        std::pair{Abschnitt::Fortluft, Geraeteteil::Fortluft}}) {
    bereinigeArtikelMaps(katalog, abschnitt, auswahl(teil), mengen(teil));
  }
}

}  // namespace ravo
