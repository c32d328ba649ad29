// The terminal set and the duct set: which are in force, which are allowed, and the connections they give.

#include <algorithm>

#include "platform/host/Building.h"
#include "ravo/catalog/KatalogWahl.h"
#include "ravo/catalog/Klassen.h"
#include "ravo/catalog/Spalten.h"
#include "ravo/catalog/Tabellen.h"
#include "ravo/catalog/Zeile.h"
#include "ravo/network/CLDurchlass.h"
#include "ravo/network/CLVerteiler.h"
#include "ravo/network/Setanpassung.h"
#include "ravo/settings/CRAVOGlobalSettingsElex.h"
#include "ravo/settings/CRAVOZentralgeraetSettingsElex.h"
#include "ravo/settings/Zonen.h"

namespace ravo {
namespace {

// Decides which duct set and which terminal set a terminal works with and derives its connections
// from them. A duct set of its own wins; otherwise a chained terminal looks for one that fits
// between its parent and itself, and other terminals take the zone's default. The lists of allowed
// sets match the inlet of one set to the outlet of the one before it, so duct set and terminal set
// depend on each other and are checked in that order. The duct factor is remembered and is reset
// when the duct set changes.
Zeile kanalsetZeile(ArtikelHandle set) { return {getTabelleSetsLuftkanaele(projektKatalog()), set}; }
Zeile durchlasssetZeile(ArtikelHandle set) { return {getTabelleSetsDurchlaesse(projektKatalog()), set}; }

/// `eingang` 0 stands for any.
std::vector<ArtikelHandle> sammleSets(MatNode tabelle, SetFlag flag, ArtikelHandle eingang) {
  std::vector<ArtikelHandle> sets;
  for (const Zeile set : Zeilen(tabelle)) {
    // The matches keep the order of the table.
    if (set.setFlags().hat(flag) && (eingang == 0 || set.artikel(SetSpalte::Eingang) == eingang)) {
      sets.push_back(set.handle());
    }
  }
  return sets;
}

/// An empty list forbids nothing.
bool istVerboten(ArtikelHandle set, const std::vector<ArtikelHandle>& erlaubte) {
  return !erlaubte.empty() && std::ranges::find(erlaubte, set) == erlaubte.end();
}

// The lower limit is exclusive and unscaled, the upper one inclusive and widened by the factor.
// With limits of 20 and 40 and a factor of 0.5, a flow of 20 is outside, 21 and 60 are inside, and
// 61 is outside. A flow of 0 passes the lower limit, and a maximum of 0 is no limit.
bool liegtImBereich(const Zeile& artikel, double volumenstrom, double anpassungsfaktor) {
  const double max = artikel.zahl(SetArtikelSpalte::MaxVolumenstrom) * (1.0 + anpassungsfaktor);
  return (volumenstrom == 0.0 || volumenstrom > artikel.zahl(SetArtikelSpalte::MinVolumenstrom)) &&
         (max == 0.0 || volumenstrom <= max);
}

}  // namespace

ArtikelHandle CLDurchlass::getSet() const {
  if (hatKanalset()) return kanalTeil().set;
  // A terminal outside the tree has neither a parent terminal nor a default to draw on.
  if (!getParent()) return 0;
  return istUntergeordnet() ? getKanalsetUnterDurchlass() : getKanalsetVorgabe();
}

void CLDurchlass::setSet(ArtikelHandle kanalset) {
  kanalTeil().set = kanalset;
  // The remembered factor came from a duct of the previous set.
  setzeKanalfaktorZurueck();
}

ArtikelHandle CLDurchlass::getKanalsetVorgabe() const {
  const auto* zone = getZentralgeraetSettings(this, Uebernahme::Ausfuehren);
  return zone ? zone->getArtikelsetId(Abschnitt::Raumversorgung) : 0;
}

ArtikelHandle CLDurchlass::getSetDesElternDurchlasses() const {
  const auto* eltern = elementCast<CLDurchlass>(getParent());
  // The second outlet of the parent's set is where the duct to the chained terminal begins; 0 if
  // the parent is no terminal.
  return eltern ? durchlasssetZeile(eltern->getDurchlassset()).artikel(SetSpalte::Ausgang2) : 0;
}

ArtikelHandle CLDurchlass::getKanalsetUnterDurchlass() const {
  const ArtikelHandle anfang = getSetDesElternDurchlasses();
  const ArtikelHandle ende = durchlasssetZeile(getDurchlassset()).artikel(SetSpalte::Eingang);
  // A terminal without a set leaves the far end open, but a set that names no inlet cannot be
  // matched, so the default applies.
  if (anfang == 0 || (getDurchlassset() != 0 && ende == 0) ||
      !getZentralgeraetSettings(this, Uebernahme::Auslassen)) {
    return getKanalsetVorgabe();
  }

  ArtikelHandle erstes = 0;
  for (const Zeile set : Zeilen(getTabelleSetsLuftkanaele(projektKatalog()))) {
    if (set.artikel(SetSpalte::Eingang) != anfang) continue;
    // Suppose the parent offers 7 and the duct sets lead from 7 to 3 and from 7 to 5. A terminal
    // with inlet 5 gets the second set; one with inlet 9 gets the first, as the start at least
    // fits.
    if (ende == 0 || set.artikel(SetSpalte::Ausgang1) == ende) return set.handle();
    if (erstes == 0) erstes = set.handle();
  }
  return erstes != 0 ? erstes : getKanalsetVorgabe();
}

// Depends on the duct set in force, so the result changes with setSet(). A duct set without a
// first outlet admits any inlet.
std::vector<ArtikelHandle> CLDurchlass::ermittleErlaubteDurchlasssets() const {
  if (!getZentralgeraetSettings(getRaum(), Uebernahme::Ausfuehren)) return {};
  return sammleSets(getTabelleSetsDurchlaesse(projektKatalog()), setFlagDerSeite(getSeite()),
                    kanalsetZeile(getSet()).artikel(SetSpalte::Ausgang1));
}

std::vector<ArtikelHandle> CLDurchlass::ermittleErlaubteKanalsets() const {
  const auto* zone = getZentralgeraetSettings(getRaum(), Uebernahme::Ausfuehren);
  if (!zone) return {};
  const ArtikelHandle eingang =
      istUntergeordnet()
          ? getSetDesElternDurchlasses()
          : zone->getSetEigenschaft(Abschnitt::Raumversorgung, projektKatalog(), SetSpalte::Eingang);
  return sammleSets(getTabelleSetsLuftkanaele(projektKatalog()), SetFlag::Raumverteilung, eingang);
}

void CLDurchlass::aktualisiereSets() {
  // Goes first, because giving up the duct set changes which terminal sets are allowed in the next
  // step.
  if (hatKanalset() && istVerboten(kanalTeil().set, ermittleErlaubteKanalsets())) setSet(0);
  // A terminal that has no set is not in the list either, so it gets one here as soon as the list
  // has entries.
  if (istVerboten(getDurchlassset(), ermittleErlaubteDurchlasssets())) neuAuslegen(true);
}

void CLDurchlass::pruefeKanalset() {
  if (!hatKanalset()) return;
  const MatNode katalog = projektKatalog();
  auto* verteiler = ancestor<CLVerteiler>();
  if (!katalog || !verteiler || !getZentralgeraetSettings(this, Uebernahme::Ausfuehren)) {
    setSet(0);
    return;
  }

  const ArtikelHandle eingang = kanalsetZeile(kanalTeil().set).artikel(SetSpalte::Eingang);
  // Two missing articles would be equal, hence the test for 0.
  if (eingang != 0 && eingang == verteiler->getVerteilersetSpalte4()) return;
  setSet(0);
  // The terminal now falls back to another duct set. Choices that the default set also contains
  // survive; the others would point to articles outside it.
  const MatNode inhalt = getArtikelTabelleSetsLuftkanaele(katalog, getKanalsetVorgabe());
  std::erase_if(kanalTeil().auswahl,
                [&](const auto& wahl) { return !istArtikelInTabelle(inhalt, wahl.second); });
}

void CLDurchlass::pruefeKanalsetRekursiv() {
  // The parent is settled before its children, because their duct sets can depend on the parent's
  // terminal set.
  pruefeKanalset();
  weiseDurchlassArtikelZu(*this);
  // Walks a copy of the child list, so the loop does not depend on that list staying unchanged.
  for (CLDurchlass* kind : children<CLDurchlass>().toVector()) kind->pruefeKanalsetRekursiv();
}

void CLDurchlass::leseArtikelEigenschaften() {
  const Zeile set = durchlasssetZeile(getDurchlassset());
  // Without a set the connections read last remain.
  if (!set) return;
  anschlussartikel_ = {.eingang = set.artikel(SetSpalte::Eingang),
                       .ausgang1 = set.artikel(SetSpalte::Ausgang1),
                       .ausgang2 = set.artikel(SetSpalte::Ausgang2)};
}

// Determining the factor evaluates the article lists, so the result is kept until
// setzeKanalfaktorZurueck(). The answer 1 for a disabled setting is not kept, so enabling the
// setting takes effect at the next call.
int CLDurchlass::getKanalfaktor() {
  if (kanalfaktor_) return *kanalfaktor_;
  const CRAVOGlobalSettingsElex* global = getGlobalSettings();
  if (!global || !global->getEinstellung6()) return 1;
  const Artikellisten listen = ermittleArtikel();
  const CRAVOArtikel* kanal = listen.kanal.findeArtikelDerGruppe(Klasse::Kanal);
  if (!kanal) return 1;  // Not remembered: the terminal has yet to get its sets.
  return *(kanalfaktor_ = kanal->hat(ArtikelFlag::Doppelkanal) ? 2 : 1);
}

void CLDurchlass::aktualisiereAnschlussanzahl() {
  const MatNode inhalt = getArtikelTabelleSetsDurchlaesse(projektKatalog(), getDurchlassset());
  // Without set contents the previous count stays.
  if (!inhalt) return;
  const auto* zone = getZentralgeraetSettings(this, Uebernahme::Ausfuehren);
  const double anpassungsfaktor = zone ? zone->getAnpassungsfaktor() : 0.0;
  const AuswahlMap& auswahl = eigenTeil().auswahl;
  // A valve in group 0 is fixed and matches at once. In other groups the user's choice decides,
  // and where there is none, the flow range does. Thus a chosen valve counts even if its range
  // does not fit the flow.
  const Zeile ventil = findeZeile(inhalt, [&](const Zeile& zeile) {
    if (!istArtikelInKlasse(zeile.handle(), Klasse::Durchlass)) return false;
    const int gruppe = zeile.ganzzahl(SetArtikelSpalte::Gruppe);
    if (gruppe == 0) return true;
    const auto wahl = auswahl.find(gruppe);
    return wahl != auswahl.end() ? wahl->second == zeile.handle()
                                 : liegtImBereich(zeile, getVolumenstrom(true), anpassungsfaktor);
  });
  anschluesse_ = ventil.anschluesse().value_or(1);
}

void CLDurchlass::aktualisiereRekursiv() {
  // The chain is brought up to date from its far end, this terminal last.
  for (CLDurchlass& kind : children<CLDurchlass>()) kind.aktualisiereRekursiv();
  aktualisiereAnschlussanzahl();
}

}  // namespace ravo
