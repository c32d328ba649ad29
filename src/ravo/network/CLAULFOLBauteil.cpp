/*
 * Models the place where a central unit takes in outdoor air or blows out exhaust air as two
 * article sets: the component's own and that of its duct. The zone's settings supply the duct set,
 * and the unit supplies the flow. getSetauswertung() describes how each set is to be read,
 * werteSetsAus() turns both into article lists, and the pressure loss and the parts list work on
 * such lists. The duct length is kept among the duct part's quantities and goes back into the
 * evaluations that ask for it.
 */
#include "ravo/network/CLAULFOLBauteil.h"

#include <algorithm>

#include "platform/common/Translation.h"
#include "ravo/catalog/KatalogWahl.h"
#include "ravo/catalog/Klassen.h"
#include "ravo/catalog/Tabellen.h"
#include "ravo/network/CLZentralgeraet.h"
#include "ravo/network/Stuecklistenzeilen.h"
#include "ravo/settings/CRAVOZentralgeraetSettingsElex.h"
#include "ravo/settings/Datensatzfelder.h"
#include "ravo/settings/Zonen.h"

namespace ravo {

CLAULFOLBauteil::CLAULFOLBauteil() : Leitungselement(kType, kKey) { addFlags(ElementFlag::Copyable); }

// One field list serves both directions, so a record is read in the order in which it was written.
// The parameters are auto because writing passes a const component and reading a mutable one.
void CLAULFOLBauteil::felder(auto& bauteil, auto& satz) {
  bauteil.ortsFeld(satz);
  bauteil.namensFeld(satz);
  bauteil.seitenFeld(satz);
  satz.artikel(bauteil.eigenTeil().set);
  setFelder(bauteil, satz);
  satz.feld(bauteil.art_);
}

void CLAULFOLBauteil::writeAttribute(CProAttBase& record) const {
  DatensatzSchreiber satz(record);
  felder(*this, satz);
}

void CLAULFOLBauteil::leseDatensatz(CProAttBase& record) {
  DatensatzLeser satz(record);
  felder(*this, satz);
}

std::string CLAULFOLBauteil::getBauteilartText() const {
  switch (art_) {
    case Bauteilart::Wand: return tr("Wanddurchführung");
    case Bauteilart::Flachdach: return tr("Dachdurchführung Flachdach");
    case Bauteilart::Schraegdach: return tr("Dachdurchführung Schrägdach");
    case Bauteilart::Erdwaerme: return tr("Erdwärmeübertrager");
  }
  return {};
}

ArtikelHandle CLAULFOLBauteil::getZentralgeraetEinstellung() const {
  const auto* zone = getZentralgeraetSettings(this, Uebernahme::Ausfuehren);
  if (!zone) return 0;
  return zone->getArtikelsetId(istZuluft() ? Abschnitt::AussenluftBauteilKanal
                                           : Abschnitt::FortluftBauteilKanal);
}

double CLAULFOLBauteil::getWertVomZentralgeraet() const {
  const CLZentralgeraet* geraet = ancestor<CLZentralgeraet>();
  return geraet ? geraet->getVolumenstrom(getSeite()) : 0.0;
}

// Without a zone the evaluation is empty. The component's set is evaluated with one connection at
// each end; the duct set has no such numbers and is narrowed to the articles flagged for this side
// instead.
Setauswertung CLAULFOLBauteil::getSetauswertung(bool eigen) const {
  const auto* zone = getZentralgeraetSettings(this, Uebernahme::Ausfuehren);
  if (!zone) return {};
  Setauswertung auswertung{.anpassungsfaktor = zone->getAnpassungsfaktor(),
                           .mengenUeberschreiben = true,
                           .volumenstrom = getWertVomZentralgeraet()};
  if (eigen) {
    auswertung.inhalt = getArtikelTabelleSetsBauteilAULFOL(projektKatalog(), eigenTeil().set);
    auswertung.klasse = Klasse::AussenFortluftBauteil;
    auswertung.anschluesseEingang = 1;
    auswertung.anschluesseAusgang = 1;
  } else {
    auswertung.inhalt = getArtikelTabelleSetsLuftkanaele(projektKatalog(), getZentralgeraetEinstellung());
    auswertung.klasse = Klasse::Kanal;
    auswertung.pflichtFlags = artikelFlagDerSeite(getSeite());
  }
  return auswertung;
}

Artikellisten CLAULFOLBauteil::werteSetsAus(const Setauswertung& eigen, const Setauswertung& kanal,
                                            double kanallaenge) {
  const Kalkulationsgroessen groessen{.kanallaenge = kanallaenge};
  return {eigenTeil().werteAus(eigen, groessen), kanalTeil().werteAus(kanal, groessen)};
}

Artikellisten CLAULFOLBauteil::ermittleArtikel(bool mitKanallaenge) {
  const Setauswertung eigen = getSetauswertung(true);
  const Setauswertung kanal = getSetauswertung(false);
  // findeKanal() calls this method with false when no length is kept. Asking for the length in
  // that case would lead back into findeKanal() without end, so the evaluation then runs with
  // length 0.
  Artikellisten listen = werteSetsAus(eigen, kanal, mitKanallaenge ? getKanalMenge() : 0.0);
  listen.setzeAbhaengigkeiten(eigenTeil(), eigen.inhalt, kanal.inhalt);
  return listen;
}

ArtikelHandle CLAULFOLBauteil::getKanalArtikel() { return getArtikelDerGruppe(Klasse::Kanal, false); }

ArtikelHandle CLAULFOLBauteil::getArtikelDerGruppe(Klasse klasse, bool eigen) {
  // Without a component set there is no article, not even for the duct.
  if (!eigenTeil().set) return 0;
  const Artikellisten listen = ermittleArtikel();
  return ersterArtikelDerKlasse(eigen ? listen.eigen : listen.kanal, klasse);
}

std::pair<ArtikelHandle, double> CLAULFOLBauteil::findeKanal() {
  // A kept quantity wins: with 4.5 m stored for a duct article, that pair is returned and no set
  // is evaluated. Otherwise the duct set supplies the article and the quantity it has at length 0.
  if (const ArtikelHandle kanal = findeArtikelDerKlasse(kanalTeil().mengen, Klasse::Kanal)) {
    return {kanal, kanalTeil().mengen.at(kanal)};
  }
  const Artikellisten listen = ermittleArtikel(false);
  const CRAVOArtikel* kanal = listen.kanal.findeArtikelDerGruppe(Klasse::Kanal);
  if (!kanal) return {};
  return {kanal->handle, kanal->menge};
}

double CLAULFOLBauteil::getKanalMenge() { return findeKanal().second; }

void CLAULFOLBauteil::setKanalMenge(double laenge) {
  // The length is stored under the duct article, where findeKanal() looks first. Without a duct
  // article nothing is stored; a length of -2 becomes 0.
  if (const ArtikelHandle kanal = findeKanal().first) kanalTeil().mengen[kanal] = std::max(laenge, 0.0);
}

void CLAULFOLBauteil::berechneDruckverlust(const Artikellisten& listen) {
  // Clearing comes before the checks, so that no old loss survives when the zone or a list is
  // missing. One empty list is enough to leave both parts without a loss.
  eigenTeil().leereVerluste();
  kanalTeil().leereVerluste();
  const auto* zone = getZentralgeraetSettings(this, Uebernahme::Ausfuehren);
  if (!zone || listen.eigen.empty() || listen.kanal.empty()) return;

  // Components have one loss for both directions, which catalogs keep with the supply side.
  constexpr Seite kVerlustseite = Seite::Zuluft;
  const MengenMap& mengen = zone->mengen(Geraeteteil::Geraet);
  const double volumenstrom = getWertVomZentralgeraet();
  eigenTeil().addiereStueckverluste(listen.eigen, mengen, volumenstrom, kVerlustseite, *this);
  kanalTeil().addiereStueckverluste(listen.kanal, mengen, volumenstrom, kVerlustseite, *this);
}

bool CLAULFOLBauteil::AddToStueckliste() {
  if (!projektKatalog() || !getZentralgeraetSettings(this, Uebernahme::Ausfuehren)) return false;

  // What is ordered depends on neither the flow nor the connections.
  const auto zumBestellen = [this](bool eigen) {
    Setauswertung auswertung = getSetauswertung(eigen);
    auswertung.volumenstrom = 0.0;
    auswertung.anschluesseEingang = 0;
    auswertung.anschluesseAusgang = 0;
    return auswertung;
  };
  const double kanallaenge = getKanalMenge();
  Artikellisten listen = werteSetsAus(zumBestellen(true), zumBestellen(false), kanallaenge);
  listen.entferneUngelistete();

  const Stuecklistenzeilen zeilen(getOrtId());
  const auto schreibe = [&](Stuecklistengruppe gruppe, const CRAVOArtikelliste& liste, const SetTeil& teil) {
    zeilen.beginne(gruppe);
    for (const CRAVOArtikel& artikel : liste) {
      // The length applies to duct articles alone; whatever else is in the sets keeps the quantity
      // of its part.
      const bool istKanal = istArtikelInKlasse(getEchterArtikel(artikel.handle), Klasse::Kanal);
      zeilen.schreibe(artikel, istKanal ? kanallaenge : teil.menge(artikel));
    }
  };
  schreibe(Stuecklistengruppe::Geraete, listen.eigen, eigenTeil());
  schreibe(Stuecklistengruppe::Luftverteilung, listen.kanal, kanalTeil());
  return true;
}

}  // namespace ravo
