/*
 * Tests distributors that depend on one another: sub-distributors fed by a distributor, rows that
 * pass the air on from one to the next, and rows joined by T-pieces. The first and last group use
 * the common fixture under a second name, which gives them suites of their own; the chain has a
 * fixture that builds three distributors in a row. A test builds the tree, triggers the choice of
 * sets or the loss calculation, and compares the sets, quantities and losses with numbers worked
 * out from the catalog's formulas.
 */
#include "VerteilerTest.h"

#include <tuple>

#include "ravo/design/Auslegung.h"

namespace ravo {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Matches;
using ::testing::Not;

using Unterverteiler = VerteilerTest;
using TStueck = VerteilerTest;

TEST_F(Unterverteiler, TakesItsOwnSetsAndOnlyOneLevelIsAllowed) {
  CLVerteiler& a = verteiler(zuluft(), "A", {30});
  CLVerteiler& u = verteiler(a, "U", {20, 15});
  CLVerteiler& v = verteiler(a, "V", {});

  // The zone's pass gives U, which has terminals, the sub-distributor set UVT and its feed UNTER.
  // V has none and still counts as a central distributor. The flow of A is 30 of its own plus 20 +
  // 15 from U.
  EXPECT_TRUE(zoneSettings().ermittleUnterverteilung());
  EXPECT_EQ(key(u.getVerteilersetId()), "UVT");
  EXPECT_EQ(key(u.getZuleitungsKanalsetId()), "UNTER");
  EXPECT_TRUE(v.istZentralverteiler());
  EXPECT_EQ(a.berechneVolumenstrom(), 65);

  ElementPtr dritteEbene = std::make_unique<CLVerteiler>();
  // A refused insertion or move is reported by a null result and leaves the tree as it was, which
  // the shape "A(U V)" confirms.
  EXPECT_EQ(u.InsertChild(std::move(dritteEbene)), nullptr);
  EXPECT_EQ(u.MoveChild(v), nullptr);
  EXPECT_EQ(verteilerGestalt(zuluft()), "A(U V)");
  // U may move up to the supply outlet, but not to the exhaust side or to itself. A already hangs
  // at the supply outlet, so connecting it there is refused.
  EXPECT_TRUE(u.CanConnectTo(zuluft()));
  EXPECT_FALSE(u.CanConnectTo(*a.ancestor<CLZentralgeraet>()->getAusgang(Seite::Abluft)));
  EXPECT_FALSE(u.CanConnectTo(u));
  EXPECT_FALSE(a.CanConnectTo(zuluft()));
}

TEST_F(Unterverteiler, TheCheckCountsThemAtTheSetInForceEvenIfTheZoneChangedItSinceTheCalculation) {
  CLVerteiler& a = baueVerteiler(zuluft(), "A");
  for (int nummer = 0; nummer < 5; ++nummer) verteiler(a, "U", {10});
  // Until the calculation the zone gives a set whose outlets do not take the sub-distributors.
  waehleSets({{Abschnitt::Zentralverteiler, "VT4G"}});
  // The check is left out here on purpose, so that the set can change between the calculation and
  // the check.
  for (const CalcMode modus : {CalcMode::Reset, CalcMode::Refresh, CalcMode::Calculate}) a.Check(modus);
  // VT4 has four D75 outlets, which fit the D75 feeds of the sub-distributors, so five of them are
  // one too many. With VT4G, whose outlets are D100, they would not be counted at all.
  zoneSettings().setArtikelsetId(handleVon("VT4"), Abschnitt::Zentralverteiler);
  rkClearMessages();
  a.Check(CalcMode::Check);
  EXPECT_THAT(a.getMeldungen(),
              Contains("Fehler: Die maximale Anzahl an Anschlüssen wurde am Verteiler A überschritten!"));
}

TEST_F(Unterverteiler, OnlyTheFirstAtAThroughOutletCountsAndNoneThatDoesNotFit) {
  CLVerteiler& a = verteiler(zuluft(), "A", {30});
  CLVerteiler& u = verteiler(a, "U", {20});
  CLVerteiler& v = verteiler(a, "V", {5});
  // VT4 has a single D125 outlet besides its D75 ones, and the D125 inlet of DZ125 takes it. The
  // flow of U is then kept apart as 20, while the other children add up to 30 + 5 = 35.
  u.setVerteilersetId(handleVon("DZ125"));
  EXPECT_EQ(a.getEigenerVolumenstrom(), 20);
  EXPECT_EQ(a.summeVolumenstromKinder(), 35);

  // V adds nothing in either case: with DZ125 the one D125 outlet is already taken by U, and with
  // DZ100 its inlet does not fit. The total stays at 30 + 20 = 50.
  for (const char* set : {"DZ125", "DZ100"}) {
    v.setVerteilersetId(handleVon(set));
    EXPECT_EQ(a.berechneVolumenstrom(), 50) << set;
  }
}

TEST_F(Unterverteiler, TakesTheFirstModuleThatCarriesItsFlowAndStaysWithIt) {
  CLVerteiler& a = baueVerteiler(zuluft());
  CLVerteiler& u = verteiler(a, "U", {30});
  EXPECT_EQ(key(u.getArtikelMenge().artikel), "UBOX1");

  CLDurchlass& zweiter = durchlass(u, 30);
  // The choice is repeated because a second run starts from the stored choice and must not move on
  // to another module. At 60 m³/h UBOX1 with its 40 is too small and UBOX2 with 80 fits.
  for (int lauf = 0; lauf < 3; ++lauf) {
    u.berechneVerteilerArtikel();
    EXPECT_EQ(key(u.eigenTeil().auswahl.at(1)), "UBOX2");
  }
  rechne();
  EXPECT_EQ(a.zaehleAnschluesseZweiterArt(), 2);
  // UBOX2 has two feed ducts, so one of them carries 60 / 2 = 30 m³/h and loses 0.02 * 30 * 5 = 3
  // Pa. The parts list holds both ducts, 2 * 5 m = 10.
  EXPECT_EQ(bauteile(u.kanalTeil()), Texte{"ROHR90 3@30"}) << "one of two ducts";
  EXPECT_EQ(stueckliste(u), (Mengen{{"UBOX2", 1}, {"ROHR90", 10}}));

  // The mark has to be set before the terminal goes. The remaining 30 m³/h would fit UBOX1 again,
  // but a module marked as changed by hand stays.
  u.setManuellGeaendert(true);
  u.RemoveChild(zweiter);
  EXPECT_EQ(key(u.getArtikelMenge().artikel), "UBOX2");
}

TEST_F(Unterverteiler, AModuleCarriesUpToItsMaximumWidenedByTheZonesFactor) {
  // UBOX1 carries 40 m³/h on one feed duct; its alternative UBOX2 carries 80 on two.
  const struct {
    double volumenstrom;
    double anpassung;
    const char* modul;
    int zuleitungen;
  } faelle[] = {{40, 0, "UBOX1", 1}, {40.5, 0, "UBOX2", 2}, {50, 0.25, "UBOX1", 1}, {50.5, 0.25, "UBOX2", 2}};
  CLVerteiler& a = baueVerteiler(zuluft());
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.volumenstrom);
    // The limit is the module's maximum times one plus the factor: with 0.25, UBOX1 carries 40 *
    // 1.25 = 50 m³/h. The limit itself still fits, and half a cubic metre more leads to UBOX2.
    zoneSettings().setAnpassungsfaktor(fall.anpassung);
    zoneSettings().setAnpassungsfaktorGueltig(true);
    CLVerteiler& u = verteiler(a, "U", {fall.volumenstrom});
    EXPECT_EQ(key(u.getArtikelMenge().artikel), fall.modul);
    EXPECT_EQ(key(u.eigenTeil().auswahl.at(1)), fall.modul);
    EXPECT_EQ(u.getAnzahlZuleitungen(), fall.zuleitungen);
    // The next case needs an A without the flow and the used outlets of this one.
    a.RemoveChild(u);
  }
}

