// The room list of a large project: how long the page takes to fill. docs/performance.md has the target.

#include <benchmark/benchmark.h>

#include <QApplication>

#include "../Gebaeude.h"
#include "platform/common/Files.h"
#include "platform/host/CProjekt.h"
#include "ravo/module/CRavoApp.h"
#include "ravo/module/entry/Fenster.h"
#include "ravo/ui/pages/CPageGeschossRAVO.h"
#include "support/ProjectTest.h"
#include "support/ui/Driver.h"
#include "support/ui/WindowSession.h"

namespace ravo {
namespace {

void RoomListFill(benchmark::State& state) {
  baueWohnanlage(static_cast<int>(state.range(0)));
  legeAus();
  WindowSession host;
  int zeilen = 0;
  for ([[maybe_unused]] auto iteration : state) {
    zeilen = host.showPage<CPageGeschossRAVO>(&root()).grid(CPageGeschossRAVO::kGrid).rowCount();
    state.PauseTiming();
    host.leavePage();
    state.ResumeTiming();
  }
  state.counters["rows"] = zeilen;
}

BENCHMARK(RoomListFill)->Arg(250);

}  // namespace
}  // namespace ravo

int main(int argc, char** argv) {
  benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("XDG_RUNTIME_DIR", ravo::tempFolder().c_str());
  const QApplication application(argc, argv);
  static ravo::Fenster fenster;
  ravo::setOberflaeche(&fenster);
  ravo::ravoApp().initModul();
  benchmark::RunSpecifiedBenchmarks();
  ravo::setOberflaeche(nullptr);
  ravo::rkShutDown();
}
