#pragma once

// Keeps the sets and articles of terminals and distributors in step with their zone's ducts.

namespace ravo {

class CLDurchlass;
class CLVerteiler;

/// Drops the terminal's set and chooses set and valve for its room and flow. A chained terminal that the
/// new set cannot carry moves to the distributor.
void waehleDurchlassArtikelNeu(CLDurchlass& durchlass);

// Each chooses anew only when the element's set no longer fits the zone's ducts.
void weiseDurchlassArtikelZu(CLDurchlass& durchlass);
void weiseVerteilerArtikelZu(CLVerteiler& verteiler);

}  // namespace ravo
