/*
 * Runs the print functions against a real engine and compares the data tree they fill with the
 * expected texts. A print is called in two steps, Prepare to ask whether it is possible and Fill
 * to write the tree, and the fixture's helpers keep that order. The tests change a calculated
 * example or build a small duct network by hand, print it, and flatten the tree into lines, so
 * that one comparison covers content, order and indentation. Messages to the user and the text of
 * a finished PDF are checked in the same way.
 */
#include <gmock/gmock.h>

#include "platform/common/Files.h"
#include "platform/common/Text.h"
#include "platform/common/Translation.h"
#include "platform/print/CDataTree.h"
#include "ravo/output/print/Druckliste.h"
#include "support/Auslegung.h"
#include "support/Process.h"
#include "support/ScopedEnvironment.h"

namespace ravo {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using Texte = std::vector<std::string>;

// Follows the child indexes from the given node downwards; an empty path gives the node itself.
// The bounds check turns a tree of unexpected shape into a failed test, where std::next would
// otherwise step past the end. The result refers into the tree and is no copy.
const CDataTree& kind(const CDataTree& knoten, std::initializer_list<std::size_t> weg) {
  const CDataTree* ziel = &knoten;
  for (const std::size_t index : weg) {
    if (index >= ziel->children().size()) throw std::out_of_range("the tree has no such node");
    ziel = &*std::next(ziel->children().begin(), static_cast<std::ptrdiff_t>(index));
  }
  return *ziel;
}

/// One line for each node that has values: those values in the order of their names, joined by "|".
Texte zeilen(const CDataTree& knoten) {
  Texte werte;
  for (const auto& eintrag : knoten.values()) werte.push_back(eintrag.second);
  Texte alle;
  if (!werte.empty()) alle.push_back(join(werte, "|"));
  // A node's own line comes before those of its children, so the lines read from top to bottom as
  // in the tree. A node without values adds no line, but its children still do.
  for (const CDataTree& unten : knoten.children()) std::ranges::move(zeilen(unten), std::back_inserter(alle));
  return alle;
}

class Druck : public AuslegungTest {
 protected:
  // The catalogue and its preset have to be in place before the design is calculated with that
  // same preset.
  static void entwirf(std::string_view beispiel, const std::string& preset = "ZENTRAL") {
    loadExample(std::string(beispiel) + ".json");
    useCatalog("Musterluft", preset);
    legeAus(preset);
  }

  bool druckbar(Druckfunktion funktion) { return funktion(PrintRequest::Prepare, &engine); }

  /// The top node.
  const CDataTree& drucke(Druckfunktion funktion) {
    // Throwing is needed because the function returns a reference and has nothing to return when
    // the print refuses. Prepare is asked first, and Fill is not called if it says no.
    if (!druckbar(funktion) || !funktion(PrintRequest::Fill, &engine))
      throw std::runtime_error("not printable");
    return kind(*engine.GetDataPtr(), {0});
  }

  /// Appends a throttle that is in use, at "Stufe 3".
  static CLDrosselelement& neueDrossel(SetTeil& teil, std::vector<ElementId> bedient = {}) {
    // The list holds pointers, so the returned reference stays good when more throttles are
    // appended to the same part.
    CLDrosselelement& drossel = *teil.drosseln.emplace_back(std::make_unique<CLDrosselelement>());
    drossel.artikel = handleVon("ML-VD75");
    drossel.elemente = std::move(bedient);
    // Positions count from 0 but are printed from 1: 2 reads "Stufe 3", and 4 reads "Stufe 5".
    drossel.stellung = 2;
    drossel.seite = Seite::Zuluft;
    drossel.aktiviere();
    drossel.legeFest();
    return drossel;
  }

