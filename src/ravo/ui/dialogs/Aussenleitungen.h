#pragma once

#include "ravo/catalog/Seite.h"
#include "ravo/catalog/Typen.h"
#include "ravo/settings/Begriffe.h"

namespace ravo {

class CRAVOZentralgeraetSettingsElex;

/// A dialog's working copy of how a zone's outdoor air comes in and its exhaust air goes out.
struct Aussenleitungen {
  struct Leitung {
    ArtikelHandle set = 0;
    Durchfuehrungsart durchfuehrung = Durchfuehrungsart::Wand;

    bool operator==(const Leitung&) const = default;
  };

  static Aussenleitungen von(const CRAVOZentralgeraetSettingsElex& zone);
  void schreibeIn(CRAVOZentralgeraetSettingsElex& zone) const;

  Leitung& leitung(Seite seite) { return seite == Seite::Zuluft ? aussenluft : fortluft; }
  bool operator==(const Aussenleitungen&) const = default;

  Leitung aussenluft;
  Leitung fortluft;
};

}  // namespace ravo
