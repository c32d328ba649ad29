/*
 * Checks how rooms become a network of units, distributors, T-pieces and terminals, and how that
 * network survives changes of room kind, zone level, preset and device. Tests describe a building
 * with addFloor and addRoom, lay it out with legeAus and then change one thing, either through the
 * service under test or through the project data followed by a recalculation. The outcome is
 * mostly read from belegung, which gives location and terminal count for each distributor, and
 * from the element ids, which show whether terminals were kept or made anew. Terminals that find
 * no place are expected in user.failures. Many figures rest on the twelve outlets of a
 * distributor, so 13 or more small rooms on one side force a second one.
 */
#include "ravo/design/Netzaufbau.h"

#include <algorithm>

#include "platform/host/Concept.h"
#include "platform/host/HostShell.h"
#include "platform/host/Messages.h"
#include "platform/host/PartsList.h"
#include "ravo/catalog/Spalten.h"
#include "ravo/design/Artikelzuordnung.h"
#include "ravo/design/Auslegung.h"
#include "ravo/design/Netzdienste.h"
#include "ravo/design/Raumartwechsel.h"
#include "ravo/network/Elementdienste.h"
#include "support/Auslegung.h"
#include "support/ScopedHostShell.h"

namespace ravo {
namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Pair;
using ::testing::SizeIs;

constexpr const char* kPresets[] = {"ZENTRAL", "UNTERVERTEILT", "DEZENTRAL"};

/// Rooms of 10 m³/h, each of which takes one outlet. A distributor of Musterluft has twelve.
void addKleineRaeume(int anzahl, int nutzung = RoomUse::Living) {
  for (int i = 0; i < anzahl; ++i) addRoom("Kammer", nutzung, 10);
}

// Takes the T-piece out of the catalog, so that a full distributor cannot get a neighbour and
// surplus terminals have nowhere to go.
void verbieteTStuecke() { entferneZeile("WoLuft/Sets_TStueck", "TSTUECK_160"); }

// Counts the whole plant by default, over both sides and all zones. Chained terminals are
// included, unlike in belegung.
int anzahlDurchlaesse(const CProElement& element = plant()) {
  return element.descendants<CLDurchlass>().count();
}

/// "location:terminals" for each distributor below the element.
std::vector<std::string> belegung(const CProElement& element) {
  // Counts direct children only, so a terminal chained behind another one is missing from the
  // number. Tests use this to see that chains were undone. Each distributor needs a valid
  // location, because the element found for its id is dereferenced unchecked.
  std::vector<std::string> texte;
  for (const CLVerteiler& verteiler : element.descendants<CLVerteiler>()) {
    const CProElement& lage = *rkGetElementById(verteiler.getOrtId());
    texte.push_back((&lage == &root() ? "Haus" : lage.getName()) + ":" +
                    std::to_string(verteiler.children<CLDurchlass>().count()));
  }
  return texte;
}

// The ids are sorted so that two lists compare equal even if the terminals changed their order or
// their distributor. Equal lists mean that the terminals were moved and not recreated.
std::vector<ElementId> alleDurchlassIds() {
  std::vector<ElementId> ids;
  for (const CLDurchlass& durchlass : plant().descendants<CLDurchlass>()) ids.push_back(durchlass.getId());
  std::ranges::sort(ids);
  return ids;
}

// Changes the kind in the concept alone. The terminals follow when a test calls ordneDurchlaesseZu
// or passeDurchlaesseAnRaumartAn.
void setzeRaumart(const CProElement& raum, ConceptRoomKind art) { raum.getElex<ConceptRoom>()->setKind(art); }

/// Hangs the room's second terminal behind its first.
void verketteDurchlaesse(const CProElement& raum) {
  // The room must have two terminals, or at() throws. The first one gets an article of the
  // branching set before the move, so that it can carry another terminal, and MoveChild has to
  // report success.
  const std::vector<CLDurchlass*> beide = sammleDurchlaesseDesRaums(&raum);
  ASSERT_TRUE(beide.at(0)->waehleArtikel(raum, 0.0, handleVon("ZULUFT_ABZWEIG")));
  ASSERT_NE(beide.at(0)->MoveChild(*beide.at(1)), nullptr);
}

void wechsleEbene(Zonenebene ebene) {
  // Goes through the project data, as a change by the user would. The recalculation then carries
  // the new level into zones and network.
  rkGetAktProjekt()->getAllgProdaten().setLueftungszonenEinstellung(getZonenElementTyp(ebene));
  rkRecalculate();
}

using Raumauslegung = AuslegungTest;

TEST_F(Raumauslegung, SplitsTheFlowOverAsFewTerminalsAsCarryIt) {
  // With at most 45 m³/h per terminal, 45 needs one, 90 needs two and 110 needs three of about
  // 36.67 m³/h each. The hall has no flow and stays empty.
  setzeZelle("WoLuft/Sets_Durchlaesse", "ZULUFT_DECKE", SetSpalte::MaxVolumenstrom, 45);
  Raum& klein = addRoom("Arbeiten", RoomUse::Living, 45);
  Raum& mittel = addRoom("Schlafen", RoomUse::Bedroom, 90);
  // Three thirds of 110 leave a rounding error behind.
  Raum& gross = addRoom("Wohnen", RoomUse::Living, 110);
  Raum& flur = addRoom("Flur", RoomUse::Hall);
  mittel.setRaumnummer("1.2");
  getRaumdaten(&mittel)->setKanallaenge(7.5);
  legeAus();

  EXPECT_THAT(volumenstroeme(klein), ElementsAre(45));
  EXPECT_THAT(volumenstroeme(mittel), ElementsAre(45, 45));
  EXPECT_THAT(volumenstroeme(gross), SizeIs(3));
  EXPECT_THAT(volumenstroeme(flur), IsEmpty());
  EXPECT_EQ(durchlaesse(mittel).at(1)->getName(), "Schlafen (1.2-2)");
  EXPECT_EQ(durchlaesse(mittel).at(1)->getKanallaenge(), 7.5);
  EXPECT_THAT(user.messages, IsEmpty());
  // The three rounded thirds may not add up to exactly 110, and such a difference must not be
  // reported as a shortfall of the room.
  for (const HostMessage& meldung : rkGetMessages())
    EXPECT_NE(meldung.element, gross.getId()) << meldung.text;
}

TEST_F(Raumauslegung, AnEquippedRoomGetsOneMoreTerminalOnlyOnRequest) {
  Raum& raum = addRoom("Wohnen", RoomUse::Living, 90);
  legeAus();
  // Stands for a flow entered by hand. The second terminal then takes the remaining 90 - 40 = 50
  // m³/h.
  durchlaesse(raum).at(0)->setVolumenstrom(40);

  erzeugeDurchlaesse(*getRaumdaten(&raum), false);
  EXPECT_THAT(volumenstroeme(raum), ElementsAre(40, 50));

  // The argument true asks for one terminal more than the flow requires. The first keeps its 40
  // m³/h, and the other two share the remaining 50.
  erzeugeDurchlaesse(*getRaumdaten(&raum), true);
  ASSERT_THAT(volumenstroeme(raum), ElementsAre(40, 25, 25));
  EXPECT_TRUE(durchlaesse(raum).at(2)->getName().ends_with("-3)"));
  EXPECT_EQ(durchlaesse(raum).at(2)->getAnzahl(), 1)
      << "the valve is chosen for 25 m³/h, not for the room's 90";
}

TEST_F(Raumauslegung, GivesUpOnAnAbsurdFlowEvenWhenTheCatalogSetsNoLimit) {
  // A maximum of 0 means no limit, so the T-piece no longer stops the growth. What ends it is a
  // fixed cap of 50 terminals, after which the room is reported as incompletely served.
  setzeZelle("WoLuft/Sets_TStueck", "TSTUECK_160", SetSpalte::MaxVolumenstrom, 0);
  addRoom("Halle", RoomUse::Living, 1e12);
  legeAus("ZENTRAL", "GERAET_200");

  EXPECT_EQ(anzahlDurchlaesse(), 50);
  EXPECT_THAT(user.failures, ElementsAre(AllOf(HasSubstr("Halle"), HasSubstr("nicht vollständig"))));
}

TEST_F(Raumauslegung, ANegativeMaximumDoesNotMultiplyTerminals) {
  // Dividing the flow by a negative maximum would give a meaningless count. The value is treated
  // as no limit, and one terminal carries the full 40 m³/h.
  setzeZelle("WoLuft/Sets_Durchlaesse", "ABLUFT_KUECHE", SetSpalte::MaxVolumenstrom, -5);
  const Raum& kueche = addRoom("Küche", RoomUse::Kitchen, 40);
  legeAus();

  EXPECT_THAT(volumenstroeme(kueche), ElementsAre(40));
}

TEST_F(Raumauslegung, TellsOfARoomForWhichTheCatalogHasNoValve) {
  entferneZeile("WoLuft/Sets_Durchlaesse", "ABLUFT_DECKE");
  addRoom("Bad", RoomUse::Bath, 200);
  legeAus();

  EXPECT_THAT(user.failures, ElementsAre(HasSubstr("Bad")));
  // A terminal is created even though no valve was found, and it remains in the network until
  // entferneDurchlaesseOhneArtikel removes it.
  EXPECT_EQ(anzahlDurchlaesse(), 1);

  zoneSettings().entferneDurchlaesseOhneArtikel();
  EXPECT_EQ(anzahlDurchlaesse(), 0);
}

TEST_F(Raumauslegung, AsksForADeviceOnceAndNotAgainAfterACancel) {
  struct Dialog : Oberflaeche {
    // Records the title of each question and answers with antwort. A handle of 0 plays the user
    // who cancels, in which case the method returns false.
    bool waehleZentralgeraet(CRAVOZentralgeraetSettingsElex& zone, std::string_view text) override {
      titel.emplace_back(text);
      zone.setArtikelsetId(antwort, Abschnitt::Geraet);
      return antwort != 0;
    }
    ArtikelHandle antwort = 0;
    std::vector<std::string> titel;
  } dialog;
  setOberflaeche(&dialog);
  setZoneLevel(Zonenebene::Geschoss);
  addFloor("Keller");
  addKleineRaeume(2);

  legeAlleRaeumeAus(root());
  // Both rooms need the device, but after the cancel for the first one the question is not
  // repeated for the second, and no unit is created.
  EXPECT_THAT(dialog.titel, ElementsAre("Zentralgerätauswahl für Keller"));
  EXPECT_EQ(plant().getChildCount(), 0);

  rkRecalculate();
  dialog.antwort = handleVon("GERAET_200");
  // Without the flag for existing data the design does not ask at all, so the count of titles
  // stays at one even though an answer is now ready.
  globalSettings().setDatenVorhanden(false);
  legeAlleRaeumeAus(root());
  EXPECT_THAT(dialog.titel, SizeIs(1));

  globalSettings().setDatenVorhanden(true);
  legeAlleRaeumeAus(root());
  EXPECT_THAT(dialog.titel, SizeIs(2));
  EXPECT_EQ(anzahlDurchlaesse(), 2);
  EXPECT_EQ(geraet().getName(), "Zentralgerät (Keller Geschoss)");
}

TEST_F(Raumauslegung, AFullDistributorGetsANeighbourBehindATPiece) {
  addKleineRaeume(14);
  legeAus("ZENTRAL", "GERAET_350");

  // The first twelve terminals fill one distributor and the other two go to a neighbour. The
  // T-piece that joins them becomes the first element of the supply side.
  EXPECT_THAT(belegung(zuluft()), ElementsAre("Haus:12", "Haus:2"));
  EXPECT_EQ(zuluft().getChild(0)->getType(), Typ::TStueck);
  erwarteVolumenstroemeDerRaeume();
}

TEST_F(Raumauslegung, WithoutATPieceTheSurplusTerminalIsReportedAndGone) {
  // The twelfth room takes the last outlet. For the thirteenth there is no T-piece to add a
  // distributor with, so its terminal is removed again and reported.
  verbieteTStuecke();
  addKleineRaeume(13, RoomUse::Wc);
  legeAus("ZENTRAL", "GERAET_350");

  EXPECT_THAT(belegung(abluft()), ElementsAre("Haus:12"));
  EXPECT_THAT(user.failures, ElementsAre(AllOf(HasSubstr("Verteiler ZVT (Geb.) (Abluft) angehängt"),
                                               HasSubstr("\nBitte manuell anpassen!"))));
}

TEST_F(Raumauslegung, TheAdjustmentFactorWidensTheTPieceOnlyForARoomsFirstTerminals) {
  // A distributor of twelve outlets carries 120 m³/h; the T-piece behind it takes 122, or 134.2 with 10 %.
  setzeZelle("WoLuft/Sets_TStueck", "TSTUECK_160", SetSpalte::MaxVolumenstrom, 122);
  // The factor counts only together with the flag set on the next line.
  zoneSettings().setAnpassungsfaktor(0.1);
  zoneSettings().setAnpassungsfaktorGueltig(true);
  Raum& erster = addRoom("Kammer", RoomUse::Living, 10);
  addKleineRaeume(11);
  legeAus("ZENTRAL", "GERAET_350");
  ASSERT_THAT(belegung(zuluft()), ElementsAre("Haus:12"));

  // 120 + 5 m³/h for one more terminal in a room: beyond the T-piece itself.
  erzeugeDurchlaesse(*getRaumdaten(&erster), true);
  EXPECT_THAT(belegung(zuluft()), ElementsAre("Haus:12"));
  EXPECT_THAT(user.failures, ElementsAre(HasSubstr("keine freien Ausgänge")));

  // 120 + 10 m³/h for a new room's first terminal: within the factor.
  addKleineRaeume(1);
  // The new room brings the flow to 130 m³/h, more than the 122 of the T-piece but below the
  // widened 134.2. The single failure checked afterwards is the one from the step before.
  legeAus();
  EXPECT_THAT(belegung(zuluft()), ElementsAre("Haus:12", "Haus:1"));
  EXPECT_THAT(user.failures, SizeIs(1));
}

TEST_F(Raumauslegung, EachFloorGetsASubDistributorAndASecondWhenItIsFull) {
  addFloor("EG");
  addKleineRaeume(13);
  addFloor("OG");
  addKleineRaeume(2);
  legeAus("UNTERVERTEILT", "GERAET_350");

  // "Haus:0" is the main distributor, which feeds the sub-distributors and has no terminals of its
  // own. The 13 rooms of the ground floor need 12 + 1 outlets.
  EXPECT_THAT(belegung(zuluft()), ElementsAre("Haus:0", "EG:12", "EG:1", "OG:2"));
  erwarteVolumenstroemeDerRaeume();
}

TEST_F(Raumauslegung, FloorsShareDistributorsInPairsWhenTheCatalogLimitsTheRow) {
  setzeZelle("", "Einstellungen", EinstellungSpalte::MaxVerteiler, 3);
  for (int geschoss = 1; geschoss <= 7; ++geschoss) {
    addFloor(std::to_string(geschoss));
    addKleineRaeume(1);
  }
  legeAus("DEZENTRAL");

  // Seven floors share three distributors. 7 / 3 gives two floors each, and the last distributor
  // also takes the one left over. Each stands on the lowest floor that it serves.
  EXPECT_THAT(belegung(zuluft()), ElementsAre("1:2", "3:2", "5:3"));
}

TEST_F(Raumauslegung, AFullFloorGetsOneFurtherDistributorOfItsOwnThatARedesignKeeps) {
  addFloor("EG");
  addKleineRaeume(15);
  addFloor("OG");
  addKleineRaeume(2);
  legeAus("DEZENTRAL", "GERAET_350");
  EXPECT_THAT(belegung(zuluft()), ElementsAre("EG:12", "EG:3", "OG:2"));

  // The ids are noted so that the redesign can be shown to have reused the terminals, not merely
  // to have produced the same numbers.
  const std::vector<ElementId> ids = alleDurchlassIds();
  legeProjektNeuAus(globalSettings().getLueftungszonenEbene());
  EXPECT_THAT(belegung(zuluft()), ElementsAre("EG:12", "EG:3", "OG:2"));
  EXPECT_EQ(alleDurchlassIds(), ids);
  EXPECT_THAT(user.failures, IsEmpty());
  erwarteVolumenstroemeDerRaeume();
}

TEST_F(Raumauslegung, EverySubDistributorOfAFloorIsFilledBeforeOneIsAdded) {
  for (const char* geschoss : {"KG", "OG"}) {
    addFloor(geschoss);
    addKleineRaeume(1);
  }
  addFloor("EG");
  addKleineRaeume(15);
  legeAus("UNTERVERTEILT", "GERAET_350");
  const std::vector<std::string> vorher = belegung(zuluft());
  ASSERT_THAT(vorher, ElementsAre("Haus:0", "KG:1", "OG:1", "EG:12", "EG:3"));

  const std::vector<ElementId> ids = alleDurchlassIds();
  legeProjektNeuAus(globalSettings().getLueftungszonenEbene());
  // The redesign keeps the split of the ground floor but puts the partly filled distributor first,
  // so the expected order differs from the one before.
  EXPECT_THAT(belegung(zuluft()), ElementsAre("Haus:0", "KG:1", "OG:1", "EG:3", "EG:12"));
  EXPECT_EQ(alleDurchlassIds(), ids);

  // A further room on the ground floor takes the free outlet of the first.
  const Raum& weiterer = addRoom("Kammer", RoomUse::Living, 10);
  // There are nine free outlets at the distributor with three terminals. The new terminal has to
  // find them there, although the floor also has a full distributor.
  erzeugeDurchlaesse(*getRaumdaten(&weiterer), false);
  EXPECT_THAT(belegung(zuluft()), ElementsAre("Haus:0", "KG:1", "OG:1", "EG:4", "EG:12"));
  EXPECT_THAT(user.failures, IsEmpty());
}

TEST_F(Raumauslegung, InDecentralDistributionATerminalChangesToItsFloorsDistributorOfTheOtherSide) {
  addFloor("EG");
  Raum& wohnen = addRoom("Wohnen", RoomUse::Living, 30);
  addKleineRaeume(1, RoomUse::Wc);
  addFloor("OG");
  addKleineRaeume(1, RoomUse::Wc);
  legeAus("DEZENTRAL", "GERAET_350");
  ASSERT_THAT(belegung(abluft()), ElementsAre("EG:1", "OG:1"));

  // Of the two extract distributors the terminal must choose the one on its own floor, not simply
  // the last or a new one.
  uebernehmeAuswahlDurchlass(*durchlaesse(wohnen).at(0), wohnen, Raumart::Abluft);
  EXPECT_THAT(belegung(abluft()), ElementsAre("EG:2", "OG:1"));
}

class Raumartwechsel : public AuslegungTest {
 protected:
  // The member raum is created before this body, so the design covers both rooms: two supply
  // terminals for the 56 m³/h of the living room and one extract terminal for the bath.
  Raumartwechsel() {
    addRoom("Bad", RoomUse::Bath, 20);
    legeAus();
  }