TEST_F(Unterverteiler, AChosenModuleThatCarriesTheFlowEndsTheSearch) {
  // A module of its own after the group must neither take over the feed nor change the choice.
  setzeZeilen("WoLuft/Sets_Verteiler/UVT", R"({"UBOX0": [0, "", 1, 1, 1, 0, 999, 3, 0, "0x2c"]})");
  setzeZeilen("Klassifizierung/Verteiler", R"({"UBOX0": []})");
  CLVerteiler& a = baueVerteiler(zuluft());
  CLVerteiler& u = verteiler(a, "U", {30, 30});
  // UBOX2 is preset for group 1 and carries the 60 m³/h. UBOX0 belongs to group 0 and counts three
  // feeds, so a search that ran on would show up as 3 instead of 2 feed ducts.
  u.eigenTeil().auswahl[1] = handleVon("UBOX2");
  for (int lauf = 0; lauf < 2; ++lauf) {
    u.berechneVerteilerArtikel();
    EXPECT_EQ(key(u.eigenTeil().auswahl.at(1)), "UBOX2");
    EXPECT_EQ(u.getAnzahlZuleitungen(), 2);
  }
}

TEST_F(Unterverteiler, ATwinDuctTakesTwoOutletsWhereTheCatalogAllowsIt) {
  // Only the highest flag bit differs from the catalog's 0x802d. On its own it still leaves the
  // feed at one outlet.
  setzeZelle("WoLuft/Sets_Luftkanaele/UNTER", "ROHR90", SetArtikelSpalte::Flags, "0x4000802d");
  CLVerteiler& a = baueVerteiler(zuluft());
  CLVerteiler& u = verteiler(a, "U", {20});
  EXPECT_EQ(a.zaehleAnschluesseZweiterArt(), 1);

  // The flag and this setting are both needed. The duct set is assigned after the setting has
  // changed, and then the single sub-distributor takes two outlets.
  setzeZelle("", "Einstellungen", EinstellungSpalte::Doppelkanal, 1);
  u.setKanalsetId(handleVon("UNTER"));
  EXPECT_EQ(a.zaehleAnschluesseZweiterArt(), 2);
}

