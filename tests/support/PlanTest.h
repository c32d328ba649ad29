/*
 * Draws a plan of the test's project and looks up in its SVG text what building and network should
 * have put there. Drawing fills the shared plan and svg, and the lookups for paths and symbols
 * read that svg, so they answer for the last drawing and find nothing before the first. The
 * completeness checks design whole examples, draw each zone and look for its rooms, terminals and
 * distributors in the result.
 */
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/common/Text.h"
#include "ravo/design/Projektauslegung.h"
#include "ravo/plan/model/Geometrie.h"
#include "support/Netzbau.h"
#include "support/Planleser.h"

namespace ravo {

/// For tests of whole plans of one version.
template <class Dokument>
class PlanTest : public EngineTest {
 protected:
  static ElementId idVon(std::string_view name) { return elementNamed(name).getId(); }
  static CLDurchlass& durchlassIn(std::string_view raum) {
    // at(0) throws for a room without terminals; a room with several is represented by its first.
    return *sammleDurchlaesseDesRaums(&elementNamed(raum)).at(0);
  }
  static CLVerteiler& verteilerVon(std::string_view raum) {
    return *durchlassIn(raum).template ancestor<CLVerteiler>();
  }
  static CLZentralgeraet& geraet() { return *plant().firstChild<CLZentralgeraet>(); }

  void zeichne(const CProElement& wurzel = root(), double zoom = 1.0) {
    plan.init(&wurzel);
    plan.setZoomX(zoom);
    plan.setZoomY(zoom);
    plan.erstelle();
    svg = plan.getSVG();
  }

  std::vector<std::string> pfade(const CProElement& ziel) const {
    return strangpfade(svg, std::to_string(ziel.getId()));
  }
  /// "x,y" of each of the element's symbols, with its scale unless that is 1.
  std::vector<std::string> symbole(const CProElement& element, std::string_view praefix = {}) const {
    std::vector<std::string> lagen = gruppenlagen(svg, formatText("%s%d", praefix, element.getId()));
    for (std::string& lage : lagen) {
      // The scale of 1 goes first, while its closing bracket is still there to match.
      // "translate(10,20) scale(1.0,1.0)" becomes "10,20"; with a scale of 2.0 it becomes "10,20
      // scale(2.0,2.0".
      lage = replaceAll(replaceAll(replaceAll(lage, " scale(1.0,1.0)", ""), "translate(", ""), ")", "");
    }
    return lagen;
  }

  /// The zone's plan is well-formed and holds every room, terminal and run.
  void erwarteVollstaendig(const CProElement& zone) {
    zeichne(zone);
    EXPECT_EQ(maengel(svg), "");
    const Planrechteck seite{0, 0, plan.getBreite(), plan.getHoehe()};
    for (const CProElement& raum : zone.descendants(ProType::Room)) {
      EXPECT_FALSE(symbole(raum).empty()) << raum.getName();
    }
    for (const CProElement& element : getZentralgeraetDerZone(&zone)->descendants()) {
      const auto* durchlass = elementCast<CLDurchlass>(&element);
      // Lets through terminals that have a room, and distributors; blind caps, outlets and
      // T-pieces are not looked for.
      if (durchlass ? !durchlass->hatRaum() : element.getType() != Typ::Verteiler) continue;
      SCOPED_TRACE(element.getDisplayName());
      EXPECT_FALSE(symbole(element).empty());
      const auto strang =
          plan.getStrang(element.getId(), static_cast<const Leitungselement&>(element).getSeite());
      EXPECT_TRUE(strang && seite.enthaelt(strang->beschriftung));
    }
  }

  /// The same for the examples at each zone level, with names that must be escaped.
  void erwarteVollstaendigeBeispiele(const char* katalog, const char* preset) {
    for (const char* beispiel : {"einfamilienhaus.json", "mehrfamilienhaus.json"}) {
      for (const Zonenebene ebene :
           {Zonenebene::Projekt, Zonenebene::Bauabschnitt, Zonenebene::Geschoss, Zonenebene::Wohnung}) {
        SCOPED_TRACE(formatText("%s, level %d", beispiel, static_cast<int>(ebene)));
        loadExample(beispiel);
        setZoneLevel(ebene);
        // Markup, quotes, an ampersand and a control character that XML 1.0 forbids even when
        // escaped. All these elements now share one name, so elementNamed can't tell them apart.
        for (CProElement& teil : root().descendants()) teil.setName("<b>\"A&B\"</b>\x01");
        ASSERT_TRUE(legeProjektAus({katalog, preset, ""}));
        // Without a zone the loop below would check nothing and still pass.
        ASSERT_FALSE(sammleLueftungszonen().empty());
        for (const CProElement* zone : sammleLueftungszonen()) erwarteVollstaendig(*zone);
      }
    }
  }

  Dokument plan;
  std::string svg;
};

}  // namespace ravo
