#include "ravo/ui/menus/Durchlassbefehle.h"

#include <algorithm>

#include "platform/common/Format.h"
#include "platform/common/Prompts.h"
#include "platform/common/Translation.h"
#include "platform/host/Building.h"
#include "platform/host/CProjekt.h"
#include "platform/host/Limits.h"
#include "platform/ui/DataExchange.h"
#include "ravo/catalog/Artikeltexte.h"
#include "ravo/catalog/KatalogWahl.h"
#include "ravo/catalog/Tabellen.h"
#include "ravo/catalog/Zeile.h"
#include "ravo/design/Artikelzuordnung.h"
#include "ravo/design/Auslegung.h"
#include "ravo/network/CLDurchlass.h"
#include "ravo/network/CLZentralgeraet.h"
#include "ravo/network/Netzsuche.h"
#include "ravo/settings/CRAVORaumdatenElex.h"
#include "ravo/settings/CRAVOZentralgeraetSettingsElex.h"
#include "ravo/settings/Zonen.h"
#include "ravo/ui/elements/Elementseiten.h"

namespace ravo {

CProElement* getRaumVon(CProElement* element) {
  if (const auto* durchlass = elementCast<CLDurchlass>(element)) return durchlass->getRaum();
  return elementCast<Raum>(element);
}

bool pruefeKonzeptFuerDurchlass(const CProElement& element) {
  const CRAVOZentralgeraetSettingsElex* zone = getZentralgeraetSettings(&element, Uebernahme::Ausfuehren);
  if (!zone) return false;
  if (zone->pruefeAuslegungProNutzungseinheit()) return true;
  showNotice(
      tr("Es kann kein Durchlass ausgelegt werden, weil das in der Lüftungszone eingestellte Lüftungskonzept "
         "nicht unterstützt wird!"));
  return false;
}

void ergaenzeDurchlass(CProElement& raum) {
  CRAVORaumdatenElex* daten = getRaumdaten(&raum);
  if (!daten) return;
  loescheDrosselnDerDurchlaesse(sammleDurchlaesseDesRaums(&raum));
  erzeugeDurchlaesse(*daten, /*weitererDurchlass=*/true);
  aktualisiereDurchlaesse(&raum, sammleDurchlaesseDesRaums(&raum));
  rkGetAktProjekt()->UpdateViews();
}

void loescheDurchlass(CLDurchlass& durchlass) {
  Raum* raum = durchlass.getRaum();
  durchlass.getParent()->RemoveChild(durchlass);
  const std::vector<CLDurchlass*> uebrige = sammleDurchlaesseDesRaums(raum);
  loescheDrosselnDerDurchlaesse(uebrige);
  aktualisiereDurchlaesse(raum, uebrige);
}

void waehleDurchlaesseNeu(CProElement& raum) {
  for (CLDurchlass* durchlass : sammleDurchlaesseDesRaums(&raum)) {
    durchlass->loescheDrosseln();
    durchlass->loescheVerteilerDrosseln();
    durchlass->passeArtikelAn(raum);
  }
  if (CLZentralgeraet* geraet = getZentralgeraetDerZone(&raum)) geraet->aktualisiereVerteiler();
  rkSetModified();
}

void setzeDurchlassVolumenstrom(CLDurchlass& durchlass, double volumenstrom) {
  // Below 0 stands for the automatic flow, as 0 does.
  if (!isEntryInRange(std::max(volumenstrom, 0.0), 0.0, Limits::kFlowM3h)) return;
  durchlass.setVolumenstrom(volumenstrom > 0.0 ? volumenstrom : CLDurchlass::kAutomatisch);
  if (Raum* raum = durchlass.getRaum()) waehleDurchlaesseNeu(*raum);
  rkSetModified();
}

void setzeDurchlassKanallaenge(CLDurchlass& durchlass, double laenge) {
  if (!isEntryInRange(laenge, 0.0, Limits::kLengthM)) return;
  durchlass.setKanallaenge(laenge);
  durchlass.setHatPortLaengen(true);
  rkSetModified();
}

ArtikelHandle findeDurchlasstyp(const CLDurchlass& durchlass, std::string_view text) {
  const DurchlassArtikelAuswahl auswahl =
      fuelleDurchlassArtikelAuswahl(durchlass.getDurchlassset(), durchlass.getAnzahl(), durchlass.getSeite());
  const auto gewaehlt = auswahl.artikelZuText.find(text);
  return gewaehlt != auswahl.artikelZuText.end() ? gewaehlt->second : 0;
}

void setzeDurchlasstyp(CLDurchlass& durchlass, ArtikelHandle ventil) {
  const Zeile zeile(getArtikelTabelleSetsDurchlaesse(projektKatalog(), durchlass.getDurchlassset()), ventil);
  if (!zeile) return;
  SetTeil& teil = durchlass.eigenTeil();
  setzeArtikelDerKlasse(ventil, Klasse::Durchlass, teil.auswahl);
  durchlass.setZusatzText(getArtikelText(ventil));
  durchlass.pruefeMaxVolumenstrom();
  loescheDrosselListe(teil.drosseln, teil.mengen);
  durchlass.loeseUntergeordnetenDurchlass();

  // The length is spread anew over the valve's number of ducts.
  const double laenge = durchlass.getKanallaenge();
  durchlass.setAnzahl(zeile.anschluesse().value_or(durchlass.getAnzahl()));
  durchlass.setKanallaenge(laenge);
  rkSetModified();
}

void benenneRaumUm(CProElement& raum, std::string_view name) {
  const std::string alterName = raum.getName();
  raum.setName(std::string(name));
  benenneDurchlaesseDesRaumsUm(&raum, alterName, name);
  rkSetModified();
}

void zeigeDurchlassmaterial(CLDurchlass& durchlass) {
  const Raum* raum = durchlass.getRaum();
  if (!raum) return;
  const std::string titel = formatText(tr("@Durchlass@%s in Raum %s, %s"), durchlass.getZusatzText(),
                                       raum->getName(), raum->getTypBezeichnung());
  zeigeElementseite(durchlass, titel);
}

}  // namespace ravo
