/*
 * Prints, zone by zone, which distributors and terminals hang on the supply and extract outlets of
 * the central unit. The entry point at the end hands the shared print frame a callback that adds a
 * node per zone and, below it, one per side with an outlet. One of three walks, chosen by how the
 * outlet branches, then appends lines to the side's node. Depth exists only as the level passed
 * down, which ends up as leading blanks.
 */
#include <algorithm>

#include "platform/common/Translation.h"
#include "ravo/network/CLAusgang.h"
#include "ravo/network/CLDurchlass.h"
#include "ravo/network/CLTStueck.h"
#include "ravo/network/CLVerteiler.h"
#include "ravo/network/CLZentralgeraet.h"
#include "ravo/network/Netzsuche.h"
#include "ravo/output/print/Druckliste.h"
#include "ravo/output/print/Druckrahmen.h"
#include "ravo/settings/Zonen.h"

// The network of a side is a flat list of lines, indented by their depth.

namespace ravo {
namespace {

// Four blanks per level, so level 2 gives eight. The level must not be negative: the cast to an
// unsigned type would turn it into a huge count.
std::string getEinrueckung(int ebene) { return std::string(4 * static_cast<std::size_t>(ebene), ' '); }

CDataTree& neueZeile(CDataTree& seite, int ebene, const std::string& text) {
  return seite.AddChild().AddValue("BAUTEIL", getEinrueckung(ebene) + text);
}

void neueElementzeile(CDataTree& seite, int ebene, const std::string& art, const CProElement& element) {
  neueZeile(seite, ebene, art + ": " + element.getDisplayName()).AddValue("NUMMER", getNummerText(element));
}

void fuelleStrangknotenDurchlass(const CLDurchlass& durchlass, CDataTree& seite, int ebene) {
  neueElementzeile(seite, ebene, tr("Durchlass"), durchlass);
  // Terminals in series are nested, each a child of the one before, so a chain of three takes
  // three levels.
  if (const auto* folgender = durchlass.firstChild<CLDurchlass>()) {
    fuelleStrangknotenDurchlass(*folgender, seite, ebene + 1);
  }
}

void fuelleStrangknotenVerteiler(const CLVerteiler& verteiler, CDataTree& seite, int ebene) {
  neueElementzeile(seite, ebene, verteiler.istUnterverteiler() ? tr("Unterverteiler") : tr("Verteiler"),
                   verteiler);
  for (const auto& durchlass : verteiler.children<CLDurchlass>()) {
    fuelleStrangknotenDurchlass(durchlass, seite, ebene + 1);
  }
  for (const auto& unterverteiler : verteiler.children<CLVerteiler>()) {
    fuelleStrangknotenVerteiler(unterverteiler, seite, ebene + 1);
  }
}

// The T-pieces all stay at one level, each as branch, distributor and passage. The passage of the
// last one leads to the distributor directly below the outlet, which therefore follows after the
// loop.
void fuelleStrangTStuecke(const CLAusgang& ausgang, CDataTree& seite, int ebene) {
  for (const auto& tStueck : ausgang.descendants<CLTStueck>()) {
    const auto* abzweig = tStueck.firstChild<CLVerteiler>();
    if (!abzweig) continue;
    neueZeile(seite, ebene, tr("T-Stück") + " - " + tr("Abzweig"));
    fuelleStrangknotenVerteiler(*abzweig, seite, ebene + 1);
    neueZeile(seite, ebene, tr("T-Stück") + " - " + tr("Durchgang"));
  }
  if (const auto* letzter = ausgang.firstChild<CLVerteiler>())
    fuelleStrangknotenVerteiler(*letzter, seite, ebene + 1);
}

void fuelleStrangDezentral(const CLAusgang& ausgang, CDataTree& seite, int ebene) {
  for (const auto& verteiler : ausgang.children<CLVerteiler>()) {
    neueZeile(seite, ebene, tr("dezentrale Verteilung") + " - " + tr("Abzweig"));
    fuelleStrangknotenVerteiler(verteiler, seite, ebene + 1);
    if (ausgang.getNextChild(Typ::Verteiler, &verteiler)) {
      neueZeile(seite, ebene, tr("dezentrale Verteilung") + " - " + tr("Durchgang"));
    }
    // Each further distributor lies behind the passage of the one before. Starting at level 1, the
    // first branch and its passage stand at 1 with the distributor at 2, the second branch at 2
    // with its distributor at 3.
    ++ebene;
  }
}

void fuelleStrangSeite(CDataTree& zonenknoten, const CLZentralgeraet& geraet, Seite luftseite) {
  const CLAusgang* ausgang = geraet.getAusgang(luftseite);
  if (!ausgang) return;
  CDataTree& seite = neueSeite(zonenknoten, luftseite);
  neueZeile(seite, 0, geraet.getDisplayName()).AddValue("NUMMER", "-");

  // T-pieces are tested first, so an outlet that has them is printed as such even if it also holds
  // several distributors.
  if (hatTStuecke(ausgang)) {
    fuelleStrangTStuecke(*ausgang, seite, 1);
  } else if (hatMehrereAusgangsverteiler(ausgang)) {
    fuelleStrangDezentral(*ausgang, seite, 1);
  } else if (const auto* verteiler = ausgang->firstChild<CLVerteiler>()) {
    fuelleStrangknotenVerteiler(*verteiler, seite, 1);
  }
}

}  // namespace

bool druckeStrangzuordnungen(PrintRequest anfrage, CPrintEngine* engine) {
  static Druckrahmen rahmen;
  if (std::ranges::none_of(sammleLueftungszonen(), getZentralgeraetDerZone)) return false;
  return rahmen.drucke(anfrage, engine, "Strangzuordnungen.prx", [](CDataTree& oben) {
    return fuelleZonen([&](const CProElement& zone) {
      CDataTree& knoten = oben.AddChild().AddValue("LUEFTUNGSZONE", getZonentitel(zone));
      const CLZentralgeraet* geraet = getZentralgeraetDerZone(&zone);
      // A zone without a central unit keeps its title node, with nothing below it.
      if (!geraet) return;
      for (const Seite luftseite : kBeideSeiten) fuelleStrangSeite(knoten, *geraet, luftseite);
    });
  });
}

}  // namespace ravo
