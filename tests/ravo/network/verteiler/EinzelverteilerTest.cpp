/*
 * Runs distributors through the network calculation, the parts list and the checks, and compares
 * the outcome as text or numbers. A typical test selects sets or changes catalog cells, builds a
 * distributor with terminals on the supply side, calls rechne and then reads losses, throttle
 * settings or orders. Parts are written as loss@flow, so BOX4 8@80 means 8 Pa at 80 m³/h. In the
 * default set the box loses V/10 and an outlet fitting V/20; room duct loses V/10 per metre.
 */
#include "VerteilerTest.h"
#include "platform/host/HostShell.h"
#include "platform/host/PartsList.h"

namespace ravo {
namespace {

using Verteiler = VerteilerTest;

TEST_F(Verteiler, LossesOfBoxOutletsAndFeedAddUpInTheStrand) {
  CLVerteiler& a = baueVerteiler(zuluft());
  const CLDurchlass& wohnen = durchlass(a, 30, 2);
  durchlass(a, 50);
  rechne();

  EXPECT_EQ(a.GetValue(CLVerteiler::kWertVolumenstrom), 80);
  EXPECT_EQ(bauteile(a.eigenTeil()), (Texte{"BOX4 8@80", "STUTZEN 1.5@30", "STUTZEN 2.5@50"}));
  EXPECT_EQ(bauteile(a.kanalTeil()), (Texte{"ROHR160 3.2@80", "BOGEN 3.2@80"}));
  // The distributor reports the loss of its box alone; outlet fittings and feed show up in the
  // strand.
  EXPECT_NEAR(a.GetValue(CLVerteiler::kWertDruckverlust), 8, 1e-9);
  // The strand consists of 2 m of room duct at 30 / 10 Pa each, its own outlet fitting, the box at
  // the full 80 m³/h, and the feed with its bends at 3.2 Pa each.
  EXPECT_NEAR(wohnen.getStrangdruckverlust(), 6 + 1.5 + 8 + 6.4, 1e-9);
}

// The 60 m³/h of the double run split into two ducts of 30. Their fittings lie in parallel, so
// they appear as one entry of 30 / 20 = 1.5 Pa, ahead of the terminals that were added earlier.
TEST_F(Verteiler, DoubleRunsComeFirstAndHalveOrShareAnOutletFitting) {
  CLVerteiler& a = verteiler(zuluft(), "A", {10, 30});
  doppelDurchlass(a, 60);
  rechne();
  EXPECT_EQ(bauteile(a.eigenTeil()),
            (Texte{"BOX4 10@100", "STUTZEN 1.5@30", "STUTZEN 0.5@10", "STUTZEN 1.5@30"}));

  // With this cell changed, one fitting serves two ducts: the pair of the double run puts 60 m³/h
  // on the first, and the two single runs put 10 + 30 = 40 on the second.
  setzeZelle("WoLuft/Sets_Verteiler/VT4", "STUTZEN", SetArtikelSpalte::Flags, "0x8c80bc");
  rechne();
  // Stops here if the list differs, because back() on an empty list would be undefined.
  ASSERT_EQ(bauteile(a.eigenTeil()), (Texte{"BOX4 10@100", "STUTZEN 3@60", "STUTZEN 2@40"}));
  EXPECT_EQ(a.eigenTeil().bauteile.back().elemente.size(), 2U);
}

TEST_F(Verteiler, ModuleLossPrefersTheRowForTheWayItIsFed) {
  // Method 2 takes the flow of the connections, method 1 the through flow, of which there is none.
  setzeZeilen("Druckverluste/einfach", R"({"BOX4P": [2, 2], "BOX4S": [1, 1]})");
  setzeZeilen("Druckverluste/mehrfach/Zuluft", R"({"BOX4P": ["", "0.2*V"], "BOX4S": ["", "0.3*V"]})");
  CLVerteiler& a = verteiler(zuluft(), "A", {50});
  rechne();
  EXPECT_EQ(bauteile(a.eigenTeil()).at(0), "BOX4 10@50");

  // A second distributor puts a T-piece in front of A, which moves A from row BOX4P to BOX4S. The
  // zero shows which row was used: BOX4P would give 0.2 * 50 = 10 Pa and the general BOX4 row 5
  // Pa.
  verteiler(zuluft(), "B", {20});
  rechne();
  EXPECT_EQ(bauteile(a.eigenTeil()).at(0), "BOX4 0@0") << "below a T-piece";
}

TEST_F(Verteiler, PartsListCountsOutletsAndBlankingCoversUnderBothHeadings) {
  CLVerteiler& a = verteiler(zuluft(), "A", {30, 50});
  EXPECT_EQ(baueBlinddeckel(a).getName(), "Blinddeckel (Zuluft)");
  // The feed articles must exist before a length can be given by position; position 1 is ROHR160.
  a.aktualisiereZuleitungsartikel();
  a.setZuleitungslaengeAnPosition(1, 6.5);

  EXPECT_EQ(stueckliste(a),
            (Mengen{{"BOX4", 1}, {"STUTZEN", 2}, {"DECKEL", 1}, {"ROHR160", 6.5}, {"BOGEN", 2}}));
  // The comparison above has already taken its rows, so they are collected once more to look at
  // heading, unit and location.
  a.AddToStueckliste();
  Texte zeilen;
  for (const PartsListRow& zeile : CStListeManager::takeRows()) {
    if (key(zeile.article) == "BOX4" || key(zeile.article) == "ROHR160") {
      zeilen.push_back(zeile.heading + ": " + zeile.unit);
      EXPECT_EQ(zeile.location, root().getId());
    }
  }
  EXPECT_EQ(zeilen, (Texte{"Geräte und Zubehör: Stck.", "Luftverteilsystem: "}));
}

TEST_F(Verteiler, EachOfTwoFeedDuctsCountsWithItsOwnLength) {
  // The new row joins the existing ones of HAUPT, so the feed now has ROHR160 at position 1 and
  // ROHR125 at position 2.
  setzeZeilen("WoLuft/Sets_Luftkanaele/HAUPT", R"({"ROHR125": [0, "", 0, 50, 1, 0, 0, 0, 0, "0x2000802d"]})");
  CLVerteiler& a = verteiler(zuluft(), "A", {100});
  a.aktualisiereZuleitungsartikel();
  a.setZuleitungslaengeAnPosition(2, 3);
  rechne();

  // 4 m of ROHR160 and 3 m of ROHR125 make 7. ROHR125 still counts in the losses of this
  // distributor, 3 m at 2 Pa each, although its order appears at the central unit.
  EXPECT_EQ(a.getKanalMenge(), 7);
  EXPECT_EQ(bauteile(a.kanalTeil()), (Texte{"ROHR160 4@100", "BOGEN 4@100", "ROHR125 6@100"}));
  EXPECT_EQ(stueckliste(a), (Mengen{{"BOX4", 1}, {"STUTZEN", 1}, {"ROHR160", 4}, {"BOGEN", 2}}));
  EXPECT_EQ(stueckliste(*a.ancestor<CLZentralgeraet>()), (Mengen{{"ROHR125", 3}})) << "handed up";
}

TEST_F(Verteiler, ModulesFollowConnectionsAndFlow) {
  const struct {
    std::vector<double> stroeme;
    // The flow that one module carries; 0 sets no limit, so that the connections alone decide.
    double maxJeModul;
    int module;
    const char* verlust;
    /// Widens the flow that a module carries.
    double anpassung = 0.0;
  } faelle[] = {
      {{10, 10}, 50, 1, "MODUL 6@20"},   {{10, 10, 10}, 50, 2, "MODUL 6@30"},
      {{50, 50}, 50, 2, "MODUL 20@100"}, {{115}, 50, 3, "MODUL 11.5@115"},
      {{400}, 50, 3, "MODUL 40@400"},    {{1, 1, 1, 1, 1, 1, 1, 3}, 50, 3, "MODUL 1@10"},
      {{400}, 0, 1, "MODUL 120@400"},    {{115}, 50, 2, "MODUL 23@115", 0.25},
  };
  waehleSets({{Abschnitt::Zentralverteiler, "VTM"}});
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.verlust);
    setzeZelle("WoLuft/Sets_Verteiler", "VTM", SetSpalte::MaxVolumenstrom, fall.maxJeModul);
    zoneSettings().setAnpassungsfaktor(fall.anpassung);
    // Both values are set on every pass, so no case inherits the factor of another.
    zoneSettings().setAnpassungsfaktorGueltig(fall.anpassung != 0.0);
    CLVerteiler& a = verteiler(zuluft(), "A", fall.stroeme);
    rechne();
    EXPECT_EQ(a.getArtikelMenge().anzahl, fall.module);
    EXPECT_EQ(bauteile(a.eigenTeil()), Texte{fall.verlust});
    // Without this the next distributor would stand beside the old one and be fed through a
    // T-piece.
    zuluft().RemoveChild(a);
  }
}

