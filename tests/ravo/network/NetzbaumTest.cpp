// The network as a tree: what its outlets accept, how it is ordered, edited, saved and loaded.

#include <gmock/gmock.h>

#include <map>
#include <stdexcept>

#include "platform/host/HostShell.h"
#include "platform/host/ProjectFile.h"
#include "support/Netzbau.h"
#include "support/ScopedHostShell.h"

namespace ravo {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::FieldsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Fixture with five rooms and one central unit. Unit, outlets and distributors are looked up again
// on every call and not kept in members, so the helpers still work after a test has replaced or
// reloaded the project. Tests compare the tree as text, in which T(A) B means a T-piece with
// distributor A as its branch, followed by distributor B.
class Netzbaum : public EngineTest {
 protected:
  // Has to run before the other helpers: geraet() dereferences the plant's first unit without
  // testing for null. The rooms are added in the order 1, 2, 3, 4, Bad, which is the order the
  // sorting tests expect the network to follow.
  void beginne(std::string_view preset) {
    useCatalog("Musterluft");
    waehleGeraet(preset, "GERAET_350");
    for (const char* name : {"1", "2", "3", "4"}) addRoom(name, RoomUse::Living, 30);
    addRoom("Bad", RoomUse::Bath, 40);
    baueZentralgeraet();
  }

  static CLZentralgeraet& geraet() { return *plant().firstChild<CLZentralgeraet>(); }
  static CLAusgang& zuluft() { return *geraet().getAusgang(Seite::Zuluft); }

  // Builds one terminal per entry of raeume, in that order; a room given twice gets two terminals.
  // The distributor is returned, and callers reach the terminals through it.
  static CLVerteiler& verteilerFuer(CProElement& eltern, std::string name,
                                    std::initializer_list<std::string_view> raeume) {
    CLVerteiler& verteiler = baueVerteiler(eltern, std::move(name));
    for (const std::string_view raum : raeume) baueDurchlass(verteiler, elementNamed(raum));
    return verteiler;
  }

  // Names need not be unique: a copied distributor keeps the name of its source, and then the
  // first match in the order of descendants() is returned. An unknown name throws, so the test
  // ends with that name in its report.
  static CLVerteiler& verteiler(std::string_view name) {
    for (CLVerteiler& einer : geraet().descendants<CLVerteiler>()) {
      if (einer.getName() == name) return einer;
    }
    throw std::runtime_error("No distributor is named " + std::string(name));
  }

  // The distributors serve rooms 3, 1 and 2, so the order of building differs from the order by
  // rooms, which is B C A. At 30 per room the supply side carries 90.
  static void baueKette() {
    verteilerFuer(zuluft(), "A", {"3"});
    verteilerFuer(zuluft(), "B", {"1"});
    verteilerFuer(zuluft(), "C", {"2"});
  }