TEST_F(Unterverteiler, FindsTheLastOfTheNextRunAtItsLocation) {
  CLVerteiler& a = baueVerteiler(zuluft());
  std::vector<CLVerteiler*> reihe;
  // The positions 0, 2, 3 and 5 are at location 7. Seen from 0, the next run at that location is 2
  // to 3, so its last is 3; position 5 is a later run. Position 4 has no follower at location 8
  // and gets itself, while A gets null.
  for (const ElementId ort : {7, 8, 7, 7, 8, 7}) {
    reihe.push_back(&baueVerteiler(a));
    reihe.back()->setOrtId(ort);
  }
  EXPECT_EQ(reihe[0]->getVerteilerGleicherLage(), reihe[3]);
  EXPECT_EQ(reihe[4]->getVerteilerGleicherLage(), reihe[4]);
  EXPECT_EQ(a.getVerteilerGleicherLage(), nullptr);
}

TEST_F(Unterverteiler, FractionsHandedUpAreRoundedOnce) {
  CLVerteiler& a = baueVerteiler(zuluft());
  for (const char* name : {"U", "V", "W"}) verteiler(a, name, {20});
  // The three feeds hand their 0.4 up to A, where 1.2 is rounded up to 2; rounding each feed by
  // itself would give 3. The second run shows that listing again does not add to the first result.
  for (int lauf = 0; lauf < 2; ++lauf) EXPECT_EQ(stueckliste(a).at("BAND"), 2) << "3 x 0.4";
}

TEST_F(Unterverteiler, FeedThrottleTakesWhatAllStrandsSpareDespiteABlankingCover) {
  CLVerteiler& a = baueVerteiler(zuluft());
  durchlass(a, 20, 8);
  CLVerteiler& u = baueVerteiler(a);
  const CLDurchlass& lang = durchlass(u, 10, 2);
  const CLDurchlass& kurz = durchlass(u, 10, 1);
  // The cover has no strand. Taken as a strand without loss, it would distort what the feed
  // throttle can take.
  baueBlinddeckel(u);
  rechne();

  // 16 Pa of the direct terminal against 2 Pa each of duct, box and feed.
  ASSERT_EQ(u.kanalTeil().drosseln.size(), 1U);
  // The strand of the longer duct loses 2 + 2 + 2 = 6 Pa, so 16 - 6 = 10 Pa are to spare. At 20
  // m³/h setting 5 takes 0.5 * 20 = 10 Pa.
  EXPECT_EQ(u.kanalTeil().drosseln[0]->getStellungText(), "5");
  EXPECT_NEAR(u.kanalTeil().druckverlustMitDrosseln, 2 + 10, 1e-9) << "with the throttle";
  EXPECT_NEAR(lang.getDruckdifferenz(), 0, 1e-9);
  // The feed throttle serves both strands and may take no more than the worse one can spare, so
  // the shorter duct keeps its 1 Pa of difference.
  EXPECT_NEAR(kurz.getDruckdifferenz(), 1, 1e-9);
  EXPECT_EQ(stueckliste(u).at("DROSSEL"), 1);

  a.setVerteilersetId(handleVon("VTD"));
  rechne();
  EXPECT_TRUE(u.kanalTeil().drosseln.empty()) << "that distributor throttles its outlets itself";
}

