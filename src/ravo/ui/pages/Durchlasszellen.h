#pragma once

#include "platform/ui/Geometry.h"

// The cells that the room list and the room page show of a terminal.

namespace ravo {

class CLDurchlass;
class CListenGrid;
struct CellRequest;

/// The colour of a flow above the valve's maximum, and its place in the colour table of both grids.
inline constexpr Color kFarbeUeberlastet = 0x386EFF;
inline constexpr int kFarbindexUeberlastet = 3;

/// The valve, with the others of its set as choices.
void zeigeDurchlasstyp(CListenGrid& grid, CellRequest& zelle, const CLDurchlass& durchlass);
void zeigeKanallaenge(CListenGrid& grid, CellRequest& zelle, const CLDurchlass& durchlass);
/// Sets style and colour of the cell for the terminal's flow; the caller writes the value.
void markiereVolumenstrom(CListenGrid& grid, const CellRequest& zelle, CLDurchlass& durchlass);

}  // namespace ravo
