/*
 * Drives the plan view with real mouse, key, wheel and menu events and checks the model, the
 * painted drawing and the scroll position. A typical test loads or builds a dwelling, runs the
 * layout, shows the page, looks up a point in document coordinates and clicks it. Expected windows
 * and menus are registered on the window session before the click that opens them. Points depend
 * on the current zoom and layout, so they are looked up once both are settled. The parameterised
 * suites repeat the same steps for plan versions 1 and 2.
 */
#include <QAbstractScrollArea>
#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include "platform/common/Files.h"
#include "platform/common/Format.h"
#include "platform/common/Text.h"
#include "platform/ui/QtBridge.h"
#include "ravo/plan/model/Plandokument.h"
#include "ravo/plan/view/CRAVOLMPStranglaengenDialog.h"
#include "ravo/plan/view/Planansicht.h"
#include "ravo/plan/view/Plandruck.h"
#include "ravo/plan/view/Planklassen.h"
#include "ravo/ui/dialogs/CRAVODialogMeldungen.h"
#include "ravo/ui/elements/Elementseiten.h"
#include "support/Auslegung.h"
#include "support/ui/Input.h"
#include "support/ui/WindowSession.h"

namespace ravo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Planseite : public AuslegungTest {
 protected:
  static void ladeUndLegeAus(std::string_view beispiel, const std::string& preset = "ZENTRAL") {
    loadExample(beispiel);
    useCatalog("Musterluft", preset);
    legeAus();
  }

  // Has to run before any helper that uses the view, because they all reach it through the page
  // shown here.
  void zeige(int version, const CProElement& zone = root()) {
    host.showPage(getPlanansichtKlasse(version), &zone);
  }
  // The cast is unchecked, so the page on show must be a plan view.
  Planansicht& ansicht() const { return static_cast<Planansicht&>(host.page()); }
  QWidget& flaeche() const { return *ansicht().widget().findChild<QAbstractScrollArea*>()->viewport(); }

  // Gives the first terminal in list order; at(0) throws for a room that has none.
  static CLDurchlass& durchlassIn(std::string_view raum) { return *durchlaesse(elementNamed(raum)).at(0); }
  static std::string symbol(const CProElement& element) { return std::to_string(element.getId()); }
  static std::string strang(const CProElement& element) { return "Kanallaenge_" + symbol(element); }

  /// A point well inside a link's symbol or label, found in the drawing as it is painted.
  CPoint finde(const std::string& anker) const {
    // Tests the painted links on a grid of 5 pixels, row by row, so the topmost match wins. All
    // four corners of an 8 pixel square must hit the same anchor, which keeps the click off the
    // edges. A hit at (100, 200) also needs (108, 200), (100, 208) and (108, 208) and gives (104,
    // 204).
    const SvgDocument& dokument = ansicht().document();
    const auto trifft = [&](int x, int y) { return dokument.linkAt({x, y}) == anker; };
    for (int y = 0; y < dokument.size().height; y += 5) {
      for (int x = 0; x < dokument.size().width; x += 5) {
        if (trifft(x, y) && trifft(x + 8, y) && trifft(x, y + 8) && trifft(x + 8, y + 8))
          return {x + 4, y + 4};
      }
    }
    // Ends the test here instead of letting it click on something else.
    throw std::runtime_error("nothing to click for " + anker);
  }

  /// A point of a terminal's length label, by what the plan says of its position.
  CPoint aufSchild(const CLDurchlass& durchlass) const {
    const Planpunkt schild =
        ansicht().getPlan()->getStrang(durchlass.getId(), durchlass.getSeite()).value().beschriftung;
    // Only the step to the right is scaled, as the label position is already in document pixels.
    // It is 24 pixels at 40% and 42 at 70%, so the same spot of the label is hit at either zoom.
    return {truncateToInt(schild.x + 60.0 * ansicht().getZoom()), truncateToInt(schild.y)};
  }