TEST_F(Unterverteiler, AnEmptyOneLeavesTheThrottleAtItsOutletOpen) {
  waehleSets({{Abschnitt::Zentralverteiler, "VTD"}});
  CLVerteiler& a = baueVerteiler(zuluft(), "A");
  durchlass(a, 20, 1);
  durchlass(a, 20, 5);
  const CLVerteiler& leer = verteiler(a, "U", {});
  rechne();
  // The throttle belongs to one outlet and is found by the element it serves. It must exist even
  // though nothing flows there, but with no strand behind it there is nothing to balance.
  const auto drossel = std::ranges::find_if(a.eigenTeil().drosseln, [&](const auto& kandidat) {
    return kandidat->elemente == std::vector<ElementId>{leer.getId()};
  });
  ASSERT_NE(drossel, a.eigenTeil().drosseln.end());
  EXPECT_FALSE((*drossel)->istAktiv());
}

TEST_F(Unterverteiler, RecordKeepsSetsChoicesAndLengths) {
  CLVerteiler& u = verteiler(baueVerteiler(zuluft()), "U", {20});
  u.setVerteilersetId(handleVon("UVT"));
  u.setKanalsetId(handleVon("UNTER"));
  u.eigenTeil().auswahl[1] = handleVon("UBOX3");
  u.setManuellGeaendert(true);
  // The feed articles are updated after the sets and the module are chosen, so that the length at
  // position 1 belongs to the duct ROHR90 of the new feed.
  u.aktualisiereZuleitungsartikel();
  u.setZuleitungslaengeAnPosition(1, 7.25);
  const ElementId id = u.getId();
  const std::vector<std::string> felder = u.getNode().at(0).fields;
  // A set assigned to U itself is written as catalog and key, "Test\UVT". The set of A comes from
  // the zone, and its record holds "0" in the same field.
  EXPECT_EQ(Texte(felder.begin() + 4, felder.begin() + 8), (Texte{"U", "1", "Test\\UVT", "0"}));
  EXPECT_EQ(u.ancestor<CLVerteiler>()->getNode().at(0).fields[6], "0");

  saveAndReload();
  // The element is looked up by its id after the reload, and u is not used again. UBOX3 has two
  // feed ducts, so the length of 7.25 m gives 14.5 in the parts list.
  CLVerteiler* geladen = rkGetElementById<CLVerteiler>(id);
  ASSERT_NE(geladen, nullptr);
  EXPECT_TRUE(geladen->hatManuellesKanalset());
  EXPECT_EQ(geladen->ancestor<CLVerteiler>()->berechneVolumenstrom(), 20);
  EXPECT_EQ(stueckliste(*geladen), (Mengen{{"UBOX3", 1}, {"ROHR90", 14.5}}));
}

// Three distributors in a row at one outlet, with 40, 50 and 30 m³/h, whose sets can pass air on.
// The constructor runs the check from the end of the row, C before B, and that leaves them with
// narrower sets than the zone's DZ160. The pointers do not own the elements, which belong to the
// project's tree.
class Verteilerkette : public VerteilerTest {
 protected:
  Verteilerkette() {
    waehleSets({{Abschnitt::Zentralverteiler, "DZ160"}});
    a = &verteiler(zuluft(), "A", {40});
    b = &verteiler(zuluft(), "B", {50});
    c = &verteiler(zuluft(), "C", {30});
    pruefe(*c);
    pruefe(*b);
  }

  // Gives the key of the feed's duct set, a blank and the key of the distributor set; with neither
  // set the result is a single blank.
  static std::string sets(CLVerteiler& verteiler) {
    return key(verteiler.getZuleitungsKanalsetId()) + ' ' + key(verteiler.getVerteilersetId());
  }

