// The central unit's own articles: their lists, their losses and their parts-list rows.

#include "ravo/catalog/KatalogWahl.h"
#include "ravo/catalog/Klassen.h"
#include "ravo/catalog/Tabellen.h"
#include "ravo/network/CLAULFOLBauteil.h"
#include "ravo/network/CLAusgang.h"
#include "ravo/network/CLZentralgeraet.h"
#include "ravo/settings/CRAVOZentralgeraetSettingsElex.h"
#include "ravo/settings/Zonen.h"

namespace ravo {
namespace {

using Zone = CRAVOZentralgeraetSettingsElex;

// Works on the zone's own quantity and selection maps for this part, so each part is evaluated
// against its own entries and not those of another.
CRAVOArtikelliste werteAus(Zone& zone, Geraeteteil teil, const Setauswertung& auswertung) {
  CRAVOArtikelliste liste;
  liste.werteArtikelsetAusOhneTrace(auswertung, zone.mengen(teil), zone.auswahl(teil));
  return liste;
}

// Sorts by article class, not by the part whose set the article came from. A duct article, being
// neither device nor control element, passes under Zubehoer and Alles but not under the other
// three modes.
bool wirdGelistet(ArtikelHandle artikel, Stuecklistenmodus modus) {
  const bool geraet = istArtikelInKlasse(artikel, Klasse::Zentralgeraet);
  const bool bedienelement = istArtikelInKlasse(artikel, Klasse::Bedienelement);
  switch (modus) {
    case Stuecklistenmodus::GeraeteUndBedienelemente: return geraet || bedienelement;
    case Stuecklistenmodus::Zubehoer: return !geraet && !bedienelement;
    case Stuecklistenmodus::Geraete: return geraet;
    case Stuecklistenmodus::Bedienelemente: return bedienelement;
    case Stuecklistenmodus::Alles: break;
  }
  return true;
}

}  // namespace

// Gathers what the evaluation of one part needs: the table of the chosen set, the article class,
// the required flags and the zone's adjustment factor. Without a zone the result is a default
// Setauswertung. Both ermittleArtikel and AddToStueckliste start from here, so a change affects
// the calculation as well as the parts list.
Setauswertung CLZentralgeraet::getSetauswertung(Geraeteteil teil, double volumenstrom) const {
  const Zone* zone = getZentralgeraetSettings(this, Uebernahme::Ausfuehren);
  if (!zone) return {};
  const MatNode katalog = projektKatalog();
  const ArtikelHandle geraet = zone->getArtikelsetId(Abschnitt::Geraet);
  Setauswertung auswertung{.anpassungsfaktor = zone->getAnpassungsfaktor(), .volumenstrom = volumenstrom};
  // Outdoor and exhaust air differ only in the set chosen in the zone and in the flags an article
  // must carry, so both cases share this step.
  const auto alsKanal = [&](Abschnitt abschnitt, ArtikelFlags pflichtFlags) {
    auswertung.inhalt = getArtikelTabelleSetsLuftkanaele(katalog, zone->getArtikelsetId(abschnitt));
    auswertung.klasse = Klasse::Kanal;
    auswertung.pflichtFlags = pflichtFlags;
  };
  switch (teil) {
    case Geraeteteil::Geraet:
      auswertung.inhalt = getArtikelTabelleSetsZentralgeraete(katalog, geraet);
      auswertung.klasse = Klasse::Zentralgeraet;
      break;
    case Geraeteteil::Bedienelement:
      // The table of control elements depends on the device set as well as on the control
      // element's own set.
      auswertung.inhalt =
          getTabelleBedienelement(katalog, geraet, zone->getArtikelsetId(Abschnitt::Bedienelement));
      auswertung.klasse = Klasse::Bedienelement;
      break;
    case Geraeteteil::Aussenluft:
      // Outdoor air feeds the supply side and exhaust air leaves from the extract side, hence the
      // flags of Zuluft here and of Abluft for Fortluft.
      alsKanal(Abschnitt::Aussenluft, zone->getPflichtFlags(Seite::Zuluft));
      break;
    case Geraeteteil::Fortluft: alsKanal(Abschnitt::Fortluft, zone->getPflichtFlags(Seite::Abluft)); break;
  }
  return auswertung;
}

// Evaluates the device first, then each duct against it, because the dependencies between sets
// need both lists. The lists are built anew on each call and nothing is cached, so a caller that
// needs several articles should keep the result. Without a zone all lists are empty.
Geraetelisten CLZentralgeraet::ermittleArtikel() {
  Zone* zone = getZentralgeraetSettings(this, Uebernahme::Ausfuehren);
  if (!zone) return {};

  Geraetelisten listen;
  const Setauswertung geraet = getSetauswertung(Geraeteteil::Geraet, getZuluftVolumenstrom());
  listen.geraet = werteAus(*zone, Geraeteteil::Geraet, geraet);
  const auto ermittleKanal = [&](Geraeteteil teil) {
    const Setauswertung kanal = getSetauswertung(teil, 0.0);
    CRAVOArtikelliste liste = werteAus(*zone, teil, kanal);
    // The dependencies are set between the device list and this duct's list, identified by the
    // names of their set tables. This has to happen before articles with flag 22 are removed,
    // since afterwards they could no longer take part.
    listen.geraet.setzeSetabhaengigkeiten(MatGetNodeName(geraet.inhalt), liste, MatGetNodeName(kanal.inhalt),
                                          zone->mengen(Geraeteteil::Geraet),
                                          zone->auswahl(Geraeteteil::Geraet));
    liste.entferneMitFlag22();
    return liste;
  };
  listen.aussenluft = ermittleKanal(Geraeteteil::Aussenluft);
  listen.fortluft = ermittleKanal(Geraeteteil::Fortluft);
  // The device list loses its flag 22 articles last, because both ducts must first be matched
  // against the full list.
  listen.geraet.entferneMitFlag22();
  return listen;
}

ArtikelHandle CLZentralgeraet::getKanalArtikel(Seite seite) {
  return getArtikelFuerSeite(Klasse::Kanal, seite);
}

ArtikelHandle CLZentralgeraet::getGeraeteArtikel(Klasse klasse) {
  return ersterArtikelDerKlasse(ermittleArtikel().geraet, klasse);
}

// The supply side maps to the outdoor air list and the extract side to the exhaust air list. The
// whole evaluation runs again for each call.
ArtikelHandle CLZentralgeraet::getArtikelFuerSeite(Klasse klasse, Seite seite) {
  const Geraetelisten listen = ermittleArtikel();
  return ersterArtikelDerKlasse(seite == Seite::Zuluft ? listen.aussenluft : listen.fortluft, klasse);
}

// Losses are emptied before the checks, so an early return leaves none from an earlier
// calculation. If even one of the three lists is empty, no part receives losses.
void CLZentralgeraet::sammleArtikel(const Geraetelisten& listen) {
  for (SetTeil* teil : {&geraet_, &aussenluft_, &fortluft_}) teil->leereVerluste();
  const Zone* zone = getZentralgeraetSettings(this, Uebernahme::Ausfuehren);
  if (!zone || listen.geraet.empty() || listen.aussenluft.empty() || listen.fortluft.empty()) return;

  const MengenMap& mengen = zone->mengen(Geraeteteil::Geraet);
  const double zuluft = getZuluftVolumenstrom();
  geraet_.addiereStueckverluste(listen.geraet, mengen, zuluft, Seite::Zuluft, *this);
  aussenluft_.addiereStueckverluste(listen.aussenluft, mengen, zuluft, Seite::Zuluft, *this);
  // Exhaust air carries the extract flow, while the device and the outdoor air duct are calculated
  // with the supply flow.
  fortluft_.addiereStueckverluste(listen.fortluft, mengen, getVolumenstrom(Seite::Abluft), Seite::Abluft,
                                  *this);
}

// Adds the loss of the outer duct and both loss values of each component on the outer outlet. With
// a duct loss of 12 and one component giving 5 and 8, the result is 25. Without that outlet the
// loss is 0, even if the duct part holds a value.
double CLZentralgeraet::getDruckverlustAussenFortluft(Seite seite) const {
  const CLAusgang* ausgang = getAusgang(seite, false);
  if (!ausgang) return 0.0;
  double verlust = kanalTeil(seite).druckverlust;
  for (const CLAULFOLBauteil& bauteil : ausgang->children<CLAULFOLBauteil>()) {
    verlust += bauteil.getDruckverlust(true) + bauteil.getDruckverlust(false);
  }
  return verlust;
}

// Receives articles from distributors that have no distributor as their parent;
// CLVerteiler::gibNachOben calls it. The sums stay in gesammelt_ until the next successful
// AddToStueckliste.
void CLZentralgeraet::addiereVerteilerArtikel(ArtikelHandle artikel, double menge, ArtikelFlags flags,
                                              Stuecklistengruppe gruppe) {
  gesammelt_.addiere(artikel, menge, flags, gruppe);
}

// Writes the unit's own rows, filtered by modus_, and then, depending on the mode, what the
// distributors have handed up. A return of false for a missing zone or catalog leaves gesammelt_
// untouched.
bool CLZentralgeraet::AddToStueckliste() {
  Zone* zone = getZentralgeraetSettings(this, Uebernahme::Ausfuehren);
  if (!zone || !projektKatalog()) return false;

  const Stuecklistenzeilen zeilen(getOrtId());
  const double volumenstrom = getZuluftVolumenstrom();
  // Evaluates one part, drops articles with flag 22 and writes the rest that the mode admits. The
  // row's quantity comes from the map of the same part, so list and map must not be mixed between
  // parts.
  const auto schreibe = [&](Geraeteteil teil) {
    CRAVOArtikelliste liste = werteAus(*zone, teil, getSetauswertung(teil, volumenstrom));
    liste.entferneMitFlag22();
    for (const CRAVOArtikel& artikel : liste) {
      if (wirdGelistet(artikel.handle, modus_)) zeilen.schreibe(artikel, artikel.mengeIn(zone->mengen(teil)));
    }
  };
  // Each group has to be begun before its rows: device and control element belong to Geraete, the
  // two outer ducts to Luftverteilung.
  zeilen.beginne(Stuecklistengruppe::Geraete);
  schreibe(Geraeteteil::Geraet);
  schreibe(Geraeteteil::Bedienelement);
  zeilen.beginne(Stuecklistengruppe::Luftverteilung);
  schreibe(Geraeteteil::Aussenluft);
  schreibe(Geraeteteil::Fortluft);

  // A parts list asks for the devices before the distributors and for the accessories after them, so
  // emptying here both starts it afresh and lists nothing twice.
  if (modus_ == Stuecklistenmodus::Alles || modus_ == Stuecklistenmodus::Zubehoer)
    zeilen.schreibe(gesammelt_);
  gesammelt_.leere();
  return true;
}

}  // namespace ravo