  CPoint mitteVon(const CProElement& element) const {
    const Planrechteck flaeche = ansicht().getPlan()->getFlaeche(element.getId()).value();
    return {truncateToInt(flaeche.mitteX()), truncateToInt(flaeche.mitteY())};
  }

  // Turns document into viewport coordinates with the scroll position of this moment, so call it
  // after scrolling, right before the event is sent.
  QPoint inAnsicht(CPoint punkt) const {
    const CPoint scroll = ansicht().GetScrollPosition();
    return {punkt.x - scroll.x, punkt.y - scroll.y};
  }

  /// Scrolls towards the point and clicks it. Gives the scroll position at that moment.
  CPoint klicke(CPoint punkt, Qt::MouseButton taste = Qt::LeftButton) {
    // Puts the point at (70, 50) in the viewport where the scroll range allows it. Near the edges
    // the view stops earlier, so the position is read back and not assumed.
    ansicht().ScrollTo({punkt.x - 70, punkt.y - 50});
    const CPoint scroll = ansicht().GetScrollPosition();
    QTest::mouseClick(&flaeche(), taste, {}, inAnsicht(punkt));
    processEvents();
    // A second pass lets work that was posted during the first one run before the caller checks
    // the result.
    processEvents();
    return scroll;
  }

  /// The point as far as the view can scroll towards it.
  CPoint imScrollbereich(CPoint punkt) const {
    // The range is read at the time of the call, so after a deletion it is that of the shorter
    // plan.
    const auto* leiste = ansicht().widget().findChild<QAbstractScrollArea*>();
    return {std::min(punkt.x, leiste->horizontalScrollBar()->maximum()),
            std::min(punkt.y, leiste->verticalScrollBar()->maximum())};
  }

  // The menu is registered before the right click that opens it. The point matters for commands
  // that act on what lies under the pointer; for zoom commands the default corner will do.
  CPoint waehle(std::string befehl, CPoint punkt = {1, 1}) {
    host.expectMenu(std::move(befehl));
    return klicke(punkt, Qt::RightButton);
  }

  int zaehleSichtbareBlauePixel() const {
    const QImage bild = flaeche().grab().toImage();
    int anzahl = 0;
    for (int y = 0; y < bild.height(); ++y) {
      for (int x = 0; x < bild.width(); ++x) {
        const QRgb farbe = bild.pixel(x, y);
        // Counts strong blue with equal red and green: (160, 160, 255) counts, while white fails
        // on red and (100, 101, 255) on the equality. Only the viewport is grabbed, so a mark that
        // is scrolled out of sight adds nothing.
        anzahl += qBlue(farbe) > 240 && qRed(farbe) == qGreen(farbe) && qRed(farbe) < 170;
      }
    }
    return anzahl;
  }

  WindowSession host;
};

/// The plan version and the zoom.
class Planbedienung : public Planseite, public testing::WithParamInterface<std::tuple<int, std::string>> {
 protected:
  void oeffne(const std::string& preset = "ZENTRAL") {
    ladeUndLegeAus("einfamilienhaus.json", preset);
    zeige(std::get<0>(GetParam()));
    // The zoom is set last, through the menu, so points found afterwards belong to the zoom under
    // test.
    waehle(std::get<1>(GetParam()));
  }
};

INSTANTIATE_TEST_SUITE_P(VersionsAndZooms, Planbedienung,
                         testing::Combine(testing::Values(1, 2), testing::Values("40%", "70%")));

TEST_P(Planbedienung, AClickOnASymbolOpensItsPageAndKeepsTheScrollPosition) {
  oeffne();
  Driver(ansicht()).screenshot(
      formatText("plan-%d-%d", std::get<0>(GetParam()), toInt(std::get<1>(GetParam()))));
  const CProElement* elemente[] = {&durchlassIn("WC"), &durchlassIn("Kind 2"), durchlassIn("Bad").getParent(),
                                   &geraet()};
  for (const CProElement* element : elemente) {
    host.expectWindow([&](Driver seite) {
      EXPECT_EQ(getSeitenUebergabeElement(), element);
      // The page is closed with the model marked as changed, so the scroll position has to survive
      // more than a mere look at the page.
      rkSetModified();
      seite.close();
    });
    const CPoint scroll = klicke(finde(symbol(*element)));
    EXPECT_EQ(ansicht().GetScrollPosition(), scroll);
  }
}