  CLVerteiler* a;
  CLVerteiler* b;
  CLVerteiler* c;
};

TEST_F(Verteilerkette, NarrowsWithTheFlowAndPassesAirThroughAtItsOwnLoss) {
  rechne();
  EXPECT_EQ(verteilerGestalt(zuluft()), "A B C");
  // Each one carries its own flow and that of its followers: 40 + 50 + 30 = 120, 50 + 30 = 80, and
  // 30. K100 is for 10 to 60 m³/h and K125 for 60 to 150, so C gets K100 and B gets K125.
  EXPECT_EQ(a->berechneVolumenstrom(), 120);
  EXPECT_EQ(b->berechneVolumenstrom(), 80);
  EXPECT_EQ((Texte{sets(*a), sets(*b), sets(*c)}), (Texte{"HAUPT DZ160", "K125 DZ125", "K100 DZ100"}));

  // The loss of passing through is taken at the flow that goes on, 80 behind A and 30 behind B,
  // not at the whole flow of the distributor. Nothing follows C, so it has none.
  EXPECT_NEAR(a->getDurchschleifDruckverlust(), 0.03 * 80, 1e-9);
  EXPECT_NEAR(b->getDurchschleifDruckverlust(), 0.01 * 30, 1e-9);
  EXPECT_EQ(c->getDurchschleifDruckverlust(), 0);
  // From the end to the unit: box 3 and feed 3.6 of C, passing through B 0.3 and its feed 4.8,
  // passing through A 2.4 and the main duct 9.6, together 23.7 Pa. The terminal's own duct has
  // length 0.
  EXPECT_NEAR(c->firstChild<CLDurchlass>()->getStrangdruckverlust(), (3 + 3.6) + (0.3 + 4.8) + (2.4 + 9.6),
              1e-9);
  EXPECT_EQ(stueckliste(*b), (Mengen{{"BOX4", 1}, {"ROHR125", 3}}));
}

TEST_F(Verteilerkette, AChainedTerminalTakesTheLossOfItsDistributorNotThatOfPassingThrough) {
  CLDurchlass& erster = *a->firstChild<CLDurchlass>();
  CLDurchlass& zweiter = baueDurchlass(erster, *erster.getRaum());
  rechne();
  // Without a loss for passing through, the comparison below would hold even if the wrong loss
  // were taken.
  ASSERT_GT(a->getDurchschleifDruckverlust(), 0);
  EXPECT_NEAR(zweiter.getStrangdruckverlustOhneDrosseln() - zweiter.kanalTeil().druckverlust,
              erster.getStrangdruckverlustOhneDrosseln(), 1e-9);
}

TEST_F(Verteilerkette, TerminalsAreMatchedToTheWorstStrandOfTheirOwnDistributor) {
  setzeSetartikel("WoLuft/Sets_Durchlaesse/EINZEL", "DROSSEL", kDrossel);
  ohneAbgleich();
  b->firstChild<CLDurchlass>()->setKanallaenge(1);
  const CLDurchlass& kurz = durchlass(*b, 10, 2);
  rechne();

  // Within B the strands differ by 5 - 2 = 3 Pa, and at 10 m³/h setting 3 takes 0.3 * 10 = 3 Pa.
  // Throttles were left open in rechne(), so this step alone sets them.
  b->sammleDrosselnDurchlaesse();
  EXPECT_EQ(kurz.eigenTeil().drosseln.at(0)->getStellungText(), "3") << "5 Pa of duct against 2 Pa";
  EXPECT_NEAR(kurz.getStrangdruckverlust(), b->firstChild<CLDurchlass>()->getStrangdruckverlust(), 1e-9);
}

TEST_F(Verteilerkette, TheDecentralStepLeavesTheFeedThrottleToTheLaterOne) {
  setzeSetartikel("WoLuft/Sets_Luftkanaele/K100", "DROSSEL", kDrossel);
  ohneAbgleich();
  a->firstChild<CLDurchlass>()->setKanallaenge(2.025);
  rechne();

  // 8.1 + 12 + 9.6 Pa against the 23.7 Pa at the end of the chain.
  const CLDrosselelement& drossel = *c->kanalTeil().drosseln.at(0);
  // The strand at A loses 29.7 Pa, so the feed of C can take 29.7 - 23.7 = 6 Pa, which is 0.2 * 30
  // at setting 2. The decentral step has to leave that throttle open, and the full step then sets
  // it.
  c->verteileDruckverlustRekursiv({.dezentral = true});
  EXPECT_FALSE(drossel.istAktiv());
  c->verteileDruckverlustRekursiv({});
  EXPECT_NEAR(drossel.getDruckverlust(), 6, 1e-9);
}