  /// Every class of element: a chain, sub-distributors, a chained terminal, a blanking cover, a roof hood.
  void baueAlles(std::string_view preset) {
    beginne(preset);
    getGlobalSettings()->setPreset(kManuell);
    // The hood is not inserted by hand. Once the exhaust leaves through a flat roof instead of a
    // wall, aktualisiereBeideSeiten() puts the component below the exhaust outlet.
    zoneSettings().setFortluftWanddurchfuehrung(false);
    zoneSettings().setFortluftFlachdach(true);
    geraet().aktualisiereBeideSeiten();

    // Under sub-distribution a terminal hangs one level deeper, in a distributor whose name has a
    // "u" added, which is why some tests ask for "Bu" or "Cu". Either way versorge() returns the
    // distributor that directly holds the terminal.
    const bool unterverteilt = zoneSettings().ermittleUnterverteilung();
    const auto versorge = [&](CLAusgang & ausgang, const std::string& name, std::string_view raum) -> auto& {
      if (!unterverteilt) return verteilerFuer(ausgang, name, {raum});
      return verteilerFuer(baueVerteiler(ausgang, name), name + "u", {raum});
    };
    // The first terminal changes to the article ZULUFT_ABZWEIG, then a second terminal for the
    // same room is hung below it, so here a terminal is the parent of another.
    CLDurchlass& erster = *versorge(zuluft(), "A", "1").firstChild<CLDurchlass>();
    erster.eigenTeil().auswahl.clear();
    erster.waehleArtikel(elementNamed("1"), 0.0, handleVon("ZULUFT_ABZWEIG"));
    baueDurchlass(erster, elementNamed("1"));
    baueBlinddeckel(versorge(zuluft(), "B", "2"));
    versorge(zuluft(), "C", "3");
    versorge(*geraet().getAusgang(Seite::Abluft), "D", "Bad");
    rkRecalculate();
  }
};

using Ausgang = Netzbaum;

TEST_F(Ausgang, TakesOnlyWhatBelongsOnItsSideOfTheDevice) {
  beginne("ZENTRAL");
  // Passing false asks for the outlet on the outdoor side of the unit; without it the outlet on
  // the room side is returned. The supply side thus has outdoor air and supply air, the extract
  // side exhaust and extract air.
  CLAusgang& aussenluft = *geraet().getAusgang(Seite::Zuluft, false);
  EXPECT_EQ(aussenluft.InsertChild(std::make_unique<CLVerteiler>()), nullptr);
  EXPECT_EQ(aussenluft.InsertChild(std::make_unique<CLTStueck>()), nullptr);
  EXPECT_EQ(zuluft().InsertChild(std::make_unique<CLAULFOLBauteil>()), nullptr);

  const CProElement* einlass = aussenluft.InsertChild(std::make_unique<CLAULFOLBauteil>());
  ASSERT_NE(einlass, nullptr);
  EXPECT_EQ(einlass->getName(), "Einlass");
  // An outdoor outlet holds at most one component, so the second is refused although its class
  // fits.
  EXPECT_EQ(aussenluft.InsertCopy(*einlass), nullptr);

  // The side comes from the outlet a component lands in, not from its source: the copy of an
  // intake component reports the extract side here.
  const auto* auslass =
      elementCast<CLAULFOLBauteil>(geraet().getAusgang(Seite::Abluft, false)->InsertCopy(*einlass));
  ASSERT_NE(auslass, nullptr) << "a pasted component is a component";
  EXPECT_FALSE(auslass->istZuluft());
}

TEST_F(Ausgang, GetsTheDistributorsOfItsSideFromTheUnitAndTheUser) {
  beginne("ZENTRAL");
  // The side is set before the insert because the unit passes a distributor on to the outlet of
  // that side instead of keeping it as its own child.
  auto abluftverteiler = std::make_unique<CLVerteiler>();
  abluftverteiler->setSeite(Seite::Abluft);
  EXPECT_EQ(geraet().InsertChild(std::move(abluftverteiler))->getParent(),
            geraet().getAusgang(Seite::Abluft));

  // Picks the first entry only if the distributor is the sole class on offer and otherwise cancels
  // with -1. The insert below therefore also proves that the outlet does not offer T-pieces to the
  // user.
  struct Waehler : HostShell {
    int chooseChildClass(std::span<const ChildClass> klassen) override {
      return klassen.size() == 1 && klassen[0].childType == Typ::Verteiler ? 0 : -1;
    }
  } waehler;
  EXPECT_EQ(zuluft().InsertNewChild(), nullptr) << "cancelled";
  // Declared after waehler, so it is destroyed first and the shell is not left installed beyond
  // the life of the object it refers to.
  const ScopedHostShell installed(waehler);
  EXPECT_NE(elementCast<CLVerteiler>(zuluft().InsertNewChild()), nullptr);
}

TEST_F(Ausgang, ChainsDistributorsWithTPiecesThatAdmitTheFlow) {
  beginne("ZENTRAL");
  baueKette();
  // Each distributor except the last is the branch of a T-piece, and the last one hangs directly
  // in the outlet.
  EXPECT_EQ(verteilerGestalt(zuluft()), "T(A) T(B) C");
  EXPECT_EQ(zuluft().firstChild<CLTStueck>()->eigenTeil().set, handleVon("TSTUECK_160"));
  EXPECT_DOUBLE_EQ(geraet().getZuluftVolumenstrom(), 90);

  // One more distributor would turn C from the end of the chain into a branch, which takes a new
  // T-piece. With 600.5 at C the insert is refused, with 600 further down it succeeds.
  verteiler("C").firstChild<CLDurchlass>()->setVolumenstrom(600.5);
  ElementPtr weiterer = std::make_unique<CLVerteiler>();
  EXPECT_EQ(zuluft().InsertChild(std::move(weiterer)), nullptr);
  EXPECT_NE(weiterer, nullptr);  // NOLINT(bugprone-use-after-move): a refusal leaves it with the caller.
  EXPECT_EQ(verteilerGestalt(zuluft()), "T(A) T(B) C");

  verteiler("C").firstChild<CLDurchlass>()->setVolumenstrom(600);
  // Position 0 is asked for, yet the copy becomes the new end of the chain and C receives a
  // T-piece.
  ASSERT_NE(zuluft().InsertCopy(verteiler("A"), 0), nullptr);
  EXPECT_EQ(verteilerGestalt(zuluft()), "T(A) T(B) T(C) A");

  EXPECT_EQ(zuluft().InsertChild(std::make_unique<CLTStueck>()), nullptr) << "it has no branch";
  // A move without a position aims at the end, but a T-piece must have something after it, so T(A)
  // stops just before the last distributor.
  ASSERT_NE(zuluft().MoveChild(*zuluft().firstChild<CLTStueck>()), nullptr);
  EXPECT_EQ(verteilerGestalt(zuluft()), "T(B) T(C) T(A) A");
}

TEST_F(Ausgang, ClosesTheChainWhenADistributorLeaves) {
  // A distributor that leaves takes its T-piece with it. If the last one leaves, its predecessor
  // loses the T-piece instead and becomes the plain end: without C, T(A) T(B) C turns into T(A) B.
  // Two terminals of 30 leave 60.
  for (const auto& [name, rest] : {std::pair{"A", "T(B) C"}, {"B", "T(A) C"}, {"C", "T(A) B"}}) {
    rkNewProject();
    beginne("ZENTRAL");
    baueKette();
    ASSERT_TRUE(rkDeleteElement(verteiler(name)));
    EXPECT_EQ(verteilerGestalt(zuluft()), rest);
    EXPECT_DOUBLE_EQ(geraet().getZuluftVolumenstrom(), 60);
  }
  // The tree is still the one from the last pass, T(A) B. The outlet gives up direct children
  // only, and the parent of A is the T-piece.
  EXPECT_EQ(zuluft().RemoveChild(verteiler("A")), nullptr) << "it hangs below its T-piece";
  ASSERT_TRUE(rkDeleteElement(verteiler("B")));
  EXPECT_EQ(verteilerGestalt(zuluft()), "A");
}

TEST_F(Ausgang, LinesUpDecentralDistributorsUpToTheCatalogsLimit) {
  beginne("DEZENTRAL");
  // This cell holds the largest number of distributors in a row. With 3 the chain just fits and a
  // fourth is refused, while a move within the row still works since the count stays the same. The
  // value 0 below lifts the limit.
  setzeZelle("", "Einstellungen", 1, Json(3));
  baueKette();
  EXPECT_EQ(verteilerGestalt(zuluft()), "A B C");
  EXPECT_DOUBLE_EQ(geraet().getZuluftVolumenstrom(), 90);
  EXPECT_EQ(zuluft().InsertCopy(verteiler("A")), nullptr);
  EXPECT_NE(zuluft().MoveChild(verteiler("C"), 0), nullptr);
  EXPECT_EQ(verteilerGestalt(zuluft()), "C A B");

  setzeZelle("", "Einstellungen", 1, Json(0));
  EXPECT_NE(zuluft().InsertCopy(verteiler("A")), nullptr);
}

using Sortierung = Netzbaum;

TEST_F(Sortierung, FollowsTheRoomsAndKeepsEveryDuctLength) {
  // Both presets put the same distributors into the order of their rooms, once with T-pieces
  // between them and once as a plain row.
  for (const auto& [preset, geordnet] : {std::pair{"ZENTRAL", "T(B) T(C) A"}, {"DEZENTRAL", "B C A"}}) {
    SCOPED_TRACE(preset);
    rkNewProject();
    beginne(preset);
    baueKette();
    std::map<std::string, double> laengen{{"A", 5}, {"B", 6}, {"C", 7}};
    for (const auto& [name, laenge] : laengen) {
      // The duct article is brought up to date first, then the length is set at position 1;
      // getKanalMenge() returns that same length after sorting.
      verteiler(name).aktualisiereZuleitungsartikel();
      verteiler(name).setZuleitungslaengeAnPosition(1, laenge);
    }
    // Null for DEZENTRAL, where the row has no T-pieces, so the checks after sorting have to allow
    // for that.
    CLTStueck* tstueck = zuluft().firstChild<CLTStueck>();
    if (tstueck) tstueck->setzeKanallaenge(9);

    rkRecalculate();
    EXPECT_EQ(verteilerGestalt(zuluft()), geordnet);
    EXPECT_DOUBLE_EQ(geraet().getZuluftVolumenstrom(), 90);
    // Lengths are compared by name, since each has to travel with its distributor: 6 stays with B
    // although B moves from second to first place.
    for (const auto& [name, laenge] : laengen) EXPECT_EQ(verteiler(name).getKanalMenge(), laenge) << name;
    // The T-piece itself keeps its place and its own length of 9; only its branch changes, from A
    // to B.
    EXPECT_EQ(zuluft().firstChild<CLTStueck>(), tstueck);
    EXPECT_TRUE(!tstueck || tstueck->getKanalMenge() == 9);
  }
}

TEST_F(Sortierung, ReachesEveryLevelAndLosesNoChild) {
  beginne("UNTERVERTEILT");
  CLVerteiler& haupt = baueVerteiler(zuluft(), "H");
  verteilerFuer(haupt, "X", {"Bad"});
  baueDurchlass(haupt, elementNamed("4"));
  // Two terminals of this distributor serve room 4. The first is renamed so that the result shows
  // whether equal rooms keep their order.
  verteilerFuer(haupt, "U", {"4", "Bad", "3", "4"}).firstChild<CLDurchlass>()->setName("4a");
  verteilerFuer(haupt, "V", {"2", "1"});
  baueDurchlass(haupt, elementNamed("1"));

  // With 1 in this cell the same check leaves the order of building alone, so the next expectation
  // also records the starting order.
  setzeZelle("", "Einstellungen", 4, Json(1));
  geraet().Check(CalcMode::Reset);
  EXPECT_EQ(gestalt(haupt), "X(Bad) 4 U(4a Bad 3 4) V(2 1) 1") << "the first plan version needs no order";

  setzeZelle("", "Einstellungen", 4, Json(2));
  geraet().Check(CalcMode::Reset);
  // Distributors and terminals are sorted apart, each kind within the places it already had.
  // Places 1, 3 and 4 belonged to X, U and V and now read V, U, X; places 2 and 5 belonged to
  // terminals 4 and 1 and now read 1, 4. Within U, 4a stays ahead of 4 because both serve the same
  // room.
  EXPECT_EQ(gestalt(haupt), "V(1 2) 1 U(3 4a 4 Bad) X(Bad) 4");
}

TEST_F(Netzbaum, ASubDistributorAtTheEndOfAChainIsCheckedOnce) {
  baueAlles("UNTERVERTEILT");
  // Cu hangs below C, the end of the chain, and its terminal serves room 3. A second pass over
  // this branch would report the exceeded flow twice.
  verteiler("Cu").firstChild<CLDurchlass>()->setVolumenstrom(70);
  rkRecalculate();
  EXPECT_THAT(hostMessages(),
              Contains(HasSubstr("Volumenstrom wurde am Durchlass 3 überschritten")).Times(1));
}

TEST_F(Netzbaum, OutletsTPiecesAndComponentsGoOnlyWithTheirUnitAndOnlyUnused) {
  baueAlles("ZENTRAL");
  for (const enProType typ : {Typ::Ausgang, Typ::TStueck, Typ::AULFOLBauteil}) {
    EXPECT_FALSE(rkDeleteElement(*geraet().getNextElement(typ)));
  }
  // These three refusals come without a word to the user, unlike the one for an element in use.
  EXPECT_THAT(user.messages, IsEmpty());

  CProElement& tstueck = *geraet().getNextElement(Typ::TStueck);
  // The room using the T-piece has no name, so the message names its parent instead, which is
  // called Links.
  CProElement& namenlos = addRoom("", RoomUse::None);
  namenlos.getParent()->setName("Links");
  tstueck.setBenutzerId(namenlos.getId());
  // The unit itself is not in use, but a T-piece below it is, and that is enough to refuse the
  // deletion of the whole unit.
  EXPECT_FALSE(rkDeleteElement(geraet()));
  EXPECT_THAT(user.messages,
              ElementsAre("Element wird in 'Wohnung Links' benutzt und kann nicht gelöscht werden"));

  // Now the user of the T-piece is a distributor of the same unit. It would go together with the
  // unit, so the deletion is allowed.
  tstueck.setBenutzerId(verteiler("D").getId());
  EXPECT_TRUE(rkDeleteElement(geraet()));
}

TEST_F(Netzbaum, ThrottlesInUseAreShownAsComponents) {
  useCatalog("Musterluft");
  Drosselliste drosseln;
  for (const double volumenstrom : {20.0, 30.0}) {
    CLDrosselelement& drossel = *drosseln.emplace_back(std::make_unique<CLDrosselelement>());
    drossel.artikel = handleVon("ML-VD75");
    drossel.volumenstrom = volumenstrom;
    drossel.seite = Seite::Zuluft;
  }
  // The clone is made before its source is activated and is never activated itself. It is still
  // listed with the values of the source, so it follows the source rather than holding a state of
  // its own.
  drosseln.push_back(drosseln[1]->clone());
  drosseln[1]->aktiviere();
  drosseln[1]->stellung = 2;
  setzeZelle("Druckverluste/mehrfach/Zuluft", "ML-VD75", 1, Json("V/10"), 2);

  // The loss comes from the formula V/10 at a flow of 30, which gives 3. The throttle with a flow
  // of 20 was not activated and is left out, so two entries remain of three.
  const auto wieDieQuelle = FieldsAre(handleVon("ML-VD75"), 3.0, 30.0, IsEmpty());
  EXPECT_THAT(sammleDrosselArtikel(drosseln), ElementsAre(wieDieQuelle, wieDieQuelle));
}

std::vector<std::string> datensatz(const CProElement& element) { return element.getNode().at(0).fields; }

TEST_F(Netzbaum, RecordsHoldTheirFieldsInOrder) {
  baueAlles("ZENTRAL");
  const std::string zone = std::to_string(root().getId());
  EXPECT_THAT(datensatz(geraet()), ElementsAre("0", zone, "0"));
  EXPECT_THAT(datensatz(*geraet().getAusgang(Seite::Abluft)), ElementsAre("1", "0"));

  auto& haube = static_cast<CLAULFOLBauteil&>(*geraet().getNextElement(Typ::AULFOLBauteil));
  // Both lists are filled directly, so the record can be compared in full. An article is written
  // as the catalogue name, a backslash and its key.
  haube.kanalTeil().mengen = {{handleVon("ML-R200"), 4.5}};
  haube.eigenTeil().auswahl = {{2, handleVon("ML-DH200")}};
  EXPECT_THAT(datensatz(haube),
              ElementsAre(zone, "Auslass", "0", "Musterluft\\HAUBE_FLACHDACH", "0", "1",
                          "Musterluft\\ML-R200", "4.5", "1", "2", "Musterluft\\ML-DH200", "0", "128"));

  // A record offered under the key of another class is turned down and leaves the fields as they
  // were, here the name.
  CProAttBase fremder(datensatz(geraet()));
  EXPECT_FALSE(haube.readAttribute(CLZentralgeraet::kKey, fremder));
  EXPECT_EQ(haube.getName(), "Auslass");
}

TEST_F(Netzbaum, AllSixRecordsSurviveSavingAndLoading) {
  baueAlles("UNTERVERTEILT");
  geraet().descendants<CLAULFOLBauteil>().begin()->setKanalMenge(4.5);
  geraet().descendants<CLTStueck>().begin()->setzeKanallaenge(1.25);
  geraet().descendants<CLDurchlass>().begin()->setKanallaenge(11.5);
  geraet().descendants<CLDurchlass>().begin()->setVolumenstrom(12);
  verteiler("Bu").aktualisiereZuleitungsartikel();
  verteiler("Bu").setZuleitungslaengeAnPosition(1, 6.5);
  // Calculated before the first snapshot, so that the changed lengths and flows have already taken
  // effect in it.
  rkRecalculate();

  // Takes a snapshot as plain values, without pointers, because loading replaces the objects.
  // Records are filed by element id, so an element that came back under another id would show up
  // as a difference.
  const auto zustand = [] {
    std::map<ElementId, std::vector<std::string>> alle;
    for (const CProElement& element : plant().descendants()) {
      auto& felder = alle[element.getId()] = datensatz(element);
      felder.insert(felder.end(), {std::string(element.GetKey()), element.getName(),
                                   element.hasFlag(ElementFlag::Unused) ? "unused" : "used"});
    }
    return std::tuple(alle, gestalt(plant()), partsListCsv(rkBuildPartsList()), hostMessages(),
                      zoneSettings().getMaxStrangdruckverlust(Seite::Zuluft));
  };
  const auto vorher = zustand();
  saveAndReload();

  EXPECT_EQ(zustand(), vorher);
  // The two snapshots would also agree if a value had been lost before the first was taken, so the
  // values entered above are checked by number as well.
  EXPECT_EQ(geraet().descendants<CLAULFOLBauteil>().begin()->getKanalMenge(), 4.5);
  EXPECT_EQ(geraet().descendants<CLTStueck>().begin()->getKanalMenge(), 1.25);
  EXPECT_EQ(geraet().descendants<CLDurchlass>().begin()->getKanallaenge(), 11.5);
  EXPECT_EQ(geraet().descendants<CLDurchlass>().begin()->getVolumenstrom(), 12);
  EXPECT_EQ(verteiler("Bu").getKanalMenge(), 6.5);
}

/// The first rule of the network's shape that the element breaks; empty when it is sound.
std::string_view formfehler(const CProElement& element) {
  // The element needs a parent, so this is called for descendants of the plant and not for the
  // plant itself.
  const CProElement& eltern = *element.getParent();
  const int kinder = element.getChildCount();
  // Compares addresses, so an id shared by two elements is caught as well: the lookup can return
  // only one of them.
  if (rkGetElementById(element.getId()) != &element) return "is not found by its id";
  if (!rkGetChildClass(eltern.getType(), element.getType())) return "hangs where its class may not";
  if (element.getType() == Typ::Zentralgeraet && kinder != 4) return "lacks an outlet";
  if (element.getType() == Typ::TStueck && kinder != 1) return "has not exactly one branch";
  if (element.getType() == Typ::TStueck && eltern.getChild(eltern.getChildCount() - 1) == &element) {
    return "ends its chain";
  }
  if (element.getType() == Typ::AULFOLBauteil && eltern.getChildCount() != 1) return "shares its outlet";
  // Applies only to classes with a side of their own. These have to hang below an outlet, since
  // the result of ancestor() is used without a test for null.
  const auto* leitung = dynamic_cast<const Leitungselement*>(&element);
  if (leitung && leitung->istZuluft() != element.ancestor<CLAusgang>()->istZuluft())
    return "is on the wrong side";
  return {};
}

class Netzbearbeitung : public Netzbaum, public ::testing::WithParamInterface<const char*> {
 protected:
  // The ids leave out the unit itself, and a test that needs it adds it. Ids are kept instead of
  // references because every accepted edit ends with a reload that replaces the objects.
  void SetUp() override {
    baueAlles(GetParam());
    projekt_ = rkProjectText();
    for (const CProElement& element : geraet().descendants()) ids.push_back(element.getId());
  }