TEST_P(Planbedienung, InsertAndDeleteHitWhatIsUnderThePointer) {
  oeffne("UNTERVERTEILT");
  for (const char* name : {"WC", "Kind 1"}) {
    const CProElement& raum = elementNamed(name);
    // The id is kept because durchlassIn may give another terminal once the room has two. Deleting
    // by this id removes the original and leaves the inserted one, so the count goes 1, 2, 1.
    const ElementId alter = durchlassIn(name).getId();
    ASSERT_EQ(durchlaesse(raum).size(), 1U);
    CPoint scroll = waehle("Durchlass_einfuegen", finde(symbol(durchlassIn(name))));
    ASSERT_EQ(durchlaesse(raum).size(), 2U);
    EXPECT_EQ(ansicht().GetScrollPosition(), scroll);

    scroll = waehle("Durchlass_loeschen", finde(std::to_string(alter)));
    EXPECT_EQ(rkGetElementById(alter), nullptr);
    // The plan is shorter now, so the view may stop short of where it was.
    EXPECT_EQ(ansicht().GetScrollPosition(), imScrollbereich(scroll));
    EXPECT_EQ(durchlaesse(raum).size(), 1U);
    EXPECT_EQ(ansicht().getPlan()->getFlaeche(alter), std::nullopt);
  }
  erwarteVolumenstroemeDerRaeume();
  EXPECT_THAT(user.messages, IsEmpty());

  // Neither click hits a terminal that could be copied or deleted, so each command must answer
  // with one message. The list was empty until here.
  waehle("Durchlass_einfuegen", mitteVon(elementNamed("Diele")));
  waehle("Durchlass_loeschen", {0, 0});
  EXPECT_THAT(user.messages,
              ElementsAre(HasSubstr("kein Durchlass eingefügt"), HasSubstr("kein Durchlass gelöscht")));
}

TEST_P(Planbedienung, ALabelEditsItsRunEnterWalksOnAndEscapeWritesNothing) {
  oeffne();
  const std::vector<ElementId> folge = ansicht().getPlan()->getElemente();
  CLDurchlass& wc = durchlassIn("WC");
  // The element after WC in plan order is where Enter must lead. WC must not be the last entry, or
  // the step would leave the list.
  CLDurchlass& naechster = *rkGetElementById<CLDurchlass>(*(std::ranges::find(folge, wc.getId()) + 1));
  const double laengeDesNaechsten = naechster.getKanallaenge();
  const double verlust = wc.getStrangdruckverlustOhneDrosseln();
  const CPoint schild = finde(strang(wc));
  EXPECT_EQ(zaehleSichtbareBlauePixel(), 0);

  // Two dialogs are registered for a single click: the first opens from the label, the second from
  // pressing Return in the first.
  host.expectWindow([&](Driver dialog) {
    EXPECT_EQ(dialog.text(CRAVOLMPStranglaengenDialog::kLaenge1), "5");
    // The blue mark on the edited run shows while the dialog is open; the counts of 0 before and
    // after prove that it comes and goes with it.
    EXPECT_GT(zaehleSichtbareBlauePixel(), 20);
    const CPoint ort = ansicht().DocumentToScreen(schild);
    EXPECT_NEAR(dialog.window().y(), ort.y, 120);
    dialog.screenshot("laengendialog");
    // The keys go to the focused widget without a click into the field. The result must be 17.5
    // and not 517.5, so typing has to replace the 5 on show.
    QTest::keyClicks(dialog.window().focusWidget(), "17,5");
    dialog.press("Return");
  });
  host.expectWindow([&](Driver dialog) {
    EXPECT_EQ(dialog.text(CRAVOLMPStranglaengenDialog::kLaenge1), numberText(laengeDesNaechsten));
    EXPECT_GT(zaehleSichtbareBlauePixel(), 20);
    // Escape must drop the 33, which is why the length of this run is compared with its old value
    // below.
    dialog.type(CRAVOLMPStranglaengenDialog::kLaenge1, "33");
    dialog.press("Escape");
  });
  klicke(schild);

  EXPECT_EQ(wc.getKanallaenge(), 17.5);
  EXPECT_GT(wc.getStrangdruckverlustOhneDrosseln(), verlust + 1.0);
  EXPECT_EQ(naechster.getKanallaenge(), laengeDesNaechsten);
  EXPECT_THAT(ansicht().getPlan()->getSVG(), HasSubstr(">17,5 m<"));
  EXPECT_EQ(ansicht().GetScrollPosition(), CPoint());
  EXPECT_EQ(zaehleSichtbareBlauePixel(), 0);
}