TEST_F(Verteilerkette, WarnsWhenALaterDistributorHasTheWorstStrandByAnyMargin) {
  // Without throttles the worst strand after A is B's with 24.8 Pa: 8 in its box at 80 m³/h, 4.8 in its feed,
  // 2.4 passing through A and 9.6 in the main duct. The strand at A has 12 Pa in the box, which carries all
  // 120 m³/h, 9.6 in the main duct, and 4 Pa for each metre of its own duct at 40 m³/h. C's strand gains 3 Pa
  // for each metre of its duct at 30 m³/h: with 5 m it is the worst, behind the last of the row.
  const std::tuple<double, double, bool> faelle[] = {{0.675, 0, true}, {1.0, 0, false}, {1.0, 5, true}};
  // The strand at A has 24.3 Pa with 0.675 m, just below the 24.8 Pa of B, so there is a warning.
  // With 1 m it has 25.6 Pa and is the worst. With 5 m at the end, C's strand reaches 23.7 + 15 =
  // 38.7 Pa and the warning returns.
  for (const auto& [laenge, amEnde, gewarnt] : faelle) {
    SCOPED_TRACE(testing::Message() << laenge << ' ' << amEnde);
    a->firstChild<CLDurchlass>()->setKanallaenge(laenge);
    c->firstChild<CLDurchlass>()->setKanallaenge(amEnde);
    rechne();
    ASSERT_NEAR(a->firstChild<CLDurchlass>()->getStrangdruckverlustOhneDrosseln(), 21.6 + 4 * laenge, 1e-9);
    rkClearMessages();
    pruefeAbgleich(zoneSettings());
    // Matches turns the matcher into a function with a boolean result, so one line covers the
    // cases with and without a warning.
    EXPECT_EQ(Matches(Contains(HasSubstr("zuluftseitig")))(hostMessages()), gewarnt);
  }
}

TEST_F(Verteilerkette, ARowWithoutStrandsHasNoWorstStrandToWarnOf) {
  for (CLVerteiler* verteiler : {a, b, c}) verteiler->RemoveChild(*verteiler->firstChild<CLDurchlass>());
  rechne();
  // The row must still stand after its terminals are gone; otherwise the missing message would
  // prove nothing.
  ASSERT_EQ(verteilerGestalt(zuluft()), "A B C");
  rkClearMessages();
  pruefeAbgleich(zoneSettings());
  EXPECT_THAT(hostMessages(), Not(Contains(HasSubstr("überarbeitet"))));
}

TEST_F(Verteilerkette, AWiderFeedKeepsItsLengthAndReplacesAStoredSet) {
  c->aktualisiereZuleitungsartikel();
  c->setZuleitungslaengeAnPosition(1, 7);
  c->setVerteilersetId(handleVon("DZ100"));
  // 61 m³/h is just above the 60 of K100, so the feed becomes K125. The stored DZ100 has a D100
  // inlet that no longer fits, and it is replaced by DZ125. The length of 7 m moves on to the new
  // duct.
  c->firstChild<CLDurchlass>()->setVolumenstrom(61);
  c->ancestor<CLZentralgeraet>()->aktualisiereVerteiler();

  const std::string text =
      "Das manuell eingestellte Verteilerset musste aufgrund einer Dimensionsänderung der dezentralen "
      "Verteilung geändert werden!";
  EXPECT_EQ(pruefe(*c), Texte{text});
  EXPECT_EQ(c->getMeldungen(), Texte{"Fehler: " + text});
  EXPECT_EQ(sets(*c), "K125 DZ125");
  EXPECT_EQ(stueckliste(*c), (Mengen{{"BOX4", 1}, {"ROHR125", 7}}));
  // After the replacement the sets fit, so a second check has nothing more to report.
  EXPECT_EQ(pruefe(*c), Texte{});
}

