#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ravo/artikel/CRAVOArtikel.h"
#include "ravo/artikel/Setauswertung.h"

namespace ravo {

/// The articles that an element consists of according to one of its sets, sorted by group.
/// Pointers into the list hold until it is changed.
class CRAVOArtikelliste {
 public:
  /// Fills the list from a set; without a content table the list stays as it is. The element's maps keep what
  /// the user has entered and chosen: missing choices and computed quantities are added, stale entries go.
  void werteArtikelsetAusOhneTrace(const Setauswertung& auswertung, MengenMap& mengen, AuswahlMap& auswahl);
  /// The same for a page: also enters the text of every article and alternative into `texte`.
  void werteArtikelsetAus(const Setauswertung& auswertung, MengenMap& mengen, AuswahlMap& auswahl,
                          AnzeigetextMap& texte);

  /// Applies the catalog's rules on how this list depends on the element's other one. `setname` and
  /// `bezugsset` are the names of the two content tables; the maps are those of this list.
  void setzeSetabhaengigkeiten(std::string_view setname, const CRAVOArtikelliste& bezug,
                               std::string_view bezugsset, MengenMap& mengen, AuswahlMap& auswahl);

  int GetCount() const { return static_cast<int>(artikel_.size()); }
  bool empty() const { return artikel_.empty(); }
  auto begin() const { return artikel_.begin(); }
  auto end() const { return artikel_.end(); }
  auto begin() { return artikel_.begin(); }
  auto end() { return artikel_.end(); }
  /// Null outside the list.
  const CRAVOArtikel* GetAt(int index) const;
  CRAVOArtikel* GetAt(int index);
  /// 0 outside the list.
  ArtikelHandle getArtikelIdAt(int index) const;

  const CRAVOArtikel* finde(ArtikelHandle artikel) const { return GetAt(findeArtikelIndex(artikel)); }
  bool enthaeltArtikel(ArtikelHandle artikel) const { return findeArtikelIndex(artikel) >= 0; }
  /// -1 when the list does not hold it.
  int findeArtikelIndex(ArtikelHandle artikel) const;
  /// The same by key, ignoring case.
  int findeNachNummer(std::string_view nummer) const;

  int zaehleArtikelDerGruppe(Klasse klasse) const;
  const CRAVOArtikel* findeArtikelDerGruppe(Klasse klasse) const;
  /// The first of the class that is no ArtikelFlag::Alternativartikel; 0 when there is none.
  ArtikelHandle findeArtikelIdDerGruppe(Klasse klasse) const;

  /// Inserts behind the articles of the same group.
  CRAVOArtikel& fuegeKopieEin(CRAVOArtikel artikel);
  void RemoveAll(bool behalteEntfernte = false);
  /// Drops the hidden articles (ArtikelFlag::Verborgen).
  void entferneMitFlag22();
  /// Drops the throttles.
  void entferneMitFlag20();
  /// Adds each ungrouped article of fixed quantity to an earlier one with the same real article.
  void uebernehmeKanalArtikel(MengenMap& mengen);

 private:
  // The steps of an evaluation (artikelliste/Auswertung.cpp).
  void werteAus(const Setauswertung& auswertung, MengenMap& mengen, AuswahlMap& auswahl,
                AnzeigetextMap* texte);
  void AddArtikelset(const Setauswertung& auswertung);
  void entferneNachVolumenstromUngueltigeArtikel(const Setauswertung& auswertung);
  void entferneArtikelMitNullmenge();

  // Lead articles (artikelliste/Relationen.cpp).
  enum class Relationen { DerVerteiler, Alle };
  void setRelations(Relationen welche, const MengenMap& mengen);
  void entferneNachRelationUngueltigeArtikel();

  // Groups of alternatives (artikelliste/Gruppen.cpp).
  void setGruppenauswahl(AuswahlMap& auswahl) const;
  void gruppiereArtikelset(const MengenMap& mengen, AuswahlMap& auswahl, bool mengenUeberschreiben);
  void entferneAlternativenOhneLeitartikel(MatNode inhalt);
  void vereinfacheGruppentexte();

  // Quantities (artikelliste/Mengen.cpp).
  void cleanBenutzerdefinierteMengen(MatNode inhalt, MengenMap& mengen, const AuswahlMap& auswahl) const;
  void berechneMengenAusLeitartikeln(MengenMap& mengen);
  void berechneMengenAusKanalUndBoegen(MengenMap& mengen);
  void bereinigeVerteilerMengen(MengenMap& mengen) const;

  std::vector<CRAVOArtikel> artikel_;
  /// Those whose lead articles are absent. A set dependency may bring them back.
  std::vector<CRAVOArtikel> entfernte_;
};

/// The picture file of the real article at an index; empty when there is none.
std::string getElementBildPfad(int index, const CRAVOArtikelliste& liste);

}  // namespace ravo