TEST_F(Verteiler, GrowsIntoALargerSetAndShrinksBack) {
  CLVerteiler& a = verteiler(zuluft(), "A", {10, 10, 10});
  EXPECT_EQ(a.ermittleVerteilerset(handleVon("D75")).anzahl, 1);
  EXPECT_EQ(key(a.getVerteilersetId()), "VT4");

  durchlass(a, 10);
  // VT4 is full with four terminals, and the search wants a free outlet, so it moves on to VT8 and
  // keeps it: 8 - 4 = 4 are free.
  const FreieAnschluesse frei = a.ermittleVerteilerset(handleVon("D75"));
  EXPECT_TRUE(frei);
  EXPECT_EQ(frei.anzahl, 4);
  EXPECT_EQ(key(a.getVerteilersetId()), "VT8");

  CLDurchlass& fuenfter = durchlass(a, 10);
  EXPECT_EQ(pruefe(a), Texte{});
  EXPECT_EQ(stueckliste(a), (Mengen{{"BOX8", 1}, {"ROHR160", 4}, {"BOGEN", 2}}));

  // The check asks whether the existing terminals fit, not whether there is room for another, so
  // VT4 is enough for four.
  a.RemoveChild(fuenfter);
  EXPECT_EQ(pruefe(a), Texte{});
  EXPECT_EQ(key(a.getVerteilersetId()), "VT4") << "a full set will do";

  // Setting the id by hand stores the set. From then on the search looks for a free outlet in this
  // set alone.
  a.setVerteilersetId(handleVon("VT4"));
  EXPECT_FALSE(a.ermittleVerteilerset(handleVon("D75"))) << "a stored set is not exchanged";
}

