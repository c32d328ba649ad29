/*
 * Finds the image file that the catalog holds for a symbol. The kind of symbol decides the article
 * class and the name ending, the element supplies the article, and the article's key plus the
 * ending gives the file name to look for. Distributors have a search of their own, which tries
 * several names. A result is a path whose file was found to exist; otherwise the string is empty.
 */
#include "ravo/plan/model/v2/CustomSymbole.h"

#include "platform/common/Files.h"
#include "ravo/catalog/Klassen.h"
#include "ravo/network/CLAULFOLBauteil.h"
#include "ravo/network/CLDurchlass.h"
#include "ravo/network/CLTStueck.h"
#include "ravo/network/CLVerteiler.h"
#include "ravo/network/CLZentralgeraet.h"
#include "ravo/plan/model/Plansymbol.h"
#include "ravo/plan/model/v2/Zeichenmittel.h"

namespace ravo {
namespace {

// Whether the article is looked for in the element itself or in the duct that belongs to it.
enum class Teil { Eigen, Kanal };

/// The element's first article of the class. A central unit has a duct on each side.
ArtikelHandle findeArtikel(const Plansymbol& symbol, Klasse klasse, Teil teil) {
  // The element's class decides which lookup applies, so the casts are tried in turn. An element
  // of none of these classes yields 0.
  CProElement* element = &symbol.getElement();
  const bool eigen = teil == Teil::Eigen;
  if (auto* durchlass = elementCast<CLDurchlass>(element))
    return durchlass->findeArtikelDerGruppe(klasse, eigen);
  if (auto* verteiler = elementCast<CLVerteiler>(element)) return verteiler->hatArtikel(klasse, eigen);
  if (auto* tstueck = elementCast<CLTStueck>(element)) return tstueck->getArtikelFuerSeite(klasse, eigen);
  if (auto* bauteil = elementCast<CLAULFOLBauteil>(element))
    return bauteil->getArtikelDerGruppe(klasse, eigen);
  auto* geraet = elementCast<CLZentralgeraet>(element);
  if (!geraet) return 0;
  return eigen ? geraet->getGeraeteArtikel(klasse) : geraet->getArtikelFuerSeite(klasse, symbol.getSeite());
}

std::string sucheDatei(ArtikelHandle artikel, const std::string& endung, Zeichenmittel& mittel) {
  const std::string& schluessel = MatGetArtikelKey(getEchterArtikel(artikel));
  // The key becomes part of a path, so one that is not a plain file name ends the search before
  // the disk is asked.
  if (!isPlainFileName(schluessel)) return {};
  const std::string pfad = mittel.customOrdner + schluessel + endung;
  // The extension serves only the check. For key K and ending "_Zuluft" the file K_Zuluft.svg is
  // tested, and the path returned ends in K_Zuluft.
  return mittel.dateien.existiertDatei(pfad + ".svg") ? pfad : std::string();
}

/// A symbol for the number of modules goes before one for any number.
std::string sucheVerteilerdatei(CLVerteiler& verteiler, const std::string& seite, Zeichenmittel& mittel) {
  const CLVerteiler::Module module = verteiler.getArtikelMenge();
  // Three modules on the supply side give "_3_Zuluft"; without modules only the side remains.
  const std::string variante = module.anzahl > 0 ? formatText("_%d%s", module.anzahl, seite) : seite;
  if (std::string pfad = sucheDatei(module.artikel, variante, mittel); !pfad.empty()) return pfad;

  // If the module article has no file, the distributor's own articles follow. The ending is the
  // outer loop, so for A and B with two modules the order is A_2_Zuluft, B_2_Zuluft, A_Zuluft,
  // B_Zuluft.
  const CRAVOArtikelliste liste = verteiler.ermittleArtikel().eigen;
  for (const std::string& endung : {variante, seite}) {
    for (const CRAVOArtikel& artikel : liste) {
      if (std::string pfad = sucheDatei(artikel.handle, endung, mittel); !pfad.empty()) return pfad;
    }
  }
  return {};
}

}  // namespace

std::string sucheCustomSymbol(const Plansymbol& symbol, Strangseite seite, Zeichenmittel& mittel) {
  if (mittel.customOrdner.empty()) return {};
  const std::string innen = symbol.istZuluft() ? "_Zuluft" : "_Abluft";
  const std::string aussen = symbol.istZuluft() ? "_Aussenluft" : "_Fortluft";
  // Only the outer duct and the silencer depend on the leg, since these kinds use this ending. The
  // others ignore `seite`.
  const std::string& strang = seite == Strangseite::Aussen ? aussen : innen;
  const auto suche = [&](Klasse klasse, Teil teil, const std::string& endung) {
    return sucheDatei(findeArtikel(symbol, klasse, teil), endung, mittel);
  };

  switch (symbol.getTyp()) {
    // The unit belongs to both sides, so its file name has no side ending.
    case Symbolart::Zentralgeraet: return suche(Klasse::Zentralgeraet, Teil::Eigen, "");
    case Symbolart::Durchlass: return suche(Klasse::Durchlass, Teil::Eigen, innen);
    case Symbolart::TStueck: return suche(Klasse::TStueck, Teil::Eigen, innen);
    case Symbolart::AussenFortluftBauteil: return suche(Klasse::AussenFortluftBauteil, Teil::Eigen, innen);
    case Symbolart::AussenFortluft: return suche(Klasse::AussenFortluft, Teil::Kanal, strang);
    case Symbolart::Schalldaempfer: return suche(Klasse::Schalldaempfer, Teil::Kanal, strang);
    case Symbolart::Materialuebergang: return suche(Klasse::Materialuebergang, Teil::Kanal, innen);
    case Symbolart::Verteiler: {
      auto* verteiler = elementCast<CLVerteiler>(&symbol.getElement());
      return verteiler ? sucheVerteilerdatei(*verteiler, innen, mittel) : std::string();
    }
    default: return {};
  }
}

}  // namespace ravo