  static std::vector<std::string> sets(const CProElement& element) {
    std::vector<std::string> schluessel;
    for (const CLDurchlass& durchlass : element.descendants<CLDurchlass>()) {
      schluessel.push_back(MatGetArtikelKey(durchlass.getDurchlassset()));
    }
    return schluessel;
  }

  Raum& raum = addRoom("Wohnen", RoomUse::Living, 56);
};

TEST_F(Raumartwechsel, TerminalsMoveToTheOtherSideWithItsValvesEvenWhenChained) {
  verketteDurchlaesse(raum);
  setzeRaumart(raum, ConceptRoomKind::Extract);
  ordneDurchlaesseZu(*getRaumdaten(&raum));

  EXPECT_THAT(sets(zuluft()), IsEmpty());
  EXPECT_THAT(sets(abluft()), AllOf(SizeIs(3), Each("ABLUFT_DECKE")));
  // Three direct children, the two that moved and the one of the bath, show that the chain was
  // undone on the way.
  EXPECT_THAT(belegung(abluft()), ElementsAre("Haus:3"));
  erwarteVolumenstroemeDerRaeume();
}

TEST_F(Raumartwechsel, ARoomWithoutVentilationLosesItsTerminalsEvenWhenChained) {
  verketteDurchlaesse(raum);
  setzeRaumart(raum, ConceptRoomKind::Transfer);
  ordneDurchlaesseZu(*getRaumdaten(&raum));

  // What remains under the unit is the terminal of the bath. Removing the first terminal of the
  // chain must not leave the second one behind.
  EXPECT_THAT(sets(geraet()), ElementsAre("ABLUFT_DECKE"));
}

TEST_F(Raumartwechsel, ATerminalWithoutAPlaceOnTheOtherSideIsReportedAndGone) {
  verbieteTStuecke();
  // Eleven small rooms and the bath fill the twelve outlets of the extract side, so neither
  // terminal of the living room can move there.
  addKleineRaeume(11, RoomUse::Wc);
  legeAus();
  // The id is kept instead of a pointer, because the terminal is deleted below and a pointer to it
  // would dangle.
  const ElementId id = durchlaesse(raum).at(0)->getId();

  setzeRaumart(raum, ConceptRoomKind::Extract);
  ordneDurchlaesseZu(*getRaumdaten(&raum));

  EXPECT_EQ(rkGetElementById(id), nullptr);
  EXPECT_EQ(anzahlDurchlaesse(), 12);
  EXPECT_THAT(user.failures, AllOf(SizeIs(2), Each(HasSubstr("T-Stücke nicht erlaubt"))));
}

TEST_F(Raumartwechsel, ASingleTerminalChangesSidesOnlyForAKindThatHasOne) {
  CLDurchlass& durchlass = *durchlaesse(raum).at(0);
  // The terminal is on the supply side already, and neither a combined nor a transfer room names a
  // single other side. All three kinds therefore leave it where it is.
  for (const Raumart art : {Raumart::Zuluft, Raumart::ZuAbluft, Raumart::Ueberstroem}) {
    uebernehmeAuswahlDurchlass(durchlass, raum, art);
    EXPECT_EQ(durchlass.ancestor<CLAusgang>(), &zuluft());
  }
  uebernehmeAuswahlDurchlass(durchlass, raum, Raumart::Abluft);
  // One of the living room's two terminals has joined that of the bath. The other stays on the
  // supply side, since the change concerns a single terminal.
  EXPECT_THAT(sets(abluft()), ElementsAre("ABLUFT_DECKE", "ABLUFT_DECKE"));
  EXPECT_THAT(belegung(abluft()), ElementsAre("Haus:2"));
}

TEST_F(Raumartwechsel, TerminalsFollowWhatTheUserChoosesInTheConcept) {
  struct Dialog : HostShell {
    bool editConceptRoom(CProElement& room) override {
      setzeRaumart(room, ConceptRoomKind::Extract);
      return true;
    }
  } dialog;
  passeDurchlaesseAnRaumartAn(raum);
  EXPECT_EQ(anzahlDurchlaesse(zuluft()), 2) << "the dialog was cancelled";

  {
    // The guard ends with the block, before dialog itself does, so the host never holds a shell
    // that is already gone.
    const ScopedHostShell installed(dialog);
    passeDurchlaesseAnRaumartAn(raum);
  }
  EXPECT_EQ(anzahlDurchlaesse(abluft()), 3);
}

TEST_F(Raumartwechsel, ARoomThatTheConceptMakesSupplyAndExtractIsServedAsASupplyRoomByEveryCommand) {
  struct Dialog : HostShell {
    ConceptRoomKind art = ConceptRoomKind::Extract;
    bool editConceptRoom(CProElement& room) override {
      setzeRaumart(room, art);
      return true;
    }
  } dialog;
  {
    const ScopedHostShell installed(dialog);
    passeDurchlaesseAnRaumartAn(raum);
    ASSERT_EQ(anzahlDurchlaesse(abluft()), 3);

    // The shell stays installed while its answer changes, so the terminals go to the extract side
    // and back within one test.
    dialog.art = ConceptRoomKind::SupplyAndExtract;
    passeDurchlaesseAnRaumartAn(raum);
  }
  EXPECT_EQ(getRaumdaten(&raum)->getRaumart(), Raumart::Zuluft);
  EXPECT_EQ(anzahlDurchlaesse(zuluft()), 2);
  EXPECT_EQ(anzahlDurchlaesse(abluft()), 1);

  // A second command on the same room must come to the same view of it. It would otherwise move or
  // double the terminals that the first one placed.
  ordneDurchlaesseZu(*getRaumdaten(&raum));
  EXPECT_EQ(anzahlDurchlaesse(zuluft()), 2);
  erwarteVolumenstroemeDerRaeume();
}

class Netzauslegung : public AuslegungTest {
 protected:
  struct Geraetefall {
    double bedarf;
    const char* vorher;
    const char* nachher;
  };