TEST_F(Verteiler, WhereNoSetHasRoomForTheDuctsTheAnswerIsNoAndTheSetStays) {
  CLVerteiler& a = verteiler(zuluft(), "A", {10, 10, 10, 10, 10, 10, 10});
  // Seven terminals need VT8; the requests below rely on exactly one outlet being left.
  ASSERT_TRUE(a.ermittleVerteilerset(handleVon("D75")));
  ASSERT_EQ(key(a.getVerteilersetId()), "VT8");

  const FreieAnschluesse eine = a.ermittleVerteilerset(handleVon("D75"), 0.0, 1);
  EXPECT_TRUE(eine.vorhanden);
  EXPECT_EQ(eine.anzahl, 1);
  // The last argument is the number of ducts wanted. A failed search must leave the current set in
  // place, or the seven terminals would hang on a set that is too small.
  EXPECT_FALSE(a.ermittleVerteilerset(handleVon("D75"), 0.0, 2).vorhanden) << "VT8 has one outlet left";
  EXPECT_EQ(key(a.getVerteilersetId()), "VT8") << "not the zone's VT4, with seven terminals on it";

  durchlass(a, 10);
  EXPECT_FALSE(a.ermittleVerteilerset(handleVon("D75")).vorhanden);
  EXPECT_EQ(key(a.getVerteilersetId()), "VT8");
  EXPECT_EQ(pruefe(a), Texte{});
}

