#include "ravo/design/Auslegung.h"
#include "ravo/module/CRavoApp.h"
#include "ravo/module/entry/Fenster.h"

/// The one symbol through which the host finds the module; see kModuleEntryName.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the host prescribes the name.
extern "C" ravo::CRkExtensionModule* _TelvarRKFunc10() {
  ravo::installiereAuslegung();
  ravo::Fenster::installiere();
  return &ravo::ravoApp();
}
