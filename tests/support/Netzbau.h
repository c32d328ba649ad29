#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "ravo/network/CLAULFOLBauteil.h"
#include "ravo/network/CLAusgang.h"
#include "ravo/network/CLDurchlass.h"
#include "ravo/network/CLTStueck.h"
#include "ravo/network/CLVerteiler.h"
#include "ravo/network/CLZentralgeraet.h"
#include "support/EngineTest.h"
#include "support/Testkatalog.h"

// Builds small networks element by element, without the automatic design. The module must be registered and
// a catalog chosen. Every builder throws when a key is unknown or the network refuses the element.
//
//   waehleGeraet("PRESET", "GERAET");
//   CLZentralgeraet& geraet = baueZentralgeraet();
//   CLVerteiler& verteiler = baueVerteiler(*geraet.getAusgang(true), "A");
//   baueDurchlass(verteiler, addRoom("Wohnen", RoomUse::Living, 40));

namespace ravo {

/// Gives the zone a device, with the sets that the preset has for it.
void waehleGeraet(std::string_view preset, std::string_view geraet, const CProElement& zone = root());
/// Switches to manual settings and gives the zone these sets.
void waehleSets(std::initializer_list<std::pair<Abschnitt, std::string_view>> sets,
                const CProElement& zone = root());

/// With its four outlets, and the components that the zone's sets ask for.
CLZentralgeraet& baueZentralgeraet(const CProElement& zone = root());
/// At an outlet, or as a sub-distributor; on the side of its parent. Where the distribution is not decentral,
/// a further one at an outlet puts a T-piece before the last, which must carry some air by then.
CLVerteiler& baueVerteiler(CProElement& eltern, std::string name = {});
/// Below a distributor or a terminal, named after the room, with its set and valve chosen.
CLDurchlass& baueDurchlass(CProElement& eltern, const CProElement& raum,
                           double volumenstrom = CLDurchlass::kAutomatisch);
CLDurchlass& baueBlinddeckel(CLVerteiler& verteiler);

/// The names of the children, with theirs in brackets: "T(A(Bad)) B". T-pieces are "T".
std::string gestalt(const CProElement& element);
/// The same without terminals: "T(A) B".
std::string verteilerGestalt(const CProElement& element);

}  // namespace ravo