TEST_F(Verteilerkette, AnAutomaticSetGrowsWithoutComplaint) {
  setzeZeilen("WoLuft/Sets_Verteiler", R"({"DZ100_8": ["", "D100", "D160", 1, "D75", 8, 0, 200, "0x800"]})");
  setzeZeilen("WoLuft/Sets_Verteiler/DZ100_8", R"({"BOX8": [0, "", 1, 1, 1, 0, 999, 1, 0, "0x2c"]})");
  // Five terminals are more than the four outlets of DZ100, while 30 + 4 * 5 = 50 m³/h still fits
  // K100. So the distributor set grows and the feed stays.
  for (int i = 0; i < 4; ++i) durchlass(*c, 5);
  EXPECT_EQ(pruefe(*c), Texte{});
  EXPECT_EQ(sets(*c), "K100 DZ100_8");
}

TEST_F(Verteilerkette, TooMuchAirForEveryFeedEndsInAMessageEvenWithSubDistributors) {
  // C now carries 30 + 200 = 230 m³/h, more than the 150 of K125, the widest feed in the row's
  // range. Both sets stay empty, but A still counts the air: 120 + 200 = 320.
  verteiler(*c, "U", {200}).setVerteilersetId(handleVon("UVT"));
  c->ancestor<CLZentralgeraet>()->aktualisiereVerteiler();
  EXPECT_EQ(sets(*c), " ");
  EXPECT_EQ(a->berechneVolumenstrom(), 320);
  EXPECT_FALSE(pruefe(*c).empty());
}

TEST_F(TStueck, EachCarriesItsBranchAndAllThatFollows) {
  CLVerteiler& a = verteiler(zuluft(), "A", {30});
  CLVerteiler& b = verteiler(zuluft(), "B", {40});
  CLVerteiler& c = verteiler(zuluft(), "C", {50});
  // VT4 cannot pass air on, so a T-piece stands before each distributor except the last, with that
  // distributor as its branch.
  ASSERT_EQ(verteilerGestalt(zuluft()), "T(A) T(B) C");
  CLTStueck& erstes = *a.ancestor<CLTStueck>();
  CLTStueck& zweites = *b.ancestor<CLTStueck>();
  zweites.setzeKanallaenge(2);
  rechne();

  EXPECT_EQ(erstes.getVolumenstrom(), 120);
  EXPECT_EQ(zweites.getVolumenstrom(), 90);
  // The T-piece itself is counted at all of its 90 m³/h, the branch at the 40 of B and the
  // straight way at the 50 of C.
  EXPECT_EQ(bauteile(zweites.eigenTeil()), (Texte{"TSTUECK 0.9@90", "T_ABZWEIG 8@40", "T_GERADE 2.5@50"}));
  EXPECT_EQ(bauteile(zweites.kanalTeil()), (Texte{"ROHR160 1.8@90", "BOGEN 3.6@90"}));
  // The first T-piece on the way: 0.01 * 120 for the piece, 0.05 * 90 for its straight way and 9.6
  // for its duct at 120 m³/h. B adds 0.23 * 40 = 9.2 of its own, from box, sleeve, four metres of
  // duct and two bends; C adds 0.23 * 50 = 11.5.
  const double davor = 1.2 + 4.5 + 9.6;
  EXPECT_NEAR(b.firstChild<CLDurchlass>()->getStrangdruckverlust(), 9.2 + (0.9 + 8 + 5.4) + davor, 1e-9);
  EXPECT_NEAR(c.firstChild<CLDurchlass>()->getStrangdruckverlust(), 11.5 + (0.9 + 2.5 + 5.4) + davor, 1e-9);

  const ElementId id = zweites.getId();
  saveAndReload();
  // The length of 2 m survives the reload. The entries for branch and straight way add losses but
  // do not appear in the parts list.
  EXPECT_EQ(stueckliste(*rkGetElementById(id)), (Mengen{{"TSTUECK", 1}, {"ROHR160", 2}, {"BOGEN", 2}}));
}

