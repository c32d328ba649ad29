#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "platform/host/ProType.h"

#include "ravo/catalog/Seite.h"

// What both plan versions read from a duct network, and in which order.

namespace ravo {

class CLAULFOLBauteil;
class CLAusgang;
class CLVerteiler;
class CLZentralgeraet;
class Plankasten;

/// The supply-air or extract-air outlet; null when it is missing or unused.
CLAusgang* getGezeichnetenAusgang(const CLZentralgeraet& geraet, Seite seite);
/// The first component of the outdoor-air or exhaust-air leg; null when there is none.
CLAULFOLBauteil* getGezeichnetesBauteil(const CLZentralgeraet& geraet, Seite seite);

/// The distributors of one side that have a terminal below them. Those below T-pieces come first.
struct GezeichneteVerteiler {
  std::vector<CLVerteiler*> haupt;
  std::vector<CLVerteiler*> unter;
};
GezeichneteVerteiler sammleGezeichneteVerteiler(const CLZentralgeraet& geraet, Seite seite);

/// Derives the distributor's location anew when it is not valid, and gives it.
ElementId aktualisiereOrtszuordnung(CLVerteiler& verteiler);

/// The terminals at these distributors, each with the one chained to it, from the top of the plan down.
std::vector<ElementId> sammleDurchlaesse(std::span<CLVerteiler* const> verteiler, const Plankasten& wurzel);

// Of the run to a terminal or a distributor.
/// In m.
double getStranglaenge(CProElement& element);
bool istDoppelstrang(const CProElement& element);
bool hatMaterialuebergang(CProElement& element);

enum class Sortierung { VonOben, VonUnten };
/// Sorts by `getY` of each entry. Of two at the same height, the later one comes first.
template <class T, class Hoehe>
void sortiereNachY(std::vector<T>& liste, Sortierung richtung, Hoehe getY) {
  std::reverse(liste.begin(), liste.end());
  std::stable_sort(liste.begin(), liste.end(), [&](const T& a, const T& b) {
    return richtung == Sortierung::VonOben ? getY(a) < getY(b) : getY(a) > getY(b);
  });
}

}  // namespace ravo
