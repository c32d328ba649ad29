/*
 * Scripts the modal dialog for duct lengths and bends against an example house and checks what it
 * writes to the project. A test lays out the plant, hands bearbeite() a script that types and
 * clicks, and reads the lengths back from the elements or the zone settings once DoModal() has
 * returned. The script must be queued before the dialog opens, because DoModal() holds the test
 * until the window is gone. Objections to an entry collect in user.messages, which a test clears
 * where it expects an exact list.
 */
#include <QTest>

#include "ravo/network/CLAULFOLBauteil.h"
#include "ravo/plan/view/CRAVOInfodialogBogen.h"
#include "ravo/plan/view/CRAVOLMPStranglaengenDialog.h"
#include "ravo/ui/elements/Elementseiten.h"
#include "support/Auslegung.h"
#include "support/ui/WindowSession.h"

namespace ravo {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

// The fixture only loads the house and the catalog. Each test calls legeAus() itself, so that it
// can change a catalog cell beforehand.
class Stranglaengen : public AuslegungTest {
 protected:
  Stranglaengen() {
    loadExample("einfamilienhaus.json");
    useCatalog("Musterluft", "ZENTRAL");
  }

  static CLDurchlass& durchlassIn(std::string_view raum) { return *durchlaesse(elementNamed(raum)).at(0); }

  void bearbeite(const CProElement& element, std::function<void(Driver)> skript,
                 Seite seite = Seite::Zuluft) {
    // Cleared before each run, so that isModified() afterwards speaks for this one dialog and not
    // for the design or an earlier entry.
    rkGetAktProjekt()->setModified(false);
    host.expectWindow(std::move(skript));
    CRAVOLMPStranglaengenDialog({element.getId(), seite}, {50, 50}, 700).DoModal();
    rkFlushUpdates();
  }

  // Scripts make this their last step. Return takes the text without the minimum that leaving the
  // field enforces: 0.2 stays 0.2 where Tab makes it 0.5.
  static void bestaetige(Driver dialog, int feld, std::string_view text) {
    dialog.type(feld, text);
    dialog.press("Return");
  }

  // The clicked widget belongs to the fixture and not to the dialog, so the click lands beside the
  // window and ends it.
  void klickeDaneben() { QTest::mouseClick(&daneben, Qt::LeftButton); }

