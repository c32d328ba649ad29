#include "ravo/catalog/Zeile.h"

#include <algorithm>
#include <map>
#include <string>

#include "ravo/catalog/Artikeltexte.h"
#include "ravo/catalog/Merker.h"

namespace ravo {

Zeile Zeile::benannt(MatNode tabelle, std::string_view schluessel) {
  // Without a table the key is looked up in the current catalog, which may change at any time.
  if (tabelle == 0) return {tabelle, MatGetArtikelHandle(schluessel, tabelle)};
  // Settings rows such as "Einstellungen" are read by every element in every recalculation, and each lookup
  // of a key would copy it to lower case and hash it.
  static Merker<std::map<MatNode, std::map<std::string, ArtikelHandle, std::less<>>>> handles;
  auto& bekannt = handles.get()[tabelle];
  auto gefunden = bekannt.find(schluessel);
  if (gefunden == bekannt.end()) {
    gefunden = bekannt.emplace(std::string(schluessel), MatGetArtikelHandle(schluessel, tabelle)).first;
  }
  return {tabelle, gefunden->second};
}

Zeile Zeile::linie(int index) const {
  Zeile andere = *this;
  andere.linie_ = index;
  return andere;
}

std::string Zeile::text(int spalte) const {
  std::string wert;
  MatGetCellText(wert, tabelle_, handle_, linie_, spalte);
  return wert;
}

ArtikelHandle Zeile::artikel(int spalte) const {
  ArtikelHandle wert = 0;
  MatGetCellArtikel(wert, tabelle_, handle_, linie_, spalte);
  return wert;
}

std::vector<ArtikelHandle> Zeile::artikelliste(int spalte) const {
  return uebernehmeArtikelAusText(text(spalte), tabelle_);
}

std::optional<double> Zeile::leseZahl(int spalte) const {
  double wert = 0.0;
  return MatGetCellDouble(wert, tabelle_, handle_, linie_, spalte) ? std::optional(wert) : std::nullopt;
}

std::optional<int> Zeile::leseGanzzahl(int spalte) const {
  int wert = 0;
  return MatGetCellInt(wert, tabelle_, handle_, linie_, spalte) ? std::optional(wert) : std::nullopt;
}

SetFlags Zeile::setFlags() const { return SetFlags(static_cast<std::uint32_t>(ganzzahl(SetSpalte::Flags))); }

std::optional<int> Zeile::anschluesse() const {
  // Each duct gets throttles and a line in the plan of its own.
  constexpr int kMeiste = 100;
  const std::optional<int> anzahl = leseGanzzahl(SetArtikelSpalte::Anschluesse);
  return anzahl ? std::optional(std::clamp(*anzahl, 0, kMeiste)) : std::nullopt;
}

ArtikelFlags Zeile::artikelFlags() const {
  return ArtikelFlags(static_cast<std::uint32_t>(ganzzahl(SetArtikelSpalte::Flags)));
}

}  // namespace ravo
