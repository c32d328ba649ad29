#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/catalog/Mat.h"
#include "platform/host/ProType.h"

namespace ravo {

struct PartsListRow {
  /// Both empty for a row under no heading.
  std::string title;
  std::string heading;
  /// The building part that the row belongs to; 0 for the project as a whole.
  ElementId location = 0;
  ArtikelHandle article = 0;
  double quantity = 0.0;
  std::string unit;
  /// Offered in place of another article; not to be ordered as well.
  bool alternative = false;
};

using PartsList = std::vector<PartsListRow>;

/// Where modules write their rows while the host builds the parts list.
class CStListeManager {
 public:
  /// Opens a heading, or opens it again. It holds until the next one.
  static void BeginLosGewTitel(std::string_view title, std::string_view heading);
  /// A quantity of 0 gives a row too. An empty unit stands for metres.
  static void AddByHdl(double quantity, std::string_view unit, ArtikelHandle article,
                       bool alternative = false);

  /// Hands over the rows written since the last call, in the order written, and closes the heading.
  static PartsList takeRows();
};

/// Rows written during its lifetime belong to that building part. Scopes nest.
class CStListeLocationScope {
 public:
  explicit CStListeLocationScope(ElementId location);
  ~CStListeLocationScope();
  CStListeLocationScope(const CStListeLocationScope&) = delete;
  CStListeLocationScope& operator=(const CStListeLocationScope&) = delete;

 private:
  ElementId outer_;
};

/// Asks every module once for its rows.
PartsList rkBuildPartsList();

/// The list to order from: one row per heading and article, summed over all locations, without empty rows.
PartsList summarise(const PartsList& rows);

/// Separated by ";", with decimal commas, as German spreadsheets read it.
std::string partsListCsv(const PartsList& rows);

}  // namespace ravo
