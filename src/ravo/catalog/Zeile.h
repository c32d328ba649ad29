#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/catalog/Mat.h"
#include "ravo/catalog/Flags.h"
#include "ravo/catalog/Spalten.h"

namespace ravo {

/// Reads one line of a row of a catalog table; cheap to copy. Neither the table nor the row need exist:
/// a cell that cannot be read is 0 or empty.
class Zeile {
 public:
  Zeile() = default;
  Zeile(MatNode tabelle, ArtikelHandle handle) : tabelle_(tabelle), handle_(handle) {}
  /// The row with a fixed key, such as "Einstellungen".
  static Zeile benannt(MatNode tabelle, std::string_view schluessel);
  static Zeile erste(MatNode tabelle) { return {tabelle, MatGetFirstRow(tabelle)}; }

  /// Whether the table has this row.
  explicit operator bool() const { return MatHasRow(tabelle_, handle_); }
  MatNode tabelle() const { return tabelle_; }
  ArtikelHandle handle() const { return handle_; }
  const std::string& schluessel() const { return MatGetArtikelKey(handle_); }

  int anzahlLinien() const { return MatGetLineCount(tabelle_, handle_); }
  /// The same row at another of its lines. A reader starts at line 0.
  Zeile linie(int index) const;

  double zahl(int spalte) const { return leseZahl(spalte).value_or(0.0); }
  int ganzzahl(int spalte) const { return leseGanzzahl(spalte).value_or(0); }
  std::string text(int spalte) const;
  ArtikelHandle artikel(int spalte) const;
  /// The articles of a text of ";"-separated keys, up to the first empty one; 0 for an unknown key.
  std::vector<ArtikelHandle> artikelliste(int spalte) const;

  // For callers to whom a missing cell means something else than 0.
  std::optional<double> leseZahl(int spalte) const;
  std::optional<int> leseGanzzahl(int spalte) const;

  /// Of a row of a set table.
  SetFlags setFlags() const;
  /// Of a row of a set's content table.
  ArtikelFlags artikelFlags() const;
  /// Likewise: the number of parallel ducts that the article is connected with.
  std::optional<int> anschluesse() const;

 private:
  MatNode tabelle_ = 0;
  ArtikelHandle handle_ = 0;
  int linie_ = 0;
};

/// The rows of a table in catalog order: `for (const Zeile set : Zeilen(tabelle))`.
class Zeilen {
 public:
  struct Iterator {
    MatNode tabelle;
    std::span<const ArtikelHandle>::iterator position;

    Zeile operator*() const { return {tabelle, *position}; }
    void operator++() { ++position; }
    bool operator==(const Iterator&) const = default;
  };

  explicit Zeilen(MatNode tabelle) : tabelle_(tabelle), handles_(MatGetRows(tabelle)) {}
  Iterator begin() const { return {tabelle_, handles_.begin()}; }
  Iterator end() const { return {tabelle_, handles_.end()}; }

 private:
  MatNode tabelle_;
  std::span<const ArtikelHandle> handles_;
};

/// The first row for which `passt` holds; else a reader without a row, whose handle is 0.
template <class Bedingung>
Zeile findeZeile(MatNode tabelle, Bedingung passt) {
  for (const Zeile zeile : Zeilen(tabelle)) {
    if (passt(zeile)) return zeile;
  }
  return {};
}

}  // namespace ravo
