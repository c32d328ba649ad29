/*
 * Sets the module up once per process and takes a designed project through its results, so that a
 * fuzz target has only to supply the input. startModule comes before each input, exerciseProject
 * after a design that succeeded, and both leave an empty project as the current one.
 */
#include "Exercise.h"

#include <cstdlib>
#include <iostream>

#include "platform/common/Prompts.h"
#include "platform/host/CProjekt.h"
#include "platform/host/PartsList.h"
#include "platform/host/ProjectFile.h"
#include "ravo/design/Auslegung.h"
#include "ravo/design/Berichte.h"
#include "ravo/module/CRavoApp.h"
#include "ravo/network/Netzsuche.h"
#include "ravo/plan/model/Plandokument.h"
#include "ravo/settings/CRAVOZentralgeraetSettingsElex.h"
#include "ravo/settings/Zonen.h"

namespace ravo {
namespace {

class SilentPrompts : public Prompts {
  void showMessage(std::string_view, MessageKind) override {}
  bool askYesNo(std::string_view, QuestionIcon) override { return true; }
};

}  // namespace

void startModule() {
  static SilentPrompts silent;
  // Static, so the silent prompts stay installed between inputs; no message box can then stop a
  // run.
  static const ScopedPrompts installed(silent);
  if (rkGetModules().empty()) {
    installiereAuslegung();
    ravoApp().initModul();
  }
  rkNewProject();
}

void exerciseProject() {
  for (CProElement* zone : sammleLueftungszonen()) {
    if (auto* settings = getZentralgeraetSettings(zone, Uebernahme::Ausfuehren)) {
      settings->berechneDruckverlusteUndAbgleich(/*csv=*/true);
    }
    sammleRaumBerichte(*zone);
    getDruckverlustZusammenfassung(zone);
    // Draws both versions, whichever one the project's settings ask for.
    for (const int version : {1, 2}) {
      const auto plan = erzeugePlandokument(version);
      plan->init(zone);
      plan->erstelle();
    }
  }
  partsListCsv(summarise(rkBuildPartsList()));
  if (const Status status = rkLoadProjectText(rkProjectText()); !status) {
    std::cerr << "A saved project is refused: " << status.reason() << '\n';
    std::abort();
  }
  rkNewProject();
}

}  // namespace ravo