  CPrintEngine engine{CTranslationModule::instance()};
};

TEST_F(Druck, DefiningTheListAgainRenewsOnlyItsCaptions) {
  definiereDruckausgaben();
  const CAusgabeItem& gruppe = *rkGetAusgaben().front();
  // The address is kept to show that the second definition reuses the same items and engines: a
  // rebuilt list would have another engine here or a second group.
  const CPrintEngine* erste = gruppe.items.front().engine.get();
  EXPECT_EQ(gruppe.caption, "Wohnungslüftung - Auslegung & Angebot");

  {
    const ScopedEnvironment verkauft("RAVO_EDITION", "PelmarisVentilation");
    definiereDruckausgaben();
  }

  Texte titel;
  for (const CAusgabeItem& eintrag : gruppe.items)
    titel.push_back(eintrag.caption + (eintrag.editionFlag ? "*" : ""));
  EXPECT_THAT(titel, ElementsAre("Luftmengenpläne*", "Luftmengenplan Symbollegende*", "Übersicht Stränge",
                                 "Drosseleinstellungen Durchlässe*", "Drosseleinstellungen Verteiler*",
                                 "Legende Drosseleinstellungen*"));
  EXPECT_EQ(gruppe.caption, "Auslegung");
  EXPECT_EQ(gruppe.items.front().engine.get(), erste);
  EXPECT_THAT(rkGetAusgaben(), SizeIs(1));
}

TEST_F(Druck, APrintNeedsItsSubjectAnEngineAndTheModule) {
  EXPECT_FALSE(druckbar(druckeStrangzuordnungen));
  EXPECT_FALSE(druckbar(druckeDrosseleinstellungenVerteiler));
  EXPECT_THAT(zeilen(drucke(druckeSymbollegende)), ElementsAre("1", EndsWith("Symbollegende_Seite_1.png")));

  // Prepare gets by without an engine, Fill does not, as it has nowhere to put its data.
  EXPECT_TRUE(druckeDrossellegende(PrintRequest::Prepare, nullptr));
  EXPECT_FALSE(druckeDrossellegende(PrintRequest::Fill, nullptr));

  useCatalog("Musterwerk");
  EXPECT_FALSE(druckbar(druckeSymbollegende));
  EXPECT_THAT(zeilen(drucke(druckeDrossellegende)),
              ElementsAre(EndsWith("Musterwerk/BMP/Drossellegende.jpg")));

  setZoneLevel(Zonenebene::Wohnung);
  // A successful Prepare is no promise for Fill: at this level the print is offered, and the lack
  // of a zone shows up when it is filled.
  EXPECT_TRUE(druckbar(druckeDrosseleinstellungenDurchlaesse));
  EXPECT_FALSE(druckeDrosseleinstellungenDurchlaesse(PrintRequest::Fill, &engine)) << "there is no zone";

  rkShutDown();
  EXPECT_FALSE(druckbar(druckeDrosseleinstellungenDurchlaesse));
}

TEST_F(Druck, OnlyTheFirstZoneDecidesTheWarningAndOnlyOnce) {
  entwirf("mehrfamilienhaus");
  const std::vector<CProElement*> zonen = sammleLueftungszonen();
  ASSERT_GE(zonen.size(), 2U);
  // The fault sits in the second zone at first, which must not cause a message; the same fault in
  // the first zone then does.
  getZentralgeraetDerZone(zonen[1])->setErrorCount(1);
  drucke(druckeDrosseleinstellungenDurchlaesse);
  EXPECT_THAT(user.messages, IsEmpty());

  getZentralgeraetDerZone(zonen[0])->setErrorCount(1);
  drucke(druckeStrangzuordnungen);
  EXPECT_THAT(drucke(druckeDrosseleinstellungenDurchlaesse).children(), SizeIs(6));
  // One message for both prints together, although the last tree has six children: the warning is
  // not repeated for each of them. The legend printed next adds the second.
  EXPECT_THAT(user.messages, ElementsAre(HasSubstr("noch Fehler enthalten")));
  drucke(druckeDrossellegende);
  EXPECT_THAT(user.messages, SizeIs(2));
}

TEST_F(Druck, EachZoneGetsItsOwnPlanWhateverItsName) {
  entwirf("mehrfamilienhaus");
  const std::vector<CProElement*> zonen = sammleLueftungszonen();
  ASSERT_GE(zonen.size(), 3U);
  // With equal names, pictures filed under the zone's name would overwrite each other. The room
  // renamed below makes the first two plans differ in content, so equal files would reveal that.
  for (CProElement* zone : zonen) zone->setName("Wohnung");
  zonen[1]->getNextChild(ProType::Room)->setName("Atelier");
  zoneSettings(*zonen[0]).setKommentarLinks("Links");
  zoneSettings(*zonen[0]).setKommentarRechts("Rechts\r\nunten");
  zonen[2]->detachElex(CRAVOZentralgeraetSettingsElex::kKey);

  const CDataTree& oben = drucke(druckeLuftmengenplaene);
  const auto bild = [&](std::size_t zone) { return kind(oben, {zone, 0}).values().at("GRAFIK"); };
  // Compared inside EXPECT_TRUE because EXPECT_NE would print both files in full on failure.
  EXPECT_TRUE(fileContent(bild(0)) != fileContent(bild(1)));
  // The third zone has lost its settings above; it keeps its node in the tree, with an empty
  // picture path.
  EXPECT_EQ(bild(2), "");
  EXPECT_EQ(getElementNummer(&*plant().descendants<CLVerteiler>().begin()), 0);

  const std::string pdf = scratchFolder() + "plan.pdf";
  ASSERT_TRUE(engine.writePdf(pdf));
  // The text is split at form feeds, one per page, so front() is the first page. The pattern wants
  // the second line of the right comment indented, not back at the left margin.
  EXPECT_THAT(
      split(pdfText(pdf), '\f').front(),
      AllOf(HasSubstr("Wohnung"), testing::ContainsRegex("Links +Rechts\n +unten"), HasSubstr("1 von 6")));
}

TEST_F(Druck, TerminalRowsSayWhereEachThrottleGoes) {
  entwirf("einfamilienhaus");
  const std::vector<CLDurchlass*> wohnen = durchlaesse(elementNamed("Wohnen"));
  ASSERT_FALSE(wohnen.empty());
  // Three throttles, two rows: the one taken out of use must not appear, the one in the terminal's
  // own part is listed for the outlet, the one in the duct part for the distributor.
  neueDrossel(wohnen[0]->eigenTeil()).nimmAusDemEinsatz();
  neueDrossel(wohnen[0]->eigenTeil());
  neueDrossel(wohnen[0]->kanalTeil());
  // Fixes the valve's position, so that the expected 16 mm does not depend on the calculation.
  for (const auto& drossel : wohnen[0]->eigenTeil().drosseln) {
    if (drossel->istVentil) drossel->stellung = 0;
  }

  const CDataTree& zone = kind(drucke(druckeDrosseleinstellungenDurchlaesse), {0});
  EXPECT_EQ(zone.values().at("NUTZUNGSEINHEIT"), "Lüftungszone: Gebäude");
  EXPECT_THAT(zeilen(kind(zone, {0, 0})),
              ElementsAre("Wohnen", "2|01: Zuluftventil DN 125|16 mm",
                          "      Am Auslass einzusetzen:Verteilerdrossel DN 75|Stufe 3",
                          "      Am Verteiler einzusetzen: Verteilerdrossel DN 75|Stufe 3",
                          "3|02: Zuluftventil DN 125|15 mm"));

  Texte raeume;
  for (const CDataTree& raum : kind(zone, {1}).children()) raeume.push_back(raum.values().at("ORT"));
  EXPECT_THAT(raeume, ElementsAre("Küche", "WC", "Hauswirtschaft", "Bad", "Duschbad"));
}

TEST_F(Druck, DistributorRowsFollowTheOutletsThenTheFeed) {
  entwirf("einfamilienhaus");
  CLVerteiler& verteiler = *zuluft().firstChild<CLVerteiler>();
  verteiler.eigenTeil().drosseln.clear();
  verteiler.kanalTeil().drosseln.clear();
  const ElementId a = verteiler.getChild(0)->getId();
  const ElementId b = verteiler.getChild(1)->getId();
  verteiler.getChild(0)->setName("A");
  verteiler.getChild(1)->setName("B");

  const CLDrosselelement& quelle = neueDrossel(verteiler.eigenTeil(), {a});
  // A copy for the same outlet, but out of use and at another position. Both connections of A, 01
  // and 02, must still read "Stufe 3"; a "Stufe 1" would mean the copy was printed.
  CLDrosselelement& zwilling = *verteiler.eigenTeil().drosseln.emplace_back(quelle.clone());
  zwilling.nimmAusDemEinsatz();
  zwilling.stellung = 0;
  // B's only throttle is out of use, which gives "Keine Drossel einsetzen" instead of a missing
  // row.
  neueDrossel(verteiler.eigenTeil(), {b}).nimmAusDemEinsatz();
  neueDrossel(verteiler.kanalTeil(), {a, b}).stellung = 4;

  EXPECT_THAT(zeilen(drucke(druckeDrosseleinstellungenVerteiler)),
              testing::ElementsAreArray(Texte{
                  "Lüftungszone: Gebäude", "Zuluft",
                  "1|Verteiler: Gebäude (2 x Verteilermodul DN 160, 6 Abgänge DN 75)", "01: A",
                  "      Verteilerdrossel DN 75|Stufe 3", "02: A", "      Verteilerdrossel DN 75|Stufe 3",
                  "03: B", "      Keine Drossel einsetzen", "Verteilerdrossel DN 75|Stufe 5", "03: A und B",
                  "Abluft", "8|Verteiler: Gebäude (2 x Verteilermodul DN 160, 6 Abgänge DN 75)",
                  "Keine Einstellungen notwendig"}));
}

class Strangdruck : public Druck {
 protected:
  void baueNetz(const std::string& preset) {
    addRoom("Bad", RoomUse::Bath, 40);
    useCatalog("Musterluft", preset);
    waehleGeraet(preset, "GERAET_350");
    baueZentralgeraet();
  }

