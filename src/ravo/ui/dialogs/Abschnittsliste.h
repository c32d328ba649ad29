#pragma once

#include <optional>

#include "platform/ui/CComboBox.h"
#include "ravo/catalog/Flags.h"
#include "ravo/catalog/Typen.h"

namespace ravo {

/// The connection articles that the part before a section offers. One that is 0 takes any set.
struct Anschluesse {
  ArtikelHandle erster = 0;
  ArtikelHandle zweiter = erster;
};

/// The combo box in which a settings dialog chooses the set of one section. It keeps `set`, the dialog's
/// working value, equal to its selection.
class Abschnittsliste {
 public:
  Abschnittsliste(CWnd& fenster, int id, ArtikelHandle& set) : box_(fenster, id), set_(set) {}

  /// Offers the duct or distributor sets that carry the flags and fit one of the connections, and selects
  /// the working set or else the first. A zone without a device has no connections. When nothing is on
  /// offer, a placeholder stands for set 0; without the catalog's table the working set stays as it is.
  void fuelle(SetFlags verwendung, std::optional<Anschluesse> anschluesse);
  /// The working set stays as it is.
  void leere() { box_.ResetContent(); }

  bool zeigtPlatzhalter() const { return box_.GetCount() > 0 && box_.GetItemData(0) == 0; }
  bool bietetAn(ArtikelHandle set) const { return box_.FindItemData(set) != CComboBox::kNone; }
  /// The first duct set on offer that does not carry the flag; 0 when there is none.
  ArtikelHandle erstesKanalsetOhne(SetFlag flag) const;

  /// What the user has just selected; it is not yet the working set.
  ArtikelHandle auswahl() const { return box_.GetCurData<ArtikelHandle>(); }
  ArtikelHandle set() const { return set_; }
  /// Selects the set, or the first when it is not on offer.
  void waehleSet(ArtikelHandle set);

 private:
  CDblComboBox box_;
  ArtikelHandle& set_;
};

}  // namespace ravo
