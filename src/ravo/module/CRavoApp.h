#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host/Registry.h"

namespace ravo {

/// The category under which the catalog manager lists the module's catalogs.
inline constexpr std::string_view kKatalogKategorie = "Lueftung";

/// An installed catalog that the last loading could not use.
struct Katalogfehler {
  std::string katalogName;
  std::string grund;

  /// "Der Katalog … wird nicht verwendet: …."
  std::string text() const;
};

/// The module as the host sees it. There is one; see ravoApp().
class CRavoApp final : public CRkExtensionModule {
 public:
  CRavoApp();

  void initModul() override;
  /// Loads the catalogs once; with `force` again.
  void ladeKataloge(bool force) override;
  /// What the last loading could not use. Each is said once, as it is loaded.
  const std::vector<Katalogfehler>& getKatalogfehler() const { return katalogfehler_; }
  /// A project without a catalog takes the first that can be read: the catalogs before it would have been
  /// its catalog, had they been readable. Empty where the project's catalog is chosen by its name.
  void merkeStandardkatalog(std::string_view katalogName) { standardkatalog_ = katalogName; }
  /// The unusable catalogs that would be the project's: those that the choice of its catalog as the
  /// first readable one passed over. An unusable catalog that no project would take changes nothing.
  std::vector<Katalogfehler> getKatalogfehlerDesProjekts(std::string_view projektkatalog) const;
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
  std::vector<Katalogfehler> katalogfehler_;
  /// The names of the installed catalogs, in the order of the last loading.
  std::vector<std::string> katalogreihenfolge_;
  std::string standardkatalog_;
  std::map<std::string, double> stuecklistenMengen_;
};

CRavoApp& ravoApp();

/// An installed catalog: its name, its folder and the path of its file, which is empty when the folder holds
/// none.
struct Katalogdatei {
  std::string katalogName;
  std::string ordner;
  std::string pfad;
};

/// The installed catalogs, in the order of their names.
std::vector<Katalogdatei> getKataloge();
/// The files of the installed catalogs that have one, in the order of their names.
std::vector<std::string> getKatalogDateien();
/// Why a catalog folder without a file cannot be used.
std::string getFehlendeKatalogdateiText(const Katalogdatei& katalog);

/// Whether the suite is sold in one of the editions that call the module "Ventilation".
bool istVentilationEdition();
/// The edition that consists of the ventilation modules alone.
bool istPelmarisVentilation();

/// The title under which the module's rows stand in the parts list.
std::string getStuecklistenTitel();

}  // namespace ravo