TEST_F(Verteiler, TheUserCanAddTerminalsUntilTheLargestSetIsFull) {
  // Answers the choice of child class in place of a user. It registers itself for its lifetime and
  // clears the registration when destroyed, so no pointer to a dead local object stays behind.
  struct WaehltDurchlass : HostShell {
    WaehltDurchlass() { setHostShell(this); }
    ~WaehltDurchlass() override { setHostShell(nullptr); }
    int chooseChildClass(std::span<const ChildClass> klassen) override {
      // Picks the terminal wherever it stands among the first two entries.
      return klassen.front().childType == Typ::Durchlass ? 0 : 1;
    }
  } shell;
  CLVerteiler& a = baueVerteiler(zuluft());
  for (int i = 0; i < 8; ++i) ASSERT_NE(a.InsertNewChild(), nullptr) << i;

  EXPECT_EQ(a.InsertNewChild(), nullptr);
  EXPECT_EQ(a.zaehleBlinddeckel(), 8);
  EXPECT_EQ(key(a.getVerteilersetId()), "VT8") << "a refusal changes nothing";
}

TEST_F(Verteiler, ReportsTooMuchAirAndTooManyConnections) {
  CLVerteiler& a = verteiler(zuluft(), "A", {25, 25, 25, 25});
  // Storing VT4 keeps the check from moving to a larger set. Four times 25 is exactly the
  // permitted 100 m³/h and passes; one more terminal with 1 m³/h exceeds both the flow and the
  // four outlets.
  a.setVerteilersetId(handleVon("VT4"));
  EXPECT_EQ(pruefe(a), Texte{});

  durchlass(a, 1);
  const std::string luft = "Der maximale Volumenstrom wurde am Verteiler A überschritten!";
  const std::string anschluesse = "Die maximale Anzahl an Anschlüssen wurde am Verteiler A überschritten!";
  EXPECT_EQ(pruefe(a), (Texte{luft, anschluesse}));
  EXPECT_EQ(a.getMeldungen(), (Texte{"Fehler: " + luft, "Fehler: " + anschluesse}));

  // Unnamed, it is called as the place of its messages calls it.
  a.setName("");
  const std::string ort = a.getDisplayName();
  ASSERT_NE(ort, "");
  EXPECT_EQ(pruefe(a),
            (Texte{"Der maximale Volumenstrom wurde am Verteiler " + ort + " überschritten!",
                   "Die maximale Anzahl an Anschlüssen wurde am Verteiler " + ort + " überschritten!"}));
  a.setName("A");

  // The factor raises the limit from 100 to 110, so 101 m³/h passes again and the complaint about
  // connections remains.
  zoneSettings().setAnpassungsfaktor(0.1);
  zoneSettings().setAnpassungsfaktorGueltig(true);
  EXPECT_EQ(pruefe(a), Texte{anschluesse});
  EXPECT_EQ(a.getErrorCount(), 1);
}

TEST_F(Verteiler, TellsOnlyTheHostOfDimensionModulesAndQuantities) {
  // Each of these settings provokes one of the messages below, in a different order: no module
  // permitted, a set with another inlet dimension, 0.5 m of feed and 10 bends.
  setzeZelle("WoLuft/Sets_Verteiler/DZ125", "BOX4", SetArtikelSpalte::MaxMenge, 0);
  CLVerteiler& a = verteiler(zuluft(), "A", {20});
  a.setVerteilersetId(handleVon("DZ125"));
  a.setZuleitungslaenge(handleVon("ROHR160"), 0.5);
  a.kanalTeil().mengen[handleVon("BOGEN")] = 10;

  EXPECT_EQ(pruefe(a), (Texte{"Die Zuleitungsdimension passt nicht zur Verteilereingangsdimension.",
                              "Die maximale Anzahl an Verteilermodulen wurde überschritten.",
                              "Bei folgenden Artikeln wurde die minimale Menge unterschritten: \r\n"
                              "Artikel: ROHR160, aktuelle Menge: 0.50\r\n",
                              "Bei folgenden Artikeln wurde die maximale Menge überschritten: \r\n"
                              "Artikel: BOGEN, aktuelle Menge: 10.00\r\n"}));
  // These findings are returned to the caller but not kept as messages on the distributor.
  EXPECT_FALSE(a.hatMeldungen());
}