  QWidget daneben;
  WindowSession host;
};

TEST_F(Stranglaengen, EveryKindOfElementTakesItsLengthAndBends) {
  legeAus("UNTERVERTEILT");
  globalSettings().setPreset(kManuell);
  zoneSettings().setAussenluftWanddurchfuehrung(false);
  zoneSettings().setAussenluftErdwaerme(true);
  zoneSettings().setArtikelsetId(handleVon("ERDWAERME_160"), Abschnitt::Aussenluft);
  zoneSettings().aktualisiereAussenFortluftBauteile();
  baueDurchlass(baueVerteiler(abluft()), elementNamed("WC"));
  rkRecalculate();
  CLDurchlass& durchlass = durchlassIn("Wohnen");
  auto& verteiler = *elementCast<CLVerteiler>(durchlass.getParent());
  auto* bauteil = geraet().getAusgang(Seite::Zuluft, false)->firstChild<CLAULFOLBauteil>();
  auto* tStueck = abluft().firstChild<CLTStueck>();
  // The lambdas of the cases call through both pointers, so the test has to stop here if the setup
  // produced no such part or T-piece.
  ASSERT_NE(bauteil, nullptr);
  ASSERT_NE(tStueck, nullptr);

  // Lengths are read through functions because each is needed before and after the dialog. The
  // unit's length lies in the zone settings, under the side the dialog was opened for; the other
  // elements answer for their own.
  const std::pair<const CProElement*, std::function<double()>> faelle[] = {
      {&durchlass, [&] { return durchlass.getKanallaenge(); }},
      {&verteiler, [&] { return verteiler.getKanalMenge(); }},
      {tStueck, [&] { return tStueck->getKanalMenge(); }},
      {bauteil, [&] { return bauteil->getKanalMenge(); }},
      {&geraet(), [&] { return zoneSettings().getKanalMenge(Seite::Zuluft); }}};
  for (const auto& [element, laenge] : faelle) {
    SCOPED_TRACE(element->getName());
    bearbeite(*element, [&](Driver dialog) {
      EXPECT_EQ(dialog.text(CRAVOLMPStranglaengenDialog::kLaenge1), numberText(laenge()));
      EXPECT_FALSE(dialog.isEnabled(CRAVOLMPStranglaengenDialog::kLaenge2));
      dialog.enter(CRAVOLMPStranglaengenDialog::kLaenge1, "21,25");
      bestaetige(dialog, CRAVOLMPStranglaengenDialog::kBogenA, "6");
    });
    // 21.25 has an exact binary form, so the entry with a decimal comma can be compared without a
    // tolerance.
    EXPECT_EQ(laenge(), 21.25);
    EXPECT_TRUE(rkGetAktProjekt()->isModified());
    // Opened again and confirmed without a change, the dialog must leave the project unmodified.
    bearbeite(*element, [](Driver dialog) {
      EXPECT_EQ(dialog.text(CRAVOLMPStranglaengenDialog::kBogenA), "6");
      dialog.press("Return");
    });
    EXPECT_FALSE(rkGetAktProjekt()->isModified());
  }
  // The unit was edited for the supply side, the default of bearbeite(), so the extract length
  // must not have moved.
  EXPECT_EQ(zoneSettings().getKanalMenge(Seite::Abluft), 2.0);
}

TEST_F(Stranglaengen, ARunOfTwoMaterialsHasTwoLengths) {
  legeAus();
  CLDurchlass& durchlass = durchlassIn("Arbeiten");
  // This set gives the run its second length; in the test above kLaenge2 was disabled throughout.
  durchlass.setSet(handleVon("RAUM_75_FLACH"));
  rkRecalculate();
  bearbeite(durchlass, [](Driver dialog) {
    dialog.enter(CRAVOLMPStranglaengenDialog::kLaenge1, "4");
    bestaetige(dialog, CRAVOLMPStranglaengenDialog::kLaenge2, "2,5");
  });
  // The second length is kept at port 2, and the total is the sum of both: 4 + 2.5 = 6.5.
  EXPECT_EQ(durchlass.getPortLaenge(2), 2.5);
  EXPECT_EQ(durchlass.getKanallaenge(), 6.5);
}

TEST_F(Stranglaengen, OnlyEnterSkipsTheMinimumAndNoPathTakesABadLength) {
  // The 0.5 written here, before the design, is the minimum to which the entry 0.2 is raised
  // below.
  setzeZelle("WoLuft/Sets_Luftkanaele/WAND_160", "ML-R160", 2, 0.5);
  legeAus();
  const std::function<void(Driver)> verlassen = [](Driver dialog) { dialog.press("Tab"); };
  const std::function<void(Driver)> eingabetaste = [](Driver dialog) { dialog.press("Return"); };
  const std::function<void(Driver)> klick = [this](Driver) { klickeDaneben(); };
  // Each entry starts from 2.125, a length that no entry below produces, so getting 2.125 back
  // means that the entry was refused.
  const auto gibEin = [&](std::string_view text, const std::function<void(Driver)>& abschluss) {
    zoneSettings().setzeKanalMenge(Seite::Zuluft, 2.125);
    bearbeite(geraet(), [&](Driver dialog) {
      dialog.type(CRAVOLMPStranglaengenDialog::kLaenge1, text);
      abschluss(dialog);
    });
    return zoneSettings().getKanalMenge(Seite::Zuluft);
  };

  EXPECT_EQ(gibEin("0.2", verlassen), 0.5);
  EXPECT_EQ(gibEin("0.2", klick), 0.5);
  EXPECT_EQ(gibEin("0.2", eingabetaste), 0.2);
  EXPECT_EQ(gibEin("3 m", verlassen), 3.0);
  for (const auto& abschluss : {verlassen, eingabetaste, klick}) {
    // Besides plain text and a negative number these are forms that number parsers may accept:
    // 1e999 overflows a double, while 1e308 is finite but far above the limit of 1000.
    for (const char* text : {"-1", "inf", "nan", "1e999", "1e308", "drei"})
      EXPECT_EQ(gibEin(text, abschluss), 2.125) << text;
  }
  bearbeite(geraet(), verlassen);
  EXPECT_EQ(zoneSettings().getKanalMenge(Seite::Zuluft), 2.125);
}

// The window is gone with the click, but what it could not take is still said.
TEST_F(Stranglaengen, AClickBesideSaysWhatItCouldNotTake) {
  legeAus();
  CLDurchlass& durchlass = durchlassIn("Wohnen");
  const double laenge = durchlass.getKanallaenge();
  const struct {
    int feld;
    const char* eingabe;
    const char* einwand;
  } faelle[] = {{CRAVOLMPStranglaengenDialog::kLaenge1, "-5", "von 0 bis 1000"},
                {CRAVOLMPStranglaengenDialog::kLaenge1, "drei", "von 0 bis 1000"},
                {CRAVOLMPStranglaengenDialog::kBogenA, "-2", "von 0 bis 100000"}};
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.eingabe);
    // Messages add up over the cases, and ElementsAre() demands exactly one.
    user.messages.clear();
    bearbeite(durchlass, [&](Driver dialog) {
      dialog.type(fall.feld, fall.eingabe);
      klickeDaneben();
    });
    EXPECT_THAT(user.messages, ElementsAre(HasSubstr(fall.einwand)));
    EXPECT_EQ(durchlass.getKanallaenge(), laenge);
  }
}

