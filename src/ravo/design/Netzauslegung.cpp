#include "ravo/design/Auslegung.h"

#include <algorithm>
#include <vector>

#include "platform/host/CProjekt.h"
#include "ravo/design/Artikelzuordnung.h"
#include "ravo/design/Netzaufbau.h"
#include "ravo/network/CLAusgang.h"
#include "ravo/network/CLDurchlass.h"
#include "ravo/network/CLVerteiler.h"
#include "ravo/network/CLZentralgeraet.h"
#include "ravo/network/Setanpassung.h"
#include "ravo/settings/CRAVOGlobalSettingsElex.h"
#include "ravo/settings/CRAVOZentralgeraetSettingsElex.h"
#include "ravo/settings/Zonen.h"

namespace ravo {
namespace {

/// Takes every terminal out of the networks, chained ones singly.
std::vector<ElementPtr> loeseDurchlaesse(const CProElement& anlage) {
  std::vector<ElementPtr> geloeste;
  for (CLDurchlass* durchlass : anlage.descendants<CLDurchlass>().toVector()) {
    durchlass->setzeKanalfaktorZurueck();
    geloeste.push_back(durchlass->getParent()->RemoveChild(*durchlass));
  }
  return geloeste;
}

void entferneZentralgeraeteAndererEbenen(CProElement& anlage, Zonenebene ebene) {
  for (CLZentralgeraet* geraet : anlage.children<CLZentralgeraet>().toVector()) {
    const CProElement* zone = rkGetElementById(geraet->getOrtId());
    if (zone && zone->getType() != getZonenElementTyp(ebene)) anlage.RemoveChild(*geraet);
  }
}

/// Deletes the emptied central distributors that were made for the other kind of distribution: the rest of
/// a row where there is to be a single one, and the whole zone's where each of its parts is to have its own.
/// They would stand in the way of those that are needed.
void entferneUnpassendeVerteiler(CLZentralgeraet& geraet, Zonenebene ebene) {
  const CRAVOZentralgeraetSettingsElex* zone = getZentralgeraetSettings(&geraet, Uebernahme::Ausfuehren);
  if (!zone) return;
  const auto passt = [&](const CLVerteiler& verteiler) {
    if (!zone->istSetVerfuegbar()) return verteiler.istZentralverteiler();
    const CProElement* lage = rkGetElementById(verteiler.getOrtId());
    return lage && lage->getType() >= getLageTyp(*zone, ebene);
  };
  for (const CLAusgang& ausgang : geraet.children<CLAusgang>()) {
    for (CLVerteiler* verteiler : ausgang.sammleVerteiler()) {
      if (!passt(*verteiler)) verteiler->getParent()->RemoveChild(*verteiler);
    }
  }
}

/// Deletes the elements of a class that serve no terminal. Going backwards, none is met after its parent.
template <class Element>
void entferneLeere(const CProElement& anlage) {
  std::vector<Element*> elemente = anlage.descendants<Element>().toVector();
  std::ranges::reverse(elemente);
  for (Element* element : elemente) {
    if (!element->getNextElement(Typ::Durchlass)) element->getParent()->RemoveChild(*element);
  }
}

}  // namespace

void netzAuslegen(Zonenebene alteEbene, Zonenebene neueEbene, Auslegungsanlass anlass) {
  const bool ebeneGeaendert = anlass == Auslegungsanlass::EbeneGeaendert;
  if (ebeneGeaendert) {
    uebernehmeSettingsInNeueZonenebene(alteEbene, neueEbene);
  } else {
    waehleGeraeteNachPreset();
  }
  CProElement& anlage = *rkGetAktProjekt()->getAnlagenElement();
  if (!anlage.firstChild<CLZentralgeraet>()) return;

  std::vector<ElementPtr> geloeste = loeseDurchlaesse(anlage);
  entferneZentralgeraeteAndererEbenen(anlage, neueEbene);
  for (CLZentralgeraet& geraet : anlage.children<CLZentralgeraet>())
    entferneUnpassendeVerteiler(geraet, neueEbene);
  // A zone that has a unit keeps it, with what the user has entered there: its new one stays empty.
  erzeugeZentralgeraeteUndVerteiler(neueEbene);

  for (ElementPtr& element : geloeste) {
    CLDurchlass* durchlass = verbindeDurchlassMitVerteiler(std::move(element), neueEbene);
    if (!durchlass) continue;
    durchlass->loescheDrosseln();
    durchlass->leereListen();
    if (!ebeneGeaendert) weiseDurchlassArtikelZu(*durchlass);
  }
  entferneLeere<CLZentralgeraet>(anlage);
  entferneLeere<CLVerteiler>(anlage);

  for (CLZentralgeraet& geraet : anlage.children<CLZentralgeraet>()) {
    // Merged networks are put in the order of their rooms now: a recalculation that changed the level has
    // sorted them before they were merged.
    if (ebeneGeaendert && istPlanVersion2()) {
      for (const Seite seite : kBeideSeiten) {
        if (CLAusgang* ausgang = geraet.getAusgang(seite)) ausgang->sortiereVerteiler();
      }
    }
    geraet.aktualisiereVerteiler();
    if (!ebeneGeaendert) continue;
    for (CLDurchlass* durchlass : geraet.descendants<CLDurchlass>().toVector()) {
      waehleDurchlassArtikelNeu(*durchlass);
    }
  }
  rkGetAktProjekt()->UpdateViews();
}

}  // namespace ravo
