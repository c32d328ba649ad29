/*
 * Runs the editing functions of the design against example projects and checks what they leave
 * behind in terminals, distributors, rooms, zone settings and the project's modified flag. The
 * usual path is to design a project, assert the starting state, make an edit through a free
 * function and read the result back from the shared project. Because that project is global state,
 * the order of steps within a test matters: preconditions and a cleared modified flag must come
 * right before the edit they belong to. The last tests need no designed project and work on plain
 * maps of quantities and choices.
 */
#include <gmock/gmock.h>

#include <functional>

#include "platform/host/CProjekt.h"
#include "ravo/artikel/CRAVOArtikel.h"
#include "ravo/catalog/Artikeltexte.h"
#include "ravo/catalog/KatalogWahl.h"
#include "ravo/catalog/Klassen.h"
#include "ravo/catalog/Presets.h"
#include "ravo/catalog/Tabellen.h"
#include "ravo/catalog/Zeile.h"
#include "ravo/design/Artikelzuordnung.h"
#include "ravo/design/Geraetewahl.h"
#include "ravo/design/Projektauslegung.h"
#include "ravo/design/bearbeitung/Artikelmenge.h"
#include "ravo/design/bearbeitung/Artikelwahl.h"
#include "ravo/design/bearbeitung/Auslegungsruecknahme.h"
#include "ravo/design/bearbeitung/Durchlassanzahl.h"
#include "ravo/design/bearbeitung/Durchlasssets.h"
#include "ravo/design/bearbeitung/Durchlasstyp.h"
#include "ravo/design/bearbeitung/Durchlassvolumenstrom.h"
#include "ravo/design/bearbeitung/Gebaeudeteile.h"
#include "ravo/design/bearbeitung/Kanallaenge.h"
#include "ravo/design/bearbeitung/Kanalstrang.h"
#include "ravo/design/bearbeitung/Namen.h"
#include "ravo/design/bearbeitung/Projekteinstellungen.h"
#include "ravo/design/bearbeitung/Raumart.h"
#include "ravo/design/bearbeitung/Raummasse.h"
#include "ravo/design/bearbeitung/Raumvolumenstrom.h"
#include "ravo/design/bearbeitung/Setteil.h"
#include "ravo/design/bearbeitung/Setwahl.h"
#include "ravo/design/bearbeitung/Verteilerort.h"
#include "ravo/design/bearbeitung/Verteilersets.h"
#include "ravo/design/bearbeitung/Volumenstrombasis.h"
#include "ravo/design/bearbeitung/Zentralgeraetwahl.h"
#include "ravo/network/CLDurchlass.h"
#include "ravo/network/CLVerteiler.h"
#include "ravo/network/CLZentralgeraet.h"
#include "ravo/settings/CRAVORaumdatenElex.h"
#include "ravo/settings/CRAVOZentralgeraetSettingsElex.h"
#include "ravo/settings/Datensaetze.h"
#include "ravo/settings/Zonen.h"
#include "support/Auslegung.h"
#include "support/EngineTest.h"
#include "support/Testkatalog.h"

namespace ravo {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

/// The edits that the room list, the room page, the menus and the plan make, on the designed example house:
/// its living room has two terminals that share 60 m³/h.
class Bearbeitung : public AuslegungTest {
 protected:
  // A fatal assertion leaves only the function it stands in, so after a failed design the calling
  // test still goes on. The reason is therefore put into the message here, where the cause is
  // known.
  static void legeBeispielAus() {
    loadExample("einfamilienhaus.json");
    const Status status = legeProjektAus({.katalog = "Musterluft", .preset = {}, .geraet = {}});
    ASSERT_TRUE(status) << status.reason();
  }