  /// Runs one edit. A refused one must change nothing; after any other the network must be sound and must
  /// calculate, and the project is then put back.
  template <class Bearbeitung>
  void versuche(Bearbeitung bearbeite) {
    const std::string vorher = gestalt(plant());
    // The edit may return a bool or a pointer, with false or null meaning refused. The tree is
    // then unchanged, so no reload is needed.
    if (!bearbeite()) {
      ASSERT_EQ(gestalt(plant()), vorher);
      return;
    }
    for (const CProElement& element : plant().descendants()) {
      EXPECT_EQ(formfehler(element), "") << element.getDisplayName() << " in " << gestalt(plant());
    }
    // No result is compared here: both calls only have to get through on the edited network.
    rkRecalculate();
    rkBuildPartsList();
    ASSERT_TRUE(rkLoadProjectText(projekt_));
  }

  // Tries each source with each target, the source itself and elements below it included, and with
  // the unit as an extra target.
  template <class Bearbeitung>
  void versucheJedesPaar(Bearbeitung bearbeite) {
    std::vector<ElementId> ziele = ids;
    ziele.push_back(geraet().getId());
    for (const ElementId quelle : ids) {
      for (const ElementId ziel : ziele) {
        // The names are put together before the edit, because the source may no longer exist
        // afterwards.
        SCOPED_TRACE(rkGetElementById(quelle)->getDisplayName() + " to " +
                     rkGetElementById(ziel)->getDisplayName());
        versuche([&] { return bearbeite(*rkGetElementById(quelle), *rkGetElementById(ziel)); });
        // A failed ASSERT leaves only versuche(). Without this test the loop would go on with a
        // network that was not put back.
        if (HasFatalFailure()) return;
      }
    }
  }