TEST_P(Planbedienung, AClickOutsideTheDialogWritesAndReachesThePlan) {
  oeffne();
  CLDurchlass& wc = durchlassIn("WC");
  // The room below, which stays in view.
  const CLDurchlass& nachbar = durchlassIn(std::get<0>(GetParam()) == 2 ? "Küche" : "Hauswirtschaft");
  // Taken before the dialog opens and kept in document coordinates; inAnsicht converts it only
  // when the click is sent, in case the view has scrolled by then.
  const CPoint ziel = aufSchild(nachbar);
  host.expectWindow([&](Driver dialog) {
    dialog.type(CRAVOLMPStranglaengenDialog::kLaenge1, "6");
    // One click has two effects: it closes the dialog and writes the 6, and it opens the dialog of
    // the neighbouring run. The second callback checks both.
    QTest::mouseClick(&flaeche(), Qt::LeftButton, {}, inAnsicht(ziel));
  });
  host.expectWindow([&](Driver dialog) {
    EXPECT_EQ(wc.getKanallaenge(), 6.0);
    EXPECT_EQ(dialog.text(CRAVOLMPStranglaengenDialog::kLaenge1), numberText(nachbar.getKanallaenge()));
  });
  klicke(aufSchild(wc));
}

TEST_P(Planbedienung, ThePictureShowsTheWholePlan) {
  oeffne();
  const Plandokument& plan = *ansicht().getPlan();
  EXPECT_EQ(fileNameOf(plan.getDateipfad(".png")), "Luftmengenplan_Gebaeude.png");
  const QImage bild(toQt(plan.getDateipfad(".png")));
  // The plan size may be fractional while an image has whole pixels, hence the tolerance of 1.
  EXPECT_NEAR(bild.width(), plan.getBreite(), 1.0);
  EXPECT_NEAR(bild.height(), plan.getHoehe(), 1.0);
  for (const CProElement* element :
       std::initializer_list<const CProElement*>{&geraet(), &durchlassIn("WC"), &durchlassIn("Wohnen")}) {
    // The point comes from the view but is used in the picture, so both must share scale and
    // origin. A patch that is not all grey shows that the coloured symbol was painted there.
    const CPoint punkt = finde(symbol(*element));
    EXPECT_FALSE(bild.copy(punkt.x, punkt.y, 30, 30).allGray());
  }
}

// Varies the plan version only, for tests that choose their own zoom or keep the one the page
// opens with.
class Planversion : public Planseite, public testing::WithParamInterface<int> {};

INSTANTIATE_TEST_SUITE_P(Versions, Planversion, testing::Values(1, 2));

