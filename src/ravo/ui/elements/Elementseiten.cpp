/*
 * Maps each element type to its page and opens that page for a given element. The element travels
 * through a variable of this file, as the page fetches it by itself through
 * getSeitenUebergabeElement() when it is shown.
 */
#include "ravo/ui/elements/Elementseiten.h"

#include <algorithm>
#include <array>

#include "platform/common/ScopedValue.h"
#include "platform/host/CProjekt.h"
#include "ravo/module/Kennungen.h"
#include "ravo/ui/elements/CRAVOAusgangPage.h"
#include "ravo/ui/elements/CRAVOBauteilAULFOLPage.h"
#include "ravo/ui/elements/CRAVODurchlassPage.h"
#include "ravo/ui/elements/CRAVOTStueckPage.h"
#include "ravo/ui/elements/CRAVOVerteilerPage.h"
#include "ravo/ui/elements/CRAVOZentralgeraetPage.h"

namespace ravo {
namespace {

constexpr std::array kSeiten{
    Seitenart{Typ::Durchlass, "Durchlass", PageClass::of<CRAVODurchlassPage>("CRAVODurchlassPage")},
    Seitenart{Typ::Verteiler, "Verteiler", PageClass::of<CRAVOVerteilerPage>("CRAVOVerteilerPage")},
    Seitenart{Typ::TStueck, "T-Stück", PageClass::of<CRAVOTStueckPage>("CRAVOTStueckPage")},
    Seitenart{Typ::AULFOLBauteil, "Bauteil Außen-/Fortluft",
              PageClass::of<CRAVOBauteilAULFOLPage>("CRAVOBauteilAULFOLPage")},
    Seitenart{Typ::Ausgang, "Ausgang Lüftungsgerät", PageClass::of<CRAVOAusgangPage>("CRAVOAusgangPage")},
    Seitenart{Typ::Zentralgeraet, "Zentralgerät",
              PageClass::of<CRAVOZentralgeraetPage>("CRAVOZentralgeraetPage")},
};

// Holds an id instead of a pointer, so each request looks the element up again. 0 means that
// nothing is handed over.
ElementId seitenUebergabeElement = 0;

}  // namespace

std::span<const Seitenart> elementseiten() { return kSeiten; }

void zeigeElementseite(const CProElement& element, std::string_view titel) {
  const auto seite = std::ranges::find(kSeiten, element.getType(), &Seitenart::typ);
  if (seite == kSeiten.end()) return;
  // Must live until rkShowPage() returns, which is when the window is closed. It then restores the
  // former id, so a page opened from another page leaves the outer one's element in place.
  const ScopedValue uebergabe(seitenUebergabeElement, element.getId());
  rkShowPage(seite->klasse, titel);
}

CProElement* getSeitenUebergabeElement() { return rkGetElementById(seitenUebergabeElement); }

}  // namespace ravo
