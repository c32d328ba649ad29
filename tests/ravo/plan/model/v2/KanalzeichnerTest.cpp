/*
 * Checks the drawer of version 2 by itself, without a network or a whole plan. A test hands it a
 * run and its corner points and then compares the path lines, the label lines and the table entry
 * that the drawer has collected. Straight, bent and double runs are covered, as are runs that
 * change their material on the way. The runs share one target element, whose id 0 appears in the
 * ids and is the key for looking up results.
 */
#include "ravo/plan/model/v2/Kanalzeichner.h"

#include <gmock/gmock.h>

#include "platform/common/Text.h"
#include "platform/host/CProElement.h"
#include "support/Planleser.h"

// In pixels, the label of a run of 2 m is 135 long and 45 high, and the lines of a double duct are 17 apart.

namespace ravo {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using enum Laengslage;
using enum Querlage;
using enum Abgang;

const CProElement kZiel(ProType::Room);

Kanalzeichner zeichner(Seite seite = Seite::Zuluft) { return {Planmetrik(), seite, Strangseite::Innen}; }
std::string linien(const Kanalzeichner& z) { return join(z.getStraenge().getLinien().zeilen(), "\n"); }

/// "x y rotation".
std::string beschriftung(const Kanalzeichner& z) {
  // Reads the first label, at fixed places, so it needs a drawer that has drawn exactly one
  // labelled run. at throws if there is no label.
  const Planpunkt ort = z.getStraenge().getTabelle().at(0).beschriftung;
  const bool gedreht = contains(z.getStraenge().getBeschriftungen().zeilen().at(2), "rotate(270)");
  return formatText("%.1f %.1f %d", ort.x, ort.y, gedreht ? 270 : 0);
}

TEST(Kanalzeichner, ARunAndItsLabelAreLinksWithTheIdsThatTheViewLooksFor) {
  Kanalzeichner z = zeichner();
  // The length is rounded to one decimal with a comma. The label's width follows its text: 27 for
  // each character, so "12,3 m" takes 6 x 27 = 162. Quotes and angle brackets in the pattern are
  // escaped, as they stand inside an attribute.
  z.zeichneKanallaenge({.element = kZiel, .laenge = 12.34, .strichmuster = {";a:\"<"}}, {10, 20}, {500, 20});

  EXPECT_THAT(z.getStraenge().getLinien().zeilen(),
              ElementsAre(R"(<a href="#Kanallaenge_0">)", R"(<g id="Kanallaenge_0">)",
                          R"(<path id="Kanallaenge_0_path" d="M10.0,20.0 L500.0,20.0" )"
                          R"(style="stroke:#FF0000; fill:none; stroke-width:3.0;a:&quot;&lt;"/>)",
                          "</g>", "</a>"));
  EXPECT_THAT(
      z.getStraenge().getBeschriftungen().zeilen(),
      ElementsAre(
          R"(<a href="#Kanallaenge_0">)", R"~(<g id="Kanallaenge_0" transform="translate(19.0, -25.0)">)~",
          R"~(<rect x="0" y="-22.5" height="45.0" width="162.0" transform="rotate(0)" style="fill:none;"/>)~",
          R"~(<text id="text_kanallaenge_0" x="20" y="15" transform="rotate(0)" font-family="Arial" )~"
          R"(style="fill:#000000;font-size:35px">12,3 m</text>)",
          "</g>", "</a>"));
}

TEST(Kanalzeichner, ARunWithoutALabelIsNoLink) {
  Kanalzeichner z = zeichner();
  z.zeichneKanallaenge({.element = kZiel, .beschriftet = false}, {0, 0}, {100, 0});

  // A link would show up by its closing tag. With no label there is also no table entry, so a
  // position cannot be looked up.
  EXPECT_THAT(zeilenMit(linien(z), "a>"), IsEmpty());
  EXPECT_THAT(z.getStraenge().getBeschriftungen().zeilen(), IsEmpty());
  EXPECT_THAT(z.getStraenge().getTabelle(), IsEmpty());
}

TEST(Kanalzeichner, LabelsOfStraightRuns) {
  // Labels keep 9 from the ends of a run and stand on it or beside it. Going right, the end gives
  // 1000 - 9 - 135 = 856, and the sides give 500 - 45 and 500 + 45. Turned text grows upwards from
  // its origin: 500 + 9 + 135 = 644 at the start of a run that goes down.
  const Planpunkt rechts{1000, 500};
  const Planpunkt unten{200, 900};
  const Planpunkt oben{200, 100};
  const struct {
    Planpunkt nach;
    Laengslage laengs;
    Querlage quer;
    bool drehen;
    std::string_view soll;
  } faelle[] = {
      {rechts, Anfang, Darauf, true, "209.0 497.0 0"},  {rechts, Mitte, Positiv, true, "465.0 545.0 0"},
      {rechts, Ende, Negativ, true, "856.0 455.0 0"},   {unten, Anfang, Negativ, true, "177.5 644.0 270"},
      {unten, Anfang, Positiv, false, "335.0 554.0 0"}, {oben, Anfang, Darauf, true, "200.0 491.0 270"},
      {unten, Mitte, Negativ, false, "62.0 700.0 0"},   {unten, Mitte, Positiv, true, "225.5 700.0 270"},
      {unten, Ende, Darauf, true, "194.0 891.0 270"},   {oben, Ende, Positiv, false, "332.0 154.0 0"},
      {oben, Ende, Positiv, true, "225.5 244.0 270"},   {oben, Ende, Negativ, false, "62.0 154.0 0"},
  };
  for (const auto& fall : faelle) {
    // A new drawer for each case, since the helper reads the first label.
    Kanalzeichner z = zeichner();
    z.zeichneKanallaenge(
        {.element = kZiel, .laenge = 2, .laengs = fall.laengs, .quer = fall.quer, .drehen = fall.drehen},
        {200, 500}, fall.nach);
    EXPECT_EQ(beschriftung(z), fall.soll);
  }
}

TEST(Kanalzeichner, LabelsOfBentRuns) {
  const struct {
    Abgang abgang;
    Laengslage laengs;
    Querlage quer;
    std::string_view einBogen;
    std::string_view zweiBoegen;
  } faelle[] = {
      {Waagerecht, Anfang, Positiv, "209.0 545.0 0", "209.0 525.0 0"},
      {Waagerecht, Mitte, Positiv, "209.0 545.0 0", "625.0 367.5 270"},
      {Waagerecht, Ende, Negativ, "555.0 244.0 270", "856.0 55.0 0"},
      {Senkrecht, Anfang, Darauf, "200.0 491.0 270", "200.0 491.0 270"},
      {Senkrecht, Mitte, Negativ, "155.0 491.0 270", "467.5 255.0 0"},
      {Senkrecht, Ende, Positiv, "456.0 345.0 0", "645.0 244.0 270"},
  };
  using Punkte = std::array<Planpunkt, 4>;
  // One bend uses the first three points, two bends use four. With one bend there is no middle
  // leg, and the label goes to the first one. With two, the riser from 500 to 100 has its middle
  // at 300, and the label starts half its length lower, at 367.5.
  for (const auto& fall : faelle) {
    const Punkte p = fall.abgang == Waagerecht ? Punkte{{{200, 500}, {600, 500}, {600, 100}, {1000, 100}}}
                                               : Punkte{{{200, 500}, {200, 300}, {600, 300}, {600, 100}}};
    const Kanalzug zug{.element = kZiel, .laenge = 2, .laengs = fall.laengs, .quer = fall.quer};
    Kanalzeichner z = zeichner();
    z.zeichneKanallaengeBogen(zug, fall.abgang, {p[0], p[1], p[2]});
    EXPECT_EQ(beschriftung(z), fall.einBogen);
    z = zeichner();
    z.zeichneKanallaengeBogen2Mat(zug, fall.abgang, p);
    EXPECT_EQ(beschriftung(z), fall.zweiBoegen);
  }
}

TEST(Kanalzeichner, TheLinesOfADoubleDuctMeetAtItsBendsWithoutCrossing) {
  const Kanalzug zug{.element = kZiel, .doppelt = true, .strichmuster = {"", ";flach"}};

  Kanalzeichner z = zeichner();
  // Each line lies 8.5 from the middle of the run. Going right and up, the lower one turns at 50 +
  // 8.5 and the upper one at 50 - 8.5, so they do not meet. The material changes at the second
  // bend, where the second paths start at the very points at which the first ones end.
  z.zeichneKanallaengeBogen2Mat(zug, Waagerecht, {{{0, 100}, {50, 100}, {50, 0}, {200, 0}}});
  EXPECT_THAT(strangpfade(linien(z), "0"),
              ElementsAre("M0.0,108.5 L58.5,108.5 L58.5,8.5", "M0.0,91.5 L41.5,91.5 L41.5,-8.5",
                          "M41.5,-8.5  L200.0,-8.5", "M58.5,8.5 L200.0,8.5"));
  EXPECT_THAT(zeilenMit(linien(z), ";flach"),
              ElementsAre(HasSubstr("_path_1_Mat_2"), HasSubstr("_path_2_Mat_2")));

  z = zeichner(Seite::Abluft);
  z.zeichneKanallaengeBogen(zug, Senkrecht, {{{100, 0}, {100, 50}, {0, 50}}});
  EXPECT_THAT(strangpfade(linien(z), "0"),
              ElementsAre("M91.5,0.0 L91.5,41.5 L0.0,41.5", "M108.5,0.0 L108.5,58.5 L0.0,58.5"));

  z = zeichner();
  // A straight run has no bend for the change of material; it is split in the middle, and that
  // point is returned so that a caller can place something there.
  EXPECT_EQ(z.zeichneKanallaenge2Mat(zug, {50, 0}, {50, 200}), (Planpunkt{50, 100}));
  EXPECT_THAT(strangpfade(linien(z), "0"),
              ElementsAre("M41.5,0.0  L41.5,100.0", "M58.5,0.0 L58.5,100.0", "M41.5,100.0  L41.5,200.0",
                          "M58.5,100.0 L58.5,200.0"));
}

}  // namespace
}  // namespace ravo
