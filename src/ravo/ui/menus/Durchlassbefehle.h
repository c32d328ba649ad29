#pragma once

#include <string_view>

#include "platform/host/ProType.h"
#include "ravo/catalog/Typen.h"

// What the user does to terminals, be it in the room list, on the room page or in the plan. Each command
// marks the views as out of date.

namespace ravo {

class CLDurchlass;

/// A room itself, a terminal's room; null for anything else.
CProElement* getRaumVon(CProElement* element);

/// Whether the concept of the element's zone can be designed; when not, the user is told.
bool pruefeKonzeptFuerDurchlass(const CProElement& element);
/// Gives the room its first terminals or one more, and fits the valves to their new shares of the flow.
void ergaenzeDurchlass(CProElement& raum);
/// Deletes it without asking, together with a terminal chained to it, and fits the valves that remain in
/// its room to their new shares of the flow.
void loescheDurchlass(CLDurchlass& durchlass);

/// After a change of flow: drops the throttles of the room's strands and fits each valve to its share.
void waehleDurchlaesseNeu(CProElement& raum);
/// 0 stands for an automatic share of the room's flow. The room's terminals are chosen anew.
void setzeDurchlassVolumenstrom(CLDurchlass& durchlass, double volumenstrom);
/// The length from the distributor in m, which from now on counts as entered by hand.
void setzeDurchlassKanallaenge(CLDurchlass& durchlass, double laenge);

/// The valve that is offered for the terminal under that text; 0 when the text is none of the choices.
ArtikelHandle findeDurchlasstyp(const CLDurchlass& durchlass, std::string_view text);
/// Replaces the valve by another of the terminal's set. The duct length stays.
void setzeDurchlasstyp(CLDurchlass& durchlass, ArtikelHandle ventil);

/// Renames the room, and its terminals with it.
void benenneRaumUm(CProElement& raum, std::string_view name);

/// Opens the terminal's page and returns when it is closed. Does nothing for a terminal without a room.
void zeigeDurchlassmaterial(CLDurchlass& durchlass);

}  // namespace ravo
