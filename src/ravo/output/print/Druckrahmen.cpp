#include "ravo/output/print/Druckrahmen.h"

#include <utility>

#include "platform/common/Files.h"
#include "platform/common/Format.h"
#include "platform/common/Prompts.h"
#include "platform/common/Translation.h"
#include "platform/host/HostShell.h"
#include "platform/print/CLocalizer.h"
#include "ravo/module/CRavoApp.h"
#include "ravo/network/CLZentralgeraet.h"
#include "ravo/network/Netzsuche.h"
#include "ravo/settings/Zonen.h"

namespace ravo {
namespace {

bool warnungOffen = true;

std::string getLayoutPfad(std::string_view layout) {
  return CLocalizer::instance().GetLocalizedFileEx(
      rkGetDatenPfad() + nativePath(R"(Lueftung\User-Standards\PrintLayouts\)") + std::string(layout));
}

}  // namespace

bool Druckrahmen::drucke(PrintRequest anfrage, CPrintEngine* engine, std::string_view layout,
                         const Inhalt& inhalt) {
  if (!ravoApp().istAktiv()) return false;
  if (engine && !engine->SetMaskFilePath(getLayoutPfad(layout))) return false;
  if (anfrage == PrintRequest::Prepare) {
    warnungOffen = true;
    return true;
  }
  if (!engine) return false;
  daten_.cleanUp();
  engine->SetDataPtr(&daten_);
  return inhalt(daten_.AddChild());
}

bool fuelleZonen(const std::function<void(const CProElement& zone)>& fuelle) {
  const std::vector<CProElement*> zonen = sammleLueftungszonen();
  if (zonen.empty()) return false;
  nummeriereAlleNetzelemente(/*neu=*/false);
  for (const CProElement* zone : zonen) fuelle(*zone);
  leereElementNummern();
  return true;
}

bool hatZentralgeraetFehler(const CProElement* element) {
  const CLZentralgeraet* geraet = getZentralgeraetDerZone(element);
  return geraet && geraet->getErrorCount() != 0;
}

void warneVorDruckBeiFehlern(const CProElement* element) {
  if (!element || !std::exchange(warnungOffen, false) || !hatZentralgeraetFehler(element)) return;
  prompts().showMessage(
      tr("Im Lüftungssystem sind noch Fehler enthalten!\r\nÄndern Sie bitte Ihre Einstellungen!"),
      MessageKind::Warning);
}

std::string getZonenname(const CProElement& zone) {
  return zone.getType() == ProType::Project ? tr("Gebäude") : zone.getName();
}

std::string getZonentitel(const CProElement& zone) { return tr("Lüftungszone") + ": " + getZonenname(zone); }

std::string getNummerText(const CProElement& element) {
  return formatText(tr("%d"), getElementNummer(&element));
}

CDataTree& neueSeite(CDataTree& zonenknoten, Seite seite) {
  return zonenknoten.AddChild().AddValue("ZUABLUFT", seite == Seite::Zuluft ? tr("Zuluft") : tr("Abluft"));
}

}  // namespace ravo
