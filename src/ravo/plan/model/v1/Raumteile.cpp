/*
 * Chooses the nine SVG files from which a room is put together, by the kind of room and by the
 * sides that lie on the dwelling's border. Four corner helpers turn the flags into the border part
 * of a file name, and getRaumteilpfad adds the folder and the rest. The words have to match the
 * names of the existing files exactly, including their order.
 */
#include "ravo/plan/model/v1/Raumteile.h"

#include "platform/common/Format.h"
#include "ravo/plan/model/Symboldateien.h"

namespace ravo {
namespace {

// Each of these gives the border that a piece's name tells, or nothing. Supply rooms always lie on the left
// border and extract rooms on the right one, so they have no pieces for the other case.

std::string_view eckeLinksOben(Raumart art, const Abschlussflags& rand) {
  // The left flag is not asked for a supply room, as its left side counts as border in either
  // case.
  if (art == Raumart::Zuluft) return rand.oben ? "linksoben" : "links";
  // The same corner is named in a different word order for extract rooms than for the remaining
  // kind.
  if (rand.oben && rand.links) return art == Raumart::Abluft ? "linksoben" : "obenlinks";
  if (rand.oben) return "oben";
  return rand.links ? "links" : "";
}

std::string_view eckeRechtsOben(const Abschlussflags& rand) {
  if (!rand.rechts) return "";
  return rand.oben ? "rechtsoben" : "rechts";
}

std::string_view eckeLinksUnten(Raumart art, const Abschlussflags& rand) {
  if (art == Raumart::Zuluft) return rand.unten ? "untenlinks" : "";
  if (rand.unten) return rand.links ? "untenlinks" : "unten";
  return rand.links ? "links" : "";
}

std::string_view eckeRechtsUnten(const Abschlussflags& rand) {
  if (rand.unten) return rand.rechts ? "rechtsunten" : "unten";
  return rand.rechts ? "rechts" : "";
}

std::string getRaumteilpfad(Raumart art, std::string_view name, std::string_view abschluss) {
  // A supply room's upper left corner at the top border gives
  // Zuluft/Raum_Ecke_Links_Oben_Abschluss_linksoben_Zuluft.svg; without a border word the middle
  // part is ohne_Abschluss.
  const std::string ende = abschluss.empty() ? "ohne_Abschluss" : formatText("Abschluss_%s", abschluss);
  switch (art) {
    case Raumart::Zuluft: return getSupportPfad(formatText("Zuluft/Raum_%s_%s_Zuluft.svg", name, ende));
    case Raumart::Abluft: return getSupportPfad(formatText("Abluft/Raum_%s_%s_Abluft.svg", name, ende));
    default: return getSupportPfad(formatText("Ueberstroem/Raum_%s_%s.svg", name, ende));
  }
}

}  // namespace

Raumteile waehleRaumteile(Raumart art, Abschlussflags rand) {
  // Must come before the pieces are chosen, so that both right corners and the right wall see it.
  // The flags are a copy, so the caller's stay as they are.
  rand.rechts |= art == Raumart::Abluft;
  const auto teil = [art](std::string_view id, std::string_view name, std::string_view seite) {
    return Raumteil{id, getRaumteilpfad(art, name, seite)};
  };
  return {
      .oben = {teil("RaumEckeLinksOben", "Ecke_Links_Oben", eckeLinksOben(art, rand)),
               teil("RaumWandOben", "Wand_Oben", ""),
               teil("RaumEckeRechtsOben", "Ecke_Rechts_Oben", eckeRechtsOben(rand))},
      .mitte = {teil("RaumWandLinks", "Wand_Links", rand.links && art != Raumart::Zuluft ? "links" : ""),
                teil("RaumFlaeche", "Flaeche", ""),
                teil("RaumWandRechts", "Wand_Rechts", rand.rechts ? "rechts" : "")},
      .unten = {teil("RaumEckeLinksUnten", "Ecke_Links_Unten", eckeLinksUnten(art, rand)),
                teil("RaumWandUnten", "Wand_Unten", rand.unten ? "unten" : ""),
                teil("RaumEckeRechtsUnten", "Ecke_Rechts_Unten", eckeRechtsUnten(rand))},
  };
}

}  // namespace ravo