TEST_P(Planversion, EnterWalksThroughEveryRunOnceAndWrapsRound) {
  ladeUndLegeAus("einfamilienhaus.json", "UNTERVERTEILT");
  zeige(GetParam());
  const std::string svg = ansicht().getPlan()->getSVG();
  std::vector<double> laengen;
  // Makes one length for each label in the drawing: 20, 21, 22 and so on. Searching from one past
  // the last hit keeps the loop moving.
  for (std::size_t stelle = 0; (stelle = svg.find("text_kanallaenge_", stelle + 1)) != std::string::npos;) {
    laengen.push_back(20.0 + static_cast<double>(laengen.size()));
  }
  // Expects as many dialogs as there are labels. Since the values differ, a run that is skipped or
  // visited twice would leave one of them missing from the drawing.
  for (const double laenge : laengen) {
    host.expectWindow([laenge](Driver dialog) {
      dialog.type(CRAVOLMPStranglaengenDialog::kLaenge1, numberText(laenge));
      dialog.press("Return");
    });
  }
  // One dialog more than there are runs: it must show the 20 entered first, which proves the walk
  // is back at its start.
  host.expectWindow(
      [](Driver dialog) { EXPECT_EQ(dialog.text(CRAVOLMPStranglaengenDialog::kLaenge1), "20"); });
  klicke(finde(strang(geraet()) + "@Fortluft"));

  EXPECT_EQ(zoneSettings().getKanalMenge(Seite::Abluft), 20.0);
  EXPECT_EQ(zoneSettings().getKanalMenge(Seite::Zuluft), 21.0);
  for (const double laenge : laengen)
    EXPECT_THAT(ansicht().getPlan()->getSVG(), HasSubstr(getLaengentext(laenge)));
}

TEST_P(Planversion, ZoomItemsAndFitToPage) {
  ladeUndLegeAus("einfamilienhaus.json");
  zeige(GetParam());
  const CSize standard = ansicht().document().size();
  host.expectMenu([](MenuDriver menue) {
    EXPECT_THAT(menue.captions(),
                ElementsAre("Neuer Durchlass", "Durchlass löschen", "Zeichnung in Seite einpassen", "10%",
                            "20%", "30%", "40%", "50%", "60%", "70%", "80%", "90%", "100%", "Default (40%)"));
    menue.pick("100%");
  });
  klicke({1, 1}, Qt::RightButton);
  // From the default 40% to 100% is a factor of 2.5; the 3 pixels allow for rounding.
  EXPECT_NEAR(ansicht().document().size().width, standard.width * 2.5, 3.0);

  waehle("Zeichnung in Seite einpassen");
  const CSize sicht = ansicht().GetViewSize();
  // The standard size was measured at zoom 0.4, so the tighter of the two ratios scales that
  // value. A view of 600 x 500 and a drawing of 800 x 400 give 0.75 and 1.25, hence a zoom of 0.3.
  const double passend =
      0.4 * std::min(1.0 * sicht.width / standard.width, 1.0 * sicht.height / standard.height);
  // Version 2 must meet the fitting zoom closely. For version 1 the window lies lower and admits a
  // zoom cut to whole percents: 0.347 cut to 0.34 is 0.002 away from 0.342.
  EXPECT_NEAR(ansicht().getZoom(), GetParam() == 2 ? passend : passend - 0.005, 0.0055);
  EXPECT_DOUBLE_EQ(ansicht().getZoom(), ansicht().getPlan()->getAbbildung().massstab);
  const ElementId wc = durchlassIn("WC").getId();
  waehle("Durchlass_loeschen", finde(std::to_string(wc)));
  EXPECT_EQ(rkGetElementById(wc), nullptr);

  waehle("Default (40%)");
  EXPECT_EQ(ansicht().getZoom(), 0.4);
  // Sends one wheel notch downwards straight to the viewport, with the given modifier keys.
  const auto drehe = [&](Qt::KeyboardModifiers tasten) {
    QWheelEvent rad({5, 5}, flaeche().mapToGlobal(QPointF(5, 5)), {}, {0, -120}, Qt::NoButton, tasten,
                    Qt::NoScrollPhase, false);
    QApplication::sendEvent(&flaeche(), &rad);
  };
  const CPoint vorher = ansicht().GetScrollPosition();
  // Three zoom gestures with Ctrl, by key, keypad and wheel. Each must only give a message that
  // points to the context menu, without zooming or scrolling; the plain key and wheel after them
  // add no message.
  pressKey(ansicht().widget(), "Ctrl+-");
  QTest::keyClick(&ansicht().widget(), Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier);
  drehe(Qt::ControlModifier);
  EXPECT_EQ(ansicht().GetScrollPosition(), vorher);
  pressKey(ansicht().widget(), "-");
  drehe(Qt::NoModifier);
  EXPECT_NE(ansicht().GetScrollPosition(), vorher);
  EXPECT_THAT(user.messages,
              ElementsAre(HasSubstr("Kontextmenü"), HasSubstr("Kontextmenü"), HasSubstr("Kontextmenü")));
  EXPECT_EQ(ansicht().getZoom(), 0.4);
}

