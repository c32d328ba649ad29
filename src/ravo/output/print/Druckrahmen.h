#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/print/CAusgabeItem.h"
#include "platform/print/CDataTree.h"

#include "ravo/catalog/Seite.h"

// What the prints share.

namespace ravo {

class CProElement;

/// The course of every print function whose own preconditions hold. Each of them keeps one, as the engine
/// reads the data after the function has returned.
class Druckrahmen {
 public:
  /// Builds the content below the top node; false when there is none.
  using Inhalt = std::function<bool(CDataTree& oben)>;

  bool drucke(PrintRequest anfrage, CPrintEngine* engine, std::string_view layout, const Inhalt& inhalt);

 private:
  CDataTree daten_;
};

/// Calls `fuelle` for each ventilation zone while the network elements have their numbers. False without a
/// zone.
bool fuelleZonen(const std::function<void(const CProElement& zone)>& fuelle);

bool hatZentralgeraetFehler(const CProElement* element);
/// Only the first call after a preparation can warn.
void warneVorDruckBeiFehlern(const CProElement* element);

/// The project level is called "Gebäude".
std::string getZonenname(const CProElement& zone);
std::string getZonentitel(const CProElement& zone);
std::string getNummerText(const CProElement& element);
/// Adds the node of the supply or the extract side.
CDataTree& neueSeite(CDataTree& zonenknoten, Seite seite);

}  // namespace ravo
