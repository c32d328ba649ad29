/*
 * Evaluates an element's article sets with the quantities and choices kept in `SetTeil`, and sums
 * up pressure losses. The evaluated list is handed to the caller and not stored, whereas
 * quantities, choices, components and losses stay in the part. The adding methods build on what is
 * there, so a new calculation has to start with leereVerluste().
 */
#include "ravo/network/SetTeil.h"

#include "ravo/catalog/Druckverluste.h"
#include "ravo/catalog/Klassen.h"

namespace ravo {

CRAVOArtikelliste SetTeil::werteAus(const Setauswertung& auswertung, const Kalkulationsgroessen& groessen,
                                    AnzeigetextMap* texte) {
  // Must come before the evaluation, which reads `mengen`. The computed quantities stay in the
  // part afterwards.
  berechneKalkulation(auswertung.inhalt, mengen, groessen);
  return werteAus(auswertung, texte);
}

CRAVOArtikelliste SetTeil::werteAus(const Setauswertung& auswertung, AnzeigetextMap* texte) {
  CRAVOArtikelliste liste;
  if (texte) {
    liste.werteArtikelsetAus(auswertung, mengen, auswahl, *texte);
  } else {
    liste.werteArtikelsetAusOhneTrace(auswertung, mengen, auswahl);
  }
  return liste;
}

// Throttles, quantities and choices are left as they are.
void SetTeil::leereVerluste() {
  bauteile.clear();
  druckverlust = 0.0;
  druckverlustMitDrosseln = 0.0;
}

void SetTeil::addiereVerlust(CRAVOBautMitDruckverl bauteil) {
  druckverlust += bauteil.druckverlust;
  druckverlustMitDrosseln += bauteil.druckverlust;
  // Moved last, since the two sums above still read the component.
  bauteile.push_back(std::move(bauteil));
}

void SetTeil::addiereStueckverluste(const CRAVOArtikelliste& liste, const MengenMap& stueckzahlen,
                                    double volumenstrom, Seite seite, const CProElement& element) {
  for (const CRAVOArtikel& artikel : liste) {
    const double stueckzahl = artikel.mengeIn(stueckzahlen);
    if (!istDruckverlustrelevant(artikel) || stueckzahl == 0.0) continue;
    const ArtikelHandle echter = getEchterArtikel(artikel.handle);
    const double verlust = getDruckverlustArtikel(echter, 0, volumenstrom, seite, Verlustart::Einfach);
    // `kKeineDaten` is a marker and not a loss; added up, it would falsify both sums.
    if (verlust == kKeineDaten) continue;
    druckverlust += verlust * stueckzahl;
    druckverlustMitDrosseln += verlust * stueckzahl;
    // The component carries the loss of one piece: three pieces of 5 Pa add 15 to both sums, but
    // the component shows 5. Adding up `bauteile` therefore does not give `druckverlust`.
    bauteile.push_back(erzeugeBautMitDruckverl(echter, verlust, volumenstrom, {&element}));
  }
}

void Artikellisten::setzeAbhaengigkeiten(SetTeil& eigenTeil, MatNode eigenInhalt, MatNode kanalInhalt) {
  if (!eigenInhalt || !kanalInhalt) return;
  eigen.setzeSetabhaengigkeiten(MatGetNodeName(eigenInhalt), kanal, MatGetNodeName(kanalInhalt),
                                eigenTeil.mengen, eigenTeil.auswahl);
}

void Artikellisten::entferneUngelistete() {
  eigen.entferneMitFlag22();
  kanal.entferneMitFlag22();
}

bool istDruckverlustrelevant(const CRAVOArtikel& artikel) {
  return artikel.hat(ArtikelFlag::Druckverlustrelevant) && !artikel.hat(ArtikelFlag::Alternativartikel);
}

ArtikelHandle ersterArtikelDerKlasse(const CRAVOArtikelliste& liste, Klasse klasse) {
  const CRAVOArtikel* artikel = liste.findeArtikelDerGruppe(klasse);
  return artikel ? artikel->handle : 0;
}

Bauteilliste sammleDrosselArtikel(const Drosselliste& drosseln) {
  Bauteilliste bauteile;
  for (const auto& drossel : drosseln) {
    if (!drossel->istImEinsatz()) continue;
    // A throttle that is in use but not active takes article, loss and flow from its source, so
    // `quelle` must be set for it.
    const CLDrosselelement& wirksam = drossel->istAktiv() ? *drossel : *drossel->quelle;
    bauteile.push_back(
        erzeugeBautMitDruckverl(wirksam.getArtikel(), wirksam.getDruckverlust(), wirksam.volumenstrom));
  }
  return bauteile;
}

}  // namespace ravo
