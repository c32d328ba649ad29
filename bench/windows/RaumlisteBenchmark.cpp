// The room list and the prints of large projects: how long they take. docs/performance.md has the targets.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "../Gebaeude.h"
#include "platform/common/Files.h"
#include "platform/host/CProjekt.h"
#include "platform/print/PdfPictures.h"
#include "platform/print/PrintResolution.h"
#include "platform/ui/QtBridge.h"
#include "platform/ui/svg/PngBild.h"
#include "ravo/design/Auslegung.h"
#include "ravo/module/CRavoApp.h"
#include "ravo/module/entry/Fenster.h"
#include "ravo/output/print/Druckliste.h"
#include "ravo/ui/pages/CPageGeschossRAVO.h"
#include "support/ProjectTest.h"
#include "support/ui/Driver.h"
#include "support/ui/WindowSession.h"

namespace ravo {
namespace {

/// Designs the project that `baue` starts for the benchmark's argument, and fills its room list.
void fuelleRaumliste(benchmark::State& state, void (*baue)(int)) {
  baue(static_cast<int>(state.range(0)));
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

void RoomListFill(benchmark::State& state) { fuelleRaumliste(state, baueWohnanlage); }

/// One zone of that many rooms.
void OneZoneRoomListFill(benchmark::State& state) { fuelleRaumliste(state, baueGrosseZone); }

/// Every print of the module, filled and written as PDF, for one zone of that many rooms.
void OneZonePrints(benchmark::State& state) {
  baueGrosseZone(static_cast<int>(state.range(0)));
  legeAus();
  definiereDruckausgaben();
  const std::string pdf = tempFolder() + "Druck.pdf";
  int gedruckt = 0;
  for ([[maybe_unused]] auto iteration : state) {
    for (const CAusgabeItem* gruppe : rkGetAusgaben()) {
      for (const CAusgabeItem& druck : gruppe->items) {
        if (!druck.fill()) continue;
        if (!druck.engine->writePdf(pdf)) state.SkipWithError("a print was not written");
        ++gedruckt;
      }
    }
  }
  state.counters["prints"] = gedruckt / static_cast<double>(state.iterations());
}

/// A line drawing as large as a page's picture, put into a PDF as its file holds it: as this program's
/// encoder wrote it, and as another program wrote the same picture, which is inflated whole to check it
/// first.
void PlanPictureIntoPdf(benchmark::State& state, bool eigenerKodierer) {
  const CSize groesse = pagePictureBound();
  QImage bild(groesse.width, groesse.height, QImage::Format_RGB32);
  bild.fill(Qt::white);
  {
    QPainter painter(&bild);
    painter.setPen(QPen(Qt::black, 2));
    constexpr int kRaster = 40;
    for (int x = 0; x < groesse.width; x += kRaster)
      painter.drawLine(x, 0, groesse.width - x, groesse.height);
    for (int y = 0; y < groesse.height; y += kRaster) painter.drawLine(0, y, groesse.width, y);
  }
  const std::string pfad = tempFolder() + "plan.png";
  const QByteArray png = encodePng(bild);
  if (eigenerKodierer ? !writeFile(pfad, {png.constData(), static_cast<std::size_t>(png.size())})
                      : !bild.save(toQt(pfad))) {
    state.SkipWithError("the picture was not written");
    return;
  }
  for ([[maybe_unused]] auto iteration : state) {
    PdfPictures bilder;
    if (bilder.standIn(toQt(pfad)).isNull()) state.SkipWithError("the picture was not taken as it is");
  }
}

BENCHMARK(RoomListFill)->Arg(250);
BENCHMARK(OneZoneRoomListFill)->Arg(250)->Arg(1000);
BENCHMARK(OneZonePrints)->Arg(250)->Arg(1000);
BENCHMARK_CAPTURE(PlanPictureIntoPdf, ownEncoder, true);
BENCHMARK_CAPTURE(PlanPictureIntoPdf, otherEncoder, false);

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
  ravo::installiereAuslegung();
  ravo::ravoApp().initModul();
  benchmark::RunSpecifiedBenchmarks();
  ravo::setOberflaeche(nullptr);
  ravo::rkShutDown();
}
