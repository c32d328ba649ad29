/*
 * Looks up a terminal's valve by its text, sets it, and passes it on to similar terminals. The
 * transfer decides whether the other terminal follows and which variant it needs, then goes
 * through the same setter as a direct choice.
 */
#include "ravo/design/bearbeitung/Durchlasstyp.h"

#include "platform/host/Building.h"
#include "platform/host/CProjekt.h"
#include "ravo/catalog/Artikeltexte.h"
#include "ravo/catalog/KatalogWahl.h"
#include "ravo/catalog/Klassen.h"
#include "ravo/catalog/Tabellen.h"
#include "ravo/catalog/Zeile.h"
#include "ravo/design/Artikelzuordnung.h"
#include "ravo/network/CLDurchlass.h"

namespace ravo {
namespace {

/// The variant of the valve that takes as many ducts as the terminal has; 0 when its set has none.
ArtikelHandle findeTypMitGleicherAnzahl(const CLDurchlass& durchlass, ArtikelHandle ventil) {
  const ArtikelHandle echter = getEchterArtikel(ventil);
  // Variants count as the same valve when they share a real article. A row without a number of
  // connections reads as 0 and so fits no terminal that has ducts.
  const auto passt = [&](const Zeile& zeile) {
    return istArtikelInKlasse(zeile.handle(), Klasse::Durchlass) &&
           getEchterArtikel(zeile.handle()) == echter &&
           zeile.anschluesse().value_or(0) == durchlass.getAnzahl();
  };
  return findeZeile(getArtikelTabelleSetsDurchlaesse(projektKatalog(), durchlass.getDurchlassset()), passt)
      .handle();
}

// A terminal without a room does not follow either, as its use cannot be checked.
bool folgtDemTyp(const CLDurchlass& anderer, const CLDurchlass& vorbild) {
  const Raum* raum = anderer.getRaum();
  return raum && raum->getNutzung() != RoomUse::Kitchen && anderer.istZuluft() == vorbild.istZuluft() &&
         anderer.getDurchlassset() == vorbild.getDurchlassset();
}

}  // namespace

ArtikelHandle findeDurchlasstyp(const CLDurchlass& durchlass, std::string_view text) {
  const DurchlassArtikelAuswahl auswahl =
      fuelleDurchlassArtikelAuswahl(durchlass.getDurchlassset(), durchlass.getAnzahl(), durchlass.getSeite());
  const auto gewaehlt = auswahl.artikelZuText.find(text);
  return gewaehlt != auswahl.artikelZuText.end() ? gewaehlt->second : 0;
}

void setzeDurchlasstyp(CLDurchlass& durchlass, ArtikelHandle ventil) {
  const Zeile zeile(getArtikelTabelleSetsDurchlaesse(projektKatalog(), durchlass.getDurchlassset()), ventil);
  // Tested before the first change, so a valve that the set lacks leaves the terminal as it was.
  if (!zeile) return;
  SetTeil& teil = durchlass.eigenTeil();
  setzeArtikelDerKlasse(ventil, Klasse::Durchlass, teil.auswahl);
  durchlass.setZusatzText(getArtikelText(ventil));
  durchlass.pruefeMaxVolumenstrom();
  loescheDrosselListe(teil.drosseln, teil.mengen);
  durchlass.loeseUntergeordnetenDurchlass();

  // The length is spread anew over the valve's number of ducts.
  const double laenge = durchlass.getKanallaenge();
  // A row without a number of connections keeps the present one. The total is read before and
  // written back after the change: 10 m on one duct are still 10 m in all when the valve takes
  // two.
  durchlass.setAnzahl(zeile.anschluesse().value_or(durchlass.getAnzahl()));
  durchlass.setKanallaenge(laenge);
  rkSetModified();
}

void uebertrageDurchlasstyp(CLDurchlass& anderer, const CLDurchlass& vorbild, ArtikelHandle ventil) {
  if (&anderer == &vorbild || !folgtDemTyp(anderer, vorbild)) return;
  const bool gleicheAnzahl = anderer.getAnzahl() == vorbild.getAnzahl();
  // If the model has one duct and the other terminal two, the other gets the two-duct variant of
  // the same real article.
  setzeDurchlasstyp(anderer, gleicheAnzahl ? ventil : findeTypMitGleicherAnzahl(anderer, ventil));
}

}  // namespace ravo
