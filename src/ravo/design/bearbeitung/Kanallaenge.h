#pragma once

namespace ravo {

class CLDurchlass;
class CRAVORaumdatenElex;

/// The length from the distributor in m, which from now on counts as entered by hand.
void setzeDurchlassKanallaenge(CLDurchlass& durchlass, double laenge);
/// The length in m that new terminals of the room get.
void setzeRaumKanallaenge(CRAVORaumdatenElex& daten, double laenge);

}  // namespace ravo
