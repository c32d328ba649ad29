#include "platform/common/Format.h"
#include "platform/host/CProElement.h"
#include "ravo/catalog/Bilder.h"
#include "ravo/network/Netzsuche.h"
#include "ravo/output/print/Druckliste.h"
#include "ravo/output/print/Druckrahmen.h"
#include "ravo/plan/view/Plandruck.h"
#include "ravo/settings/CRAVOGlobalSettingsElex.h"
#include "ravo/settings/CRAVOZentralgeraetSettingsElex.h"
#include "ravo/settings/Zonen.h"

namespace ravo {
namespace {

std::string getSymbollegendeSeite(int seite) {
  return getBildInOrdner(getKatalogBildordner(), formatText("Symbollegende_Seite_%d.png", seite));
}

/// Fails when the plan's picture cannot be written: the page would lack it.
Status fuellePlan(const CProElement& zone, CDataTree& oben) {
  if (zone.descendants(ProType::Room).empty()) return {};
  std::string grafik;
  if (Status status = oeffneLuftmengenplan(&zone, grafik); !status) return status;
  CDataTree& bild = oben.AddChild().AddValue("NUTZ", getZonenname(zone)).AddChild();
  bild.AddValue("GRAFIK", grafik);
  if (!istPlanVersion2()) return {};

  if (const CRAVOZentralgeraetSettingsElex* settings =
          getZentralgeraetSettings(&zone, Uebernahme::Auslassen)) {
    bild.AddValue("KOMMENTARLINKS", settings->getKommentarLinks());
    bild.AddValue("KOMMENTARRECHTS", settings->getKommentarRechts());
  }
  bild.AddValue("LEGENDE", getLegendeBild());
  return {};
}

}  // namespace

bool druckeLuftmengenplaene(PrintRequest anfrage, CPrintEngine* engine) {
  static Druckrahmen rahmen;
  const std::string_view layout = istPlanVersion2() ? "Luftmengenplan_V2.prx" : "Luftmengenplan.prx";
  return rahmen.drucke(anfrage, engine, layout, [&](CDataTree& oben) {
    leereElementNummern();
    return fuelleZonen([&](const CProElement& zone) {
      warneVorDruckBeiFehlern(&zone);
      engine->reportFault(fuellePlan(zone, oben));
    });
  });
}

bool druckeSymbollegende(PrintRequest anfrage, CPrintEngine* engine) {
  static Druckrahmen rahmen;
  if (getSymbollegendeSeite(1).empty() || !istPlanVersion2()) return false;
  return rahmen.drucke(anfrage, engine, "Luftmengenplan_V2_Symbollegende.prx", [](CDataTree& oben) {
    for (int seite = 1;; ++seite) {
      const std::string bild = getSymbollegendeSeite(seite);
      if (bild.empty()) return true;
      oben.AddChild().AddValue("SEITE", std::to_string(seite)).AddChild().AddValue("GRAFIK", bild);
    }
  });
}

bool druckeDrossellegende(PrintRequest anfrage, CPrintEngine* engine) {
  static Druckrahmen rahmen;
  const std::string bild = getBildInOrdner(getKatalogBildordner(), "Drossellegende.jpg");
  if (bild.empty()) return false;
  return rahmen.drucke(anfrage, engine, "Drossellegende.prx", [&](CDataTree& oben) {
    for (const CProElement* zone : sammleLueftungszonen()) warneVorDruckBeiFehlern(zone);
    oben.AddChild().AddChild().AddChild().AddValue("GRAFIK", bild);
    return true;
  });
}

}  // namespace ravo
