/*
 * Fills set combos through interchangeable filters and reads their sets back. The item data
 * carries the set's handle, so the texts need not be unique.
 */
#include "ravo/ui/elements/Setliste.h"

#include <algorithm>
#include <utility>

#include "platform/ui/CComboBox.h"

namespace ravo {

Setfilter mitEingang(SetFlag flag, ArtikelHandle eingang) {
  // Captures by value, as the filter may outlive this call. With eingang 0 the flag alone decides.
  return [=](const Zeile& set) {
    return set.setFlags().hat(flag) && (eingang == 0 || set.artikel(SetSpalte::Eingang) == eingang);
  };
}

Setfilter einesVon(std::vector<ArtikelHandle> sets) {
  return [sets = std::move(sets)](const Zeile& set) {
    return std::ranges::find(sets, set.handle()) != sets.end();
  };
}

void fuelleSetliste(CComboBox& box, MatNode tabelle, const Setfilter& passt, std::string_view platzhalter) {
  box.ResetContent();
  if (!platzhalter.empty()) box.AddString(platzhalter);
  for (const Zeile set : Zeilen(tabelle)) {
    if (passt(set)) box.AddString(set.text(SetSpalte::Text), set.handle());
  }
}

ArtikelHandle waehleErstesSet(CComboBox& box) {
  box.SetCurSel(0);
  return box.GetCurData<ArtikelHandle>();
}

// A placeholder is included as set 0, so the result can be one longer than the number of sets that
// passed.
std::vector<ArtikelHandle> angeboteneSets(const CComboBox& box) {
  std::vector<ArtikelHandle> sets;
  sets.reserve(static_cast<std::size_t>(box.GetCount()));
  for (int i = 0; i < box.GetCount(); ++i) sets.push_back(static_cast<ArtikelHandle>(box.GetItemData(i)));
  return sets;
}

}  // namespace ravo
