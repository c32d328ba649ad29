#pragma once

// The flow of a terminal, and what follows from a changed flow of its room.

namespace ravo {

class CLDurchlass;
class CProElement;

/// After a change of flow: drops the throttles of the room's strands and fits each valve to its share.
void waehleDurchlaesseNeu(CProElement& raum);
/// 0 stands for an automatic share of the room's flow. The room's terminals are chosen anew.
void setzeDurchlassVolumenstrom(CLDurchlass& durchlass, double volumenstrom);
/// The same as the terminal's page sets it: the terminal drops its throttles and evaluated lists, and the
/// terminals of its room are brought up to date without choosing their valves anew.
void aendereDurchlassVolumenstrom(CLDurchlass& durchlass, double volumenstrom);

}  // namespace ravo
