#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/host/ProType.h"

namespace ravo {

class CDynContextMenu;

/// The menu items from which the kind of a new room is chosen: the templates by side and name, then the
/// general rooms.
class Raumauswahl {
 public:
  Raumauswahl();
  /// Also offers those rooms of the dwelling that are named like no template, and tells of each item how
  /// many rooms of its name the dwelling has.
  explicit Raumauswahl(const CProElement& wohnung);

  std::string getMenuetext() const;
  /// Ticks the items of which the dwelling has a room.
  void markiereVorhandene(CDynContextMenu& menue) const;

  /// Creates the room of a chosen item in a floor or dwelling. Null when the command names none.
  static CProElement* erzeuge(std::string_view befehl, CProElement& eltern, int position, bool mitDialog);

 private:
  struct Eintrag {
    const CProElement* vorlage = nullptr;
    int vorhanden = 0;
  };

  std::vector<Eintrag> eintraege_;
};

}  // namespace ravo
