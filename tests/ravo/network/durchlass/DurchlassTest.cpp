/*
 * Exercises an air terminal inside a small duct network: how it shares its room's flow, chooses
 * sets and valves, adds up strand losses, connects to other terminals, fills the parts list,
 * reports errors and keeps its record. The cases run on the shared fixture, which supplies a unit,
 * a supply distributor and a catalog. Many cases change catalog cells or zone settings and then
 * call the step that has to notice the change. Expected numbers follow from room flow, duct length
 * and catalog row, so changing one of these in the fixture moves results in several cases. Where a
 * case checks a loss or a message of the whole network, rkRecalculate() has to run first.
 */
#include "platform/common/Format.h"
#include "platform/host/Messages.h"
#include "ravo/catalog/Spalten.h"
#include "ravo/network/durchlass/Pruefstand.h"

namespace ravo {
namespace {

using Durchlass = Pruefstand;
using Texte = std::vector<std::string>;

// Joins the keys of the terminal set and of the article chosen under key 1, as in "DECKE/ZU_1".
// Without such a choice the text ends at the slash, so a lost valve shows up as a mismatch and
// at() is not reached.
std::string gewaehlt(const CLDurchlass& durchlass) {
  const AuswahlMap& auswahl = durchlass.eigenTeil().auswahl;
  return MatGetArtikelKey(durchlass.getDurchlassset()) + "/" +
         (auswahl.contains(1) ? MatGetArtikelKey(auswahl.at(1)) : "");
}

// A terminal whose flow was set by hand keeps it, and the others divide the remainder of the room
// evenly. At first none is fixed, so 90 m³/h over three gives 30.
TEST_F(Durchlass, AutomaticTerminalsShareWhatTheFixedOnesLeave) {
  const Raum& raum = addRoom("Wohnen", RoomUse::Living, 90);
  CLDurchlass& a = baueDurchlass(*verteiler, raum);
  CLDurchlass& b = baueDurchlass(*verteiler, raum);
  CLDurchlass& c = baueDurchlass(*verteiler, raum);
  EXPECT_EQ(a.getVolumenstrom(), 30);

  // The fixed 50 leaves 40 for the two automatic terminals, 20 to each.
  a.setVolumenstrom(50);
  EXPECT_EQ(a.getVolumenstrom(), 50);
  EXPECT_EQ(b.getVolumenstrom(), 20);

  // Changing the room alters both shares: b is now the one automatic terminal beside the fixed 50
  // and gets 90 - 50 = 40, while c takes the whole 25 of its new room.
  c.setRaumId(addRoom("Kind", RoomUse::Bedroom, 25).getId());
  EXPECT_EQ(b.getVolumenstrom(), 40);
  EXPECT_EQ(c.getVolumenstrom(), 25);

  // More than the room has: the remainder of 90 - 100 is held at 0 and does not turn negative.
  a.setVolumenstrom(100);
  EXPECT_EQ(b.getVolumenstrom(), 0);
}

// A room's share is kept between questions; each change that it rests on must reach it, also those that
// tell the network nothing.
TEST_F(Durchlass, TheShareFollowsChangesThatTellTheNetworkNothing) {
  const Raum& raum = addRoom("Wohnen", RoomUse::Living, 120);
  const Raum& kind = addRoom("Kind", RoomUse::Bedroom, 25);
  CLDurchlass& a = baueDurchlass(*verteiler, raum);
  CLDurchlass& b = baueDurchlass(*verteiler, raum);
  CLDurchlass& c = baueDurchlass(*verteiler, raum);
  // The template names the same room and has a fixed flow, but has no parent. If it counted, the
  // others would get (120 - 50) / 3 instead of 120 / 3 = 40.
  auto vorlage = std::make_unique<CLDurchlass>();
  vorlage->setRaumId(raum.getId());
  vorlage->setVolumenstrom(50);
  ASSERT_EQ(a.getVolumenstrom(), 40) << "a terminal outside the network takes no share";

  // The returned pointer takes over ownership, so the terminal lives on and the reference c stays
  // valid until it is linked again. Meanwhile the 120 are divided by two.
  ElementPtr weg = verteiler->unlinkChild(c);
  EXPECT_EQ(a.getVolumenstrom(), 60);
  verteiler->linkChild(std::move(weg));
  EXPECT_EQ(a.getVolumenstrom(), 40);

  // Moving to another room and back changes the share of a, a terminal that was not touched
  // itself: 120 / 2, then 120 / 3 again.
  c.setRaumId(kind.getId());
  EXPECT_EQ(a.getVolumenstrom(), 60);
  c.setRaumId(raum.getId());
  EXPECT_EQ(a.getVolumenstrom(), 40);

  // The room's zone has no unit on that level.
  setZoneLevel(Zonenebene::Wohnung);
  // Nothing is divided there: the terminal answers with the full flow of the room until the level
  // is switched back.
  EXPECT_EQ(a.getVolumenstrom(), 120);
  setZoneLevel(Zonenebene::Projekt);
  EXPECT_EQ(a.getVolumenstrom(), 40);

  // The flow comes with the record, past setVolumenstrom().
  b.applyAttributes(*vorlage);
  // The 50 now count as fixed, which leaves 70 for a and c. A share kept from before would still
  // say 40.
  EXPECT_EQ(b.getVolumenstrom(), 50);
  EXPECT_EQ(a.getVolumenstrom(), 35);
}

// Plain getVolumenstrom() is the terminal's own share, while the argument true adds what passes on
// to the chained terminal. The room's 40 split into 20 and 20, and the shared duct carries both.
TEST_F(Durchlass, ARunCarriesTheWholeFlowOfItsChainedTerminal) {
  CLDurchlass& erster = zuluft("Wohnen", 40, 5);
  CLDurchlass& zweiter = verkette(erster, 2);
  EXPECT_EQ(erster.getVolumenstrom(), 20);
  EXPECT_EQ(erster.getVolumenstrom(true), 40);

  // The chained terminal takes more than the room's 40, so the first is left with 0, yet its duct
  // still has to carry 0 + 55.
  zweiter.setVolumenstrom(55);
  EXPECT_EQ(erster.getVolumenstrom(), 0);
  EXPECT_EQ(erster.getVolumenstrom(true), 55);
}

// Each row gives the room's use, the side, the wish for a floor or wall outlet and the flow, then
// the expected set and valve. The rows at 40 and 41 mark the border: 40 still fits one connection,
// 41 needs the variant with two.
TEST_F(Durchlass, TheChoiceGivesUpSizeThenKitchenValveThenPlace) {
  struct Fall {
    int nutzung;
    Seite seite;
    bool boden;
    double volumenstrom;
    std::string erwartet;
    int anschluesse = 1;
  };
  const Fall faelle[] = {
      {RoomUse::Living, Seite::Zuluft, false, 15, "KLEIN/MINI"},
      {RoomUse::Living, Seite::Zuluft, false, 40, "DECKE/ZU_1"},
      {RoomUse::Living, Seite::Zuluft, false, 41, "DECKE/ZU_2", 2},
      {RoomUse::Living, Seite::Zuluft, false, 65, "KLEIN/MINI"},  // No set suffices, but this valve does.
      {RoomUse::Living, Seite::Zuluft, true, 65, "BODEN/GITTER"},
      {RoomUse::Kitchen, Seite::Zuluft, false, 30, "DECKE/ZU_1"},
      {RoomUse::Bath, Seite::Abluft, true, 30, "ABLUFT/AB"},
      {RoomUse::Kitchen, Seite::Abluft, false, 50, "KUECHE/FETT"},  // Too small, but a kitchen valve.
  };
  CLVerteiler& abluft = baueVerteiler(*geraet->getAusgang(Seite::Abluft));
  for (const Fall& fall : faelle) {
    // The wish for the place is a zone setting and has to be in force before the terminal is
    // built, because the choice is read straight afterwards with no further call.
    zoneSettings().setZuluftFussbodenWanddurchlass(fall.boden);
    CLVerteiler& eltern = fall.seite == Seite::Zuluft ? *verteiler : abluft;
    CLDurchlass& durchlass = baueDurchlass(eltern, addRoom("Raum", fall.nutzung), fall.volumenstrom);
    EXPECT_EQ(gewaehlt(durchlass), fall.erwartet) << fall.volumenstrom;
    EXPECT_EQ(durchlass.getAnzahl(), fall.anschluesse) << fall.erwartet;
    // Takes the terminal out again, so that terminals do not pile up on the distributors from row
    // to row. The reference must not be used after this.
    eltern.RemoveChild(durchlass);
  }
}

// With the floor set gone, a supply terminal accepts a ceiling set although the zone asks for the
// floor. An exhaust terminal in the like position gets nothing.
TEST_F(Durchlass, OnlySupplyAirFallsBackToTheOtherPlace) {
  entferneZeile("WoLuft/Sets_Durchlaesse", "BODEN");
  zoneSettings().setZuluftFussbodenWanddurchlass(true);
  EXPECT_EQ(gewaehlt(zuluft("Wohnen", 30, 5)), "DECKE/ZU_1");

  setzeZelle("WoLuft/Sets_Durchlaesse/ABLUFT", "AB", 9, 0x1008);
  // This terminal hangs on no distributor, so room and side have to be set by hand before it can
  // choose.
  CLDurchlass abluft;
  const Raum& bad = addRoom("Bad", RoomUse::Bath, 30);
  abluft.setRaumId(bad.getId());
  abluft.setSeite(Seite::Abluft);
  // A failed choice returns false and leaves the set at 0 instead of falling back to an unsuitable
  // one.
  EXPECT_FALSE(abluft.waehleArtikel(bad));
  EXPECT_EQ(abluft.getDurchlassset(), 0U);
}

// Changing the zone setting does not replace the valve by itself here; pruefePlatzierung() is
// called to compare place and setting. The new choice must leave the entered 5 m of duct alone.
TEST_F(Durchlass, AChangeOfPlaceChoosesAnotherValve) {
  CLDurchlass& durchlass = zuluft("Wohnen", 30, 5);
  zoneSettings().setZuluftFussbodenWanddurchlass(true);
  durchlass.pruefePlatzierung(*durchlass.getRaum());
  EXPECT_EQ(gewaehlt(durchlass), "BODEN/GITTER");
  EXPECT_EQ(durchlass.getKanallaenge(), 5);
}

// passeArtikelAn() stays within the chosen set and picks the variant by flow. That is why 10 m³/h
// ends at DECKE/ZU_1, although a free choice at 15 takes KLEIN/MINI.
TEST_F(Durchlass, AChangeOfFlowSwapsTheVariantAndKeepsSetAndLength) {
  CLDurchlass& durchlass = zuluft("Wohnen", 30, 7);
  const std::pair<double, std::string> schritte[] = {
      {50, "DECKE/ZU_2"}, {41, "DECKE/ZU_2"}, {40, "DECKE/ZU_1"}, {10, "DECKE/ZU_1"}};
  for (const auto& [volumenstrom, erwartet] : schritte) {
    durchlass.setVolumenstrom(volumenstrom);
    durchlass.passeArtikelAn(*durchlass.getRaum());
    EXPECT_EQ(gewaehlt(durchlass), erwartet) << volumenstrom;
    // The length is kept per duct, so the variant with two connections orders 2 * 7 = 14 m and the
    // single one 7 m.
    EXPECT_EQ(bestellung(durchlass)["ROHR"], erwartet.ends_with('2') ? 14 : 7) << volumenstrom;
  }
}

// With a given set the limit itself no longer suffices: exactly 40 leads to ZU_2, whereas the free
// choice accepts ZU_1 at 40.
TEST_F(Durchlass, AGivenSetNeedsAValveWithFlowToSpare) {
  CLDurchlass& durchlass = zuluft("Wohnen", 40, 5);
  EXPECT_TRUE(durchlass.waehleArtikel(*durchlass.getRaum(), 40, handleVon("DECKE")));
  EXPECT_EQ(gewaehlt(durchlass), "DECKE/ZU_2");
}

TEST_F(Durchlass, TheMaximumFlowIsTheSmallerOfTheLimitsThatAreSet) {
  struct Fall {
    double set;
    double ventil;
    double anpassung;
    double maximum;
  };
  // A limit of 0 is none.
  const Fall faelle[] = {{60, 40, 0, 40}, {30, 40, 0, 30}, {0, 40, 0, 40},
                         {60, 0, 0, 60},  {0, 0, 0, 0},    {0, 40, 0.1, 44}};
  CLDurchlass& durchlass = zuluft("Wohnen", 30, 5);
  ASSERT_EQ(gewaehlt(durchlass), "DECKE/ZU_1");
  // Set after the valve was chosen, and above every maximum in the table, so the excess flag
  // depends solely on whether a limit exists at all.
  durchlass.setVolumenstrom(65);
  for (const Fall& fall : faelle) {
    setzeZelle("WoLuft/Sets_Durchlaesse", "DECKE", SetSpalte::MaxVolumenstrom, fall.set);
    setzeZelle("WoLuft/Sets_Durchlaesse/DECKE", "ZU_1", SetArtikelSpalte::MaxVolumenstrom, fall.ventil);
    // The factor raises the limit by its share, 40 * (1 + 0.1) = 44, and comes with a flag of its
    // own that says whether it applies.
    zoneSettings().setAnpassungsfaktor(fall.anpassung);
    zoneSettings().setAnpassungsfaktorGueltig(fall.anpassung != 0.0);
    durchlass.pruefeMaxVolumenstrom();
    EXPECT_NEAR(durchlass.getMaxVolumenstrom(), fall.maximum, 1e-9) << fall.set << " " << fall.ventil;
    EXPECT_EQ(durchlass.istMaxUeberschritten(), fall.maximum != 0.0) << fall.set << " " << fall.ventil;
  }
}

// At 42 m³/h the factor decides: against a limit of 40 two connections are needed, against 40 *
// 1.1 = 44 one is enough.
TEST_F(Durchlass, TheAdaptationFactorRaisesTheLimitThatCountsTheConnections) {
  CLDurchlass& durchlass = zuluft("Wohnen", 42, 5);
  ASSERT_EQ(gewaehlt(durchlass), "DECKE/ZU_2");
  const std::pair<double, int> faelle[] = {{0.0, 2}, {0.1, 1}};
  for (const auto& [anpassung, anschluesse] : faelle) {
    zoneSettings().setAnpassungsfaktor(anpassung);
    zoneSettings().setAnpassungsfaktorGueltig(true);
    // Drops the chosen valve first, so that the count is worked out from the flow and not with the
    // two-connection variant still selected.
    durchlass.eigenTeil().auswahl.clear();
    durchlass.aktualisiereAnschlussanzahl();
    EXPECT_EQ(durchlass.getAnzahl(), anschluesse) << anpassung;
  }
}

// Choosing and offering follow different rules. The set with its flags at 0 is still chosen for
// the bath, but the list of permitted sets then holds the kitchen set alone.
TEST_F(Durchlass, ASetWithoutSideFlagsIsFoundForEitherSideButNotOffered) {
  setzeZelle("WoLuft/Sets_Durchlaesse", "ABLUFT", SetSpalte::Flags, 0);
  CLVerteiler& abluft = baueVerteiler(*geraet->getAusgang(Seite::Abluft));
  CLDurchlass& durchlass = baueDurchlass(abluft, addRoom("Bad", RoomUse::Bath, 30));
  EXPECT_EQ(gewaehlt(durchlass), "ABLUFT/AB");
  EXPECT_EQ(durchlass.ermittleErlaubteDurchlasssets(), std::vector{handleVon("KUECHE")});
}

// Two steps treat a duct set that is not allowed differently: pruefeKanalset() replaces it by one
// that is, aktualisiereSets() leaves the terminal without any. A permitted set passes through both
// unchanged.
TEST_F(Durchlass, SetsThatTheZoneDoesNotAllowAreGivenUp) {
  CLDurchlass& durchlass = zuluft("Wohnen", 30, 5);
  durchlass.setSet(handleVon("ZWEITEILIG"));
  durchlass.aktualisiereSets();
  durchlass.pruefeKanalset();
  EXPECT_EQ(durchlass.getSet(), handleVon("ZWEITEILIG"));

  durchlass.setSet(handleVon("KETTE"));
  durchlass.pruefeKanalset();
  EXPECT_EQ(durchlass.getSet(), handleVon("RAUM"));

  durchlass.setSet(handleVon("KETTE"));
  // An exhaust set on a supply terminal is given up too, and the terminal set is then chosen anew.
  durchlass.setDurchlassset(handleVon("ABLUFT"));
  durchlass.aktualisiereSets();
  EXPECT_FALSE(durchlass.hatKanalset());
  EXPECT_EQ(gewaehlt(durchlass), "DECKE/ZU_1");
}

TEST_F(Durchlass, TheFirstDuctTakesUpAChangeOfLength) {
  CLDurchlass& durchlass = zuluft("Wohnen", 30, 6);
  durchlass.setSet(handleVon("ZWEITEILIG"));
  // Fills the ports of the two-part duct set; the 6 m are spread evenly over them.
  durchlass.ermittleArtikel();
  const auto laengen = [&] { return std::pair(durchlass.getPortLaenge(1), durchlass.getPortLaenge(2)); };
  EXPECT_EQ(laengen(), std::pair(3.0, 3.0));

  // Shortening from 6 to 4 m takes the 2 m from the first duct alone, 3 - 2 = 1.
  durchlass.setKanallaenge(4);
  EXPECT_EQ(laengen(), std::pair(1.0, 3.0));
  // Another 2 m are more than the first duct has left. It stops at 0 and the second gives up the
  // remaining 1 m, so the sum still equals the total length.
  durchlass.setKanallaenge(2);
  EXPECT_EQ(laengen(), std::pair(0.0, 2.0));
  EXPECT_EQ(durchlass.findeArtikelDerGruppe(Klasse::Kanal, false), handleVon("FLACH"));
  // A negative length is ignored; the previous 2 m stay.
  durchlass.setKanallaenge(-1);
  EXPECT_EQ(durchlass.getKanallaenge(), 2);
}

// Two lengths compete here, the entered 12 and a fixed 9. The new layout must return 12, neither
// the 9 nor a length doubled for the two ducts.
TEST_F(Durchlass, TheEnteredLengthOfADoubleRunSurvivesANewChoice) {
  CLDurchlass& durchlass = zuluft("Wohnen", 50, 12);
  durchlass.setFesteKanallaenge(9);
  durchlass.kanalTeil().auswahl.clear();
  durchlass.neuAuslegen(true);
  EXPECT_EQ(durchlass.getKanallaenge(), 12);
}

// Two catalog entries have to agree before a duct counts double. With the duct's cell alone the
// number stays at the 2 connections; with the setting as well it becomes 2 * 2 = 4.
TEST_F(Durchlass, ATwinDuctTakesTwoOutletsWhereTheCatalogSaysSo) {
  CLDurchlass& durchlass = zuluft("Wohnen", 50, 5);
  setzeZelle("WoLuft/Sets_Luftkanaele/RAUM", "ROHR_2", 9, 0x4000812D);
  EXPECT_EQ(durchlass.getAnzahlMitKanalfaktor(), 2);
  setzeZelle("", "Einstellungen", 6, 1);
  EXPECT_EQ(durchlass.getAnzahlMitKanalfaktor(), 4);
}

// Both states give 2, but by different routes: two connections with one outlet each, then one
// connection with two. The check of getAnzahl() in between proves that the second 2 is not merely
// left over from the first.
TEST_F(Durchlass, AnotherValveCountsTheOutletsOfItsOwnDucts) {
  setzeZelle("", "Einstellungen", 6, 1);
  setzeZelle("WoLuft/Sets_Luftkanaele/RAUM", "ROHR_1", 9, 0x4000812D);
  CLDurchlass& durchlass = zuluft("Wohnen", 50, 5);
  EXPECT_EQ(durchlass.getAnzahlMitKanalfaktor(), 2) << "two single ducts";
  durchlass.setVolumenstrom(30);
  durchlass.passeArtikelAn(*durchlass.getRaum());
  ASSERT_EQ(durchlass.getAnzahl(), 1);
  EXPECT_EQ(durchlass.getAnzahlMitKanalfaktor(), 2) << "one twin duct";
}

// The terminal's own parts, its duct and the way shared with the neighbour add up to the strand.
// Both terminals hang on one distributor, so the same 7.3 Pa appear in both sums.
TEST_F(Durchlass, StrandLossesOnASingleDistributor) {
  CLDurchlass& einfach = zuluft("Kind", 30, 10);
  CLDurchlass& doppelt = zuluft("Wohnen", 60, 4);
  rkRecalculate();

  // The box only: the part that air merely passes through, and the one without figures, cost nothing.
  EXPECT_DOUBLE_EQ(einfach.eigenTeil().druckverlust, 3);
  EXPECT_EQ(einfach.eigenTeil().bauteile.size(), 1U);
  // 10 m at 1.5 Pa each plus 3 Pa for the bend.
  EXPECT_DOUBLE_EQ(einfach.kanalTeil().druckverlust, 10 * 1.5 + 3);
  // Each of the two ducts carries 30 m³/h through one of the two bends.
  EXPECT_DOUBLE_EQ(doppelt.eigenTeil().druckverlust, 6);
  EXPECT_DOUBLE_EQ(doppelt.kanalTeil().druckverlust, 4 * 1.5 + 3);

  // Spigot 1, distributor 4.5 and feed 1.8 Pa; then the open valve.
  EXPECT_NEAR(einfach.getStrangdruckverlustOhneDrosseln(), 3 + 18 + 7.3, 1e-9);
  EXPECT_NEAR(einfach.getDrosselDruckverlust(kVorAbgleich), 28.3 + 3, 1e-9);
  // Own parts 6, duct 9, shared way 7.3 and open valve 6 make 28.3 Pa, less than the 31.3 Pa of
  // the single run despite twice the air.
  EXPECT_NEAR(doppelt.getDrosselDruckverlust(kVorAbgleich), 6 + 9 + 7.3 + 6, 1e-9);
  ASSERT_EQ(einfach.getStrangbauteile().size(), 1U);
  EXPECT_EQ(einfach.getStrangbauteile()[0]->artikel, handleVon("STUTZEN"));
}

// The two terminals share 60 m³/h, 30 each, but the first duct carries all of it. Its 5 m
// therefore lose 3 Pa per metre, while the 2 m behind it lose 1.5.
TEST_F(Durchlass, StrandLossOfAChainedTerminal) {
  setzeZeilen("WoLuft/Sets_Luftkanaele/RAUM", R"({"KLAPPE": [0, null, 0, 2, 1, 0, 0, 0, 0, "0x11002C"]})");
  setzeZeilen("WoLuft/Sets_Luftkanaele/KETTE", R"({"KLAPPE": [0, null, 0, 2, 1, 0, 0, 0, 0, "0x11002C"]})");
  CLDurchlass& erster = zuluft("Wohnen", 60, 5);
  CLDurchlass& zweiter = verkette(erster, 2);
  EXPECT_EQ(zweiter.getSet(), handleVon("KETTE_ENG")) << "without a set of its own, the first that fits";
  zweiter.waehleArtikel(*zweiter.getRaum(), 0.0, handleVon("DECKE"));
  EXPECT_EQ(zweiter.getSet(), handleVon("KETTE"));
  rkRecalculate();

  // T-piece 6 at the own 30 m³/h; duct 15 and bend 6 at 60; spigot 2, distributor 3, feed 1.2.
  EXPECT_NEAR(erster.getStrangdruckverlustOhneDrosseln(), 6 + 21 + 6.2, 1e-9);
  // The first terminal's parts count in place of its own. It adds 2 m of duct.
  EXPECT_NEAR(zweiter.getStrangdruckverlustOhneDrosseln(), 33.2 + 3, 1e-9);
  // The second terminal's own parts are still worked out in full, although its strand sum does not
  // contain these 103 Pa.
  EXPECT_NEAR(zweiter.eigenTeil().druckverlust, 3 + 100, 1e-9);
  // Its own valve and the flap in the shared duct; its own duct gets no flap.
  EXPECT_TRUE(zweiter.kanalTeil().drosseln.empty());
  // The flap in the shared duct is sized for both terminals' air. The first terminal's valve, in
  // contrast, lies off the second one's way and must not appear in its strand.
  EXPECT_EQ(drossel(erster.kanalTeil(), "KLAPPE").volumenstrom, 60);
  EXPECT_FALSE(zweiter.hatDrossel(&ventil(erster)));
  EXPECT_NEAR(zweiter.getDrosselDruckverlust(kVorAbgleich), 36.2 + 3 + 4, 1e-9);
}

// Strands hold plain pointers to throttles and parts, and throttles point back to terminals.
// Deleting a neighbour therefore has to clear these links in the strands that remain, or they
// would dangle.
TEST_F(Durchlass, AStrandForgetsWhatWasDeleted) {
  setzeZeilen("WoLuft/Sets_Verteiler/VERTEILER", R"({"KLAPPE": [0, null, 0, 8, 1, 0, 0, 0, 0, "0x15002C"]})");
  CLDurchlass& durchlass = zuluft("Kind", 30, 10);
  CLDurchlass& nachbar = zuluft("Wohnen", 30, 4);
  rkRecalculate();
  EXPECT_EQ(durchlass.getStrangdrosseln().size(), 3U);

  const std::vector<CLDrosselelement*> amNachbarn = nachbar.getStrangdrosseln();
  ASSERT_FALSE(amNachbarn.empty());
  // A copy by value, so that there is still an object to question after the neighbour has been
  // removed, whatever becomes of the throttle it was taken from.
  const CLDrosselelement amAusgang = *amNachbarn.back();
  ASSERT_EQ(amAusgang.getDurchlassMitKleinstemStrangdruckverlust(), &nachbar);
  verteiler->RemoveChild(nachbar);
  EXPECT_EQ(amAusgang.getDurchlassMitKleinstemStrangdruckverlust(), nullptr);
  EXPECT_EQ(durchlass.getStrangdrosseln().size(), 2U);
  EXPECT_TRUE(durchlass.getStrangbauteile().empty());

  // With its throttles deleted, a strand loses exactly what it loses without throttles, so no
  // share of a former valve may linger.
  durchlass.loescheDrosseln();
  EXPECT_EQ(durchlass.getDrosselDruckverlust(), durchlass.getStrangdruckverlustOhneDrosseln());
}

// The path is read as a string of one-character names from the terminal backwards, which makes the
// order of the elements part of the check.
TEST_F(Durchlass, ThePathFollowsTheMainDuctBackToTheUnit) {
  CLAusgang& ausgang = *geraet->getAusgang(Seite::Zuluft);
  const auto haengeAn = [](CProElement& eltern, auto element, std::string name) -> CProElement& {
    element->setName(std::move(name));
    return *eltern.linkChild(std::move(element));
  };
  // Hangs a new terminal D under the given parent and joins the names along its path. Every call
  // leaves that terminal and its room in the network.
  const auto pfadAb = [&](CProElement& eltern) {
    auto& durchlass = static_cast<CLDurchlass&>(haengeAn(eltern, std::make_unique<CLDurchlass>(), "D"));
    durchlass.setRaumId(addRoom("Raum", RoomUse::Living).getId());
    std::string namen;
    for (const CProElement* element : durchlass.getPfad()) namen += element->getName();
    return namen;
  };

  // V, W and X follow one another on the outlet. A terminal below X, here through U, thus passes
  // X, W and V, whereas one on V meets neither of the later two.
  CProElement& zweiter = haengeAn(ausgang, std::make_unique<CLVerteiler>(), "W");
  CProElement& dritter = haengeAn(ausgang, std::make_unique<CLVerteiler>(), "X");
  EXPECT_EQ(pfadAb(*verteiler), "DV");
  EXPECT_EQ(pfadAb(haengeAn(dritter, std::make_unique<CLVerteiler>(), "U")), "DUXWV");

  // The distributors move into T-pieces, which turns them into branches: the path then leads
  // through T-pieces 2 and 1 and no longer through the distributors of other branches.
  haengeAn(ausgang, std::make_unique<CLTStueck>(), "1").linkChild(ausgang.unlinkChild(*verteiler));
  haengeAn(ausgang, std::make_unique<CLTStueck>(), "2").linkChild(ausgang.unlinkChild(zweiter));
  // Unlinked and linked again to put X behind the two new T-pieces; the order of the children
  // decides what lies on the way.
  ausgang.linkChild(ausgang.unlinkChild(dritter));
  EXPECT_EQ(pfadAb(*verteiler), "DV1");
  EXPECT_EQ(pfadAb(zweiter), "DW21");
  EXPECT_EQ(pfadAb(dritter), "DX21");
}

// Connecting needs a set with a T-piece on the receiving terminal, the same room and a free
// branch. CanConnectTo() answers the question, while MoveChild() and InsertCopy() return null when
// refused.
TEST_F(Durchlass, OnlyAFreeTPieceOfTheSameRoomTakesASecondTerminal) {
  CLDurchlass& erster = zuluft("Wohnen", 60, 5);
  const Raum& raum = *erster.getRaum();
  CLDurchlass& zweiter = baueDurchlass(*verteiler, raum);
  CLDurchlass& dritter = baueDurchlass(*verteiler, raum);
  EXPECT_FALSE(zweiter.CanConnectTo(erster));
  EXPECT_TRUE(zweiter.CanConnectTo(*verteiler));
  EXPECT_FALSE(zweiter.CanConnectTo(baueVerteiler(*geraet->getAusgang(Seite::Abluft))));

  // Both sets now bring a T-piece, so later refusals come from the room, from the branch being
  // taken or from the terminal itself, not from the set.
  erster.waehleArtikel(raum, 0.0, handleVon("ABZWEIG"));
  dritter.waehleArtikel(raum, 0.0, handleVon("ABZWEIG"));
  EXPECT_TRUE(zweiter.CanConnectTo(erster));
  EXPECT_FALSE(zuluft("Kind", 20, 5).CanConnectTo(erster));
  EXPECT_FALSE(erster.CanConnectTo(erster));
  EXPECT_EQ(erster.MoveChild(erster), nullptr);

  // The one branch is now taken. A chain is also no longer than two: the first cannot go under the
  // third while it carries the second, and the second cannot take the third.
  ASSERT_EQ(erster.MoveChild(zweiter), &zweiter);
  EXPECT_FALSE(dritter.CanConnectTo(erster));
  EXPECT_FALSE(erster.CanConnectTo(dritter));
  EXPECT_EQ(erster.InsertCopy(dritter), nullptr);
  EXPECT_EQ(zweiter.MoveChild(dritter), nullptr);
  EXPECT_EQ(gestalt(*verteiler), "Wohnen(Wohnen) Wohnen Kind");

  // Nothing happens while the set still has its T-piece. Once it is replaced by DECKE, the child
  // moves up to the distributor instead of being deleted.
  erster.loeseUntergeordnetenDurchlass();
  EXPECT_EQ(zweiter.getParent(), &erster);
  erster.setDurchlassset(handleVon("DECKE"));
  erster.loeseUntergeordnetenDurchlass();
  EXPECT_EQ(zweiter.getParent(), verteiler);
}

// The move takes effect in two stages. The room changes at once, so the flow is already 60 / 2 =
// 30; the sets are checked after OnUpdate(), which drops the duct set brought along.
TEST_F(Durchlass, ATerminalMovedUnderAnotherTakesItsRoomAndChoosesItsSetsAnew) {
  CLDurchlass& erster = zuluft("Wohnen", 60, 5);
  CLDurchlass& zweiter = zuluft("Kind", 10, 3);
  zweiter.setSet(handleVon("ZWEITEILIG"));
  ASSERT_EQ(erster.MoveChild(zweiter), &zweiter);
  EXPECT_EQ(zweiter.getVolumenstrom(), 30);

  zweiter.OnUpdate();
  EXPECT_EQ(gewaehlt(zweiter), "DECKE/ZU_1");
  EXPECT_FALSE(zweiter.hatKanalset());
}

TEST_F(Durchlass, RowsStandUnderTheirHeadingsInTheRoom) {
  CLDurchlass& durchlass = zuluft("Wohnen", 50, 4.5);
  ASSERT_TRUE(durchlass.AddToStueckliste());

  Texte zeilen;
  // Taking the rows also empties the list, which the second listing below relies on when it
  // compares its number of rows.
  for (const PartsListRow& zeile : CStListeManager::takeRows()) {
    EXPECT_EQ(zeile.title, "Wohnungslüftung (Test)");
    EXPECT_EQ(zeile.location, durchlass.getRaumId());
    zeilen.push_back(formatText("%s: %.1f %s %s", zeile.heading, zeile.quantity, zeile.unit,
                                MatGetArtikelKey(zeile.article)));
  }
  // The order of the rows counts too. The two connections double bends and duct, 2 * 4.5 = 9 m,
  // and the unused pre-throttle keeps a row with quantity 0.
  EXPECT_EQ(zeilen, (Texte{"Geräte und Zubehör: 1.0 Stck. KASTEN", "Geräte und Zubehör: 0.0 Stck. VOR",
                           "Geräte und Zubehör: 1.0 Stck. BLENDE", "Geräte und Zubehör: 1.0 Stck. ZU",
                           "Luftverteilsystem: 2.0 Stck. BOGEN", "Luftverteilsystem: 9.0  ROHR"}));

  // Headings per element only where the catalog asks for them.
  setzeZelle("", "Einstellungen", 2, 1);
  ASSERT_TRUE(durchlass.AddToStueckliste());
  const PartsList ohneUeberschriften = CStListeManager::takeRows();
  EXPECT_EQ(ohneUeberschriften.size(), zeilen.size());
  for (const PartsListRow& zeile : ohneUeberschriften) EXPECT_EQ(zeile.title + zeile.heading, "");
}

// The first terminal's order contains that of the chained one: 1 + 1 valves and 5 + 3.75 = 8.75 m
// of duct. The duct keeps its fraction, the clamps come out whole, and the second terminal's own
// order shows neither.
TEST_F(Durchlass, TheParentRoundsUpThePiecesOfAChainedTerminalButNotItsDuct) {
  CLDurchlass& erster = zuluft("Wohnen", 60, 5);
  CLDurchlass& zweiter = verkette(erster, 3.75);
  zweiter.waehleArtikel(*zweiter.getRaum(), 0.0, handleVon("DECKE"));

  EXPECT_EQ(bestellung(zweiter), (Mengen{{"ZU", 1}, {"KASTEN", 1}, {"BLENDE", 1}}));
  EXPECT_EQ(
      bestellung(erster),
      (Mengen{
          {"ZU", 2}, {"KASTEN", 1}, {"BLENDE", 1}, {"T", 1}, {"BOGEN", 1}, {"ROHR", 8.75}, {"SCHELLE", 3}}));
}

// Two terminals with 1.25 clamps each make 2.5, rounded up once to 3. Rounding at each terminal
// first would order 2 + 2 = 4.
TEST_F(Durchlass, TheDistributorRoundsUpWhatItsTerminalsHandUpOnce) {
  setzeZeilen("WoLuft/Sets_Luftkanaele/RAUM",
              R"({"SCHELLE": [0, null, 0, 9, 1.25, 0, 0, 0, 0, "0x2000000C"]})");
  zuluft("Wohnen", 30, 5);
  zuluft("Kind", 30, 5);
  EXPECT_EQ(bestellung(*verteiler)["SCHELLE"], 3);
}

// Even after a full calculation the cover must not have been given a set, and having none is not
// reported as an error.
TEST_F(Durchlass, ABlankingCoverOrdersNeitherValveNorDuct) {
  CLDurchlass& deckel = baueBlinddeckel(*verteiler);
  rkRecalculate();
  EXPECT_EQ(deckel.getDurchlassset(), 0U);
  EXPECT_EQ(bestellung(deckel), Mengen{});
  EXPECT_FALSE(deckel.hatMeldungen());
}

// The kind of room is checked against the side of the terminal: supply does not belong in a bath,
// nor exhaust in a supply room, and transfer or unventilated rooms suit neither of the sides
// tried.
TEST_F(Durchlass, ReportsARoomOfTheWrongKind) {
  const std::string bitte = "\r\n  Bitte alle Räume neuauslegen!";
  CLVerteiler& abluft = baueVerteiler(*geraet->getAusgang(Seite::Abluft));
  const std::tuple<CLVerteiler*, int, std::string> faelle[] = {
      {verteiler, RoomUse::Hall, "befindet sich in einem Überströmraum."},
      {&abluft, RoomUse::None, "befindet sich in einem nicht belüfteten Raum."},
      {verteiler, RoomUse::Bath, "ist ein Zuluftdurchlass in einem Abluftraum!"},
      {&abluft, RoomUse::Combined, "ist ein Abluftdurchlass in einem Zuluftraum!"}};
  for (const auto& [eltern, nutzung, text] : faelle) {
    CLDurchlass& durchlass = baueDurchlass(*eltern, addRoom("R", nutzung), 20);
    durchlass.Check(CalcMode::Check);
    EXPECT_EQ(durchlass.getMeldungen(), Texte{"Fehler: Durchlass R " + text + bitte});
    // The same error also goes to the host, whose wording is compared from the end only.
    EXPECT_TRUE(hostMessages().back().ends_with(text + bitte));
    EXPECT_EQ(durchlass.getErrorCount(), 1);
    // A reset clears the messages that the check left on the terminal.
    durchlass.Check(CalcMode::Reset);
    EXPECT_FALSE(durchlass.hatMeldungen());
  }
}

// Both strands hang on the overloaded unit, but the message about the strand goes to the worst one
// alone; the shorter run stays without any.
TEST_F(Durchlass, ReportsTooMuchAirAndTheWorstStrandOfAnOverloadedUnit) {
  setzeZeilen("WoLuft/Sets_Zentralgeraete/GERAET/DruckverlustEmpfohlen/Zuluft",
              R"({"LUEFTER": [[0, 500, -1], [20, 20]]})");
  CLDurchlass& kurz = zuluft("Kind", 30, 10);
  CLDurchlass& lang = zuluft("Wohnen", 60, 10);
  // One more than the 60 of the room's design, which adds the error about the maximum flow ahead
  // of the one about the strand.
  lang.setVolumenstrom(61);
  rkRecalculate();

  EXPECT_EQ(kurz.getMeldungen(), Texte{});
  EXPECT_EQ(lang.getMeldungen(),
            (Texte{"Fehler: Der maximale Volumenstrom wurde am Durchlass Wohnen überschritten!",
                   "Fehler: Strang mit maximalem Strangdruckverlust.\r\n  Der empfohlene max. externer "
                   "Druckverlust wurde mit diesem Strang überschritten!"}));
  EXPECT_EQ(lang.getErrorCount(), 2);
}

// The valve chosen automatically for the kitchen passes. An ordinary exhaust set put in by hand
// yields a message without the error prefix, and the error count stays 0.
TEST_F(Durchlass, AnOrdinaryValveInAKitchenIsOnlyAWarning) {
  CLDurchlass& durchlass = baueDurchlass(baueVerteiler(*geraet->getAusgang(Seite::Abluft)),
                                         addRoom("Küche", RoomUse::Kitchen, 40));
  durchlass.Check(CalcMode::Check);
  EXPECT_FALSE(durchlass.hatMeldungen());

  durchlass.setDurchlassset(handleVon("ABLUFT"));
  durchlass.Check(CalcMode::Check);
  EXPECT_EQ(
      durchlass.getMeldungen(),
      Texte{"Der Durchlass befindet sich in einer Küche, es handelt sich jedoch nicht um ein Küchenventil."});
  EXPECT_EQ(rkGetMessages().back().severity, Severity::Warning);
  EXPECT_EQ(durchlass.getErrorCount(), 0);
}

// Fields are told apart by position alone, so a field added, dropped or moved within the record
// shifts the meaning of those behind it. The first is the flow, the last the duct set.
TEST_F(Durchlass, TheRecordHoldsEveryFieldInItsPlace) {
  const Texte felder = {"35",
                        "6.5",
                        "0",
                        "17",
                        "Bad-1",
                        "0",
                        "Test\\ABLUFT",
                        "Ventil",
                        "1",
                        "Test\\AB",
                        "2",
                        "1",
                        "Test\\ROHR_1",
                        "3.5",
                        "1",
                        "1",
                        "Test\\AB",
                        "1",
                        "1",
                        "Test\\ROHR_1",
                        "60",
                        "Test\\DN75",
                        "Test\\OHNE",
                        "Test\\DN50",
                        "1",
                        "9",
                        "2",
                        "Test\\ROHR",
                        "Test\\FLACH",
                        "1",
                        "Test\\ROHR",
                        "3.5",
                        "Test\\ZWEITEILIG"};
  CLDurchlass durchlass;
  CProAttBase gelesen(felder);
  // A foreign record name is refused without using up fields; the same object is read in full
  // right afterwards.
  EXPECT_FALSE(durchlass.readAttribute("RAVOVERTEILER", gelesen));
  ASSERT_TRUE(durchlass.readAttribute("RAVODURCHLASS", gelesen));
  EXPECT_EQ(durchlass.getVolumenstrom(), 35);
  EXPECT_EQ(durchlass.getMaxVolumenstrom(), 60);
  EXPECT_EQ(durchlass.getKanallaenge(), 3.5);
  EXPECT_EQ(durchlass.getPortArtikel(2), handleVon("FLACH"));
  EXPECT_EQ(durchlass.getSet(), handleVon("ZWEITEILIG"));

  CProAttBase geschrieben;
  durchlass.writeAttribute(geschrieben);
  // Writing back must reproduce the whole list, which also covers the fields that no getter above
  // looks at.
  EXPECT_EQ(geschrieben.fields(), felder);
}

}  // namespace
}  // namespace ravo