TEST_F(Stranglaengen, OneManufacturersDoubleDuctsTakeBendsInPairs) {
  legeAus();
  CLDurchlass& doppelt = durchlassIn("Küche");
  ASSERT_EQ(doppelt.getAnzahl(), 2);
  // Returns what the field shows after the entry while the dialog is still open: the new number if
  // it was taken, otherwise the one from before.
  const auto gibEin = [&](const CProElement& element, std::string_view anzahl) {
    std::string gespeichert;
    bearbeite(element, [&](Driver dialog) {
      dialog.enter(CRAVOLMPStranglaengenDialog::kBogenB, anzahl);
      gespeichert = dialog.text(CRAVOLMPStranglaengenDialog::kBogenB);
    });
    return gespeichert;
  };

  // The position of the manufacturer's name in the data set's name decides: at the end it leaves 3
  // bends allowed, at the start the double duct needs pairs. The single duct in the WC takes 3
  // either way.
  globalSettings().setDatensatzName("Lüftung Dornwerth");
  EXPECT_EQ(gibEin(doppelt, "3"), "3");
  globalSettings().setDatensatzName("Dornwerth Lüftung");
  EXPECT_EQ(gibEin(durchlassIn("WC"), "3"), "3");
  EXPECT_EQ(gibEin(doppelt, "4"), "4");
  EXPECT_THAT(user.messages, IsEmpty());
  // The refused entries fall back to the 4 stored just above. 5 and 3.5 have an odd whole part; -2
  // is even but below the range, hence the other message.
  EXPECT_EQ(gibEin(doppelt, "5"), "4");
  EXPECT_EQ(gibEin(doppelt, "-2"), "4");
  EXPECT_EQ(gibEin(doppelt, "3.5"), "4");
  EXPECT_THAT(user.messages, ElementsAre(HasSubstr("Schritten von 2"), HasSubstr("von 0 bis 100000"),
                                         HasSubstr("Schritten von 2")));
  // A bend is no whole piece: the pairs are counted in its whole part.
  user.messages.clear();
  EXPECT_EQ(gibEin(doppelt, "2.5"), "2,5");
  EXPECT_EQ(gibEin(durchlassIn("WC"), "1.5"), "1,5");
  EXPECT_THAT(user.messages, IsEmpty());

  // Enter and a click beside write what the fields hold.
  bearbeite(doppelt, [](Driver dialog) { bestaetige(dialog, CRAVOLMPStranglaengenDialog::kBogenB, "5"); });
  // The odd 5 was stored by Return, so entering it again is no change to object to, although the
  // same entry was refused while 4 was stored.
  EXPECT_EQ(gibEin(doppelt, "5"), "5");
  bearbeite(doppelt, [this](Driver dialog) {
    dialog.type(CRAVOLMPStranglaengenDialog::kBogenB, "3.5");
    klickeDaneben();
  });
  EXPECT_EQ(gibEin(doppelt, "3.5"), "3,5");
  EXPECT_THAT(user.messages, IsEmpty());
}

