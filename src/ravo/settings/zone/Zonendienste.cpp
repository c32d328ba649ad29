// The zone's design flow, the lengths of its outer ducts, and clean-ups of its network.

#include <algorithm>
#include <vector>

#include "platform/host/CProjekt.h"
#include "platform/host/Concept.h"
#include "ravo/catalog/Klassen.h"
#include "ravo/catalog/Spalten.h"
#include "ravo/catalog/Tabellen.h"
#include "ravo/catalog/Zahlen.h"
#include "ravo/catalog/Zeile.h"
#include "ravo/network/CLDurchlass.h"
#include "ravo/network/CLVerteiler.h"
#include "ravo/network/CLZentralgeraet.h"
#include "ravo/settings/CRAVOGlobalSettingsElex.h"
#include "ravo/settings/CRAVOZentralgeraetSettingsElex.h"
#include "ravo/settings/Zonen.h"

namespace ravo {
namespace {

/// Intensive over nominal ventilation, after DIN 1946-6.
constexpr double kFaktorIntensivlueftung = 1.3;

Geraeteteil teilDerSeite(Seite seite) {
  return seite == Seite::Zuluft ? Geraeteteil::Aussenluft : Geraeteteil::Fortluft;
}

MatNode kanalinhalt(const CRAVOZentralgeraetSettingsElex& zone, Seite seite) {
  return getArtikelTabelleSetsLuftkanaele(
      projektKatalog(),
      zone.getArtikelsetId(seite == Seite::Zuluft ? Abschnitt::Aussenluft : Abschnitt::Fortluft));
}

// The throttles of the duct part go in any case, those of the element itself only on request.
void loescheDrosselnVon(Leitungselement& element, bool auchEigene) {
  loescheDrosselListe(element.kanalTeil().drosseln, element.kanalTeil().mengen);
  if (auchEigene) loescheDrosselListe(element.eigenTeil().drosseln, element.eigenTeil().mengen);
}

}  // namespace

double CRAVOZentralgeraetSettingsElex::getAuslegungsVolumenstrom() {
  const CRAVOGlobalSettingsElex* global = getGlobalSettings();
  if (!global || !getOwner()) return 0.0;

  // One unit for several of the concept's usage units: the concept has no figure for the whole.
  const enProType nutzungseinheit = rkGetAktProjekt()->getAllgProdaten().getLueftungszonenEinstellung();
  // The rooms' sum is raised from nominal to intensive ventilation here: a sum of 200 gives 260.
  // In the other cases the concept's figure is already the intensive flow and is taken without the
  // factor.
  if (global->getZoneAus() && getZonenebene(nutzungseinheit) != Zonenebene::Projekt) {
    return summeRaumdaten() * kFaktorIntensivlueftung;
  }
  const auto* konzept = getOwner()->getElex<ConceptUnit>();
  double volumenstrom = 0.0;
  // 0.0 also stands for a missing concept or a concept without this value, so a caller cannot tell
  // these from a flow of zero.
  return konzept && konzept->getWert(ConceptRequest::IntensiveFlow, volumenstrom) ? volumenstrom : 0.0;
}

double CRAVOZentralgeraetSettingsElex::getKanalMenge(Seite seite) const {
  const Geraeteteil teil = teilDerSeite(seite);
  // An entered quantity goes before everything else. After it come the standard quantity of the
  // chosen duct article and, without a choice, that of the first duct article in the set.
  if (const ArtikelHandle eingegeben = findeArtikelDerKlasse(mengen(teil), Klasse::Kanal)) {
    return mengen(teil).at(eingegeben);
  }
  const MatNode inhalt = kanalinhalt(*this, seite);
  const ArtikelHandle gewaehlt = findeArtikelDerKlasse(auswahl(teil), Klasse::Kanal);
  const Zeile kanal(inhalt, gewaehlt ? gewaehlt : findeArtikelDerKlasse(inhalt, Klasse::Kanal));
  return alsMenge(kanal.zahl(SetArtikelSpalte::Standardmenge));
}

void CRAVOZentralgeraetSettingsElex::setzeKanalMenge(Seite seite, double laenge) {
  const Geraeteteil teil = teilDerSeite(seite);
  const MatNode inhalt = kanalinhalt(*this, seite);
  // A chosen article counts only if the present duct set contains it, since the choice may date
  // from another set. Otherwise the set's first duct article takes the length.
  const auto gewaehlt = std::ranges::find_if(auswahl(teil), [&](const auto& eintrag) {
    return istArtikelInKlasse(eintrag.second, Klasse::Kanal) && istArtikelInTabelle(inhalt, eintrag.second);
  });
  const Zeile kanal(inhalt, gewaehlt != auswahl(teil).end() ? gewaehlt->second
                                                            : findeArtikelDerKlasse(inhalt, Klasse::Kanal));
  // For an article whose quantity is fixed the length is dropped without notice. A stored length
  // is what getKanalMenge() finds first from then on.
  if (kanal.artikelFlags().hat(ArtikelFlag::AnzahlAenderbar)) mengen(teil)[kanal.handle()] = laenge;
}

void CRAVOZentralgeraetSettingsElex::loescheDrosseln(Elementarten auchEigene) {
  const CLZentralgeraet* geraet = getZentralgeraet();
  if (!geraet) return;
  for (CLVerteiler& verteiler : geraet->descendants<CLVerteiler>())
    loescheDrosselnVon(verteiler, auchEigene.verteiler);
  for (CLDurchlass& durchlass : geraet->descendants<CLDurchlass>())
    loescheDrosselnVon(durchlass, auchEigene.durchlaesse);
}

void CRAVOZentralgeraetSettingsElex::schreibeVerteilerArtikellisten() {
  const CLZentralgeraet* geraet = getZentralgeraet();
  if (!geraet) return;
  for (CLVerteiler& verteiler : geraet->descendants<CLVerteiler>()) {
    // Only a distributor that lacks this article is updated; the others keep what they have.
    if (!verteiler.getZuleitungsartikel(1)) verteiler.aktualisiereZuleitungsartikel();
  }
}

void CRAVOZentralgeraetSettingsElex::entferneDurchlaesseOhneArtikel() {
  const CLZentralgeraet* geraet = getZentralgeraet();
  if (!geraet) return;
  // Collected before anything is removed, because removal changes the tree that the range walks
  // through. If A owns B, the list holds A, B and is worked through as B, A, so no pointer to B is
  // used after A has gone.
  std::vector<CLDurchlass*> durchlaesse = geraet->descendants<CLDurchlass>().toVector();
  // A chained terminal must be looked at before the one that owns it may go.
  std::ranges::reverse(durchlaesse);
  for (CLDurchlass* durchlass : durchlaesse) {
    if (!durchlass->getDurchlassset()) durchlass->getParent()->RemoveChild(*durchlass);
  }
}

}  // namespace ravo
