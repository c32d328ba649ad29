#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/catalog/Mat.h"

namespace ravo {

/// A row of the table "Setabhaengigkeiten": how an article of one set depends on the total quantity n of
/// some articles of another. Where a piece of a rule is missing, the rule does not apply.
struct sAbhaengigkeitszeile {
  enum class Art { Menge = 0, Bedingung = 1 };
  enum class Mengenform { Tabelle = 0, Formel = 1 };
  /// How n enters a formula.
  enum class Zahlform { Ganz = 0, Dezimal = 1 };

  std::string set;
  std::string bezugsset;
  std::vector<ArtikelHandle> bezugsartikel;
  /// Holds the rule's quantity table or formula.
  MatNode tabelle = 0;
  Art art = Art::Menge;
  Mengenform mengenform = Mengenform::Tabelle;
  Zahlform zahlform = Zahlform::Ganz;
  bool formelGesperrt = false;

  /// The article's quantity, if this is a quantity rule and has a result.
  std::optional<double> berechneAbhaengigkeitsMenge(double n) const;
  /// False only if this is a condition and it takes the article out.
  bool pruefeAbhaengigkeitsBedingung(double n) const;
};

/// The first rule of the project's catalog for an article and the names of two content tables, or null.
/// The pointer holds until a catalog changes.
const sAbhaengigkeitszeile* findeAbhaengigkeitszeile(ArtikelHandle artikel, std::string_view set,
                                                     std::string_view bezugsset);

}  // namespace ravo
