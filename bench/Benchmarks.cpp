// docs/performance.md has the targets and the results.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <random>
#include <string_view>

#include "Gebaeude.h"
#include "platform/common/Prompts.h"
#include "platform/host/PartsList.h"
#include "platform/host/ProjectFile.h"
#include "ravo/network/CLDurchlass.h"
#include "ravo/network/ausgang/Sortierfall.h"
#include "ravo/output/check/Katalogpruefung.h"
#include "ravo/plan/model/Plandokument.h"
#include "support/EngineTest.h"

namespace ravo {
namespace {

// At the ten rooms baueGrosseZone puts on a floor, this gives a zone of six floors.
constexpr int kDurchlaesseDerGrossenZone = 60;

// Reports the size of the network beside the time, so that a figure can be read against the
// terminals it was measured on. Callers run it after their loop, which keeps the search out of the
// timing.
void zaehleDurchlaesse(benchmark::State& state) {
  state.counters["terminals"] = plant().descendants<CLDurchlass>().count();
}

void HouseEditRecalculatePlan(benchmark::State& state) {
  loadExample("einfamilienhaus.json");
  legeAus();
  // The reference is taken once and used in each iteration, so nothing inside the loop may replace
  // the project's terminals.
  CLDurchlass& durchlass = *plant().descendants<CLDurchlass>().begin();
  for ([[maybe_unused]] auto iteration : state) {
    // Flipping the length makes each iteration a real edit: 8.0 becomes 9.0, the next turn sets
    // 8.0 again, and any other starting length first becomes 8.0. Both numbers are exact as
    // doubles, so the comparison with == holds.
    durchlass.setKanallaenge(durchlass.getKanallaenge() == 8.0 ? 9.0 : 8.0);
    rkRecalculate();
    const auto plan = erzeugePlandokument(globalSettings().getLuftmengenplanVersion());
    plan->init(&root());
    plan->erstelle();
    // Marks the run as failed, so that a time taken without a written plan is not reported as a
    // result.
    if (!plan->schreibeSVG()) state.SkipWithError("the plan was not written");
  }
}

// The zone is built anew in each iteration, because a second design would otherwise start from the
// result of the first. The figure therefore covers the building of the project as well as its
// design.
void LargeZoneDesign(benchmark::State& state, const char* preset) {
  for ([[maybe_unused]] auto iteration : state) {
    baueGrosseZone(kDurchlaesseDerGrossenZone);
    legeAus(preset);
  }
  zaehleDurchlaesse(state);
}

// Building and design happen once, before the timing. The loop recalculates without an edit in
// between, unlike OneZoneEditRecalculate.
void LargeZoneRecalculate(benchmark::State& state, const char* preset) {
  baueGrosseZone(kDurchlaesseDerGrossenZone);
  legeAus(preset);
  for ([[maybe_unused]] auto iteration : state) rkRecalculate();
  zaehleDurchlaesse(state);
}

// One zone that serves many rooms. Each figure must grow with the zone, not with its square.

int raeumeFuer(const benchmark::State& state) { return static_cast<int>(state.range(0)); }

void OneZoneDesign(benchmark::State& state) {
  for ([[maybe_unused]] auto iteration : state) {
    baueGrosseZone(raeumeFuer(state));
    legeAus();
  }
  zaehleDurchlaesse(state);
}

/// What every keystroke in the desktop costs in such a zone.
void OneZoneEditRecalculate(benchmark::State& state) {
  baueGrosseZone(raeumeFuer(state));
  legeAus();
  CLDurchlass& durchlass = *plant().descendants<CLDurchlass>().begin();
  for ([[maybe_unused]] auto iteration : state) {
    // The same flip between 8 and 9 as in HouseEditRecalculatePlan, but no plan is drawn here, so
    // the time is that of the edit and the recalculation alone.
    durchlass.setKanallaenge(durchlass.getKanallaenge() == 8.0 ? 9.0 : 8.0);
    rkRecalculate();
  }
  zaehleDurchlaesse(state);
}

/// Adds up the sizes of the files that the module opens for the user to see.
class Dateigroessen : public Prompts {
 public:
  // Reads the file back only to learn its length. The callback for a file that could not be opened
  // is left unused, as each file counts as opened.
  void openFile(std::string_view pfad, WhenUnopened /*wennNicht*/) override {
    bytes += static_cast<double>(fileContent(pfad).size());
  }
  double bytes = 0.0;
};

/// The balancing with the files that document each of its stages. Set beside `OneZoneBalancing`, the
/// difference per byte is what their writer costs.
void OneZoneBalancingFiles(benchmark::State& state) {
  baueGrosseZone(raeumeFuer(state));
  legeAus();
  // Relies on the design above: the pointer is dereferenced at once, so the root must have its
  // settings by now.
  CRAVOZentralgeraetSettingsElex& zone = *getZentralgeraetSettings(&root(), Uebernahme::Ausfuehren);
  Dateigroessen dateien;
  {
    // The counter is installed for one untimed run, and the block ends its scope before the loop.
    // If it stayed, files_MB would grow with the number of iterations, and the timed runs would
    // also pay for reading the files back.
    const ScopedPrompts gezaehlt(dateien);
    zone.berechneDruckverlusteUndAbgleich(/*csv=*/true);
  }
  for ([[maybe_unused]] auto iteration : state) zone.berechneDruckverlusteUndAbgleich(/*csv=*/true);
  zaehleDurchlaesse(state);
  // Decimal megabytes: 2,500,000 bytes show as 2.5.
  state.counters["files_MB"] = dateien.bytes / 1e6;
}

// The timed call differs from that of OneZoneBalancingFiles in the csv argument alone. If that one
// took 30 ms with 5 MB of files and this one 20 ms, the writer would cost 2 ms per MB.
void OneZoneBalancing(benchmark::State& state) {
  baueGrosseZone(raeumeFuer(state));
  legeAus();
  CRAVOZentralgeraetSettingsElex& zone = *getZentralgeraetSettings(&root(), Uebernahme::Ausfuehren);
  for ([[maybe_unused]] auto iteration : state) zone.berechneDruckverlusteUndAbgleich(/*csv=*/false);
  zaehleDurchlaesse(state);
}

/// Draws the plan of the designed building again and again.
void zeichnePlan(benchmark::State& state) {
  // Works on the current project, so the caller must have built one. The design stays outside the
  // timing.
  legeAus();
  for ([[maybe_unused]] auto iteration : state) {
    // Each iteration draws into a new document, so nothing drawn before can pile up or be reused.
    // The zone is set with init before erstelle draws it.
    const auto plan = erzeugePlandokument(globalSettings().getLuftmengenplanVersion());
    plan->init(&root());
    plan->erstelle();
    // Keeps the compiler from dropping a result that nobody reads. No file is written in this
    // loop.
    benchmark::DoNotOptimize(plan->getSVG());
  }
  zaehleDurchlaesse(state);
}

// Draws many short floors: 1000 rooms stand on 100 floors of ten. OneDwellingPlan is the opposite
// case, with all its rooms on a single floor.
void OneZonePlan(benchmark::State& state) {
  baueGrosseZone(raeumeFuer(state));
  zeichnePlan(state);
}

/// One dwelling whose rooms all stand in its columns.
void OneDwellingPlan(benchmark::State& state) {
  baueGrosseWohnung(raeumeFuer(state));
  zeichnePlan(state);
}

// The argument counts dwellings of eight rooms, so 1000 means 8000 rooms. Building the project is
// part of the time, as it is in LargeZoneDesign.
void DwellingsDesignAndPartsList(benchmark::State& state) {
  for ([[maybe_unused]] auto iteration : state) {
    baueWohnanlage(static_cast<int>(state.range(0)));
    legeAus();
    benchmark::DoNotOptimize(summarise(rkBuildPartsList()));
  }
  zaehleDurchlaesse(state);
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  // Linux gives ru_maxrss in kilobytes, hence the division by 1024. It is the peak of the whole
  // process since its start and never falls, so a hungrier benchmark that ran earlier shows up
  // here too.
  state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void DwellingsOpen(benchmark::State& state) {
  baueWohnanlage(static_cast<int>(state.range(0)));
  legeAus();
  // The name is appended directly, so scratchFolder() has to end with a separator.
  const std::string pfad = scratchFolder() + "project.json";
  if (!rkSaveProject(pfad)) state.SkipWithError("the project was not saved");
  for ([[maybe_unused]] auto iteration : state) {
    if (!rkLoadProject(pfad)) state.SkipWithError("the project was refused");
  }
}

// Times the ordering on made-up room positions, without any project. With 20 distributors of six
// rooms, positions run from 1 to 120. They are drawn independently, so one may occur twice, in the
// same list or in two.
void OrderDistributors(benchmark::State& state) {
  constexpr int kRaeumeJeVerteiler = 6;
  // The fixed seed gives the same lists on each run with the same standard library, which keeps
  // the figures comparable.
  std::mt19937 zufall(1);
  std::vector<Raumpositionen> verteiler(static_cast<std::size_t>(state.range(0)));
  std::uniform_int_distribution<int> position(1, static_cast<int>(verteiler.size()) * kRaeumeJeVerteiler);
  for (Raumpositionen& raeume : verteiler) {
    std::generate_n(std::back_inserter(raeume), kRaeumeJeVerteiler, [&] { return position(zufall); });
    std::ranges::sort(raeume);
  }
  for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(getSortierfallMitMinimum(verteiler));
}

void CatalogLoadAndCheck(benchmark::State& state) {
  rkNewProject();
  const std::string pfad = schreibeGrossenKatalog(static_cast<int>(state.range(0)));
  for ([[maybe_unused]] auto iteration : state) {
    // Unloading first lets each iteration start without a catalog. The root has to be looked up
    // again after each load.
    MatUnloadCatalogs();
    if (!MatLoadCatalogFile(pfad)) state.SkipWithError("the catalog was refused");
    MatSelectCatalog(MatGetCatalogRoot(pfad));
    Pruefprotokoll protokoll;
    pruefeKatalogdaten(protokoll);
  }
  // Drops the large catalog and loads the module's own again, since benchmarks that run later in
  // this process design with the catalogs loaded then.
  MatUnloadCatalogs();
  ravoApp().ladeKataloge(/*force=*/true);
}

/// The check of a catalog each of whose articles it lists, for want of a short text.
void CatalogCheckFindings(benchmark::State& state) {
  rkNewProject();
  const std::string pfad = schreibeGrossenKatalog(static_cast<int>(state.range(0)), Kurztexte::Ohne);
  MatUnloadCatalogs();
  if (!MatLoadCatalogFile(pfad)) state.SkipWithError("the catalog was refused");
  MatSelectCatalog(MatGetCatalogRoot(pfad));
  // Only the check is timed; loading was done once above. Each iteration fills a new log, so the
  // findings do not add up.
  for ([[maybe_unused]] auto iteration : state) {
    Pruefprotokoll protokoll;
    pruefeKatalogdaten(protokoll);
    benchmark::DoNotOptimize(protokoll);
  }
  MatUnloadCatalogs();
  ravoApp().ladeKataloge(/*force=*/true);
}

BENCHMARK(HouseEditRecalculatePlan);
// The capture name becomes part of the benchmark's name, as in LargeZoneDesign/central, and the
// string is passed on as the preset.
BENCHMARK_CAPTURE(LargeZoneDesign, central, "ZENTRAL");
BENCHMARK_CAPTURE(LargeZoneDesign, subDistributed, "UNTERVERTEILT");
BENCHMARK_CAPTURE(LargeZoneDesign, decentral, "DEZENTRAL");
BENCHMARK_CAPTURE(LargeZoneRecalculate, central, "ZENTRAL");
BENCHMARK_CAPTURE(LargeZoneRecalculate, subDistributed, "UNTERVERTEILT");
BENCHMARK_CAPTURE(LargeZoneRecalculate, decentral, "DEZENTRAL");
// The second size is four times the first, which shows how the cost grows: about four times the
// time is linear, about sixteen times is quadratic.
BENCHMARK(OneZoneDesign)->Arg(250)->Arg(1000);
BENCHMARK(OneZoneEditRecalculate)->Arg(250)->Arg(1000);
BENCHMARK(OneZoneBalancingFiles)->Arg(250)->Arg(1000);
BENCHMARK(OneZoneBalancing)->Arg(250)->Arg(1000);
BENCHMARK(OneZonePlan)->Arg(250)->Arg(1000);
BENCHMARK(OneDwellingPlan)->Arg(500)->Arg(2000);
BENCHMARK(DwellingsDesignAndPartsList)->Arg(250)->Arg(1000);
BENCHMARK(DwellingsOpen)->Arg(250);
BENCHMARK(OrderDistributors)->Arg(20);
BENCHMARK(CatalogLoadAndCheck)->Arg(10'000);
BENCHMARK(CatalogCheckFindings)->Arg(10'000)->Arg(40'000);

}  // namespace
}  // namespace ravo

// `--write-buildings=DIR` writes what the design of the buildings gives, in place of the benchmarks.
int main(int argc, char** argv) {
  constexpr std::string_view kSchreibeGebaeude = "--write-buildings=";
  benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  // The design is installed and the module initialised before either branch, because both build
  // and design projects.
  ravo::installiereAuslegung();
  ravo::ravoApp().initModul();
  // Initialize has already taken the library's own flags out of argv, so a count of 2 means that
  // this option stands alone. With another argument left beside it, the benchmarks run instead.
  if (argc == 2 && std::string_view(argv[1]).starts_with(kSchreibeGebaeude)) {
    ravo::schreibeGebaeude(std::string(std::string_view(argv[1]).substr(kSchreibeGebaeude.size())));
  } else {
    benchmark::RunSpecifiedBenchmarks();
  }
  ravo::rkShutDown();
}
