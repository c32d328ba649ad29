#include "ravo/design/Artikelzuordnung.h"

#include <vector>

#include "platform/host/Building.h"
#include "platform/host/CProjekt.h"
#include "ravo/catalog/Artikeltexte.h"
#include "ravo/catalog/Klassen.h"
#include "ravo/catalog/Sets.h"
#include "ravo/catalog/Tabellen.h"
#include "ravo/catalog/Zeile.h"
#include "ravo/network/CLDurchlass.h"
#include "ravo/network/CLVerteiler.h"
#include "ravo/settings/CRAVOGlobalSettingsElex.h"
#include "ravo/settings/CRAVOZentralgeraetSettingsElex.h"
#include "ravo/settings/Zonen.h"

namespace ravo {
namespace {

using Zone = CRAVOZentralgeraetSettingsElex;

/// Replaces each chosen article that the set does not hold by the set's own choice for that group.
void ersetzeFremdeArtikel(AuswahlMap& auswahl, MatNode inhalt, auto waehleFuerGruppe) {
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
  const ArtikelHandle unterverteilung =
      zuleitung == Abschnitt::Unterverteilung
          ? eingang
          : zone.getSetEigenschaft(Abschnitt::Unterverteilung, katalog, SetSpalte::Eingang);

  return set.artikel(SetSpalte::Eingang) == eingang && hatAusgang(raumkanal) &&
         (!zone.ermittleUnterverteilung() || hatAusgang(unterverteilung));
}

/// The preset's first device that covers the demand, else its largest.
ArtikelHandle waehleGeraet(MatNode geraete, MatNode preset, double bedarf) {
  ArtikelHandle groesstes = 0;
  double groessterVolumenstrom = 0.0;
  for (const Zeile geraet : Zeilen(geraete)) {
    if (!MatHasRow(preset, geraet.handle())) continue;
    const double maximum = geraet.zahl(SetSpalte::MaxVolumenstrom);
    if (maximum * kMaxGeraeteauslastung >= bedarf) return geraet.handle();
    if (maximum >= groessterVolumenstrom) {
      groesstes = geraet.handle();
      groessterVolumenstrom = maximum;
    }
  }
  return groesstes;
}

void kopiereSets(const Zone& quelle, Zone& ziel, std::initializer_list<Abschnitt> abschnitte) {
  for (const Abschnitt abschnitt : abschnitte)
    ziel.setArtikelsetId(quelle.getArtikelsetId(abschnitt), abschnitt);
}

void kopiereGeraet(const Zone& quelle, Zone& ziel) {
  kopiereSets(quelle, ziel, {Abschnitt::Geraet, Abschnitt::Bedienelement});
  ziel.mengen(Geraeteteil::Bedienelement) = quelle.mengen(Geraeteteil::Bedienelement);
  ziel.auswahl(Geraeteteil::Bedienelement) = quelle.auswahl(Geraeteteil::Bedienelement);
}

void kopiereAussenFortluft(const Zone& quelle, Zone& ziel) {
  kopiereSets(quelle, ziel, {Abschnitt::Aussenluft, Abschnitt::Fortluft});
  ziel.setAussenluftWanddurchfuehrung(quelle.getAussenluftWanddurchfuehrung());
  ziel.setAussenluftFlachdach(quelle.getAussenluftFlachdach());
  ziel.setAussenluftErdwaerme(quelle.getAussenluftErdwaerme());
  ziel.setFortluftWanddurchfuehrung(quelle.getFortluftWanddurchfuehrung());
  ziel.setFortluftFlachdach(quelle.getFortluftFlachdach());
}

void kopiereVerteilung(Zone& quelle, Zone& ziel) {
  kopiereSets(quelle, ziel,
              {Abschnitt::Hauptverteilung, Abschnitt::Zentralverteiler, Abschnitt::Unterverteilung,
               Abschnitt::Unterverteiler, Abschnitt::Raumversorgung});
  ziel.setLueftungszonenModus(quelle.getLueftungszonenModus());
  ziel.setDezentraleVerteilungErlaubt(quelle.getDezentraleVerteilungErlaubt());
  ziel.setZuluftFussbodenWanddurchlass(quelle.getZuluftFussbodenWanddurchlass());
  ziel.setUnterverteilung(quelle.ermittleUnterverteilung());
}

Zone* findeVorlage(Zonenebene ebene) {
  for (const CProElement* element : getZonenElemente(ebene)) {
    Zone* zone = element->getElex<Zone>();
    if (!zone || zone->hatGeraet() || ebene == Zonenebene::Projekt) return zone;
  }
  return nullptr;
}

}  // namespace

DurchlassArtikelAuswahl fuelleDurchlassArtikelAuswahl(ArtikelHandle set, int anschluesse, bool zuluft) {
  DurchlassArtikelAuswahl auswahl;
  for (const Zeile zeile : Zeilen(getArtikelTabelleSetsDurchlaesse(projektKatalog(), set))) {
    const ArtikelFlags flags = zeile.artikelFlags();
    if (!istArtikelInKlasse(zeile.handle(), Klasse::Durchlass)) continue;
    if (!flags.hat(artikelFlagDerSeite(zuluft)) || flags.hat(ArtikelFlag::Alternativartikel)) continue;
    if (anschluesse != 0 && zeile.anschluesse().value_or(0) != anschluesse) continue;

    const std::string text = getArtikelText(zeile.handle());
    auswahl.artikelZuText[text] = zeile.handle();
    auswahl.texte.push_back(text);
  }
  if (auswahl.texte.size() == 1) auswahl.texte.clear();
  return auswahl;
}

void setzeArtikelDerKlasse(ArtikelHandle artikel, Klasse klasse, AuswahlMap& auswahl) {
  for (auto& [gruppe, gewaehlt] : auswahl) {
    if (istArtikelInKlasse(gewaehlt, klasse)) {
      gewaehlt = artikel;
      return;
    }
  }
}

void waehleDurchlassArtikelNeu(CLDurchlass& durchlass) {
  if (!durchlass.getRaum()) return;
  durchlass.neuAuslegen(/*reset=*/true);
  durchlass.loeseUntergeordnetenDurchlass();
}

void weiseDurchlassArtikelZu(CLDurchlass& durchlass) {
  const MatNode katalog = projektKatalog();
  const Zone* zone = getZentralgeraetSettings(&durchlass, true);
  const Raum* raum = durchlass.getRaum();
  if (!zone || !raum || !getArtikelTabelleSetsDurchlaesse(katalog, durchlass.getDurchlassset())) return;
  const ArtikelHandle zonenkanal = zone->getArtikelsetId(Abschnitt::Raumversorgung);
  const MatNode kanalinhalt = getArtikelTabelleSetsLuftkanaele(katalog, zonenkanal);
  if (!kanalinhalt) return;

  const Zeile kanalset(getTabelleSetsLuftkanaele(katalog),
                       durchlass.hatKanalset() ? durchlass.getSet() : zonenkanal);
  const Zeile set(getTabelleSetsDurchlaesse(katalog), durchlass.getDurchlassset());
  if (set.artikel(SetSpalte::Eingang) == kanalset.artikel(SetSpalte::Ausgang1)) return;

  waehleDurchlassArtikelNeu(durchlass);
  const MatNode inhalt = getArtikelTabelleSetsDurchlaesse(katalog, durchlass.getDurchlassset());
  if (!inhalt) return;
  const Einbauort ort{.kueche = raum->getNutzung() == RoomUse::Kitchen,
                      .boden = durchlass.istZuluft() && zone->getZuluftFussbodenWanddurchlass()};
  ersetzeFremdeArtikel(durchlass.eigenTeil().auswahl, inhalt, [&](int gruppe, MatNode tabelle) {
    return waehleDurchlassSetZeile(gruppe, tabelle, ort);
  });
  ersetzeFremdeArtikel(durchlass.kanalTeil().auswahl, kanalinhalt, waehleStandardSetZeile);
}

void weiseVerteilerArtikelZu(CLVerteiler& verteiler) {
  const MatNode katalog = projektKatalog();
  Zone* zone = getZentralgeraetSettings(&verteiler, true);
  if (!zone || !verteiler.istZentralverteiler()) return;
  const Abschnitt zuleitung =
      verteiler.istUnterverteiler() ? Abschnitt::Unterverteilung : Abschnitt::Hauptverteilung;
  const MatNode kanalinhalt = getArtikelTabelleSetsLuftkanaele(katalog, zone->getArtikelsetId(zuleitung));
  const ArtikelHandle bisher = verteiler.getVerteilersetId();
  if (!kanalinhalt || !getArtikelTabelleSetsVerteiler(katalog, bisher)) return;
  if (passtVerteilerset(bisher, zuleitung, *zone)) return;

  verteiler.setVerteilersetId(0);
  const MatNode inhalt = getArtikelTabelleSetsVerteiler(katalog, verteiler.getVerteilersetId());
  if (!inhalt) return;
  ersetzeFremdeArtikel(verteiler.eigenTeil().auswahl, inhalt, waehleStandardSetZeile);
  ersetzeFremdeArtikel(verteiler.kanalTeil().auswahl, kanalinhalt, waehleStandardSetZeile);
}

void waehleGeraeteNachPreset() {
  const CRAVOGlobalSettingsElex* global = getGlobalSettings();
  if (!global) return;
  const MatNode preset = findeArtikelTabelle(global->getKatalog(), Tabelle::kPresets, global->getPreset());
  const MatNode geraete = getTabelleSetsZentralgeraete(global->getKatalog());
  if (!MatGetFirstRow(preset) || !geraete) return;

  // The project's own settings are looked up on every zone level, and would end the preset too.
  for (const Zonenebene ebene : {Zonenebene::Projekt, global->getLueftungszonenEbene()}) {
    for (const CProElement* element : getZonenElemente(ebene)) {
      Zone* zone = element->getElex<Zone>();
      if (!zone || !zone->hatGeraet() || MatHasRow(preset, zone->getArtikelsetId(Abschnitt::Geraet)))
        continue;
      zone->setArtikelsetId(waehleGeraet(geraete, preset, zone->summeRaumdaten()), Abschnitt::Geraet);
    }
  }
}

void uebernehmeSettingsInNeueZonenebene(Zonenebene alteEbene, Zonenebene neueEbene) {
  Zone* quelle = findeVorlage(alteEbene);
  if (!quelle) return;
  quelle->setLueftungszonenModus(passeZonenwertAn(neueEbene, quelle->getLueftungszonenModus()));
  quelle->setUnterverteilungsEbene(passeZonenwertAn2(neueEbene, quelle->getUnterverteilungsEbene()));

  for (const CProElement* element : getZonenElemente(neueEbene)) {
    Zone* ziel = element->getElex<Zone>();
    if (!ziel) continue;
    kopiereGeraet(*quelle, *ziel);
    kopiereAussenFortluft(*quelle, *ziel);
    kopiereVerteilung(*quelle, *ziel);
    if (neueEbene != Zonenebene::Projekt) ziel->setUnterverteilungsEbene(quelle->getUnterverteilungsEbene());
    ziel->setZusatzoption(quelle->getZusatzoption());
    ziel->setKommentarLinks(quelle->getKommentarLinks());
    ziel->setKommentarRechts(quelle->getKommentarRechts());
  }
}

void uebernehmeGeraetewahl(const Zone& quelle, Zone& ziel) {
  kopiereGeraet(quelle, ziel);
  // A preset brings its own outer ducts.
  if (getGlobalSettings()->getPreset() == kManuell) kopiereAussenFortluft(quelle, ziel);
}

void uebernehmeSettingsFuerZentralgeraet(const Zone& quelle) {
  const CRAVOGlobalSettingsElex* global = getGlobalSettings();
  // With the project as the only zone, the dialog has already set its device.
  if (!global || !global->getKatalog() || global->getLueftungszonenEbene() == Zonenebene::Projekt) return;

  for (const CProElement* element : getZonenElemente(global->getLueftungszonenEbene())) {
    Zone* ziel = element->getElex<Zone>();
    if (ziel && !ziel->hatGeraet()) uebernehmeGeraetewahl(quelle, *ziel);
  }
}

}  // namespace ravo
