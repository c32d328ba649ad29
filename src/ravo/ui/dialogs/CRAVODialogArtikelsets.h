#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/CDialogExt.h"
#include "platform/ui/CtelImageWnd.h"
#include "ravo/design/Artikelsetauswahl.h"

namespace ravo {

class Artikelgitter;

/// Shows the articles of one of a zone's sets, or of its outdoor- and exhaust-air duct sets together, and
/// lets the user change quantities and choices. It works on copies, which the caller takes back after OK.
class CRAVODialogArtikelsets : public CDialogExt {
 public:
  static constexpr int kErstesGrid = 1092;
  static constexpr int kZweitesGrid = 1094;
  static constexpr int kBild = 1147;

  struct Artikelset {
    /// Stands above the grid.
    std::string name;
    Artikelsetauswahl wahl;
    MengenMap mengen;
    AuswahlMap auswahl;
  };

  /// The second set is always evaluated as the exhaust-air duct.
  CRAVODialogArtikelsets(std::string_view titel, CRAVOZentralgeraetSettingsElex& zone, Artikelset erstes,
                         std::optional<Artikelset> zweites = {});
  ~CRAVODialogArtikelsets() override;

  /// The first (0) or second (1) set with the user's edits.
  const Artikelset& getSet(std::size_t index = 0) const { return sets_.at(index); }

 private:
  void OnInitDialog() override;
  void fuegeSetHinzu(Artikelset set, int nameId, int gridId, bool mitLaengen);
  void werteSetsAus();

  CRAVOZentralgeraetSettingsElex& zone_;
  CtelImageWnd bild_;
  std::vector<Artikelset> sets_;
  /// One for each set.
  std::vector<std::unique_ptr<Artikelgitter>> gitter_;
};

}  // namespace ravo