  static CLDurchlass& durchlass(CProElement& eltern, const std::string& name) {
    CLDurchlass& neu = baueDurchlass(eltern, addRoom(name, RoomUse::Living, 20));
    neu.setName(name);
    return neu;
  }

  /// As the first child, whether or not the sets would allow it.
  template <class Element>
  static CProElement& haengeEin(CProElement& eltern, const std::string& name) {
    // Index 0 puts the new element before the existing children. The parent takes ownership, and
    // the reference remains usable for hanging further elements below it.
    CProElement& neu = *eltern.linkChild(std::make_unique<Element>(), 0);
    neu.setName(name);
    return neu;
  }

  /// Without the heading and the central unit.
  Texte zuluftzeilen() {
    const Texte alle = zeilen(kind(drucke(druckeStrangzuordnungen), {0, 0}));
    // at(1) throws if the list is too short, which also protects the begin() + 2 in the next
    // statement.
    EXPECT_EQ(alle.at(1), geraet().getDisplayName() + "|-");
    return {alle.begin() + 2, alle.end()};
  }
};

TEST_F(Strangdruck, ShowsBranchesSubDistributorsAndChainedTerminals) {
  baueNetz("ZENTRAL");
  CLVerteiler& erster = baueVerteiler(zuluft(), "A");
  CLDurchlass& a = durchlass(erster, "a");
  durchlass(baueVerteiler(zuluft(), "B"), "b");
  haengeEin<CLDurchlass>(haengeEin<CLVerteiler>(erster, "U"), "u");
  haengeEin<CLDurchlass>(a, "Kind");

  // Numbers and rows follow different orders. The distributors A and B get 1 and 2, then the
  // children are counted in their order: U was put first, so U and u are 3 and 4, a and Kind 5 and
  // 6, b is 7. The rows show terminal a before sub-distributor U all the same. Each level indents
  // by four blanks.
  EXPECT_THAT(zuluftzeilen(),
              ElementsAre("    T-Stück - Abzweig", "        Verteiler: A|1", "            Durchlass: a|5",
                          "                Durchlass: Kind|6", "            Unterverteiler: U|3",
                          "                Durchlass: u|4", "    T-Stück - Durchgang",
                          "        Verteiler: B|2", "            Durchlass: b|7"));
}

TEST_F(Strangdruck, ADecentralRowStepsInwards) {
  baueNetz("DEZENTRAL");
  durchlass(baueVerteiler(zuluft(), "A"), "a");
  durchlass(baueVerteiler(zuluft(), "B"), "b");

  // After the passage comes another branch, so B stands at twelve blanks, whereas the T-piece of
  // the central network leaves it at eight.
  EXPECT_THAT(zuluftzeilen(),
              ElementsAre("    dezentrale Verteilung - Abzweig", "        Verteiler: A|1",
                          "            Durchlass: a|3", "    dezentrale Verteilung - Durchgang",
                          "        dezentrale Verteilung - Abzweig", "            Verteiler: B|2",
                          "                Durchlass: b|4"));
}

}  // namespace
}  // namespace ravo
