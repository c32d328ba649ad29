#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "ravo/catalog/Zeile.h"

namespace ravo {

class CComboBox;

using Setfilter = std::function<bool(const Zeile&)>;

/// Lets the sets pass that have the flag and begin with that connection; 0 stands for any.
Setfilter mitEingang(SetFlag flag, ArtikelHandle eingang);
/// Lets these sets pass.
Setfilter einesVon(std::vector<ArtikelHandle> sets);

/// Fills the combo anew with the texts of the table's sets that pass; the item data is the set. A
/// `platzhalter`, unless it is empty, comes first and stands for set 0. Nothing is selected.
void fuelleSetliste(CComboBox& box, MatNode tabelle, const Setfilter& passt,
                    std::string_view platzhalter = {});

/// Selects the first entry and gives its set; 0 for an empty combo.
ArtikelHandle waehleErstesSet(CComboBox& box);
/// The sets that the combo offers, in its order.
std::vector<ArtikelHandle> angeboteneSets(const CComboBox& box);

}  // namespace ravo
