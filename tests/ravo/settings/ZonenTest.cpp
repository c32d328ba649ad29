/*
 * Checks the functions that answer questions by zone: which settings and which unit belong to an
 * element, which terminals serve a room, and how zones, rooms and network elements are listed and
 * numbered. The fixture Zonen supplies rooms on two floors, and haenge() links network elements
 * straight into the tree. Network and building are tied by stored ids, a location for a unit and a
 * room for a terminal. The tests therefore change either the tree or an id and ask again, which
 * shows that no outdated answer is kept.
 */
#include <gmock/gmock.h>

#include <random>
#include <stdexcept>

#include "support/EngineTest.h"
#include "support/Netzbau.h"
#include "support/Testkatalog.h"

namespace ravo {
namespace {

using ::testing::ElementsAre;

/// Appends an element without any rule of the network.
template <class T>
T& haenge(CProElement& eltern, const CProElement* ort = nullptr) {
  // The location is stored before the element is linked, so it is already in place when the tree
  // takes ownership. The returned reference is valid only as long as the element exists.
  auto element = std::make_unique<T>();
  if (ort) static_cast<Netzelement&>(*element).setOrtId(ort->getId());
  return *elementCast<T>(eltern.linkChild(std::move(element)));
}

CLZentralgeraet& haengeGeraet(const CProElement& zone) {
  auto& geraet = haenge<CLZentralgeraet>(plant(), &zone);
  // Callers dereference getAusgang() directly, so the outlets must exist before the unit is handed
  // out.
  geraet.erzeugeAusgaenge();
  return geraet;
}

/// Two floors with a living room each, and a bath downstairs.
class Zonen : public EngineTest {
 protected:
  // Members are initialised in the order of their declaration, and a room goes to the floor added
  // last. Moving a line would put rooms on another floor.
  CProElement& unten = addFloor("EG");
  Raum& wohnen = addRoom("Wohnen", RoomUse::Living, 50);
  Raum& bad = addRoom("Bad", RoomUse::Bath, 40);
  CProElement& oben = addFloor("OG");
  Raum& kind = addRoom("Kind", RoomUse::Bedroom, 20);
};

TEST_F(Zonen, SettingsAreThoseOfTheZoneThatHoldsOrServesTheElement) {
  const auto zoneVon = [](const CProElement& element) -> const CProElement* {
    const auto* settings = getZentralgeraetSettings(&element, Uebernahme::Auslassen);
    return settings ? settings->getOwner() : nullptr;
  };
  const auto& verteiler = haenge<CLVerteiler>(*haengeGeraet(oben).getAusgang(Seite::Zuluft));
  const CLVerteiler lose;
  EXPECT_THAT((std::vector{zoneVon(bad), zoneVon(verteiler), zoneVon(lose)}), ::testing::Each(&root()));

  setZoneLevel(Zonenebene::Geschoss);
  // With floors as zones, the distributor finds oben through the location of its unit. The root
  // still has settings of its own, whereas the element between root and floor has none, and a
  // distributor outside the tree belongs to no zone. At project level above, even that one got the
  // settings of the root.
  EXPECT_THAT((std::vector{zoneVon(bad), zoneVon(oben), zoneVon(verteiler), zoneVon(root()),
                           zoneVon(*unten.getParent()), zoneVon(lose)}),
              ElementsAre(&unten, &oben, &oben, &root(), nullptr, nullptr));

  aktualisiereZonenSettingsAktiv();
  EXPECT_TRUE(zoneSettings(bad).istAktiv());
  EXPECT_FALSE(zoneSettings(root()).istAktiv());
}

TEST(Zonenwerte, CopiedLevelsAreRaisedToTheZoneButNoneStaysNone) {
  EXPECT_EQ(passeZonenwertAn(Zonenebene::Geschoss, Zonenebene::Bauabschnitt), Zonenebene::Geschoss);
  EXPECT_EQ(passeZonenwertAn(Zonenebene::Projekt, Zonenebene::Bauabschnitt), Zonenebene::Bauabschnitt);
  EXPECT_EQ(passeZonenwertAn(Zonenebene::Geschoss, Zonenebene::Wohnung), Zonenebene::Wohnung);

  // The finer of zone and value wins: Geschoss with Section gives Floor, while Dwelling stays. Any
  // means none and is passed through. Room is below the finest level allowed here and comes back
  // as Dwelling.
  const struct {
    Zonenebene zone;
    enProType wert, erwartet;
  } faelle[] = {
      {Zonenebene::Projekt, ProType::Section, ProType::Section},
      {Zonenebene::Bauabschnitt, ProType::Project, ProType::Section},
      {Zonenebene::Bauabschnitt, ProType::Any, ProType::Any},
      {Zonenebene::Bauabschnitt, ProType::Floor, ProType::Floor},
      {Zonenebene::Geschoss, ProType::Section, ProType::Floor},
      {Zonenebene::Geschoss, ProType::Any, ProType::Any},
      {Zonenebene::Geschoss, ProType::Dwelling, ProType::Dwelling},
      {Zonenebene::Wohnung, ProType::Room, ProType::Dwelling},
  };
  for (const auto& fall : faelle) {
    EXPECT_EQ(passeZonenwertAn2(fall.zone, fall.wert), fall.erwartet)
        << static_cast<int>(fall.zone) << " " << static_cast<int>(fall.wert);
  }
}

TEST_F(Zonen, UnitOfAZoneIsTheFirstInTheTreeThatStoresIt) {
  setZoneLevel(Zonenebene::Geschoss);
  CLZentralgeraet& erstes = haengeGeraet(unten);
  CLZentralgeraet& zweites = haengeGeraet(unten);
  EXPECT_EQ(getZentralgeraetDerZone(&bad), &erstes);
  EXPECT_EQ(getZentralgeraetDerZone(&kind), nullptr);
  EXPECT_EQ(getZentralgeraetDerZone(&root()), nullptr);

  // The returned pointer keeps the unit alive while it is out of the tree, so the reference erstes
  // stays usable. Linked again it goes to the end, which makes zweites the first one from then on.
  ElementPtr geloest = plant().unlinkChild(erstes);
  EXPECT_EQ(getZentralgeraetDerZone(&bad), &zweites);
  plant().linkChild(std::move(geloest));
  EXPECT_EQ(getZentralgeraetDerZone(&bad), &zweites);

  // Only the stored location changes, not the tree, and both zones must see it at once.
  zweites.setOrtId(oben.getId());
  EXPECT_EQ(getZentralgeraetDerZone(&bad), &erstes);
  EXPECT_EQ(getZentralgeraetDerZone(&kind), &zweites);
}

TEST_F(Zonen, TerminalsOfARoomAreThoseAWalkFindsWhateverIsEdited) {
  setZoneLevel(Zonenebene::Geschoss);
  const std::vector<const CProElement*> raeume{&wohnen, &bad, &kind};
  for (const CProElement* zone : {&unten, &oben}) {
    CLZentralgeraet& geraet = haengeGeraet(*zone);
    for (const Seite seite : kBeideSeiten)
      haenge<CLVerteiler>(haenge<CLVerteiler>(*geraet.getAusgang(seite)));
  }
  // The fixed seed gives the same sequence of numbers in each run, so a failing step can be
  // repeated.
  std::mt19937 zufall(1);
  const auto eines = [&](const auto& liste) { return liste[zufall() % liste.size()]; };

  for (int schritt = 0; schritt < 300; ++schritt) {
    CProElement* ziel = eines(plant().getElementList(Typ::Verteiler));
    // One terminal is added in each step before anything is picked, so the list below is never
    // empty and the modulo in eines() never divides by 0.
    haenge<CLDurchlass>(*ziel, eines(raeume));
    auto& durchlass = *eines(plant().descendants<CLDurchlass>().toVector());
    switch (zufall() % 4) {
      case 0: durchlass.setRaumId(eines(raeume)->getId()); break;
      case 1: ziel->linkChild(durchlass.getParent()->unlinkChild(durchlass), 0); break;
      case 2: haenge<CLDurchlass>(durchlass, eines(raeume)); break;
      // The returned pointer is dropped, which destroys the terminal with those chained behind it;
      // durchlass must not be used after the switch.
      default: durchlass.getParent()->unlinkChild(durchlass);
    }
    for (const CProElement* raum : raeume) {
      // The plain walk covers only the unit of the room's own zone. A terminal that serves the
      // room from the other floor's unit is therefore not expected. Comparing vectors checks the
      // order as well.
      std::vector<CLDurchlass*> erwartet =
          getZentralgeraetDerZone(raum)->descendants<CLDurchlass>().toVector();
      std::erase_if(erwartet, [&](const CLDurchlass* d) { return d->getRaumId() != raum->getId(); });
      ASSERT_EQ(sammleDurchlaesseDesRaums(raum), erwartet) << schritt;
    }
  }
}

TEST_F(Zonen, OnceThereIsAUnitOnlyZonesWithOneAreListed) {
  EXPECT_THAT(sammleLueftungszonen(), ElementsAre(&root()));
  setZoneLevel(Zonenebene::Geschoss);
  EXPECT_THAT(sammleLueftungszonen(), ElementsAre(&unten, &oben));
  haengeGeraet(oben).setName("Gerät OG");
  EXPECT_THAT(sammleLueftungszonen(), ElementsAre(&oben));

  // The unit's name is searched for inside the given text, and upper and lower case count.
  EXPECT_EQ(getSettingsZuZentralgeraetName("Kommentar zu Gerät OG"), &zoneSettings(oben));
  EXPECT_EQ(getSettingsZuZentralgeraetName("gerät og"), nullptr);
}

TEST_F(Zonen, RoomsAreListedBySideAndStandForTheirTerminals) {
  EXPECT_THAT(sammleRaeumeDerSeite(&bad, Seite::Zuluft), ElementsAre(&wohnen, &kind));
  EXPECT_THAT(sammleRaeumeDerSeite(&bad, Seite::Abluft), ElementsAre(&bad));
  EXPECT_EQ(getLaufendeNummer(&oben), 0);
  EXPECT_EQ(getKleinsterRaumvolumenstrom(&bad).volumenstrom, 0.0);

  auto& verteiler = haenge<CLVerteiler>(*haengeGeraet(root()).getAusgang(Seite::Zuluft));
  EXPECT_EQ(getLaufendeNummer(&oben), 2);
  addRoom("Kammer", RoomUse::Bedroom, 0);
  // Kammer with 0 m³/h is passed over, so the smallest flow is the 20 of Kind.
  EXPECT_EQ(getKleinsterRaumvolumenstrom(&bad).volumenstrom, 20.0);

  auto& erster = haenge<CLDurchlass>(verteiler, &wohnen);
  auto& zweiter = haenge<CLDurchlass>(verteiler, &wohnen);
  std::vector<CProElement*> liste{&unten};
  // The function appends to what the list holds. Wohnen is replaced by its two terminals; Bad has
  // none and stands for itself.
  sammleDurchlaesseOderRaeume(&unten, liste);
  EXPECT_THAT(liste, ElementsAre(&unten, &erster, &zweiter, &bad));

  zweiter.setName("Wohnen (1-2.1-3)");
  // The last number in the name counts, 3 + 1 = 4; counting the two terminals would give 3.
  EXPECT_EQ(getNaechsteDurchlassNummer(&wohnen), 4);
  EXPECT_EQ(getNaechsteDurchlassNummer(&bad), 1);
  benenneDurchlaesseDesRaumsUm(&wohnen, "Wohnen", "Stube");
  EXPECT_EQ(zweiter.getName(), "Stube (1-2.1-3)");
}

TEST_F(Zonen, NumbersRunFromCentralDistributorsToTerminalsAndStandUntilRenewed) {
  CLZentralgeraet& geraet = haengeGeraet(root());
  auto& a = haenge<CLVerteiler>(*geraet.getAusgang(Seite::Zuluft));
  auto& unter = haenge<CLVerteiler>(a);
  auto& durchlass = haenge<CLDurchlass>(unter);
  EXPECT_FALSE(hatMehrereAusgangsverteiler(geraet.getAusgang(Seite::Zuluft)));
  auto& b = haenge<CLVerteiler>(*geraet.getAusgang(Seite::Zuluft));
  EXPECT_TRUE(hatMehrereAusgangsverteiler(geraet.getAusgang(Seite::Zuluft)));
  auto& abluft = haenge<CLVerteiler>(haenge<CLTStueck>(*geraet.getAusgang(Seite::Abluft)));
  EXPECT_FALSE(hatMehrereAusgangsverteiler(&geraet));
  auto& fremd = haenge<CLVerteiler>(*haengeGeraet(oben).getAusgang(Seite::Abluft));
  const auto nummern = [&] {
    return std::vector{getElementNummer(&a),         getElementNummer(&b),      getElementNummer(&unter),
                       getElementNummer(&durchlass), getElementNummer(&abluft), getElementNummer(&fremd)};
  };

  nummeriereAlleNetzelemente(false);
  // Within a unit the supply side comes first, by kind: a and b, then unter, then the terminal.
  // The extract side goes on with 5, and the other unit starts at 1 again.
  EXPECT_THAT(nummern(), ElementsAre(1, 2, 3, 4, 5, 1));
  haenge<CLDurchlass>(b);
  nummeriereAlleNetzelemente(false);
  EXPECT_THAT(nummern(), ElementsAre(1, 2, 3, 4, 5, 1));
  nummeriereAlleNetzelemente(true);
  // The new terminal takes 5, directly after the older one, and pushes the extract distributor to
  // 6.
  EXPECT_THAT(nummern(), ElementsAre(1, 2, 3, 4, 6, 1));
}

TEST_F(Zonen, QuantityMapsSeeThroughPseudoArticles) {
  ladeTestkatalog(R"({"nodes": {
    "WoLuft": {"nodes": {"RAVO_Pseudoartikel": {"rows": {"RAVO_DOPPELT": ["ROHR"]}}}},
    "Klassifizierung": {"nodes": {"Kanal": {"rows": {"ROHR": [0], "RAVO_DOPPELT": [0], "FLACH": [0]}},
                                  "Bogen": {"rows": {"BOGEN": [0]}}}}}})");
  const ArtikelHandle rohr = handleVon("ROHR");
  const ArtikelHandle doppelt = handleVon("RAVO_DOPPELT");
  const ArtikelHandle flach = handleVon("FLACH");
  const ArtikelHandle bogen = handleVon("BOGEN");
  CRAVOArtikelliste liste;
  for (const ArtikelHandle artikel : {doppelt, flach, bogen})
    liste.fuegeKopieEin({.handle = artikel, .menge = 2});

  MengenMap mengen;
  // The list holds RAVO_DOPPELT, which stands for ROHR, so the 7.0 given for ROHR is entered under
  // it. FLACH has no given value and takes 2.0 from the list; BOGEN is not classed as a duct and
  // stays out.
  setzeKanalArtikel(liste, mengen, {{rohr, 7.0}});
  EXPECT_EQ(mengen, (MengenMap{{doppelt, 7.0}, {flach, 2.0}}));

  entferneArtikelAusMap(rohr, mengen);
  setzeKanalArtikel(liste, mengen, {{rohr, 7.0}});
  EXPECT_EQ(mengen, (MengenMap{{flach, 2.0}})) << "a map that has a duct gets no other";
}

TEST(Auslegungsschritte, ASettingsLayerWithoutTheDesignInstalledRefusesToDesignInsteadOfDoingNothing) {
  setAuslegung(nullptr);
  EXPECT_THROW(auslegung().verlegeDurchlaesseInIhreZone(), std::logic_error);
  // Puts the design back for tests that run later in the same process. EXPECT_THROW does not end
  // the test on failure, so this line is reached either way.
  installiereAuslegung();
  EXPECT_NO_THROW(static_cast<void>(auslegung()));
}

}  // namespace
}  // namespace ravo