  // Designs the whole project again on the zone level that it already has.
  static void legeNeuAus() { legeProjektNeuAus(globalSettings().getLueftungszonenEbene()); }

  /// Designs a floor of that demand and device for each case, with the preset DEZENTRAL less one device.
  static void erwarteGeraeteOhne(const char* fehlendes, const std::vector<Geraetefall>& faelle) {
    entferneZeile("WoLuft/Presets/DEZENTRAL", fehlendes);
    // Gives each floor a zone of its own, so that one project can hold all cases with their
    // demands and devices side by side.
    setZoneLevel(Zonenebene::Geschoss);
    std::vector<const CProElement*> zonen;
    for (const Geraetefall& fall : faelle) {
      zonen.push_back(&addFloor());
      addRoom("Wohnen", RoomUse::Living, fall.bedarf);
      // Set directly on the zone, so that the redesign finds a device that its preset may not
      // contain.
      zoneSettings(*zonen.back()).setArtikelsetId(MatGetArtikelHandle(fall.vorher), Abschnitt::Geraet);
    }

    globalSettings().setPreset(handleVon("DEZENTRAL"));
    legeNeuAus();

    for (std::size_t i = 0; i < faelle.size(); ++i) {
      EXPECT_EQ(MatGetArtikelKey(zoneSettings(*zonen[i]).getArtikelsetId(Abschnitt::Geraet)),
                faelle[i].nachher)
          << i;
    }
    // Replacing a device changes the settings of the zone but does not create units for rooms that
    // have no terminals yet.
    EXPECT_EQ(plant().getChildCount(), 0);
  }
};

TEST_F(Netzauslegung, EveryChangeOfTheZoneLevelKeepsEveryTerminal) {
  using enum Zonenebene;
  for (const char* beispiel : {"einfamilienhaus.json", "mehrfamilienhaus.json"}) {
    for (const char* preset : kPresets) {
      loadExample(beispiel);
      legeAus(preset);
      const std::vector<ElementId> ids = alleDurchlassIds();

      // Each of the twelve changes once.
      for (const Zonenebene ebene : {Projekt, Bauabschnitt, Geschoss, Wohnung, Projekt, Geschoss, Projekt,
                                     Wohnung, Bauabschnitt, Wohnung, Geschoss, Bauabschnitt, Projekt}) {
        SCOPED_TRACE(testing::Message() << beispiel << " " << preset << " " << static_cast<int>(ebene));
        wechsleEbene(ebene);

        ASSERT_EQ(globalSettings().getLueftungszonenEbene(), ebene);
        ASSERT_THAT(user.messages, IsEmpty());
        ASSERT_EQ(alleDurchlassIds(), ids);
        // There is one unit per zone element of the new level: zones that were split got units,
        // and units of merged zones are gone.
        EXPECT_THAT(getZonenElemente(ebene), SizeIs(plant().getChildCount()));
        EXPECT_EQ(globalSettings().getPreset(), handleVon(preset));
        erwarteVolumenstroemeDerRaeume();
        for (const CLVerteiler& verteiler : plant().descendants<CLVerteiler>()) {
          // Counted over descendants, so a main distributor passes through its sub-distributors,
          // while one that lost all its terminals in the change would fail.
          EXPECT_GT(anzahlDurchlaesse(verteiler), 0);
        }
      }
    }
  }
}

TEST_F(Netzauslegung, NetworksMergedByAnotherLevelStandInTheOrderOfTheirRoomsAtOnce) {
  rkGetAktProjekt()->setMitNutzungseinheiten(true);
  addDwelling("W");
  for (const char* name : {"A", "B", "C"}) addRoom(name, RoomUse::Living, 30);
  legeAus("DEZENTRAL");
  // B's terminal at a distributor of its own, as after moving the room from another floor.
  CLVerteiler& zweiter = baueVerteiler(zuluft());
  // The tree now has A and C at one distributor and B at another. Merging by simply appending
  // would leave B last.
  ASSERT_NE(zweiter.MoveChild(*durchlaesse(elementNamed("B")).at(0)), nullptr);
  rkRecalculate();

  const std::string geordnet = "ZVT (W)(A (0.1-1) B (0.2-1) C (0.3-1))";
  wechsleEbene(Zonenebene::Wohnung);
  EXPECT_EQ(gestalt(zuluft()), geordnet);
  // wechsleEbene has recalculated once already. A further pass must not alter the order, which
  // shows that it was final the first time.
  rkRecalculate();
  EXPECT_EQ(gestalt(zuluft()), geordnet);
}

TEST_F(Netzauslegung, AnotherPresetGivesTheNetworkThatItWouldHaveGivenAtFirst) {
  for (const char* neu : kPresets) {
    loadExample("einfamilienhaus.json");
    legeAus(neu);
    // The parts list and pressure of a fresh design with the new preset serve as the reference.
    // Every way from another preset to this one has to reach the same values.
    const std::string stueckliste = partsListCsv(summarise(rkBuildPartsList()));
    const double druck = zoneSettings().getErforderlicherExternerDruck();

    for (const char* alt : kPresets) {
      SCOPED_TRACE(testing::Message() << alt << " to " << neu);
      loadExample("einfamilienhaus.json");
      legeAus(alt);
      // Saving in between makes the change start from what the project file holds, not from state
      // that happens to be in memory.
      saveAndReload();
      legeAus(neu);

      EXPECT_THAT(user.messages, IsEmpty());
      EXPECT_EQ(partsListCsv(summarise(rkBuildPartsList())), stueckliste);
      EXPECT_NEAR(zoneSettings().getErforderlicherExternerDruck(), druck, 1e-9);
      EXPECT_FALSE(geraet().hatFehler()) << testing::PrintToString(hostMessages());
    }
  }
}

TEST_F(Netzauslegung, LeavingDecentralDistributionKeepsMoreTerminalsThanOneDistributorTakes) {
  for (const char* geschoss : {"EG", "OG"}) {
    addFloor(geschoss);
    addKleineRaeume(7);
  }
  legeAus("DEZENTRAL");
  legeAus("ZENTRAL");

  EXPECT_THAT(user.messages, IsEmpty());
  // The 14 terminals from two distributors exceed the twelve outlets of one. The distributor kept
  // from the ground floor is filled first, and the added neighbour is placed in the house.
  EXPECT_THAT(belegung(zuluft()), ElementsAre("EG:12", "Haus:2"));
}

TEST_F(Netzauslegung, OnTheSameLevelUnitAndDistributorStayAndChainsAreUndone) {
  Raum& raum = addRoom("Wohnen", RoomUse::Living, 56);
  legeAus();
  verketteDurchlaesse(raum);
  zuluft().firstChild<CLVerteiler>()->setName("Flurdecke");
  const ElementId geraetId = geraet().getId();

  legeNeuAus();

  ASSERT_EQ(plant().getChildCount(), 1);
  EXPECT_EQ(geraet().getId(), geraetId);
  EXPECT_EQ(verteilerGestalt(zuluft()), "Flurdecke");
  // Two direct children mean that the second terminal hangs at the distributor again and no longer
  // behind the first.
  EXPECT_THAT(belegung(geraet()), ElementsAre("Haus:2"));
}

TEST_F(Netzauslegung, EmptiedDistributorsGoWithTheirTPieces) {
  addKleineRaeume(26);
  legeAus("ZENTRAL", "GERAET_350");
  ASSERT_THAT(belegung(zuluft()), ElementsAre("Haus:12", "Haus:12", "Haus:2"));
  const std::vector<CProElement*> raeume = root().getElementList(ProType::Room);
  // Empties all rooms but the first three, which leaves the second and third distributors without
  // terminals.
  for (std::size_t i = 3; i < raeume.size(); ++i) loescheDurchlaesseDesRaums(*raeume[i]);

  legeNeuAus();

  EXPECT_THAT(belegung(zuluft()), ElementsAre("Haus:3"));
  // A T-piece is there to join distributors, so with one left on each side none may remain.
  EXPECT_FALSE(hatTStuecke(&geraet()));
}

TEST_F(Netzauslegung, TerminalsThatDoNotFitTheMergedZoneAreReportedAndGone) {
  verbieteTStuecke();
  setZoneLevel(Zonenebene::Geschoss);
  for (const char* geschoss : {"EG", "OG"}) {
    addFloor(geschoss);
    addKleineRaeume(7);
  }
  legeAus("ZENTRAL", "GERAET_350");

  wechsleEbene(Zonenebene::Projekt);

  // 7 + 7 terminals meet one distributor with twelve outlets. The two left over are reported one
  // by one and removed.
  EXPECT_THAT(belegung(plant()), ElementsAre("Haus:12"));
  EXPECT_THAT(user.failures, SizeIs(2));
}

TEST_F(Netzauslegung, ADoubleDuctTakesTheLastOutletOnlyWhenNoDistributorCanBeAdded) {
  addKleineRaeume(11);
  addRoom("Wohnen", RoomUse::Living, 40);
  legeAus();

  wechsleEbene(Zonenebene::Geschoss);
  // The room of 40 m³/h needs two ducts. Eleven outlets are taken and one is free, so its terminal
  // moves to a neighbouring distributor as long as T-pieces are allowed.
  EXPECT_THAT(belegung(zuluft()), ElementsAre("EG:11", "EG:1"));

  verbieteTStuecke();
  wechsleEbene(Zonenebene::Projekt);
  // Without a neighbour all twelve terminals share one distributor. Their 11 + 2 = 13 ducts exceed
  // its twelve outlets, which is kept but reported.
  EXPECT_THAT(belegung(zuluft()), ElementsAre("Haus:12"));
  EXPECT_THAT(hostMessages(), Contains(HasSubstr("maximale Anzahl an Anschlüssen")));
}

TEST_F(Netzauslegung, ALongRowOfDistributorsIsBuiltWithoutDelay) {
  setZoneLevel(Zonenebene::Bauabschnitt);
  for (int geschoss = 0; geschoss < 32; ++geschoss) {
    addFloor();
    addKleineRaeume(1);
  }
  legeAus("DEZENTRAL");

  wechsleEbene(Zonenebene::Projekt);

  // After the merge the supply side still has one distributor for each of the 32 floors.
  EXPECT_EQ(zuluft().getChildCount(), 32);
  erwarteVolumenstroemeDerRaeume();
}

TEST_F(Netzauslegung, ADistributorIsNeverPlacedInAnotherZone) {
  // With one distributor allowed, both floors share it. Once each floor is its own zone the
  // sharing has to end, and the second floor gets its own.
  setzeZelle("", "Einstellungen", EinstellungSpalte::MaxVerteiler, 1);
  for (const char* geschoss : {"EG", "OG"}) {
    addFloor(geschoss);
    addKleineRaeume(1);
  }
  legeAus("DEZENTRAL");

  wechsleEbene(Zonenebene::Geschoss);

  EXPECT_THAT(belegung(plant()), ElementsAre("EG:1", "OG:1"));
}

// 244 still fits the 245 of GERAET_350, while 246 needs GERAET_600. A demand of 900 gets
// GERAET_600 as well, and 50 keeps a GERAET_600 that is far too large, because the preset contains
// it.
TEST_F(Netzauslegung, ADeviceThatThePresetLacksIsReplacedByOneThatCoversTheDemand) {
  // 70 % of 350 are 245.
  erwarteGeraeteOhne("GERAET_200", {{244, "GERAET_200", "GERAET_350"},
                                    {246, "GERAET_200", "GERAET_600"},
                                    {900, "GERAET_200", "GERAET_600"},
                                    {50, "GERAET_600", "GERAET_600"},
                                    {50, "", ""}});
}

// The limit is inclusive: 140 keeps to GERAET_200, whereas 141 goes past the removed GERAET_350 to
// GERAET_600.
TEST_F(Netzauslegung, ADeviceCoversADemandOfExactlySeventyPercentOfItsMaximum) {
  // 70 % of 200 are 140, in floating point too.
  erwarteGeraeteOhne("GERAET_350", {{140, "GERAET_350", "GERAET_200"}, {141, "GERAET_350", "GERAET_600"}});
}

TEST_F(Netzauslegung, NewZonesInheritTheSettingsOfTheFirstZoneWithADevice) {
  setZoneLevel(Zonenebene::Geschoss);
  addFloor("Keller");
  const CProElement& wohnung = addDwelling();
  // The basement comes first but has no device, so the ground floor is the source. The dwelling,
  // which lies in the basement, inherits from it all the same.
  CRAVOZentralgeraetSettingsElex& quelle = zoneSettings(addFloor("EG"));
  quelle.setArtikelsetId(handleVon("GERAET_350"), Abschnitt::Geraet);
  quelle.setAussenluftErdwaerme(true);
  quelle.setKommentarLinks("Bauherr");
  quelle.mengen(Geraeteteil::Bedienelement)[handleVon("ML-CO2")] = 3;

  wechsleEbene(Zonenebene::Wohnung);

  const CRAVOZentralgeraetSettingsElex& ziel = zoneSettings(wohnung);
  EXPECT_EQ(ziel.getArtikelsetId(Abschnitt::Geraet), handleVon("GERAET_350"));
  EXPECT_TRUE(ziel.getAussenluftErdwaerme());
  EXPECT_EQ(ziel.getKommentarLinks(), "Bauherr");
  EXPECT_THAT(ziel.mengen(Geraeteteil::Bedienelement), ElementsAre(Pair(handleVon("ML-CO2"), 3)));
  // The source is updated too and takes over the new level, although it no longer stands for a
  // zone.
  EXPECT_EQ(quelle.getUnterverteilungsEbene(), ProType::Dwelling);
  EXPECT_EQ(quelle.getLueftungszonenModus(), Zonenebene::Wohnung);
}

using Artikelzuordnung = AuslegungTest;

TEST_F(Artikelzuordnung, AChosenDeviceGoesToZonesWithoutOneAndItsDuctsOnlyUnderManualSettings) {
  setZoneLevel(Zonenebene::Geschoss);
  CRAVOZentralgeraetSettingsElex& quelle = zoneSettings(addFloor());
  quelle.setArtikelsetId(handleVon("GERAET_350"), Abschnitt::Geraet);
  quelle.setArtikelsetId(handleVon("KOMBI_160"), Abschnitt::Fortluft);
  CRAVOZentralgeraetSettingsElex& belegt = zoneSettings(addFloor());
  belegt.setArtikelsetId(handleVon("GERAET_200"), Abschnitt::Geraet);

  for (const ArtikelHandle preset : {handleVon("ZENTRAL"), kManuell}) {
    // Each pass needs a new floor, because the one from the pass before already has a device and
    // would be skipped.
    const CRAVOZentralgeraetSettingsElex& frei = zoneSettings(addFloor());
    globalSettings().setPreset(preset);
    uebernehmeSettingsFuerZentralgeraet(quelle);
    EXPECT_EQ(frei.getArtikelsetId(Abschnitt::Geraet), handleVon("GERAET_350"));
    EXPECT_EQ(frei.getArtikelsetId(Abschnitt::Fortluft), preset == kManuell ? handleVon("KOMBI_160") : 0);
  }
  EXPECT_EQ(belegt.getArtikelsetId(Abschnitt::Geraet), handleVon("GERAET_200"));

  // The project as the zone has no zones below it to give the device to.
  setZoneLevel(Zonenebene::Projekt);
  uebernehmeSettingsFuerZentralgeraet(quelle);
  EXPECT_FALSE(zoneSettings().hatGeraet());
}

TEST_F(Artikelzuordnung, SetsThatNoLongerFitTheZonesDuctsAreReplaced) {
  const Raum& raum = addRoom("Wohnen", RoomUse::Living, 25);
  legeAus("ZENTRAL", "GERAET_200");
  CLVerteiler& verteiler = *zuluft().firstChild<CLVerteiler>();
  verteiler.setVerteilersetId(handleVon("VERTEILER_160"));
  verteiler.setZuleitungslaengeAnPosition(1, 5.0);
  CLDurchlass& durchlass = *durchlaesse(raum).at(0);
  // Gives the terminal set another inlet, so that it no longer fits the distributor. The larger
  // device chosen next does the same to the distributor set, which has to become the one for 200
  // mm ducts.
  setzeZelle("WoLuft/Sets_Durchlaesse", "ZULUFT_DECKE", SetSpalte::Eingang, "DN125");
  zoneSettings().setArtikelsetId(handleVon("GERAET_600"), Abschnitt::Geraet);

  aktualisiereVerteilerAusgaenge(geraet());

  EXPECT_EQ(MatGetArtikelKey(verteiler.getVerteilersetId()), "VERTEILER_200");
  EXPECT_EQ(MatGetArtikelKey(durchlass.getDurchlassset()), "ZULUFT_ABZWEIG");

  rkRecalculate();
  EXPECT_EQ(verteiler.getZuleitungslaenge(handleVon("ML-R200")), 5.0)
      << "the wider duct takes over the length";
}

TEST_F(Artikelzuordnung, ValvesAreOfferedForChoiceOnlyWhenThereAreSeveral) {
  const ArtikelHandle set = handleVon("ZULUFT_DECKE");
  EXPECT_THAT(fuelleDurchlassArtikelAuswahl(set, 0, Seite::Zuluft).texte,
              ElementsAre("Zuluftventil DN 125, 1 x DN 75", "Zuluftventil DN 125, 2 x DN 75"));
  // The set belongs to the supply side, so asking for the extract side finds no valves in it.
  EXPECT_THAT(fuelleDurchlassArtikelAuswahl(set, 0, Seite::Abluft).artikelZuText, IsEmpty());

  // The second argument narrows the choice to valves with that number of ducts, where 0 admits
  // both. A single match needs no list of texts, but its handle is still returned.
  const DurchlassArtikelAuswahl einziges = fuelleDurchlassArtikelAuswahl(set, 2, Seite::Zuluft);
  EXPECT_THAT(einziges.texte, IsEmpty());
  EXPECT_THAT(einziges.artikelZuText,
              ElementsAre(Pair("Zuluftventil DN 125, 2 x DN 75", handleVon("RAVO_ZUV125_2"))));
}

using Netzdienste = AuslegungTest;

TEST_F(Netzdienste, TheRoomListShowsTerminalsInPlaceOfTheirRoom) {
  CProElement& geschoss = addFloor();
  CProElement& wohnung = addDwelling();
  const Raum& bad = addRoom("Bad", RoomUse::Bath, 40);
  Raum& flur = addRoom("Flur", RoomUse::Hall);
  legeAus();
  CProElement* durchlass = durchlaesse(bad).at(0);

  rkGetAktProjekt()->setMitNutzungseinheiten(false);
  EXPECT_THAT(sammleRaeume(root()), ElementsAre(&geschoss, durchlass, &flur));
  // Positions count from 0, so the hall as third entry has 2. The bath is represented by its
  // terminal and is not in the list itself, which gives it the position after the last entry, 3.
  EXPECT_EQ(getPositionImProjekt(flur.getId()), 2);
  EXPECT_EQ(getPositionImProjekt(bad.getId()), 3);
  rkGetAktProjekt()->setMitNutzungseinheiten(true);
  EXPECT_THAT(sammleRaeume(geschoss), ElementsAre(&wohnung, durchlass, &flur));
}

TEST_F(Netzdienste, ADistributorFindsItsLocationThroughItsTerminals) {
  addFloor("OG");
  addKleineRaeume(1);
  legeAus("UNTERVERTEILT");
  for (CLVerteiler& verteiler : zuluft().descendants<CLVerteiler>()) {
    // Clears the location so that the search has to rely on the terminals. The main distributor
    // has none of its own and is expected in the house, the sub-distributor on the floor of its
    // room.
    verteiler.setOrtId(0);
    ermittleVerteilerLage(verteiler);
  }
  EXPECT_THAT(belegung(zuluft()), ElementsAre("Haus:0", "OG:1"));
}

TEST_F(Netzdienste, AnOuterDuctTakesALengthOnlyWhereItsSetAllowsIt) {
  waehleGeraet("ZENTRAL", "GERAET_200");
  CRAVOZentralgeraetSettingsElex& zone = zoneSettings();
  zone.setzeKanalMenge(Seite::Zuluft, 6.5);
  setzeZelle("WoLuft/Sets_Luftkanaele/WAND_160", "ML-R160", SetArtikelSpalte::Flags, "0x822C");
  // The changed flags withhold the permission, so this call has no effect and the extract duct
  // keeps its 2 m. The length set before the change stays at 6.5 m.
  zone.setzeKanalMenge(Seite::Abluft, 6.5);

  EXPECT_EQ(zone.getKanalMenge(Seite::Zuluft), 6.5);
  EXPECT_EQ(zone.getKanalMenge(Seite::Abluft), 2);
}

TEST_F(Netzdienste, OneUnitForSeveralDwellingsIsSizedForIntensiveVentilation) {
  loadExample("mehrfamilienhaus.json");
  globalSettings().setZoneAus(true);
  // The rooms of the example add up to 585 m³/h. Intensive ventilation multiplies that by 1.3,
  // which gives 760.5 m³/h for the shared unit.
  EXPECT_DOUBLE_EQ(zoneSettings().getAuslegungsVolumenstrom(), 585 * 1.3);
}

}  // namespace
}  // namespace ravo