  std::vector<ElementId> ids;

 private:
  std::string projekt_;
};

TEST_P(Netzbearbeitung, DeletingAnyElementLeavesASoundTree) {
  ids.push_back(geraet().getId());
  for (const ElementId id : ids) {
    versuche([id] { return rkDeleteElement(*rkGetElementById(id)); });
  }
}

TEST_P(Netzbearbeitung, InsertingAnyClassAnywhereLeavesASoundTree) {
  for (const ElementId ziel : ids) {
    for (const enProType typ : {Typ::Zentralgeraet, Typ::Ausgang, Typ::Verteiler, Typ::TStueck,
                                Typ::Durchlass, Typ::AULFOLBauteil}) {
      // The class creates a fresh element without children for each attempt. After a refusal it is
      // still owned by the temporary and is destroyed with it.
      versuche(
          [&] { return rkGetElementById(ziel)->InsertChild(rkGetElementClass(typ)->elementClass.create()); });
    }
  }
}

TEST_P(Netzbearbeitung, CopyingAnyElementAnywhereLeavesASoundTree) {
  versucheJedesPaar([](const CProElement& quelle, CProElement& ziel) { return ziel.InsertCopy(quelle); });
}

TEST_P(Netzbearbeitung, MovingAnyElementAnywhereLeavesASoundTreeAndLosesNoTerminal) {
  const int durchlaesse = geraet().descendants<CLDurchlass>().count();
  versucheJedesPaar([&](CProElement& quelle, CProElement& ziel) {
    // Only the user's moves, which ask CanConnectTo(), are ever aimed at the other side.
    const CProElement* seite = quelle.ancestor<CLAusgang>();
    const bool gleicheSeite = seite == &ziel || seite == ziel.ancestor<CLAusgang>() || &ziel == &geraet();
    const CProElement* verschoben =
        gleicheSeite || quelle.CanConnectTo(ziel) ? ziel.MoveChild(quelle) : nullptr;
    // Counted inside the edit, before versuche() reloads the project, and also after a refused
    // move.
    EXPECT_EQ(geraet().descendants<CLDurchlass>().count(), durchlaesse);
    return verschoben;
  });
}

// Runs each test of the suite once per preset and ends its name with the preset instead of a
// number.
INSTANTIATE_TEST_SUITE_P(Verteilung, Netzbearbeitung, ::testing::Values("UNTERVERTEILT", "DEZENTRAL"),
                         [](const auto& fall) { return std::string(fall.param); });

}  // namespace
}  // namespace ravo
