#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/common/CProAttBase.h"
#include "platform/host/Limits.h"
#include "ravo/catalog/Seite.h"
#include "ravo/catalog/Typen.h"

// The fields of the module's records. Writer and reader have the same member names, so a class lists its
// fields once, in a function template that takes either:
//
//   void felder(auto& daten, auto& satz) { satz.feld(daten.anzahl); satz.artikel(daten.set); }

namespace ravo {

/// "Catalog\KEY" in the project's catalog; the bare key while none is open.
std::string artikelAlsText(ArtikelHandle artikel);
/// Loads the catalogs first when the text names anything. 0 for an unknown key.
ArtikelHandle artikelAusText(std::string_view text);

class DatensatzSchreiber {
 public:
  explicit DatensatzSchreiber(CProAttBase& satz) : satz_(satz) {}

  void feld(int wert) { satz_.setSubString(wert); }
  void feld(bool wert) { satz_.setSubString(wert); }
  void feld(double wert);
  void feld(const std::string& text) { satz_.setSubString(text); }
  template <class Enum>
  requires std::is_enum_v<Enum>
  void feld(Enum wert) { feld(static_cast<int>(wert)); }
  /// A side is stored as the flag "supply side", not as an enum code.
  void feld(Seite) = delete;
  void seite(Seite seite) { feld(seite == Seite::Zuluft); }
  /// A length or a flow, up to `grenze`. Never writes a number that the reader would refuse.
  void nichtNegativ(double wert, double grenze);
  /// A number that lies within `grenze` of 0, such as a flow that may also be "automatic".
  void begrenzt(double wert, double grenze);
  void artikel(ArtikelHandle artikel) { satz_.setSubString(artikelAlsText(artikel)); }

  // Each is a count, then the entries.
  void mengen(const MengenMap& mengen, double grenze = Limits::kQuantity);
  void auswahl(const AuswahlMap& auswahl);
  /// `eintrag(element)` lists the fields of one element.
  template <class T, class Eintrag>
  void liste(const std::vector<T>& elemente, Eintrag eintrag) {
    feld(static_cast<int>(elemente.size()));
    for (const T& element : elemente) eintrag(element);
  }

 private:
  CProAttBase& satz_;
};

/// Past the end of the record every field keeps its value.
class DatensatzLeser {
 public:
  explicit DatensatzLeser(CProAttBase& satz) : satz_(satz) {}

  void feld(int& wert) { satz_.getSubString(wert); }
  void feld(bool& wert) { satz_.getSubString(wert); }
  void feld(double& wert) { satz_.getSubString(wert); }
  void feld(std::string& text) { satz_.getSubString(text); }
  template <class Enum>
  requires std::is_enum_v<Enum>
  void feld(Enum& wert) {
    if (int code = 0; satz_.getSubString(code)) wert = static_cast<Enum>(code);
  }
  void feld(Seite&) = delete;
  void seite(Seite& seite) {
    // The record's own form of the side.
    bool zuluft = seite == Seite::Zuluft;
    feld(zuluft);
    seite = seiteAusFlag(zuluft);
  }
  void nichtNegativ(double& wert, double grenze) { satz_.getInRange(wert, 0.0, grenze); }
  void begrenzt(double& wert, double grenze) { satz_.getInRange(wert, -grenze, grenze); }
  void artikel(ArtikelHandle& artikel);

  // Each replaces what the container held.
  void mengen(MengenMap& mengen, double grenze = Limits::kQuantity);
  void auswahl(AuswahlMap& auswahl);
  template <class T, class Eintrag>
  void liste(std::vector<T>& elemente, Eintrag eintrag) {
    elemente.assign(anzahl(1), T{});
    for (T& element : elemente) eintrag(element);
  }

  /// Reads a count. One that the rest of the record cannot hold rejects the record and gives 0.
  std::size_t anzahl(std::size_t felderJeEintrag);

 private:
  CProAttBase& satz_;
};

}  // namespace ravo
