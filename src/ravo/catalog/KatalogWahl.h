#pragma once

#include <string_view>

#include "platform/host/CProElex.h"
#include "ravo/catalog/Typen.h"

namespace ravo {

/// The part of the global settings that the catalog queries need: which catalog and preset the project uses.
class KatalogWahl : public CProElex {
 public:
  static constexpr std::string_view kKey = "RAVOGLOBALSETTINGS";

  /// The node "Lueftung" of the chosen catalog; 0 when none is open.
  MatNode getKatalog() const { return katalog_; }
  /// Also makes the catalog the library's current one.
  void setKatalog(MatNode katalog);

  /// A row of "Presets", kManuell, or 0 before anything is chosen.
  ArtikelHandle getPreset() const { return preset_; }
  void setPreset(ArtikelHandle preset) { preset_ = preset; }

 protected:
  KatalogWahl() : CProElex(kKey) {}

 private:
  MatNode katalog_ = 0;
  ArtikelHandle preset_ = 0;
};

/// The current project's catalog, which every query without a catalog argument reads. 0 when there is none.
MatNode projektKatalog();
/// The current project's preset; 0 without global settings.
ArtikelHandle projektPreset();

}  // namespace ravo
