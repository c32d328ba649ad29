#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host/Registry.h"

namespace ravo {

/// The category under which the catalog manager lists the module's catalogs.
inline constexpr std::string_view kKatalogKategorie = "Lueftung";

/// The module as the host sees it. There is one; see ravoApp().
class CRavoApp final : public CRkExtensionModule {
 public:
  CRavoApp();

  void initModul() override;
  /// Loads the catalogs once; with `force` again.
  void ladeKataloge(bool force) override;
  void pruefeKatalogNeuladen() override;
  void definiereDruckausgaben() override;
  bool uebergebeStueckliste(bool skip) override;

  /// Whether the module takes part in recalculations.
  bool istAktiv() const { return moduleItem.getIsAktiv(); }
  /// The index of the module's first tree image.
  int getModulFeld() const { return treeImageBase; }

  /// For goods sold in packs: the parts list sums them over the project and rounds up once.
  void addiereStuecklistenMenge(const std::string& artikelKey, double menge) {
    stuecklistenMengen_[artikelKey] += menge;
  }

 private:
  bool katalogeGeladen_ = false;
  std::map<std::string, double> stuecklistenMengen_;
};

CRavoApp& ravoApp();

/// The files of the installed catalogs, in the order of their names.
std::vector<std::string> getKatalogDateien();

/// Whether the suite is sold in one of the editions that call the module "Ventilation".
bool istVentilationEdition();
/// The edition that consists of the ventilation modules alone.
bool istPelmarisVentilation();

/// The title under which the module's rows stand in the parts list.
std::string getStuecklistenTitel();

}  // namespace ravo
