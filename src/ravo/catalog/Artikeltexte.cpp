/*
 * Looks up texts and the picture path of articles and operating elements, turns a text of keys
 * into article handles, and replaces the ampersand in labels. The table lookups pair a catalog
 * table with a handle in a Zeile and read one column. For labels, sammleSonderzeichen() decides
 * what has to go and getUndErsatz() what takes its place; ersetzePlatzhalter() joins the two, so a
 * further character needs an entry in both.
 */
#include "ravo/catalog/Artikeltexte.h"

#include "platform/common/Files.h"
#include "platform/common/Text.h"
#include "platform/common/Translation.h"
#include "platform/host/CProElement.h"
#include "ravo/catalog/KatalogWahl.h"
#include "ravo/catalog/Klassen.h"
#include "ravo/catalog/Tabellen.h"
#include "ravo/catalog/Zeile.h"

namespace ravo {
namespace {

constexpr std::string_view kUnd = "&";

}  // namespace

std::string getArtikelText(ArtikelHandle artikel) {
  return getArtikelTextImKatalog(projektKatalog(), artikel);
}

std::string getArtikelTextImKatalog(MatNode katalog, ArtikelHandle artikel) {
  // A pseudo-article row with an empty text counts like no row: the description then comes from
  // the real article.
  std::string eigener = Zeile(getTabellePseudoartikel(katalog), artikel).text(PseudoartikelSpalte::Text);
  if (!eigener.empty()) return eigener;
  return MatGetArtikelText(getEchterArtikelImKatalog(katalog, artikel));
}

std::string getBedienelementText(MatNode katalog, ArtikelHandle geraet, ArtikelHandle bedienelement) {
  return Zeile(getTabelleBedienelemente(katalog, geraet), bedienelement).text(SetSpalte::Bild);
}

std::string getBedienelementBezeichnung(ArtikelHandle geraet, ArtikelHandle bedienelement) {
  const Zeile zeile(getTabelleBedienelemente(projektKatalog(), geraet), bedienelement);
  // No row gives an empty text, whereas a row without a name belongs to the group "Standard".
  if (!zeile) return {};
  const std::string bezeichnung = zeile.text(SetSpalte::Bezeichnung);
  return bezeichnung.empty() ? tr("Standard") : bezeichnung;
}

std::string getArtikelBildPfad(ArtikelHandle artikel) {
  const std::string pfad = MatGetArtikelBild(artikel);
  return fileExists(pfad) ? pfad : std::string();
}

std::vector<ArtikelHandle> uebernehmeArtikelAusText(std::string_view text, MatNode knoten) {
  std::vector<ArtikelHandle> artikel;
  if (text.empty()) return artikel;
  // Line breaks go before the split, so a key wrapped over two lines is whole again. "A;;B" yields
  // only A.
  for (const std::string& schluessel : split(replaceAll(text, "\r\n", ""), ';')) {
    if (schluessel.empty()) break;
    artikel.push_back(MatGetArtikelHandle(schluessel, knoten));
  }
  return artikel;
}

std::vector<std::string> sammleSonderzeichen(std::string_view text) {
  if (!contains(text, kUnd)) return {};
  return {std::string(kUnd)};
}

bool enthaeltSonderzeichen(std::string_view text) { return !sammleSonderzeichen(text).empty(); }

std::string getUndErsatz(std::string_view sonderzeichen) {
  return sonderzeichen == kUnd ? tr("@und als Ersatz für &@u.") : std::string();
}

std::string ersetzePlatzhalter(std::string_view text) {
  std::string ergebnis(text);
  for (const std::string& zeichen : sammleSonderzeichen(text)) {
    // A character without a replacement stays in the text instead of being deleted.
    if (const std::string ersatz = getUndErsatz(zeichen); !ersatz.empty())
      ergebnis = replaceAll(ergebnis, zeichen, ersatz);
  }
  return ergebnis;
}

std::string ersetzePlatzhalterText(const CProElement* element) {
  return element ? ersetzePlatzhalter(element->getDisplayName()) : std::string();
}

}  // namespace ravo
