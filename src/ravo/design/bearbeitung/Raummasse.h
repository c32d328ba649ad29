#pragma once

namespace ravo {

class Raum;

enum class Raummass { Flaeche, Breite, Laenge };

/// In m² or m. An area takes the place of width and length, and the other way round.
void setzeRaummass(Raum& raum, Raummass mass, double wert);

}  // namespace ravo
