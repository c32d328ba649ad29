// An edit in the desktop's window: how long the user waits for every page and pane. docs/performance.md has
// the targets.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTableView>

#include "../Gebaeude.h"
#include "app/desktop/MainWindow.h"
#include "platform/host/CProjekt.h"
#include "ravo/network/CLDurchlass.h"
#include "ravo/ui/pages/CPageGeschossRAVO.h"
#include "ravo/ui/pages/raumliste/Zeilen.h"
#include "support/ProjectTest.h"
#include "support/ui/Driver.h"

namespace ravo {
namespace {

constexpr QSize kFenster(1600, 1000);

/// Lets the window do what the edit left to the event loop: the delayed layouts, then the painting of all
/// that they and the edit changed.
void zeichneFertig() {
  QApplication::processEvents();
  QApplication::sendPostedEvents();
}

/// The first row of the room list that shows a terminal, whose duct length can be typed.
int ersteDurchlasszeile(const GridDriver& raumliste) {
  for (int zeile = 0; zeile < raumliste.rowCount(); ++zeile) {
    if (raumliste.isEditable(RaumlistenSpalte::Kanallaenge, zeile)) return zeile;
  }
  return -1;
}

/// The project's room list in the real main window, and the duct length of one terminal typed into it, as in
/// `OneZoneEditRecalculate`: the recalculation, the refill of the trees, the page and the result panes, and
/// their painting.
void DesktopEdit(benchmark::State& state) {
  baueGrosseZone(static_cast<int>(state.range(0)));
  legeAus();
  MainWindow fenster;
  fenster.resize(kFenster);
  fenster.start();
  zeichneFertig();
  auto* tabelle = fenster.findChild<QTableView*>();
  if (!tabelle) return state.SkipWithError("the room list is not shown");
  GridDriver raumliste(*tabelle);
  const int zeile = ersteDurchlasszeile(raumliste);
  if (zeile < 0) return state.SkipWithError("the room list shows no terminal");
  const CLDurchlass& durchlass = *plant().descendants<CLDurchlass>().begin();
  for ([[maybe_unused]] auto iteration : state) {
    raumliste.edit(RaumlistenSpalte::Kanallaenge, zeile, durchlass.getKanallaenge() == 8.0 ? "9" : "8");
    zeichneFertig();
  }
  if (durchlass.getKanallaenge() != 8.0 && durchlass.getKanallaenge() != 9.0) {
    state.SkipWithError("the edit did not reach the terminal");
  }
  state.counters["terminals"] = plant().descendants<CLDurchlass>().count();
}

BENCHMARK(DesktopEdit)->Arg(250)->Arg(1000);

}  // namespace
}  // namespace ravo
