#include "ravo/ui/elements/Elementseiten.h"

#include <algorithm>
#include <array>

#include "platform/common/ScopedValue.h"
#include "platform/host/CProjekt.h"
#include "ravo/module/Kennungen.h"
#include "ravo/ui/elements/CRAVOAusgangPage.h"

namespace ravo {
namespace {

constexpr std::array kSeiten{
    Seitenart{Typ::Ausgang, "Ausgang Lüftungsgerät", PageClass::of<CRAVOAusgangPage>("CRAVOAusgangPage")},
};

ElementId seitenUebergabeElement = 0;

}  // namespace

std::span<const Seitenart> elementseiten() { return kSeiten; }

void zeigeElementseite(const CProElement& element, std::string_view titel) {
  const auto seite = std::ranges::find(kSeiten, element.getType(), &Seitenart::typ);
  if (seite == kSeiten.end()) return;
  const ScopedValue uebergabe(seitenUebergabeElement, element.getId());
  rkShowPage(seite->klasse, titel);
}

CProElement* getSeitenUebergabeElement() { return rkGetElementById(seitenUebergabeElement); }

}  // namespace ravo
