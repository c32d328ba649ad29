/*
 * Checks whether the set of a terminal or distributor still fits the ducts it connects to, and
 * chooses anew where it does not. Both public assignment functions work alike: they fetch zone and
 * catalog tables, leave the element untouched if one is missing or the connections match, and
 * otherwise renew the set. After that, chosen articles that the new tables lack are replaced,
 * first for the element itself and then for its duct.
 */
#include "ravo/network/Setanpassung.h"

#include "platform/host/Building.h"
#include "ravo/catalog/KatalogWahl.h"
#include "ravo/catalog/Klassen.h"
#include "ravo/catalog/Sets.h"
#include "ravo/catalog/Tabellen.h"
#include "ravo/catalog/Zeile.h"
#include "ravo/network/CLDurchlass.h"
#include "ravo/network/CLVerteiler.h"
#include "ravo/settings/CRAVOZentralgeraetSettingsElex.h"
#include "ravo/settings/Zonen.h"

namespace ravo {
namespace {

using Zone = CRAVOZentralgeraetSettingsElex;

/// Replaces each chosen article that the set does not hold by the set's own choice for that group.
void ersetzeFremdeArtikel(AuswahlMap& auswahl, MatNode inhalt, auto waehleFuerGruppe) {
  // Collected in a second map, as a group for which the set offers nothing has to disappear. With
  // A chosen for group 1 and B for group 2, and a set that holds only A, group 2 gets the set's
  // own choice, or is dropped if that is 0.
  AuswahlMap passend;
  for (const auto& [gruppe, artikel] : auswahl) {
    const ArtikelHandle neu =
        istArtikelInTabelle(inhalt, artikel) ? artikel : waehleFuerGruppe(gruppe, inhalt);
    if (neu) passend.emplace(gruppe, neu);
  }
  auswahl = std::move(passend);
}

bool passtVerteilerset(ArtikelHandle verteilerset, Abschnitt zuleitung, Zone& zone) {
  const MatNode katalog = projektKatalog();
  const Zeile set(getTabelleSetsVerteiler(katalog), verteilerset);
  const auto hatAusgang = [&](ArtikelHandle anschluss) {
    return anschluss == set.artikel(SetSpalte::Ausgang1) || anschluss == set.artikel(SetSpalte::Ausgang2);
  };
  const ArtikelHandle eingang = zone.getSetEigenschaft(zuleitung, katalog, SetSpalte::Ausgang1);
  const ArtikelHandle raumkanal =
      zone.getSetEigenschaft(Abschnitt::Raumversorgung, katalog, SetSpalte::Eingang);
  // A sub-distributor is fed by the sub-distribution duct itself, so the connection at that duct's
  // end is used again here. For a main distributor it is the inlet of the duct that leads on to
  // the sub-distributors.
  const ArtikelHandle unterverteilung =
      zuleitung == Abschnitt::Unterverteilung
          ? eingang
          : zone.getSetEigenschaft(Abschnitt::Unterverteilung, katalog, SetSpalte::Eingang);

  // The inlet must match the feeding duct, and one of the two outlets the room duct. If the zone
  // has a sub-distribution, an outlet must match that as well; one outlet can meet both conditions
  // when the two ducts have the same connection.
  return set.artikel(SetSpalte::Eingang) == eingang && hatAusgang(raumkanal) &&
         (!zone.ermittleUnterverteilung() || hatAusgang(unterverteilung));
}

}  // namespace

void waehleDurchlassArtikelNeu(CLDurchlass& durchlass) {
  if (!durchlass.getRaum()) return;
  durchlass.neuAuslegen(/*reset=*/true);
  durchlass.loeseUntergeordnetenDurchlass();
}

void weiseDurchlassArtikelZu(CLDurchlass& durchlass) {
  const MatNode katalog = projektKatalog();
  const Zone* zone = getZentralgeraetSettings(&durchlass, Uebernahme::Ausfuehren);
  const Raum* raum = durchlass.getRaum();
  if (!zone || !raum || !getArtikelTabelleSetsDurchlaesse(katalog, durchlass.getDurchlassset())) return;
  const ArtikelHandle zonenkanal = zone->getArtikelsetId(Abschnitt::Raumversorgung);
  // Looked up before anything is changed, so that a missing duct table leaves the terminal as it
  // was.
  const MatNode kanalinhalt = getArtikelTabelleSetsLuftkanaele(katalog, zonenkanal);
  if (!kanalinhalt) return;

  // A terminal with a duct set of its own is measured against that one, not against the zone's.
  const Zeile kanalset(getTabelleSetsLuftkanaele(katalog),
                       durchlass.hatKanalset() ? durchlass.getSet() : zonenkanal);
  const Zeile set(getTabelleSetsDurchlaesse(katalog), durchlass.getDurchlassset());
  // Matching connections end the work here, which keeps the articles chosen so far.
  if (set.artikel(SetSpalte::Eingang) == kanalset.artikel(SetSpalte::Ausgang1)) return;

  waehleDurchlassArtikelNeu(durchlass);
  // Has to follow the new choice, because the terminal may have another set by now than the one
  // compared above.
  const MatNode inhalt = getArtikelTabelleSetsDurchlaesse(katalog, durchlass.getDurchlassset());
  if (!inhalt) return;
  // The floor or wall setting of the zone concerns supply terminals; for an extract terminal
  // `boden` is false whatever the zone says.
  const Einbauort ort{.kueche = raum->getNutzung() == RoomUse::Kitchen,
                      .boden = durchlass.istZuluft() && zone->getZuluftFussbodenWanddurchlass()};
  ersetzeFremdeArtikel(durchlass.eigenTeil().auswahl, inhalt, [&](int gruppe, MatNode tabelle) {
    return waehleDurchlassSetZeile(gruppe, tabelle, ort);
  });
  ersetzeFremdeArtikel(durchlass.kanalTeil().auswahl, kanalinhalt, waehleStandardSetZeile);
}

void weiseVerteilerArtikelZu(CLVerteiler& verteiler) {
  const MatNode katalog = projektKatalog();
  Zone* zone = getZentralgeraetSettings(&verteiler, Uebernahme::Ausfuehren);
  if (!zone || !verteiler.istZentralverteiler()) return;
  // Names the duct section that feeds the distributor, which decides both the duct table and the
  // inlet to compare.
  const Abschnitt zuleitung =
      verteiler.istUnterverteiler() ? Abschnitt::Unterverteilung : Abschnitt::Hauptverteilung;
  const MatNode kanalinhalt = getArtikelTabelleSetsLuftkanaele(katalog, zone->getArtikelsetId(zuleitung));
  const ArtikelHandle bisher = verteiler.getVerteilersetId();
  if (!kanalinhalt || !getArtikelTabelleSetsVerteiler(katalog, bisher)) return;
  if (passtVerteilerset(bisher, zuleitung, *zone)) return;

  // Clearing the id comes before the next lookup, so that getVerteilersetId() no longer answers
  // with the old set. If no table is found for its answer, the id stays cleared and the chosen
  // articles remain unchanged.
  verteiler.setVerteilersetId(0);
  const MatNode inhalt = getArtikelTabelleSetsVerteiler(katalog, verteiler.getVerteilersetId());
  if (!inhalt) return;
  ersetzeFremdeArtikel(verteiler.eigenTeil().auswahl, inhalt, waehleStandardSetZeile);
  ersetzeFremdeArtikel(verteiler.kanalTeil().auswahl, kanalinhalt, waehleStandardSetZeile);
}

}  // namespace ravo