TEST_F(TStueck, LengthsFixedByTheCatalogStayAndEachDuctHasItsOwn) {
  setzeZelle("WoLuft/Sets_Luftkanaele/HAUPT", "ROHR160", SetArtikelSpalte::Flags, "0x802c");
  setzeZeilen("WoLuft/Sets_Luftkanaele/HAUPT", R"({"ROHR125": [0, "", 0, 50, 1, 0, 0, 0, 0, "0x802c"]})");
  const CLVerteiler& a = verteiler(zuluft(), "A", {50});
  verteiler(zuluft(), "B", {50});
  CLTStueck& tstueck = *a.ancestor<CLTStueck>();
  // Without the lowest flag bit the catalog's length holds, so the 9 m change nothing. ROHR160
  // keeps 4 m and ROHR125 its own 1 m, which loses 0.02 * 100 = 2 Pa.
  tstueck.setzeKanallaenge(9);
  rechne();

  EXPECT_EQ(bauteile(tstueck.kanalTeil()), (Texte{"ROHR160 4@100", "BOGEN 4@100", "ROHR125 2@100"}));
  EXPECT_EQ(stueckliste(tstueck), (Mengen{{"TSTUECK", 1}, {"ROHR160", 4}, {"BOGEN", 2}, {"ROHR125", 1}}));
}

TEST_F(TStueck, CountsItsBranchAsOneConnectionForComputedQuantities) {
  // Two sleeves for each branch connection.
  setzeZeilen("WoLuft/Sets_TStueck/T160", R"({"MUFFE": [0, "", 1, 1, 1, 0, 0, 1, 0, "0x5c"]})");
  setzeZeilen("WoLuft/Kalkulation", R"({"MUFFE": [1, 0]})");
  setzeZeilen("WoLuft/Kalkulation/MUFFE", R"({"MUFFE": [0, 2]})");
  const CLVerteiler& a = verteiler(zuluft(), "A", {30});
  verteiler(zuluft(), "B", {40});
  CLTStueck& tstueck = *a.ancestor<CLTStueck>();

  // One branch times two sleeves gives 2. The index on the map yields 0 for a missing article, so
  // a missing sleeve fails the comparison rather than throwing.
  EXPECT_EQ(stueckliste(tstueck)["MUFFE"], 2);
  EXPECT_EQ(tstueck.eigenTeil().mengen.at(handleVon("MUFFE")), 2);
}

TEST_F(TStueck, ItsDuctIsChosenForAllTheAirItCarriesThroughItsOneInlet) {
  // A duct up to 50 m³/h, and two that count the inlets: one for one, one for two.
  setzeZeilen("WoLuft/Sets_Luftkanaele/HAUPT", R"({"ROHR125": [0, "", 0, 50, 1, 0, 50, 0, 0, "0x802c"],
                                                   "ROHR100": [0, "", 0, 50, 1, 0,  0, 1, 0, "0x812c"],
                                                   "ROHR90":  [0, "", 0, 50, 1, 0,  0, 2, 0, "0x812c"]})");
  const CLVerteiler& a = verteiler(zuluft(), "A", {30});
  verteiler(zuluft(), "B", {40});
  CLTStueck& tstueck = *a.ancestor<CLTStueck>();
  ASSERT_EQ(tstueck.getVolumenstrom(), 70);
  // At 70 m³/h ROHR125 with its limit of 50 drops out; judged by the 30 of the branch alone it
  // would be taken. ROHR100 counts one inlet and fits, ROHR90 counts two and does not.
  EXPECT_EQ(stueckliste(tstueck), (Mengen{{"TSTUECK", 1}, {"ROHR160", 4}, {"BOGEN", 2}, {"ROHR100", 1}}));
}

TEST_F(TStueck, TakesNoSecondBranchAndGoesWithItsOwn) {
  CLVerteiler& a = verteiler(zuluft(), "A", {30});
  CLVerteiler& b = verteiler(zuluft(), "B", {40});
  verteiler(zuluft(), "C", {50});
  EXPECT_EQ(a.getParent()->InsertCopy(b), nullptr);
  EXPECT_FALSE(a.getParent()->CanDelete(a.getParent()));

  // Removing B takes its T-piece along, while the one before A stays because C still follows. That
  // one now carries 30 + 50 = 80.
  b.getParent()->RemoveChild(b);
  EXPECT_EQ(verteilerGestalt(zuluft()), "T(A) C");
  EXPECT_EQ(a.ancestor<CLTStueck>()->getVolumenstrom(), 80);
}

}  // namespace
}  // namespace ravo