TEST_F(Stranglaengen, ShowsTheBendsAndTheElementsPage) {
  legeAus();
  CLDurchlass& wc = durchlassIn("WC");
  bearbeite(wc, [&](Driver dialog) {
    // Queued inside the running script, because the click on the picture opens this second window
    // on top of the dialog.
    host.expectWindow([](Driver info) {
      EXPECT_EQ(info.title(), "Bogentyp B");
      EXPECT_THAT(info.text(CRAVOInfodialogBogen::kText), EndsWith(", Artikelnr: ML-B75-45"));
      EXPECT_THAT(info.picture(CRAVOInfodialogBogen::kBild), EndsWith("Bogen45.png"));
      info.screenshot("bogen");
      info.click(kOkButton);
    });
    dialog.click(CRAVOLMPStranglaengenDialog::kBildB);
    // Stands in for the user on the details page: it checks which element was handed over and
    // changes its length while the dialog waits below.
    host.expectWindow([&](Driver) {
      EXPECT_EQ(getSeitenUebergabeElement(), &wc);
      wc.setKanallaenge(12.0);
    });
    dialog.click(CRAVOLMPStranglaengenDialog::kDetails);
    // Back from the page, the dialog must still be open and show the changed length instead of the
    // one it had read on opening.
    EXPECT_TRUE(dialog.isOpen());
    EXPECT_EQ(dialog.text(CRAVOLMPStranglaengenDialog::kLaenge1), "12");
    EXPECT_EQ(dialog.focus(), CRAVOLMPStranglaengenDialog::kLaenge1);
  });

  bearbeite(zuluft(), [](Driver dialog) {
    for (const int id : {CRAVOLMPStranglaengenDialog::kLaenge1, CRAVOLMPStranglaengenDialog::kLaenge2,
                         CRAVOLMPStranglaengenDialog::kBogenA, CRAVOLMPStranglaengenDialog::kBogenB,
                         CRAVOLMPStranglaengenDialog::kBildA, CRAVOLMPStranglaengenDialog::kBildB})
      EXPECT_FALSE(dialog.isEnabled(id));
  });
}

TEST_F(Stranglaengen, OpensToTheLeftWhereItWouldCrossTheLimit) {
  legeAus();
  // From x = 600 the window would pass the limit of 700, so its right edge is put at 600 instead.
  // From x = 100 it has room and stays there.
  host.expectWindow(
      [](Driver dialog) { EXPECT_EQ(dialog.window().pos(), QPoint(600 - dialog.window().width(), 40)); });
  CRAVOLMPStranglaengenDialog({geraet().getId()}, {600, 40}, 700).DoModal();
  host.expectWindow([](Driver dialog) { EXPECT_EQ(dialog.window().pos(), QPoint(100, 40)); });
  CRAVOLMPStranglaengenDialog({geraet().getId()}, {100, 40}, 700).DoModal();
}

}  // namespace
}  // namespace ravo