TEST_P(Planversion, HitBoxesAndLabelsLieWhereTheyArePaintedWhenTheNetworkShiftsThePlan) {
  addRoom("Wohnen", RoomUse::Living, 60);
  addRoom("Bad", RoomUse::Bath, 60);
  legeAus();
  // Each extra terminal gets a distributor of its own, so the network grows and pushes the plan
  // down. Version 2 must shift by more than 100, or the checks below would prove little.
  for (int weitere = 0; weitere < 3; ++weitere)
    baueDurchlass(baueVerteiler(zuluft()), elementNamed("Wohnen"));
  zeige(GetParam());
  waehle("Zeichnung in Seite einpassen");
  EXPECT_TRUE(GetParam() == 1 || ansicht().getPlan()->getAbbildung().verschiebung.y > 100.0);

  for (const CLDurchlass& durchlass : geraet().descendants<CLDurchlass>()) {
    // The point comes from the plan's own geometry and the link from the painted drawing, so a
    // shift applied to just one of them would show here.
    EXPECT_EQ(ansicht().document().linkAt(mitteVon(durchlass)), symbol(durchlass));
    EXPECT_EQ(ansicht().document().linkAt(aufSchild(durchlass)), strang(durchlass));
  }
}

TEST_P(Planversion, InsertsIntoAPlanWithoutCentralUnit) {
  ladeUndLegeAus("apartment.json");
  // Read before the unit is removed and written back afterwards, so the chosen article set stands
  // whatever the removal does to it.
  const ArtikelHandle typ = zoneSettings().getArtikelsetId(Abschnitt::Geraet);
  plant().RemoveChild(geraet());
  zoneSettings().setArtikelsetId(typ, Abschnitt::Geraet);
  zeige(GetParam());
  const CPoint punkt = mitteVon(elementNamed("Bad"));
  // An id of 0 means that the plan has no central unit; the insertion below must bring one back.
  ASSERT_EQ(ansicht().getPlan()->getZentralgeraetId(), 0);

  waehle("Durchlass_loeschen", punkt);
  waehle("Durchlass_einfuegen", punkt);
  EXPECT_THAT(user.messages, IsEmpty());
  EXPECT_EQ(durchlaesse(elementNamed("Bad")).size(), 1U);
  EXPECT_NE(ansicht().getPlan()->getZentralgeraetId(), 0);
}

/// The picture that a print of the zone shows.
std::string druckbild(const CProElement& zone) {
  // Stays empty for a zone that has no plan, and the call still has to report success, as the
  // dwelling "Leer" shows.
  std::string bild;
  EXPECT_TRUE(oeffneLuftmengenplan(&zone, bild)) << zone.getName();
  return bild;
}