TEST_F(Verteiler, ValidationReplacesAStoredSetThatNoLongerFitsButStoresNoNewOne) {
  CLVerteiler& a = verteiler(zuluft(), "A", {20});
  a.pruefeManuelleSets();
  // 0 means that no set is stored, and the validation leaves it so.
  EXPECT_EQ(a.eigenTeil().set, 0U);

  // VT8 is larger than one terminal needs but fits, so it stays; UVT does not fit and gives way to
  // VT4. The first pair is spelled out because the type of the list is deduced from it.
  for (const auto& [gespeichert, danach] : {std::pair{"VT8", "VT8"}, {"UVT", "VT4"}}) {
    a.setVerteilersetId(handleVon(gespeichert));
    a.pruefeManuelleSets();
    EXPECT_EQ(key(a.eigenTeil().set), danach);
  }
}

TEST_F(Verteiler, OutletThrottlesAbsorbTheDifferenceAndAreOrderedWhenUsed) {
  waehleSets({{Abschnitt::Zentralverteiler, "VTD"}});
  CLVerteiler& a = baueVerteiler(zuluft());
  CLDurchlass& kurz = durchlass(a, 20, 1);
  CLDurchlass& lang = durchlass(a, 20, 5);
  const Drosselliste& drosseln = a.eigenTeil().drosseln;

  // The second pass must reach the same result: throttles already set may neither pile up nor be
  // counted as part of the difference. At 20 m³/h the ducts lose 2 and 10 Pa, and setting 4
  // supplies the missing 8.
  for (int lauf = 0; lauf < 2; ++lauf) {
    rechne();
    ASSERT_EQ(drosseln.size(), 2U);
    EXPECT_EQ(drosseln[0]->getStellungText(), "4") << "8 Pa at 20 m³/h";
    EXPECT_FALSE(drosseln[1]->istAktiv());
    EXPECT_NEAR(kurz.getStrangdruckverlust(), lang.getStrangdruckverlust(), 1e-9);
    EXPECT_EQ(stueckliste(a).at("DROSSEL"), 1);
  }

  // The short duct now loses 2.5 Pa against 10, and setting 3 gives 3 * 25 / 10 = 7.5 Pa.
  kurz.setVolumenstrom(25);
  rechne();
  EXPECT_EQ(drosseln[0]->volumenstrom, 25);
  EXPECT_EQ(drosseln[0]->getStellungText(), "3") << "7.5 Pa at 25 m³/h";

  // With one strand left there is nothing to balance, so its throttle goes too. The reference kurz
  // must not be used after this.
  a.RemoveChild(kurz);
  EXPECT_TRUE(lang.getStrangdrosseln().empty());
  EXPECT_FALSE(stueckliste(a).contains("DROSSEL"));
}

TEST_F(Verteiler, ADoubleRunGetsAThrottleInEachDuct) {
  waehleSets({{Abschnitt::Zentralverteiler, "VTD"}});
  CLVerteiler& a = baueVerteiler(zuluft());
  durchlass(a, 20, 3);
  const CLDurchlass& doppelt = doppelDurchlass(a, 40);
  rechne();

  // The strand holds one throttle that stands for both ducts. It is set for half the flow, 3 * 20
  // / 10 = 6 Pa, and ordered twice.
  ASSERT_EQ(doppelt.getStrangdrosseln().size(), 1U);
  EXPECT_EQ(doppelt.getStrangdrosseln()[0]->getStellungText(), "3") << "6 Pa at 20 m³/h";
  EXPECT_EQ(stueckliste(a).at("DROSSEL"), 2);
}

