#include "ravo/module/entry/Fenster.h"

#include <vector>

#include "platform/common/Translation.h"
#include "platform/host/Registry.h"
#include "ravo/module/Kennungen.h"
#include "ravo/output/print/Druckliste.h"
#include "ravo/plan/view/Planklassen.h"
#include "ravo/ui/dialogs/CRAVODialogAuswahlZentralgeraet.h"
#include "ravo/ui/elements/Elementseiten.h"
#include "ravo/ui/pages/Seiten.h"

namespace ravo {
namespace {

struct Modulseite {
  /// Building levels (ProType::Any for the project) or element types.
  std::vector<enProType> typen;
  /// Not yet translated.
  std::string_view titel;
  PageClass klasse;
};

/// The pages of one type appear in this order. The room list comes before the plan: the plan pages are
/// found again by the title of the first page of their group.
std::vector<Modulseite> seiten() {
  const std::vector ueberRaeumen{ProType::Any, ProType::Section, ProType::Floor, ProType::Dwelling};
  return {
      {ueberRaeumen, kTitelRaumliste, getRaumlistenSeite()},
      {ueberRaeumen, kTitelLuftmengenplan, getPlanansichtKlasse(1)},
      {{ProType::Room}, "Raumdaten", getRaumSeite()},
  };
}

}  // namespace

void Fenster::installiere() {
  static Fenster fenster;
  setOberflaeche(&fenster);
}

void Fenster::registriereSeiten() {
  for (const Modulseite& seite : seiten()) {
    for (const enProType typ : seite.typen) {
      rkAddPage({.moduleId = kModulId, .type = typ, .title = tr(seite.titel), .pageClass = seite.klasse});
    }
  }
  for (const Seitenart& seite : elementseiten()) {
    rkAddPage({.moduleId = kModulId, .type = seite.typ, .title = tr(seite.titel), .pageClass = seite.klasse});
  }
}

void Fenster::definiereDruckausgaben() { ravo::definiereDruckausgaben(); }

PageClass Fenster::getPlanKlasse(int version) const { return getPlanansichtKlasse(version); }

PageClass Fenster::getZentralgeraetSeite() const { return ravo::getZentralgeraetSeite(); }

bool Fenster::waehleZentralgeraet(CRAVOZentralgeraetSettingsElex& zone, std::string_view titel) {
  return CRAVODialogAuswahlZentralgeraet(zone, titel).DoModal() == DialogResult::Ok;
}

void Fenster::oeffneAllgemeineEinstellungen() { ravo::oeffneAllgemeineEinstellungen(); }

}  // namespace ravo