TEST_P(Planversion, EachPrintedZoneKeepsAPictureOfItsOwn) {
  ladeUndLegeAus("mehrfamilienhaus.json");
  // Printing takes no version argument, so the version is set in the settings cell.
  setzeZelle("", "Einstellungen", 4, GetParam());
  CProElement& erste = elementNamed("Wohnung 1");
  CProElement& zweite = elementNamed("Wohnung 2");
  // Both dwellings get the same name, so their pictures would collide if the file name rested on
  // the name alone.
  erste.setName("Wohnung #1/2");
  zweite.setName("Wohnung #1/2");
  const std::string bild1 = druckbild(erste);
  // Without its unit the second plan looks different. The first picture is loaded only after the
  // second print, so overwriting it would make the two equal and fail the comparison.
  plant().RemoveChild(*getZentralgeraetDerZone(&zweite));
  const std::string bild2 = druckbild(zweite);
  EXPECT_EQ(druckbild(addDwelling("Leer")), "");

  EXPECT_GT(QImage(toQt(bild1)).width(), 500);
  EXPECT_GT(QImage(toQt(bild2)).width(), 500);
  EXPECT_NE(QImage(toQt(bild1)), QImage(toQt(bild2)));

  zeige(GetParam(), erste);
  // The slash cannot be part of a file name and becomes an underscore; the # stays.
  EXPECT_EQ(fileNameOf(ansicht().getPlan()->getDateipfad()), "Luftmengenplan_Wohnung #1_2.svg");
}

TEST_F(Planseite, AZoneWithoutPlanShowsTheHelpAndForgetsThePlanBefore) {
  ladeUndLegeAus("mehrfamilienhaus.json");
  const CProElement& wohnung = elementNamed("Wohnung 1");
  zeige(2, wohnung);
  const CPoint punkt = finde(symbol(durchlassIn("Bad")));

  zeige(2, addDwelling("Leer"));
  Driver(ansicht()).screenshot("plan-hilfe");
  EXPECT_EQ(ansicht().getPlan(), nullptr);
  EXPECT_EQ(ansicht().document().size(), (CSize{720, 400}));
  EXPECT_THAT(listFiles(getPlanOrdner()), IsEmpty());
  // Clicks where the terminal of the former plan was. Nothing may be deleted, since that plan is
  // no longer on show.
  waehle("Durchlass_loeschen", punkt);
  EXPECT_EQ(durchlaesse(elementNamed("Bad")).size(), 1U);
}

TEST_F(Planseite, APlanThatCannotBeWrittenIsNeitherShownNorEdited) {
  ladeUndLegeAus("mehrfamilienhaus.json");
  CProElement& wohnung = elementNamed("Wohnung 1");
  zeige(2, wohnung);
  wohnung.setName("Gesperrt");
  // A folder with the name of the plan file makes writing fail, and its subfolder keeps it from
  // being removed as an empty one.
  const std::string sperre = getPlanOrdner() + "Luftmengenplan_Gesperrt.svg/";
  ASSERT_TRUE(createFolders(sperre + "Inhalt"));

  // The new name takes effect with this recalculation. The view must then be empty and not go on
  // showing the plan drawn under the old name.
  rkRecalculate();
  EXPECT_EQ(ansicht().getPlan(), nullptr);
  EXPECT_TRUE(ansicht().document().size().empty());
}

TEST_F(Planseite, AnErrorMarkShowsTheMessagesOfItsElement) {
  ladeUndLegeAus("apartment.json");
  CLDurchlass& bad = durchlassIn("Bad");
  // A flow this high for the bathroom terminal is there to raise messages. The assertion below
  // makes sure that it did before the error mark is looked for.
  bad.setVolumenstrom(400.0);
  rkSetModified();
  zeige(2);
  ASSERT_THAT(bad.getMeldungen(), testing::Not(IsEmpty()));

  host.expectWindow(
      [&](Driver dialog) { EXPECT_THAT(dialog.text(CRAVODialogMeldungen::kBauteil), HasSubstr("Bad")); });
  klicke(finde("Fehler_" + symbol(bad)));
}

}  // namespace
}  // namespace ravo
