#pragma once

namespace ravo {

class CRAVORaumdatenElex;
class Raum;

/// The room's own flow in m³/h; the room's terminals are chosen anew.
void setzeRaumvolumenstrom(Raum& raum, CRAVORaumdatenElex& daten, double volumenstrom);
/// The room's own flow in m³/h as the room's page takes it over; the terminals keep their flows until the
/// network is designed anew. The project is marked as changed.
void uebernehmeEigenenRaumvolumenstrom(CRAVORaumdatenElex& daten, double volumenstrom);
/// False, and nothing changed, when the factor lies outside the limits of the room's kind.
bool setzeZuluftfaktor(Raum& raum, CRAVORaumdatenElex& daten, double faktor);

}  // namespace ravo
