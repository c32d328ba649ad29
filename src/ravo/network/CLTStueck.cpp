/*
 * Splits a duct row at one fitting: the total flow is what the branch takes plus what the next
 * sibling takes, so a query at one T-piece runs on down the row. werteSetsAus() evaluates the
 * T-piece set and the zone's duct set for these flows, and its two article lists feed the losses,
 * the duct length and the parts list. Where a part holds a stored duct length, it wins over the
 * evaluated one. Flow and length are kept per calculation stage, so a change to the tree or to a
 * length must discard the stage.
 */
#include "ravo/network/CLTStueck.h"

#include "platform/host/CProjekt.h"
#include "ravo/catalog/Druckverluste.h"
#include "ravo/catalog/KatalogWahl.h"
#include "ravo/catalog/Klassen.h"
#include "ravo/network/CLVerteiler.h"
#include "ravo/network/Stuecklistenzeilen.h"
#include "ravo/settings/CRAVOZentralgeraetSettingsElex.h"
#include "ravo/settings/Datensatzfelder.h"
#include "ravo/settings/Zonen.h"

namespace ravo {
namespace {

// Both loss loops use this one filter, so they pick articles by the same rule. A quantity of
// exactly 0 in the part drops the article before the catalog is asked for its loss.
bool hatEinfachenVerlust(const CRAVOArtikel& artikel, const SetTeil& teil) {
  return istDruckverlustrelevant(artikel) && artikel.hat(ArtikelFlag::EinfacherDruckverlust) &&
         teil.menge(artikel) != 0.0;
}

}  // namespace

CLTStueck::CLTStueck() : Leitungselement(kType, kKey) {
  addFlags(ElementFlag::HasPage | ElementFlag::Copyable | ElementFlag::Generated);
}

// The order of the calls is the format, since no field is named: page, location, own set, set
// fields. leseDatensatz() has to repeat it step for step, or every later field shifts.
void CLTStueck::writeAttribute(CProAttBase& record) const {
  DatensatzSchreiber satz(record);
  seitenFeld(satz);
  satz.feld(getOrtId());
  satz.artikel(eigenTeil().set);
  setFelder(*this, satz);
}

void CLTStueck::leseDatensatz(CProAttBase& record) {
  DatensatzLeser satz(record);
  // Read through a local because the location is reached only by getter and setter. It starts with
  // the present value, so a field that the reader leaves untouched changes nothing.
  ElementId ort = getOrtId();
  seitenFeld(satz);
  satz.feld(ort);
  satz.artikel(eigenTeil().set);
  setFelder(*this, satz);
  setOrtId(ort);
}

CLVerteiler* CLTStueck::getErsterVerteiler() const { return firstChild<CLVerteiler>(); }

CProElement* CLTStueck::getNachfolger() const {
  return getParent() ? getParent()->getNextChild(ProType::Any, this) : nullptr;
}

bool CLTStueck::istErstesTStueckDesParents() const {
  return getParent() && getParent()->firstChild<CLTStueck>() == this;
}

bool CLTStueck::CanInsertChild(const CProElement& child) const {
  // The air of a second branch would be missing from every flow.
  return child.getType() == Typ::Verteiler && !getErsterVerteiler();
}

CProElement* CLTStueck::InsertChild(ElementPtr&& child, int /*position*/) {
  // A refused child is not moved from, so the caller still owns it after a null result.
  if (!child || !CanInsertChild(*child)) return nullptr;
  rkSetModified();
  // T-pieces earlier in the row may hold a following flow without this branch, so the stage has to
  // go.
  Rechenstufe::verwirf();
  return linkChild(std::move(child));
}

ElementPtr CLTStueck::RemoveChild(CProElement& child) {
  if (child.getParent() != this) return nullptr;
  ElementPtr zweig = unlinkChild(child);
  Rechenstufe::verwirf();
  rkSetModified();
  // Everything that touches members must come before the removal from the parent, because that
  // deletes this object. Afterwards only the local `zweig` is used, which already owns the branch.
  NeedToCalc();
  // The outlet hands this T-piece back, and dropping it deletes it.
  if (getParent() && getChildCount() == 0) getParent()->RemoveChild(*this);
  return zweig;
}

double CLTStueck::getVolumenstromZweig1() const {
  CLVerteiler* zweig = getErsterVerteiler();
  return zweig ? zweig->berechneVolumenstrom() : 0.0;
}

double CLTStueck::getVolumenstromNachfolger() const {
  return nachfolgerstrom_.hole([this] { return berechneVolumenstromNachfolger(); });
}

// The recursion goes through getVolumenstrom() of the next T-piece. For three T-pieces with
// branches of 50, 30 and 20 m³/h and nothing behind them, the last sees 0, the second 20 and the
// first 30 + 20 = 50, which makes 100 in the first duct. A following element that is neither
// distributor nor T-piece counts as 0.
double CLTStueck::berechneVolumenstromNachfolger() const {
  CProElement* nachfolger = getNachfolger();
  if (auto* verteiler = elementCast<CLVerteiler>(nachfolger)) return verteiler->berechneVolumenstrom();
  const auto* tstueck = elementCast<CLTStueck>(nachfolger);
  return tstueck ? tstueck->getVolumenstrom() : 0.0;
}

ArtikelHandle CLTStueck::getKanalset() const {
  const CRAVOZentralgeraetSettingsElex* zone = getZentralgeraetSettings(this, Uebernahme::Ausfuehren);
  return zone && getParent() ? zone->getArtikelsetId(Abschnitt::Hauptverteilung) : 0;
}

Artikellisten CLTStueck::werteSetsAus(const CRAVOZentralgeraetSettingsElex& zone) {
  const MatNode katalog = projektKatalog();
  const double zweig = getVolumenstromZweig1();
  const double weiter = getVolumenstromNachfolger();
  // The duct lies before the fitting and so carries both flows. With 60 m³/h into the branch and
  // 140 onward it is evaluated for 200, and the T-piece set for 200 with outlets of 60 and 140.
  const Setauswertung kanal{.inhalt = getArtikelTabelleSetsLuftkanaele(katalog, getKanalset()),
                            .pflichtFlags = artikelFlagDerSeite(getSeite()),
                            .anpassungsfaktor = zone.getAnpassungsfaktor(),
                            .klasse = Klasse::Kanal,
                            .mengenUeberschreiben = true,
                            .volumenstrom = zweig + weiter,
                            .anschluesseEingang = 1};
  // Copied so that side, adjustment factor and total flow stay the same for both sets; only what
  // differs is replaced. Outlet 1 is the branch and outlet 2 the way on, which
  // berechneEigeneVerluste() relies on when it reads the outlet flags.
  Setauswertung eigen = kanal;
  eigen.inhalt = getArtikelTabelleSetsTStueck(katalog, eigenTeil().set);
  eigen.klasse = Klasse::TStueck;
  eigen.volumenstromAusgang1 = zweig;
  eigen.volumenstromAusgang2 = weiter;
  eigen.anschluesseAusgang = 1;
  // The branch is the T-piece's one connection of its own.
  return {eigenTeil().werteAus(eigen, {.anschluesseAusgang1 = 1.0}), kanalTeil().werteAus(kanal, {})};
}

Artikellisten CLTStueck::ermittleArtikel() {
  const MatNode katalog = projektKatalog();
  const CRAVOZentralgeraetSettingsElex* zone = getZentralgeraetSettings(this, Uebernahme::Ausfuehren);
  if (!katalog || !zone) return {};
  Artikellisten listen = werteSetsAus(*zone);
  // The dependencies between the two lists are set only here. AddToStueckliste() calls
  // werteSetsAus() directly and goes without them.
  listen.setzeAbhaengigkeiten(eigenTeil(), getArtikelTabelleSetsTStueck(katalog, eigenTeil().set),
                              getArtikelTabelleSetsLuftkanaele(katalog, getKanalset()));
  return listen;
}

ArtikelHandle CLTStueck::getKanalArtikel() { return getArtikelFuerSeite(Klasse::Kanal, false); }

ArtikelHandle CLTStueck::getArtikelFuerSeite(Klasse klasse, bool imTStueckset) {
  // This holds for the duct list too: a T-piece without its own set reports no duct article,
  // although the duct set comes from the zone.
  if (eigenTeil().set == 0) return 0;
  const Artikellisten listen = ermittleArtikel();
  return ersterArtikelDerKlasse(imTStueckset ? listen.eigen : listen.kanal, klasse);
}

double CLTStueck::getKanalMenge() {
  return kanalMenge_.hole([this] { return berechneKanalMenge(); });
}

double CLTStueck::berechneKanalMenge() {
  const MengenMap& mengen = kanalTeil().mengen;
  // A stored length spares the evaluation of both sets below.
  if (const ArtikelHandle kanal = findeArtikelDerKlasse(mengen, Klasse::Kanal)) return mengen.at(kanal);
  const Artikellisten listen = ermittleArtikel();
  const CRAVOArtikel* kanal = listen.kanal.findeArtikelDerGruppe(Klasse::Kanal);
  return kanal ? kanal->menge : 0.0;
}

void CLTStueck::setzeKanallaenge(double laenge) {
  const MatNode inhalt = getArtikelTabelleSetsLuftkanaele(projektKatalog(), getKanalset());
  if (!inhalt) return;
  SetTeil& teil = kanalTeil();
  ArtikelHandle kanal = findeArtikelDerKlasse(teil.mengen, Klasse::Kanal);
  // Only a duct without a stored length has to pass the flag test; an existing entry is simply
  // overwritten. The selected duct goes before the first one in the set, so the length lands on
  // the article in use.
  if (kanal == 0) {
    kanal = findeArtikelDerKlasse(teil.auswahl, Klasse::Kanal);
    if (kanal == 0) kanal = findeArtikelDerKlasse(inhalt, Klasse::Kanal);
    if (!Zeile(inhalt, kanal).artikelFlags().hat(ArtikelFlag::AnzahlAenderbar)) return;
  }
  teil.mengen[kanal] = laenge;
  // The flow getters here do not read the length, so the kept flows can stay and only the loss
  // stage is discarded.
  Rechenstufe::verwirfVerluste();
}

void CLTStueck::berechneArtikellisten(const Artikellisten& listen) {
  // The loops below add to what the parts hold. Without emptying them first, a second run would
  // turn 12 Pa into 24.
  eigenTeil().leereVerluste();
  kanalTeil().leereVerluste();
  berechneEigeneVerluste(listen.eigen);
  berechneKanalverluste(listen.kanal);
}

void CLTStueck::berechneEigeneVerluste(const CRAVOArtikelliste& liste) {
  for (const CRAVOArtikel& artikel : liste) {
    if (!hatEinfachenVerlust(artikel, eigenTeil())) continue;
    const bool zweig = artikel.hat(ArtikelFlag::DruckverlustAusgang1);
    const bool weiter = artikel.hat(ArtikelFlag::DruckverlustAusgang2);
    // The branch flag wins if an article carries both, and an article with neither sees the whole
    // flow. The choice of `element` below must follow the same order, or a loss would be charged
    // to a leg whose flow it was not computed for.
    const double strom = zweig    ? getVolumenstromZweig1()
                         : weiter ? getVolumenstromNachfolger()
                                  : getVolumenstrom();
    const double verlust = getDruckverlustArtikel(artikel.handle, 0, strom, getSeite(), Verlustart::Einfach);
    // The marker for missing data has to be caught before the multiplication, or it would enter
    // the sum as a loss.
    if (verlust == kKeineDaten) continue;

    const CProElement* element = zweig ? getErsterVerteiler() : weiter ? getNachfolger() : this;
    CRAVOBautMitDruckverl bauteil =
        erzeugeBautMitDruckverl(artikel.handle, verlust * eigenTeil().menge(artikel), strom, {element});
    // What sits in one leg counts only in the strands that take that leg.
    if (element == this) {
      eigenTeil().addiereVerlust(std::move(bauteil));
    } else {
      eigenTeil().bauteile.push_back(std::move(bauteil));
    }
  }
}

void CLTStueck::berechneKanalverluste(const CRAVOArtikelliste& liste) {
  const double strom = getVolumenstrom();
  for (const CRAVOArtikel& artikel : liste) {
    if (!hatEinfachenVerlust(artikel, kanalTeil())) continue;
    const double verlust = getDruckverlustArtikel(artikel.handle, 0, strom, getSeite(), Verlustart::Einfach);
    if (verlust == kKeineDaten) continue;
    kanalTeil().addiereVerlust(
        erzeugeBautMitDruckverl(artikel.handle, verlust * getKanalteilMenge(artikel, liste), strom, {this}));
  }
}

/// Of two ducts each has its own length.
double CLTStueck::getKanalteilMenge(const CRAVOArtikel& artikel, const CRAVOArtikelliste& liste) {
  // A lone duct takes the kept length: 6.5 m at 0.8 Pa per metre give 5.2 Pa. With ducts of 3 and
  // 4 m, getKanalMenge() would return one length for both, so each is looked up by its article.
  const bool einzigerKanal =
      istArtikelInKlasse(artikel.handle, Klasse::Kanal) && liste.zaehleArtikelDerGruppe(Klasse::Kanal) == 1;
  return einzigerKanal ? getKanalMenge() : kanalTeil().menge(artikel);
}

bool CLTStueck::AddToStueckliste() {
  const CRAVOZentralgeraetSettingsElex* zone = getZentralgeraetSettings(this, Uebernahme::Ausfuehren);
  if (!zone || !projektKatalog()) return false;

  Artikellisten listen = werteSetsAus(*zone);
  listen.entferneUngelistete();
  // The group is opened once for both lists, so the fitting and its duct appear together under the
  // T-piece's location.
  const Stuecklistenzeilen zeilen(getOrtId());
  zeilen.beginne(Stuecklistengruppe::Luftverteilung);
  schreibeStuecklistenZeilen(zeilen, listen.eigen, eigenTeil().mengen);
  schreibeStuecklistenZeilen(zeilen, listen.kanal, kanalTeil().mengen);
  return true;
}

void CLTStueck::schreibeStuecklistenZeilen(const Stuecklistenzeilen& zeilen, const CRAVOArtikelliste& liste,
                                           const MengenMap& mengen) {
  for (const CRAVOArtikel& artikel : liste) {
    // Stored quantities are looked up under the handle from getEchterArtikel(), not the one in the
    // list. A stored entry is written as it is, even when it is 0.
    if (const auto eintrag = mengen.find(getEchterArtikel(artikel.handle)); eintrag != mengen.end()) {
      zeilen.schreibe(artikel, eintrag->second);
    } else {
      const bool kanal = istArtikelInKlasse(artikel.handle, Klasse::Kanal);
      zeilen.schreibe(artikel, kanal ? getKanalteilMenge(artikel, liste) : artikel.menge);
    }
  }
}

}  // namespace ravo