  // The terminals are collected afresh on each call. Tests rely on that after an edit, since
  // pointers taken earlier may belong to terminals that have been deleted.
  static std::vector<CLDurchlass*> durchlaesse(std::string_view raum) {
    return AuslegungTest::durchlaesse(elementNamed(raum));
  }
  static std::vector<double> volumenstroeme(std::string_view raum) {
    return AuslegungTest::volumenstroeme(elementNamed(raum));
  }
};

TEST_F(Bearbeitung, OneMoreTerminalTakesItsShareAndADeletedOneLeavesItToTheRest) {
  legeBeispielAus();
  ASSERT_THAT(volumenstroeme("Wohnen"), ElementsAre(30, 30));
  // The room's 60 m³/h stay the same while the number of terminals changes: 60 / 3 gives 20 each,
  // and after the deletion 60 / 2 gives 30 each again.
  ergaenzeDurchlass(elementNamed("Wohnen"));
  EXPECT_THAT(volumenstroeme("Wohnen"), ElementsAre(20, 20, 20));
  loescheDurchlass(*durchlaesse("Wohnen").at(0));
  EXPECT_THAT(volumenstroeme("Wohnen"), ElementsAre(30, 30));
}

// The menus and the plan add and delete terminals without marking anything themselves.
TEST_F(Bearbeitung, EveryEditMarksTheProjectChangedWhoeverCallsIt) {
  legeBeispielAus();
  Raum& wohnen = static_cast<Raum&>(elementNamed("Wohnen"));
  CRAVORaumdatenElex& daten = *getRaumdaten(&wohnen);
  CRAVOZentralgeraetSettingsElex& zone = zoneSettings();
  // The edits run one after the other on the same project, so each one meets what the earlier ones
  // left. The lambdas look up their terminals when they run, not when the table is built, because
  // two of the edits remove the first terminal of the room.
  const std::pair<const char*, std::function<void()>> edits[] = {
      {"ergaenzeDurchlass", [&] { ergaenzeDurchlass(wohnen); }},
      {"ergaenzeDurchlassMitVerteilern", [&] { ergaenzeDurchlassMitVerteilern(wohnen); }},
      {"loescheDurchlass", [&] { loescheDurchlass(*durchlaesse("Wohnen").at(0)); }},
      {"entferneDurchlass", [&] { entferneDurchlass(*durchlaesse("Wohnen").at(0)); }},
      {"setzeDurchlassVolumenstrom", [&] { setzeDurchlassVolumenstrom(*durchlaesse("Küche").at(0), 40); }},
      {"setzeRaummass", [&] { setzeRaummass(wohnen, Raummass::Breite, 4); }},
      {"setzeRaumKanallaenge", [&] { setzeRaumKanallaenge(daten, 6); }},
      {"setzeBedienelementset", [&] { setzeBedienelementset(zone, handleVon("GERAET_200")); }},
      {"aktualisiereGeraeteteile", [&] { aktualisiereGeraeteteile(zone); }},
      {"erzeugeGeschoss", [&] { erzeugeGeschoss(wohnen); }},
      {"haengeWohnungAn", [&] { haengeWohnungAn(*wohnen.getParentOfType(ProType::Floor)); }},
      {"erzeugeRaum", [&] { erzeugeRaum(Raumart::Abluft, *wohnen.getParent(), 0); }},
  };
  for (const auto& [name, edit] : edits) {
    // Without clearing the flag before each edit, the mark of the first one would hide any later
    // edit that forgets to set it.
    rkGetAktProjekt()->setModified(false);
    edit();
    EXPECT_TRUE(rkGetAktProjekt()->isModified()) << name;
  }
}

TEST_F(Bearbeitung, AFlowOfItsOwnLeavesTheRestToTheOthersUntilZeroGivesItBack) {
  legeBeispielAus();
  CLDurchlass& erster = *durchlaesse("Wohnen").at(0);
  // The valve must have throttles now, or finding none after the edit would prove nothing.
  ASSERT_FALSE(erster.eigenTeil().drosseln.empty());

  // The fixed flow is taken off the room's total and the other terminal gets the rest: 60 - 55 =
  // 5.
  setzeDurchlassVolumenstrom(erster, 55);
  EXPECT_THAT(volumenstroeme("Wohnen"), ElementsAre(55, 5));
  EXPECT_TRUE(erster.istVolumenstromFest());
  EXPECT_TRUE(erster.eigenTeil().drosseln.empty()) << "the valve is chosen anew";

  // Zero is not a flow but withdraws the fixed one, so both terminals share the 60 m³/h evenly
  // again.
  setzeDurchlassVolumenstrom(erster, 0);
  EXPECT_THAT(volumenstroeme("Wohnen"), ElementsAre(30, 30));
  EXPECT_FALSE(erster.istVolumenstromFest());
}

TEST_F(Bearbeitung, ALengthOfItsOwnCountsAsEntered) {
  legeBeispielAus();
  CLDurchlass& durchlass = *durchlaesse("Wohnen").at(1);
  // The flag is cleared first so that only the setter can be the one that raises it. The same is
  // done in the other tests that check it.
  durchlass.setHatPortLaengen(false);
  setzeDurchlassKanallaenge(durchlass, 17.5);
  EXPECT_EQ(durchlass.getKanallaenge(), 17.5);
  EXPECT_TRUE(durchlass.hatPortLaengen());
}

TEST_F(Bearbeitung, AnotherValveOfTheSetKeepsTheLengthAndAnUnknownTextChangesNothing) {
  useCatalog("Musterluft");
  // The valve has to be in the set's table before the project is designed. The assertion further
  // down makes sure that the design did not pick it by itself, so that finding it later is due to
  // the edit.
  setzeZeilen("WoLuft/Sets_Durchlaesse/ZULUFT_DECKE",
              R"({"RAVO_BA300_1": [1, null, 1, 1, 1, 0, 30, 1, 2, "0x111024"]})");
  legeBeispielAus();
  CLDurchlass& durchlass = *durchlaesse("Arbeiten").at(0);
  const auto valve = [&] { return durchlass.findeArtikelDerGruppe(Klasse::Durchlass, true); };
  const ArtikelHandle ba300 = handleVon("RAVO_BA300_1");
  ASSERT_NE(valve(), ba300);
  const double laenge = durchlass.getKanallaenge();

  const DurchlassArtikelAuswahl auswahl =
      fuelleDurchlassArtikelAuswahl(durchlass.getDurchlassset(), durchlass.getAnzahl(), durchlass.getSeite());
  std::string text;
  // The offer maps texts to articles, so the text for a known article has to be searched by value.
  // It is needed because the lookup tested next goes the other way, from the text to the article.
  for (const auto& [angebot, artikel] : auswahl.artikelZuText) {
    if (artikel == ba300) text = angebot;
  }
  ASSERT_EQ(findeDurchlasstyp(durchlass, text), ba300);
  setzeDurchlasstyp(durchlass, ba300);
  EXPECT_EQ(valve(), ba300);
  // The terminal also takes over the text under which the set offers the valve, while the duct
  // length from the design must survive the change.
  EXPECT_EQ(durchlass.getZusatzText(), text);
  EXPECT_DOUBLE_EQ(durchlass.getKanallaenge(), laenge);

  // A text that the set does not offer, as from a list that is out of date, leaves the valve alone.
  setzeDurchlasstyp(durchlass, findeDurchlasstyp(durchlass, "Zuluftventil DN 100"));
  EXPECT_EQ(valve(), ba300);
}

TEST_F(Bearbeitung, ARenamedRoomRenamesItsTerminals) {
  legeBeispielAus();
  CProElement& raum = elementNamed("Wohnen");
  ASSERT_THAT(durchlaesse("Wohnen").at(0)->getName(), HasSubstr("Wohnen"));
  benenneRaumUm(raum, "Salon");
  EXPECT_EQ(raum.getName(), "Salon");
  // The terminals are reached through the element itself, because the room no longer goes by the
  // name used to look it up before. Their names must have the old room name replaced, not the new
  // one added to it.
  for (const CLDurchlass* durchlass : sammleDurchlaesseDesRaums(&raum)) {
    EXPECT_THAT(durchlass->getName(), AllOf(HasSubstr("Salon"), Not(HasSubstr("Wohnen"))));
  }
}

TEST_F(Bearbeitung, ARunTakesALengthAndAQuantity) {
  legeBeispielAus();
  CLDurchlass& durchlass = *durchlaesse("Wohnen").at(0);
  durchlass.setHatPortLaengen(false);
  // A run is addressed by element id and side and writes through to the element: the length set
  // for port 1 is read back from the terminal, not from the run.
  const std::unique_ptr<Kanalstrang> strang = erzeugeKanalstrang({durchlass.getId(), durchlass.getSeite()});
  strang->setzeLaenge(1, 4.5);
  EXPECT_EQ(durchlass.getPortLaenge(1), 4.5);
  EXPECT_TRUE(durchlass.hatPortLaengen());

  const CRAVOArtikelliste teile = strang->ermittleArtikel();
  ASSERT_FALSE(teile.empty());
  // This refers into the list above, so the list must outlive it. Setting a quantity takes the
  // handle, reading it back takes the whole article.
  const CRAVOArtikel& teil = *teile.begin();
  strang->setzeMenge(teil.handle, 2);
  EXPECT_EQ(strang->getMenge(teil), 2);

  // A central unit's leg keeps its length in the zone's settings.
  const CLZentralgeraet& geraet = *plant().firstChild<CLZentralgeraet>();
  // Writing and reading use separate run objects, so the 3 must come from the stored settings and
  // not from the object that was given it. The supply side is checked as well, because the two
  // sides must not share a length.
  erzeugeKanalstrang({geraet.getId(), Seite::Abluft})->setzeLaenge(1, 3);
  EXPECT_EQ(erzeugeKanalstrang({geraet.getId(), Seite::Abluft})->getLaenge(1), 3);
  EXPECT_NE(erzeugeKanalstrang({geraet.getId(), Seite::Zuluft})->getLaenge(1), 3);
}

TEST_F(Bearbeitung, ANewRoomLandsInAnExistingOrANewDwellingAndADeletedPartTakesItsTerminals) {
  legeBeispielAus();
  CProElement& geschoss = *root().getNextElement(ProType::Floor);
  // The floor already has a dwelling, so the room goes into it, although the floor and not the
  // dwelling was passed as the parent.
  const Raum& flur = erzeugeRaum(Raumart::Ueberstroem, geschoss, 0);
  EXPECT_EQ(flur.getParent(), geschoss.getNextElement(ProType::Dwelling));
  EXPECT_EQ(flur.getName(), "allgemeiner Überströmraum");

  // A floor just made serves as the empty case: the room needs a dwelling between itself and the
  // floor.
  CProElement& leer = erzeugeGeschoss(geschoss);
  const Raum& zuluft = erzeugeRaum(Raumart::Zuluft, leer, 0);
  EXPECT_EQ(zuluft.getParentOfType(ProType::Floor), &leer) << "in a dwelling made for it";

  // The id is kept instead of the pointer, which would dangle once the terminal is deleted.
  // Looking the id up gives null then.
  const ElementId id = durchlaesse("Wohnen").at(0)->getId();
  // Only one answer is prepared, a no for the first call. The second call must then delete the
  // room, and the room's terminal has to go with it.
  user.answers = {false};
  loescheGebaeudeteil(elementNamed("Wohnen"), "%s %s?");
  ASSERT_NE(rkGetElementById(id), nullptr) << "the user said no";
  loescheGebaeudeteil(elementNamed("Wohnen"), "%s %s?");
  EXPECT_EQ(rkGetElementById(id), nullptr);
}

TEST_F(Bearbeitung, AnAreaTakesThePlaceOfWidthAndLengthAndTheOtherWayRound) {
  Raum& raum = addRoom("Bad", RoomUse::Bath);
  // The area is entered first so that width and length have something to replace. The two
  // directions leave different traces: entering width and length makes the area read 0, while
  // entering an area leaves width and length without a value.
  setzeRaummass(raum, Raummass::Flaeche, 5);
  setzeRaummass(raum, Raummass::Breite, 2);
  setzeRaummass(raum, Raummass::Laenge, 3);
  EXPECT_EQ(raum.masse().breite, 2);
  EXPECT_EQ(raum.masse().laenge, 3);
  EXPECT_EQ(raum.masse().flaeche, 0);

  setzeRaummass(raum, Raummass::Flaeche, 7.5);
  EXPECT_EQ(raum.masse().flaeche, 7.5);
  EXPECT_EQ(raum.masse().breite, std::nullopt);
  EXPECT_EQ(raum.masse().laenge, std::nullopt);
}

TEST_F(Bearbeitung, ARoomsOwnFlowAndItsLengthAreStoredAndItsTerminalsChosenAnew) {
  legeBeispielAus();
  Raum& raum = static_cast<Raum&>(elementNamed("Wohnen"));
  CRAVORaumdatenElex& daten = *getRaumdaten(&raum);
  // The reference stays in use across the edit: the terminal itself remains in place and only
  // loses its throttles, which depend on the flow.
  const CLDurchlass& durchlass = *durchlaesse("Wohnen").at(0);
  ASSERT_FALSE(durchlass.eigenTeil().drosseln.empty());

  setzeRaumvolumenstrom(raum, daten, 80);
  EXPECT_EQ(daten.getEigenerVolumenstrom(), 80);
  EXPECT_TRUE(durchlass.eigenTeil().drosseln.empty());

  setzeRaumKanallaenge(daten, 4);
  EXPECT_EQ(daten.getKanallaenge(), 4);
}

TEST_F(Bearbeitung, ASupplyFactorOutsideItsLimitsIsRefused) {
  legeBeispielAus();
  Raum& raum = static_cast<Raum&>(elementNamed("Wohnen"));
  CRAVORaumdatenElex& daten = *getRaumdaten(&raum);
  // The value is read from the design instead of being written down, so the check holds whatever
  // factor the example has. A refused factor must return false and also leave the stored one
  // untouched.
  const double vorher = daten.getLuftRaumWertC8();
  EXPECT_FALSE(setzeZuluftfaktor(raum, daten, 1000));
  EXPECT_EQ(daten.getLuftRaumWertC8(), vorher);
}

TEST_F(Bearbeitung, AValveChosenForOneTerminalGoesToTheOthersOfItsSet) {
  useCatalog("Musterluft");
  setzeZeilen("WoLuft/Sets_Durchlaesse/ZULUFT_DECKE",
              R"({"RAVO_BA300_1": [1, null, 1, 1, 1, 0, 30, 1, 2, "0x111024"]})");
  legeBeispielAus();
  const ArtikelHandle ba300 = handleVon("RAVO_BA300_1");
  CLDurchlass& vorbild = *durchlaesse("Arbeiten").at(0);
  CLDurchlass& wohnen = *durchlaesse("Wohnen").at(0);
  // The valve is handed on between terminals of the same set, so this has to hold first. The next
  // assertion rules out that the target has the valve already.
  ASSERT_EQ(wohnen.getDurchlassset(), vorbild.getDurchlassset());
  ASSERT_NE(wohnen.findeArtikelDerGruppe(Klasse::Durchlass, true), ba300);

  // The model gets the valve before it is copied, as the transfer reads from a terminal that
  // already carries it.
  setzeDurchlasstyp(vorbild, ba300);
  uebertrageDurchlasstyp(wohnen, vorbild, ba300);
  EXPECT_EQ(wohnen.findeArtikelDerGruppe(Klasse::Durchlass, true), ba300);
}

TEST_F(Bearbeitung, TheSelectedTerminalsGoWithTheThrottlesOfTheirZone) {
  legeBeispielAus();
  const std::vector<CLDurchlass*> wohnen = durchlaesse("Wohnen");
  const CLDurchlass& arbeiten = *durchlaesse("Arbeiten").at(0);
  ASSERT_FALSE(arbeiten.eigenTeil().drosseln.empty());
  // The 0 between the two ids belongs to no terminal. It must be passed over without keeping the
  // second terminal from being deleted.
  loescheDurchlaesse({wohnen.at(0)->getId(), 0, wohnen.at(1)->getId()}, elementNamed("Wohnen"));
  EXPECT_TRUE(durchlaesse("Wohnen").empty());
  // This terminal is in another room and was not selected. It still loses its throttles, since
  // their settings were found for a network that no longer exists in that form.
  EXPECT_TRUE(arbeiten.eigenTeil().drosseln.empty());
}

TEST_F(Bearbeitung, ATerminalRemovedFromItsRowLeavesTheOthersTheirValves) {
  legeBeispielAus();
  CLDurchlass& erster = *durchlaesse("Wohnen").at(0);
  const CLDurchlass& zweiter = *durchlaesse("Wohnen").at(1);
  // The first entry of the choices stands for the valve, with 0 for no choice at all. The same
  // expression is evaluated after the removal, so both cases compare properly.
  const ArtikelHandle ventil =
      zweiter.eigenTeil().auswahl.empty() ? 0 : zweiter.eigenTeil().auswahl.begin()->first;
  entferneDurchlass(erster);
  // Pointers are compared, so the remaining terminal must be the same object and not one made
  // again. Its throttles are dropped, but its chosen articles stay.
  EXPECT_THAT(durchlaesse("Wohnen"), ElementsAre(&zweiter));
  EXPECT_TRUE(zweiter.eigenTeil().drosseln.empty());
  EXPECT_EQ(zweiter.eigenTeil().auswahl.empty() ? 0 : zweiter.eigenTeil().auswahl.begin()->first, ventil);
}

TEST_F(Bearbeitung, ATransferRoomLosesItsTerminals) {
  legeBeispielAus();
  const CProElement& raum = elementNamed("Arbeiten");
  const std::vector<CLDurchlass*> vorher = durchlaesse("Arbeiten");
  ASSERT_FALSE(vorher.empty());
  std::vector<ElementId> ids;
  // The ids are collected before the change of kind because that change deletes the terminals. The
  // pointers in the list must not be used after it, which is why the room is asked again at the
  // end.
  for (const CLDurchlass* durchlass : vorher) ids.push_back(durchlass->getId());
  setzeRaumart(raum, *getRaumdaten(&raum), Raumart::Ueberstroem, ids);
  EXPECT_TRUE(durchlaesse("Arbeiten").empty());
}

TEST_F(Bearbeitung, ARenamedFloorRenamesTheNetworkElementsThatLieThere) {
  legeBeispielAus();
  CProElement& geschoss = *root().getNextElement(ProType::Floor);
  CLVerteiler& dort = *plant().descendants<CLVerteiler>().begin();
  CLVerteiler& anderswo = *std::next(plant().descendants<CLVerteiler>().begin());
  // Both distributors carry the floor's name in their own, so only the place can decide which of
  // them is renamed.
  for (CLVerteiler* verteiler : {&dort, &anderswo}) verteiler->setName("Verteiler " + geschoss.getName());
  dort.setOrtId(geschoss.getId());
  // The place is the id of a room here, not that of the floor, so this name must stay as it is
  // even though it contains the floor's old name.
  anderswo.setOrtId(elementNamed("Wohnen").getId());

  benenneGebaeudeteilUm(geschoss, "Parterre");
  EXPECT_EQ(geschoss.getName(), "Parterre");
  EXPECT_EQ(dort.getName(), "Verteiler Parterre");
  EXPECT_EQ(anderswo.getName(), "Verteiler EG") << "it lies elsewhere";
}

TEST_F(Bearbeitung, LeavingTheConceptCanKeepItsFlowsAsTheRoomsOwn) {
  legeBeispielAus();
  ASSERT_TRUE(globalSettings().getDinUebernahme());
  const CRAVORaumdatenElex& wohnen = *getRaumdaten(&elementNamed("Wohnen"));
  // The room's own flow is set to 0 first, so that the 60 found afterwards can only come from the
  // concept: it is the sum of the two terminals with 30 each.
  getRaumdaten(&elementNamed("Wohnen"))->setEigenerVolumenstrom(0);
  setzeVolumenstrombasis(root(), globalSettings(), /*din=*/false, /*konzeptBehalten=*/true);
  EXPECT_FALSE(globalSettings().getDinUebernahme());
  EXPECT_EQ(wohnen.getEigenerVolumenstrom(), 60);
}

TEST_F(Bearbeitung, TakingTheDesignBackDeletesTheUnitAndForgetsTheCatalog) {
  legeBeispielAus();
  ASSERT_EQ(sammleZentralgeraete(root(), Zonenebene::Projekt).size(), 1U);
  nimmAuslegungZurueck(root(), globalSettings());
  EXPECT_EQ(plant().firstChild<CLZentralgeraet>(), nullptr);
  EXPECT_TRUE(globalSettings().getDatensatzName().empty());
}

TEST_F(Bearbeitung, TheRoomsPageTakesItsFlowAndSettlesAnUndecidedKind) {
  legeBeispielAus();
  CRAVORaumdatenElex& daten = *getRaumdaten(&elementNamed("Wohnen"));
  rkGetAktProjekt()->setModified(false);
  // This stores the 75 and marks the project but does not share the flow out, so the terminals
  // still add up to 60.
  uebernehmeEigenenRaumvolumenstrom(daten, 75);
  EXPECT_EQ(daten.getEigenerVolumenstrom(), 75);
  EXPECT_THAT(volumenstroeme("Wohnen"), ElementsAre(30, 30)) << "until the network is designed anew";
  EXPECT_TRUE(rkGetAktProjekt()->isModified());

  CRAVORaumdatenElex frei;  // belongs to no room, so its kind is its own
  frei.setEigeneRaumart(Raumart::Unbestimmt);
  // An undecided kind is settled as supply, and the choice is stored as well as returned. A kind
  // that is already decided, as the extract air below, comes back unchanged.
  EXPECT_EQ(legeRaumartFest(frei), Raumart::Zuluft);
  EXPECT_EQ(frei.getRaumart(), Raumart::Zuluft);
  frei.setEigeneRaumart(Raumart::Abluft);
  EXPECT_EQ(legeRaumartFest(frei), Raumart::Abluft);
}

TEST_F(Bearbeitung, TheProjectKeepsItsManufacturerOrFallsBackToTheFirstOnOffer) {
  legeBeispielAus();
  const std::vector<Datensatz> angebot{{.katalogName = "a", .hersteller = "Alpha", .katalog = 11},
                                       {.katalogName = "b", .hersteller = "Beta", .katalog = 12}};
  struct Fall {
    const char* hersteller;
    std::size_t platz;
    const char* danach;
  };
  // BETA is found as Beta whatever the case of its letters, and the spelling in the project is
  // kept. Gamma is not on offer, so the first entry is taken and its name replaces the unknown
  // one. The catalog handle follows the chosen entry in both cases.
  for (const Fall fall : {Fall{"BETA", 1, "BETA"}, Fall{"Gamma", 0, "Alpha"}}) {
    globalSettings().setDatensatzName(fall.hersteller);
    EXPECT_EQ(waehleDatensatzDesProjekts(globalSettings(), angebot), fall.platz) << fall.hersteller;
    EXPECT_EQ(globalSettings().getDatensatzName(), fall.danach);
    EXPECT_EQ(globalSettings().getKatalog(), angebot[fall.platz].katalog);
  }
}

TEST_F(Bearbeitung, OneDeviceForTheProjectDesignsTheZonesAnew) {
  // The house used elsewhere has a single unit, which would make one device for the project no
  // change at all. This example starts with more than one.
  loadExample("mehrfamilienhaus.json");
  ASSERT_TRUE(legeProjektAus({.katalog = "Musterluft", .preset = {}, .geraet = {}}));
  const auto geraete = [&] { return std::ranges::distance(plant().children<CLZentralgeraet>()); };
  const auto proWohnung = geraete();
  ASSERT_GT(proWohnung, 1);
  setzeEinGeraet(globalSettings(), true);
  EXPECT_EQ(geraete(), 1);
  // Switching back must bring the units back to their former number, so the network is designed
  // again in both directions and not merely reduced.
  setzeEinGeraet(globalSettings(), false);
  EXPECT_EQ(geraete(), proWohnung);
}

TEST_F(Bearbeitung, AProjectWithoutPresetTakesTheFirstAndAChosenOneIsDesignedFor) {
  legeBeispielAus();
  const ArtikelHandle erstes = getErstesPreset();
  ASSERT_NE(erstes, 0);
  // A preset of 0 means that none is chosen, which is the case to be filled in.
  globalSettings().setPreset(0);
  ergaenzePreset(globalSettings());
  EXPECT_EQ(globalSettings().getPreset(), erstes);

  const auto verteiler = [&] { return std::ranges::distance(plant().descendants<CLVerteiler>()); };
  // The number of distributors serves as the sign that the network was laid out again, since the
  // new preset needs a different number of them.
  const auto zentral = verteiler();
  setzePreset(globalSettings(), handleVon("DEZENTRAL"));
  EXPECT_EQ(globalSettings().getPreset(), handleVon("DEZENTRAL"));
  EXPECT_NE(verteiler(), zentral) << "the network is laid out for the preset";
  // Filling in must leave a preset alone that has been chosen, even if it is not the first.
  ergaenzePreset(globalSettings());
  EXPECT_EQ(globalSettings().getPreset(), handleVon("DEZENTRAL"));
}

TEST_F(Bearbeitung, AnotherControlSetKeepsOrForgetsTheUsersEntries) {
  legeBeispielAus();
  auto& zone = *root().getElex<CRAVOZentralgeraetSettingsElex>();
  // The control sets on offer depend on the zone's unit, so their table is looked up by the unit's
  // set. The test takes whichever set comes first and needs at least one.
  const Zeilen sets(getTabelleBedienelemente(projektKatalog(), zone.getArtikelsetId(Abschnitt::Geraet)));
  ASSERT_NE(sets.begin(), sets.end());
  const ArtikelHandle set = (*sets.begin()).handle();
  const ArtikelHandle fremd = handleVon("ZULUFT_ABZWEIG");
  // Each map gets one entry that belongs to the set and one that does not, so the checks can tell
  // sorting out from clearing everything.
  zone.mengen(Geraeteteil::Bedienelement) = {{set, 2}, {fremd, 3}};
  zone.auswahl(Geraeteteil::Bedienelement) = {{1, set}, {2, fremd}};
  rkGetAktProjekt()->setModified(false);

  // Choosing the set keeps the entries it offers, here the quantity of 2 and choice 1, and drops
  // those of the foreign article.
  waehleBedienelementset(zone, set);
  EXPECT_EQ(zone.getArtikelsetId(Abschnitt::Bedienelement), set);
  EXPECT_EQ(zone.mengen(Geraeteteil::Bedienelement), (MengenMap{{set, 2}}));
  EXPECT_EQ(zone.auswahl(Geraeteteil::Bedienelement), (AuswahlMap{{1, set}}));
  EXPECT_TRUE(rkGetAktProjekt()->isModified());

  rkGetAktProjekt()->setModified(false);
  // Naming the set already in use is no change and must not mark the project. Another one is
  // stored, but unlike the choice above it leaves the quantities alone: the 2 stays although it
  // belongs to the former set.
  behalteBedienelementset(zone, set);
  EXPECT_FALSE(rkGetAktProjekt()->isModified()) << "the same set";
  behalteBedienelementset(zone, fremd);
  EXPECT_EQ(zone.getArtikelsetId(Abschnitt::Bedienelement), fremd);
  EXPECT_EQ(zone.mengen(Geraeteteil::Bedienelement), (MengenMap{{set, 2}}));
  EXPECT_TRUE(rkGetAktProjekt()->isModified());

  // Without a set there is nothing an entry could belong to, so both maps are emptied.
  setzeBedienelementset(zone, 0);
  EXPECT_EQ(zone.getArtikelsetId(Abschnitt::Bedienelement), 0);
  EXPECT_TRUE(zone.mengen(Geraeteteil::Bedienelement).empty());
  EXPECT_TRUE(zone.auswahl(Geraeteteil::Bedienelement).empty());
}

TEST_F(Bearbeitung, AnotherDeviceTakesOverAndItsPartsForgetWhatItDoesNotOffer) {
  legeBeispielAus();
  auto& zone = *root().getElex<CRAVOZentralgeraetSettingsElex>();
  const ArtikelHandle bisher = zone.getArtikelsetId(Abschnitt::Geraet);
  const std::vector<Geraeteangebot> angebote = passendeGeraete(zone, {.grenzenIgnorieren = true});
  // Any device other than the present one will do. The assertion after it must come before the
  // iterator is read, as the list could hold none.
  const auto anderes = std::ranges::find_if(angebote, [&](const auto& a) { return a.geraet != bisher; });
  ASSERT_NE(anderes, angebote.end());
  rkGetAktProjekt()->setModified(false);

  ersetzeZentralgeraet(zone, anderes->geraet);
  EXPECT_EQ(zone.getArtikelsetId(Abschnitt::Geraet), anderes->geraet);
  EXPECT_TRUE(rkGetAktProjekt()->isModified());

  const ArtikelHandle fremd = handleVon("ZULUFT_ABZWEIG");
  // An article that the device does not offer is planted among the quantities. Bringing the parts
  // up to date has to remove it.
  zone.mengen(Geraeteteil::Geraet)[fremd] = 3;
  aktualisiereGeraeteteile(zone);
  EXPECT_FALSE(zone.mengen(Geraeteteil::Geraet).contains(fremd));
}

TEST_F(Bearbeitung, AnotherSetForgetsTheChoicesOfTheOldOne) {
  legeBeispielAus();
  CLDurchlass& durchlass = *durchlaesse("Wohnen").at(0);
  const ArtikelHandle bisher = durchlass.getDurchlassset();
  ASSERT_FALSE(durchlass.eigenTeil().auswahl.empty());
  ASSERT_FALSE(durchlass.eigenTeil().drosseln.empty());

  // The new set is designed for at once: the throttles are gone, but a valve has already been
  // chosen again.
  wechsleDurchlassset(durchlass, handleVon("ZULUFT_ABZWEIG"));
  EXPECT_EQ(durchlass.getDurchlassset(), handleVon("ZULUFT_ABZWEIG"));
  EXPECT_NE(durchlass.getDurchlassset(), bisher);
  EXPECT_TRUE(durchlass.eigenTeil().drosseln.empty());
  EXPECT_NE(durchlass.findeArtikelDerGruppe(Klasse::Durchlass, true), 0) << "designed anew";

  const ArtikelHandle gewaehlt = durchlass.findeArtikelDerGruppe(Klasse::Durchlass, true);
  constexpr int kKeineKlasse = 999;
  // The planted choice sits under a class number made up for the test. The set passed next is the
  // one the terminal already has, so the entry must vanish even though the set stays the same.
  durchlass.kanalTeil().auswahl.emplace(kKeineKlasse, gewaehlt);
  wechsleRaumverteilungsset(durchlass, durchlass.getSet());
  EXPECT_FALSE(durchlass.kanalTeil().auswahl.contains(kKeineKlasse));
}

TEST_F(Bearbeitung, AnEntryInAnArticleListDropsTheThrottlesAndKeepsItsQuantity) {
  legeBeispielAus();
  SetTeil& teil = durchlaesse("Wohnen").at(0)->eigenTeil();
  ASSERT_FALSE(teil.drosseln.empty());
  // The handle is copied out because the entry below empties the list of throttles that it comes
  // from.
  const ArtikelHandle artikel = teil.drosseln.front()->artikel;
  uebernehmeArtikeleingabe(teil, artikel, 3);
  EXPECT_TRUE(teil.drosseln.empty());
  EXPECT_EQ(teil.mengen.at(artikel), 3);
  // No value stands for a quantity that was refused. The 3 stored before must remain instead of
  // being erased or set to 0.
  uebernehmeArtikeleingabe(teil, artikel, std::nullopt);
  EXPECT_EQ(teil.mengen.at(artikel), 3) << "a refused quantity stores nothing";

  verwirfAuswahl(teil);
  EXPECT_TRUE(teil.auswahl.empty());
}

TEST_F(Bearbeitung, AFlowFromTheTerminalsPageKeepsTheValvesOfItsRoom) {
  legeBeispielAus();
  CLDurchlass& erster = *durchlaesse("Wohnen").at(0);
  CLDurchlass& zweiter = *durchlaesse("Wohnen").at(1);
  const ArtikelHandle ventil = zweiter.findeArtikelDerGruppe(Klasse::Durchlass, true);
  // The other terminal gets the remaining 60 - 50 = 10 but keeps its valve. Only its flow follows
  // the edit, not the choice of articles.
  aendereDurchlassVolumenstrom(erster, 50);
  EXPECT_THAT(volumenstroeme("Wohnen"), ElementsAre(50, 10));
  EXPECT_TRUE(erster.eigenTeil().drosseln.empty());
  EXPECT_EQ(zweiter.findeArtikelDerGruppe(Klasse::Durchlass, true), ventil);
  aendereDurchlassVolumenstrom(erster, 0);
  EXPECT_FALSE(erster.istVolumenstromFest());
}

TEST_F(Bearbeitung, AModuleChosenByHandStaysChosenUntilTheDistributorsSetChanges) {
  legeBeispielAus();
  CLVerteiler& verteiler = *plant().descendants<CLVerteiler>().begin();
  const ArtikelHandle modul = verteiler.ermittleArtikel().eigen.findeArtikelIdDerGruppe(Klasse::Verteiler);
  ASSERT_NE(modul, 0);
  ASSERT_FALSE(verteiler.istManuellGeaendert());

  // Typing a quantity and choosing a module arrive through the same function. Only the choice
  // marks the distributor as changed by hand, while the quantity is stored without that mark.
  uebernehmeVerteilereingabe(verteiler, verteiler.eigenTeil(), {.artikel = modul, .menge = 1});
  EXPECT_FALSE(verteiler.istManuellGeaendert()) << "a quantity typed chooses nothing";
  EXPECT_EQ(verteiler.eigenTeil().mengen.at(modul), 1);
  uebernehmeVerteilereingabe(verteiler, verteiler.eigenTeil(), {.artikel = modul, .gewaehlt = true});
  EXPECT_TRUE(verteiler.istManuellGeaendert());
  EXPECT_TRUE(verteiler.eigenTeil().drosseln.empty());

  // This makes sure there is a choice to forget. The set passed next is the one already held, so
  // the reset comes from choosing a set as such and not from a difference between sets.
  verteiler.eigenTeil().auswahl.emplace(1, modul);
  wechsleVerteilerset(verteiler, verteiler.eigenTeil().set);
  EXPECT_FALSE(verteiler.istManuellGeaendert());
  EXPECT_TRUE(verteiler.eigenTeil().auswahl.empty());
}

TEST_F(Bearbeitung, ATerminalWhoseSetIsNotOfferedFollowsTheZoneWhileItCanElseTakesTheFirst) {
  legeBeispielAus();
  CLDurchlass& durchlass = *durchlaesse("Wohnen").at(0);
  CProjekt& projekt = *rkGetAktProjekt();
  // The terminal has no duct set of its own yet, so this is the set given by the zone, which the
  // assertions below rely on.
  const ArtikelHandle zone = durchlass.getKanalsetVorgabe();
  const ArtikelHandle flach = handleVon("RAUM_75_FLACH");
  ASSERT_FALSE(durchlass.hatKanalset());
  ASSERT_NE(zone, flach);

  projekt.setModified(false);
  // With nothing on offer the result is 0 and nothing is changed. In the next call the zone's set
  // is found although it stands second: a set that is in use goes before the first one.
  EXPECT_EQ(waehleRaumverteilungssetAus(durchlass, {}), 0);
  EXPECT_EQ(waehleRaumverteilungssetAus(durchlass, {flach, zone}), zone);
  EXPECT_FALSE(durchlass.hatKanalset());
  EXPECT_FALSE(projekt.isModified()) << "the set it holds is offered";

  // The zone's set is no longer on offer, so the first one is stored as the terminal's own and the
  // project is marked.
  EXPECT_EQ(waehleRaumverteilungssetAus(durchlass, {flach}), flach);
  EXPECT_EQ(durchlass.kanalTeil().set, flach);
  EXPECT_TRUE(projekt.isModified());
  // Now the terminal has a set of its own that is not on offer, while the zone's is. The own one
  // is given up instead of being replaced by the first in the list.
  durchlass.setSet(handleVon("UNTER_125"));
  EXPECT_EQ(waehleRaumverteilungssetAus(durchlass, {flach, zone}), zone);
  EXPECT_FALSE(durchlass.hatKanalset()) << "the zone's set holds";

  const ArtikelHandle eigenes = durchlass.getDurchlassset();
  const ArtikelHandle abzweig = handleVon("ZULUFT_ABZWEIG");
  ASSERT_NE(eigenes, abzweig);
  projekt.setModified(false);
  waehleDurchlasssetAus(durchlass, {abzweig, eigenes});
  EXPECT_EQ(durchlass.getDurchlassset(), eigenes);
  EXPECT_FALSE(projekt.isModified());
  // The set is changed directly, without designing, and the choices are cleared. If there are
  // choices again after the next call, it must have designed the terminal for the set it took.
  durchlass.setDurchlassset(abzweig);
  durchlass.eigenTeil().auswahl.clear();
  waehleDurchlasssetAus(durchlass, {eigenes});
  EXPECT_EQ(durchlass.getDurchlassset(), eigenes);
  EXPECT_FALSE(durchlass.eigenTeil().auswahl.empty()) << "designed anew";
  EXPECT_TRUE(projekt.isModified());
}

TEST_F(Bearbeitung, ADistributorWhoseSetsAreNotOfferedFollowsTheZoneWhileItCan) {
  legeBeispielAus();
  CLVerteiler& verteiler = *plant().descendants<CLVerteiler>().begin();
  CProjekt& projekt = *rkGetAktProjekt();
  const ArtikelHandle modul = verteiler.getVerteilersetId();
  const ArtikelHandle zuleitung = verteiler.getZuleitungsKanalsetId();
  const ArtikelHandle anderesModul = handleVon("UNTERVERTEILER_125");
  const ArtikelHandle andereZuleitung = handleVon("STEIG_200");
  ASSERT_NE(modul, anderesModul);
  ASSERT_NE(zuleitung, andereZuleitung);
  // The distributor has no module set or duct set of its own at the start, so both sets read above
  // come from elsewhere.
  ASSERT_EQ(verteiler.eigenTeil().set, 0);
  ASSERT_FALSE(verteiler.hatManuellesKanalset());

  projekt.setModified(false);
  EXPECT_EQ(waehleVerteilersetAus(verteiler, {anderesModul, modul}), modul);
  EXPECT_EQ(waehleZuleitungssetAus(verteiler, {andereZuleitung, zuleitung}), zuleitung);
  // For the module the first set on offer is returned but not stored, and the project stays
  // unmarked. The duct set below behaves differently: there the first one is taken over as the
  // distributor's own.
  EXPECT_EQ(waehleVerteilersetAus(verteiler, {anderesModul}), anderesModul) << "shown, not taken";
  EXPECT_EQ(verteiler.eigenTeil().set, 0);
  EXPECT_FALSE(projekt.isModified());

  EXPECT_EQ(waehleZuleitungssetAus(verteiler, {andereZuleitung}), andereZuleitung);
  EXPECT_EQ(verteiler.kanalTeil().set, andereZuleitung);
  EXPECT_TRUE(projekt.isModified());

  // The zone's set that stands for the choice is that of the room supply.
  const ArtikelHandle raumversorgung = getZentralgeraetSettings(&verteiler, Uebernahme::Ausfuehren)
                                           ->getArtikelsetId(Abschnitt::Raumversorgung);
  // The zone's set must differ from both others, or the next result could not be told from the
  // first on offer or from the set held at the start.
  ASSERT_NE(raumversorgung, zuleitung);
  ASSERT_NE(raumversorgung, andereZuleitung);
  projekt.setModified(false);
  // The set taken over above is on offer too and even stands first, yet the zone's set wins. The
  // distributor's own entry goes back to 0, which lets the zone decide.
  EXPECT_EQ(waehleZuleitungssetAus(verteiler, {andereZuleitung, raumversorgung}), raumversorgung);
  EXPECT_EQ(verteiler.kanalTeil().set, 0) << "the zone's set holds again";
  EXPECT_TRUE(projekt.isModified());
}

TEST_F(Bearbeitung, ADistributorIsNamedAndPlacedButThePromptPlacesItNowhere) {
  legeBeispielAus();
  CLVerteiler& verteiler = *plant().descendants<CLVerteiler>().begin();
  CProjekt& projekt = *rkGetAktProjekt();
  const ElementId geschoss = root().getNextElement(ProType::Floor)->getId();

  projekt.setModified(false);
  benenneVerteilerUm(verteiler, "Keller");
  EXPECT_EQ(verteiler.getDisplayName(), "Keller");
  EXPECT_TRUE(projekt.isModified());

  setzeVerteilerort(verteiler, geschoss);
  EXPECT_EQ(verteiler.getOrtId(), geschoss);
  projekt.setModified(false);
  // The 0 stands for the prompt in the list, not for a place. The distributor stays where it is,
  // but the project is marked all the same.
  setzeVerteilerort(verteiler, 0);
  EXPECT_EQ(verteiler.getOrtId(), geschoss);
  EXPECT_TRUE(projekt.isModified());
}

TEST_F(Bearbeitung, ALengthInATerminalsListIsItsOwnAndAChosenArticleChecksTheValve) {
  legeBeispielAus();
  CLDurchlass& durchlass = *durchlaesse("Wohnen").at(0);
  CLDurchlass& anderer = *durchlaesse("Wohnen").at(1);
  // These lists are taken before any entry is made. The duct is looked up in them again later to
  // ask for its quantity.
  const Artikellisten listen = durchlass.ermittleArtikel();
  const ArtikelHandle kanal = listen.kanal.findeArtikelIdDerGruppe(Klasse::Kanal);
  const ArtikelHandle ventil = durchlass.findeArtikelDerGruppe(Klasse::Durchlass, true);
  ASSERT_NE(kanal, 0);
  ASSERT_FALSE(anderer.eigenTeil().drosseln.empty());
  // Both flags are cleared so that the duct entry and the valve entry can be told apart: only the
  // first may raise the flag, and only on its own terminal.
  for (CLDurchlass* einer : {&durchlass, &anderer}) einer->setHatPortLaengen(false);

  // For a duct the quantity is its length, so the 7.5 counts as an entered length and is also what
  // the article reports as its quantity.
  uebernehmeDurchlasseingabe(durchlass, durchlass.kanalTeil(), kanal, 7.5);
  EXPECT_TRUE(durchlass.hatPortLaengen());
  EXPECT_EQ(durchlass.getArtikelMenge(*listen.kanal.finde(kanal)), 7.5);
  uebernehmeDurchlasseingabe(anderer, anderer.eigenTeil(), ventil, 1);
  EXPECT_FALSE(anderer.hatPortLaengen()) << "a valve is no duct";
  EXPECT_TRUE(anderer.eigenTeil().drosseln.empty());

  // The check is run once to learn its true result, then the flag is turned into the opposite. A
  // later check shows by turning it back, whichever result the example gives.
  durchlass.pruefeMaxVolumenstrom();
  const bool ueberschritten = durchlass.istMaxUeberschritten();
  durchlass.setMaxUeberschritten(!ueberschritten);
  schliesseDurchlasswahlAb(durchlass, /*gewaehlt=*/false, 0);
  EXPECT_EQ(durchlass.istMaxUeberschritten(), !ueberschritten) << "a quantity typed checks nothing";
  schliesseDurchlasswahlAb(durchlass, /*gewaehlt=*/true, 0);
  EXPECT_EQ(durchlass.istMaxUeberschritten(), ueberschritten);

  // With no choices left, the text depends on the last argument: 0 leaves the old text alone, and
  // a valve puts its own article text there.
  durchlass.eigenTeil().auswahl.clear();
  durchlass.setZusatzText("alt");
  schliesseDurchlasswahlAb(durchlass, /*gewaehlt=*/false, 0);
  EXPECT_EQ(durchlass.getZusatzText(), "alt");
  schliesseDurchlasswahlAb(durchlass, /*gewaehlt=*/false, ventil);
  EXPECT_EQ(durchlass.getZusatzText(), getArtikelText(ventil));
}

/// The entries in an article list, on a catalog of variants: FREI_AUCH is FREI under another key, and
/// ROHR_AUCH a variant of the duct ROHR.
class Artikelbearbeitung : public EngineTest {
 protected:
  Artikelbearbeitung() {
    ladeTestkatalog();
    setzeZeilen("Set", R"({"FREI": {}, "ROHR": {}})");
    // Both ducts are classified as such, which exempts them from the rule that one variant
    // replaces another. FREI is left out of this table and so follows the rule.
    setzeZeilen("Klassifizierung/Kanal", R"({"ROHR": {}, "ROHR_AUCH": {}})");
    setzeZeilen("WoLuft/RAVO_Pseudoartikel",
                R"({"FREI_AUCH": ["FREI", "Frei"], "ROHR_AUCH": ["ROHR", "Rohr"]})");
  }
};

TEST_F(Artikelbearbeitung, AQuantityReplacesThoseOfTheOtherVariantsExceptADucts) {
  const ArtikelHandle frei = handleVon("FREI");
  const ArtikelHandle rohr = handleVon("ROHR");
  MengenMap mengen{{handleVon("FREI_AUCH"), 7}, {handleVon("ROHR_AUCH"), 4}};
  // Without replacing, FREI is added next to its variant, which makes three entries. The call
  // after it removes FREI_AUCH with its 7 but leaves the duct alone, as it is no variant of FREI.
  setzeArtikelmenge(mengen, frei, 2, /*ersetztVarianten=*/false);
  EXPECT_EQ(mengen.size(), 3U);
  setzeArtikelmenge(mengen, frei, 3, /*ersetztVarianten=*/true);
  EXPECT_EQ(mengen, (MengenMap{{frei, 3}, {handleVon("ROHR_AUCH"), 4}}));
  // For a duct the variant keeps its 4 even though replacing is asked for, so different ducts can
  // each have a length.
  setzeArtikelmenge(mengen, rohr, 5, /*ersetztVarianten=*/true);
  EXPECT_EQ(mengen, (MengenMap{{frei, 3}, {rohr, 5}, {handleVon("ROHR_AUCH"), 4}}));
}

TEST_F(Artikelbearbeitung, AChoiceInTheGroupTakesTheQuantityAlongWithinTheNewArticlesLimits) {
  constexpr ArtikelHandle kA = 11;
  constexpr ArtikelHandle kB = 12;
  constexpr ArtikelHandle kC = 13;
  constexpr ArtikelHandle kFremd = 14;
  constexpr int kGruppe = 1;
  // A takes up to 9, B 1 to 4; C's maximum of 0 is a bound here.
  const CRAVOArtikel gruppe{.handle = kA,
                            .gruppe = kGruppe,
                            .alternativen = {{.handle = kA, .maxMenge = 9},
                                             {.handle = kA, .maxMenge = 9},
                                             {.handle = kB, .minMenge = 1, .maxMenge = 4},
                                             {.handle = kC}}};
  // In the table 4 fits B's range of 1 to 4 and moves along, while 5 exceeds it and stays with A.
  // For C every amount above 0 is too much. If the quantity always follows, even 5 goes to B, but
  // not to an article outside the group.
  const struct {
    ArtikelHandle neu;
    double menge;
    bool mengeFolgtImmer;
    bool inDerGruppe;
    ArtikelHandle traegtMenge;
  } faelle[] = {
      {kB, 4, false, true, kB}, {kB, 5, false, true, kA}, {kC, 5, false, true, kA},
      {kA, 5, false, true, kA}, {kB, 5, true, true, kB},  {kFremd, 5, true, false, kA},
  };
  for (const auto& fall : faelle) {
    // The case number is the distance from the start of the array, so the loop has to take its
    // entries by reference and not as copies.
    SCOPED_TRACE(::testing::Message() << "case " << &fall - faelle);
    MengenMap mengen{{kA, fall.menge}};
    AuswahlMap auswahl{{kGruppe, kA}};
    EXPECT_EQ(waehleArtikel(gruppe, fall.neu, fall.mengeFolgtImmer, mengen, auswahl), fall.inDerGruppe);
    // The quantity either moves or stays but is never cut down to the limit: 5 remains 5 even with
    // B. There is also just one entry afterwards, so moving must remove the old one.
    EXPECT_EQ(mengen, (MengenMap{{fall.traegtMenge, fall.menge}}));
    EXPECT_EQ(auswahl, (AuswahlMap{{kGruppe, fall.neu}})) << "kept even outside the group";
  }

  MengenMap mengen{{kA, 5}};
  AuswahlMap auswahl;
  // An article without a group has no key under which a choice could be stored, so unlike the
  // foreign article above nothing is kept, and the quantity stays although it is told to follow.
  EXPECT_FALSE(waehleArtikel({.handle = kA}, kB, true, mengen, auswahl));
  EXPECT_TRUE(auswahl.empty()) << "an article of no group";
  EXPECT_EQ(mengen, (MengenMap{{kA, 5}}));
}

}  // namespace
}  // namespace ravo
