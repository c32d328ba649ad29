/*
 * Places distributors, creates outdoor-air and exhaust-air components and builds throttle lists,
 * the first two according to the settings of the zone. ermittleVerteilerLage and
 * erzeugeAULFOLBauteile change the network directly and do nothing without zone settings.
 * sammleDrosselelemente only returns new throttles and leaves it to the caller to keep them.
 */
#include "ravo/network/Elementdienste.h"

#include "platform/host/Building.h"
#include "ravo/network/CLAULFOLBauteil.h"
#include "ravo/network/CLAusgang.h"
#include "ravo/network/CLDurchlass.h"
#include "ravo/network/CLVerteiler.h"
#include "ravo/network/CLZentralgeraet.h"
#include "ravo/settings/CRAVOGlobalSettingsElex.h"
#include "ravo/settings/CRAVOZentralgeraetSettingsElex.h"
#include "ravo/settings/Zonen.h"

namespace ravo {
namespace {

struct Zuleitung {
  int kanaele = 1;
  double volumenstrom = 0.0;
};

Zuleitung zuleitungVon(Leitungselement& element) {
  if (const auto* durchlass = elementCast<CLDurchlass>(&element)) {
    return {durchlass->getAnzahl(), durchlass->getVolumenstrom()};
  }
  if (auto* verteiler = elementCast<CLVerteiler>(&element)) {
    return {verteiler->getAnzahlZuleitungen(), verteiler->berechneVolumenstrom()};
  }
  // Any other element counts as one duct without flow.
  return {};
}

}  // namespace

void ermittleVerteilerLage(CLVerteiler& verteiler) {
  const CRAVOZentralgeraetSettingsElex* zone = getZentralgeraetSettings(&verteiler, Uebernahme::Ausfuehren);
  if (!zone) return;

  // The type of ancestor to look for: a subdistributor has its own level in the zone settings,
  // other distributors follow the level of the ventilation zones.
  const enProType typ = verteiler.istUnterverteiler()
                            ? zone->getUnterverteilungsEbene()
                            : getLageTyp(*zone, getGlobalSettings()->getLueftungszonenEbene());
  // The first terminal whose room has such an ancestor decides. Terminals without a room, or
  // without that ancestor, are passed over.
  for (const CLDurchlass& durchlass : verteiler.descendants<CLDurchlass>()) {
    const Raum* raum = durchlass.getRaum();
    if (const CProElement* lage = raum ? raum->getParentOfType(typ) : nullptr) {
      verteiler.setOrtId(lage->getId());
      return;
    }
  }
}

CLAULFOLBauteil* erzeugeAULFOLBauteile(CLZentralgeraet& geraet, Seite seite) {
  const CRAVOZentralgeraetSettingsElex* zone = getZentralgeraetSettings(&geraet, Uebernahme::Ausfuehren);
  CLAusgang* ausgang = geraet.getAusgang(seite, /*innen=*/false);
  if (!zone || !zone->istBauteilAnSeiteGefordert(seite) || !ausgang || ausgang->getChildCount() > 0) {
    return nullptr;
  }

  auto bauteil = std::make_unique<CLAULFOLBauteil>();
  // Everything is set before the insertion, because InsertChild takes ownership and leaves
  // `bauteil` empty. The result therefore comes from its return value.
  bauteil->eigenTeil().set = zone->getArtikelsetId(seite == Seite::Zuluft ? Abschnitt::AussenluftBauteil
                                                                          : Abschnitt::FortluftBauteil);
  bauteil->setSeite(seite);
  bauteil->setOrtId(geraet.getOrtId());
  bauteil->setBauteilart(static_cast<Bauteilart>(zone->getDurchfuehrungsFlag(seite)));
  return elementCast<CLAULFOLBauteil>(ausgang->InsertChild(std::move(bauteil)));
}

Drosselliste sammleDrosselelemente(CLVerteiler& verteiler, const CRAVOArtikel& artikel,
                                   std::span<Leitungselement* const> angeschlossen) {
  const bool fuerKanalpaare = artikel.hat(ArtikelFlag::BelegtZweiAnschluesse);
  Drosselliste drosseln;
  for (Leitungselement* element : angeschlossen) {
    const Zuleitung zuleitung = zuleitungVon(*element);
    const bool kanalpaar = zuleitung.kanaele == 2;
    if (fuerKanalpaare && !kanalpaar) continue;

    // A terminal with two ducts and 60 m³/h gets two throttles of 30 m³/h each from an article for
    // one connection, but a single one of 60 m³/h from an article for two.
    const bool jeKanalEine = kanalpaar && !fuerKanalpaare;
    const double volumenstrom = jeKanalEine ? zuleitung.volumenstrom / 2.0 : zuleitung.volumenstrom;
    CLDrosselelement& drossel = *drosseln.emplace_back(
        std::make_unique<CLDrosselelement>(artikel, verteiler, volumenstrom, verteiler.getSeite()));
    drossel.fuegeElementHinzu(*element);
    drossel.zweiAnschluesse = jeKanalEine;
    // Cloned last, once the element and the flag are set. `drossel` refers to the heap object, not
    // to the list's slot, so growth of the list does not invalidate it.
    if (jeKanalEine) drosseln.push_back(drossel.clone());
  }
  return drosseln;
}

}  // namespace ravo
