#include "ravo/design/Raumartwechsel.h"

#include <algorithm>
#include <vector>

#include "platform/host/CProjekt.h"
#include "platform/host/Concept.h"
#include "ravo/design/Auslegung.h"
#include "ravo/design/Netzaufbau.h"
#include "ravo/network/CLDurchlass.h"
#include "ravo/network/CLVerteiler.h"
#include "ravo/network/CLZentralgeraet.h"
#include "ravo/network/Setanpassung.h"
#include "ravo/settings/CRAVOGlobalSettingsElex.h"
#include "ravo/settings/CRAVORaumdatenElex.h"
#include "ravo/settings/CRAVOZentralgeraetSettingsElex.h"
#include "ravo/settings/Zonen.h"

namespace ravo {
namespace {

bool istOhneDurchlaesse(Raumart art) { return art == Raumart::Ueberstroem || art == Raumart::NichtBelueftet; }

/// Hangs each terminal at a distributor of the side and lets it choose its valve anew. All are detached
/// first, so that a chained terminal neither goes down with its parent nor travels with its old valve.
void verlegeAufSeite(const std::vector<CLDurchlass*>& durchlaesse, Seite seite, Zonenebene ebene) {
  std::vector<ElementPtr> geloeste;
  for (CLDurchlass* durchlass : durchlaesse) {
    geloeste.push_back(durchlass->getParent()->RemoveChild(*durchlass));
    durchlass->setSeite(seite);
  }
  std::vector<CLDurchlass*> verbundene;
  for (ElementPtr& element : geloeste) {
    if (CLDurchlass* durchlass = verbindeDurchlassMitVerteiler(std::move(element), ebene)) {
      verbundene.push_back(durchlass);
    }
  }
  // Only now does each know its share of the room's flow.
  for (CLDurchlass* durchlass : verbundene) waehleDurchlassArtikelNeu(*durchlass);
}

/// The first distributor of that location and side, else a new one. In decentral distribution the central
/// distributors serve the building parts of the zone, else the zone as a whole.
CLVerteiler* findeGegenstueck(const CProElement& raum, const CRAVOZentralgeraetSettingsElex& zone,
                              bool unterverteiler, Seite seite) {
  CLZentralgeraet* geraet = zone.getZentralgeraet();
  const CProElement* zentraleLage =
      raum.getParentOfType(getLageTyp(zone, getGlobalSettings()->getLueftungszonenEbene()));
  const CProElement* lage =
      unterverteiler ? raum.getParentOfType(zone.getUnterverteilungsEbene()) : zentraleLage;
  if (!geraet || !lage || !zentraleLage) return nullptr;

  for (CLVerteiler& verteiler : geraet->descendants<CLVerteiler>()) {
    if (verteiler.getOrtId() == lage->getId() && verteiler.getSeite() == seite) return &verteiler;
  }
  CLVerteiler* neuer = erzeugeVerteilerAnAusgang(*zentraleLage, *geraet, seite);
  return neuer && unterverteiler ? erzeugeVerteiler(*lage, *neuer, seite) : neuer;
}

}  // namespace

void loescheDurchlaesseDesRaums(const CProElement& raum) {
  std::vector<CLDurchlass*> durchlaesse = sammleDurchlaesseDesRaums(&raum);
  // A chained terminal must go before the one that owns it.
  std::ranges::reverse(durchlaesse);
  for (CLDurchlass* durchlass : durchlaesse) durchlass->getParent()->RemoveChild(*durchlass);
}

void uebernehmeAuswahlDurchlass(CLDurchlass& durchlass, const CProElement& raum, Raumart art) {
  const CRAVOZentralgeraetSettingsElex* zone = getZentralgeraetSettings(&raum, Uebernahme::Ausfuehren);
  const std::optional<Seite> seite = getSeiteDerRaumart(art);
  if (!zone || !seite || durchlass.getSeite() == *seite) return;

  durchlass.setSeite(*seite);
  waehleDurchlassArtikelNeu(durchlass);
  auto* bisheriger = elementCast<CLVerteiler>(durchlass.getParent());
  if (!bisheriger) return;

  ElementPtr geloest = bisheriger->RemoveChild(durchlass);
  CLVerteiler* ziel = findeGegenstueck(raum, *zone, bisheriger->istUnterverteiler(), *seite);
  if (ziel && ziel->InsertChild(std::move(geloest))) {
    zone->getZentralgeraet()->aktualisiereVerteiler();
  } else {
    meldeRaumNichtVersorgt(raum);
  }
}

void passeDurchlaesseAnRaumartAn(const CProElement& raum) {
  auto* konzept = raum.getElex<ConceptRoom>();
  const CRAVOGlobalSettingsElex* global = getGlobalSettings();
  const CRAVORaumdatenElex* daten = getRaumdaten(&raum);
  if (!konzept || !global || !daten) return;

  const Raumart vorher = daten->getRaumart();
  int antwort = 0;
  konzept->getAktivStatus(ConceptRequest::EditRoom, antwort);
  const Raumart art = daten->getRaumart();
  if (art == vorher) return;

  if (istOhneDurchlaesse(art)) {
    loescheDurchlaesseDesRaums(raum);
  } else {
    verlegeAufSeite(sammleDurchlaesseDesRaums(&raum), getSeiteDerRaumart(art).value_or(Seite::Abluft),
                    global->getLueftungszonenEbene());
  }
}

void ordneDurchlaesseZu(CRAVORaumdatenElex& daten) {
  const CProElement* raum = daten.getOwner();
  const CRAVOGlobalSettingsElex* global = getGlobalSettings();
  if (!raum || !global) return;

  const Raumart art = daten.getRaumart();
  if (istOhneDurchlaesse(art)) {
    loescheDurchlaesseDesRaums(*raum);
    return;
  }
  const Seite seite = getSeiteDerRaumart(art).value_or(Seite::Abluft);
  std::vector<CLDurchlass*> falsche = sammleDurchlaesseDesRaums(raum);
  std::erase_if(falsche, [&](const CLDurchlass* durchlass) { return durchlass->getSeite() == seite; });
  verlegeAufSeite(falsche, seite, global->getLueftungszonenEbene());
}

}  // namespace ravo
