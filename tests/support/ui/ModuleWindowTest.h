#pragma once

#include <gmock/gmock.h>

#include <string>
#include <string_view>

#include "platform/host/PartsList.h"
#include "platform/ui/CDialogExt.h"
#include "ravo/design/Projektauslegung.h"
#include "ravo/module/entry/Fenster.h"
#include "support/EngineTest.h"
#include "support/Testkatalog.h"
#include "support/ui/WindowSession.h"

namespace ravo {

/// The module with its windows, in an empty project.
class ModuleWindowTest : public EngineTest {
 protected:
  ModuleWindowTest() : EngineTest(&fenster_) { ravoApp().ladeKataloge(/*force=*/true); }

  /// Loads an example and designs it with the catalog Musterluft.
  static void designExample(std::string_view file = "einfamilienhaus.json", const std::string& preset = {}) {
    loadExample(file);
    const Status status = legeProjektAus({.katalog = "Musterluft", .preset = preset, .geraet = {}});
    ASSERT_TRUE(status) << status.reason();
  }

  /// How much of the article the parts list orders.
  static double ordered(std::string_view key) {
    double sum = 0.0;
    for (const PartsListRow& row : rkBuildPartsList()) {
      if (row.article == handleVon(key) && !row.alternative) sum += row.quantity;
    }
    return sum;
  }

  WindowSession host;

 private:
  static inline Fenster fenster_;
};

}  // namespace ravo