TEST_F(Verteiler, TheWorstStrandKeepsOpenAThrottleThatItSharesWithAnother) {
  // Puts the throttle into the room duct, where a chained terminal shares it, and not at the
  // outlet of the distributor.
  setzeSetartikel("WoLuft/Sets_Luftkanaele/RAUM", "DROSSEL", kDrossel);
  CLVerteiler& a = baueVerteiler(zuluft());
  CLDurchlass& vorn = durchlass(a, 20, 1);
  // Chained behind, its air passes the duct of the first terminal and that duct's throttle.
  CLDurchlass& hinten = baueDurchlass(vorn, addRoom("Raum", RoomUse::Living, 20), 20);
  hinten.ermittleArtikel();
  hinten.setKanallaenge(3);
  rechne();

  // Shared at 40 m³/h: 1 m of duct 4 Pa, box 4, outlet fitting 2, feed 1.6 and bends 1.6. Its own 3 m at
  // 20 m³/h: 6 Pa.
  EXPECT_NEAR(zoneSettings().getMaxStrangdruckverlust(Seite::Zuluft), 13.2 + 6, 1e-9);
  EXPECT_NEAR(hinten.getStrangdruckverlust(), 13.2 + 6, 1e-9);
  ASSERT_EQ(vorn.kanalTeil().drosseln.size(), 1U);
  // Closing it would raise both strands alike and make the worst one worse without bringing them
  // closer.
  EXPECT_FALSE(vorn.kanalTeil().drosseln[0]->istAktiv());
  EXPECT_NEAR(vorn.getDruckdifferenz(), 6, 1e-9) << "left to a throttle of its own";
}

TEST_F(Verteiler, BalancesAgainstItsOwnWorstStrand) {
  waehleSets({{Abschnitt::Zentralverteiler, "VTD"}});
  // Keeps rechne from setting the throttles, so that the steps of the distributor can be run
  // singly below.
  ohneAbgleich();
  CLVerteiler& a = baueVerteiler(zuluft());
  const CLDurchlass& kurz = durchlass(a, 20, 1);
  const CLDurchlass& lang = durchlass(a, 20, 3);
  rechne();
  EXPECT_EQ(a.getUnguenstigsterDurchlass(), &lang);

  // The worst loss has to be stored and the losses of the terminals refreshed before the
  // difference is read. It is 2 m more duct at 2 Pa each, and setting 2 absorbs it with 2 * 20 /
  // 10 = 4 Pa.
  a.speichereMaxStrangdruckverlust();
  a.aktualisiereDurchlassDruckverluste();
  EXPECT_NEAR(kurz.getVerteilerDifferenz(), 4, 1e-9);
  a.berechneDurchlassDrosseln();
  EXPECT_EQ(a.eigenTeil().drosseln[0]->getStellungText(), "2");
  EXPECT_NEAR(kurz.getVerteilerDifferenz(), 0, 1e-9);
}

TEST_F(Verteiler, IsNamedAfterItsLocationWhichMustLieWithinItsParents) {
  CLVerteiler& a = baueVerteiler(zuluft());
  CLVerteiler& unten = baueVerteiler(a);
  const CProElement& geschoss = addFloor("OG");
  const CProElement& wohnung = addDwelling();
  unten.setOrtId(geschoss.getId());
  EXPECT_EQ(a.getDisplayName(), "ZVT (Geb.)");
  EXPECT_EQ(unten.getDisplayName(), "UVT (" + geschoss.getOrtsname() + ")");
  // The check returns true when the location does not fit, so false is the good result here.
  EXPECT_FALSE(unten.pruefeRaumzuordnung());

  unten.setOrtId(wohnung.getId());
  EXPECT_TRUE(unten.pruefeRaumzuordnung()) << "the project has no dwellings";
  rkGetAktProjekt()->setMitNutzungseinheiten(true);
  EXPECT_FALSE(unten.pruefeRaumzuordnung());

  // The parent now sits on one floor, and the whole building does not lie within a floor.
  a.setOrtId(geschoss.getId());
  unten.setOrtId(root().getId());
  EXPECT_TRUE(unten.pruefeRaumzuordnung());
  // No element has this id. The name falls back to the bare word, and the parent no longer limits
  // where the lower distributor may be.
  a.setOrtId(987654);
  EXPECT_EQ(a.getDisplayName(), "Verteiler");
  EXPECT_TRUE(a.pruefeRaumzuordnung());
  EXPECT_FALSE(unten.pruefeRaumzuordnung()) << "now held against the zone";
}

}  // namespace
}  // namespace ravo
