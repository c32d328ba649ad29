#pragma once

#include <string>
#include <vector>

#include "platform/host/ProType.h"
#include "ravo/catalog/Typen.h"
#include "ravo/network/CLDrosselelement.h"

// The results of the calculation, in words.

namespace ravo {

/// Two columns of information lines, "label:\t value $ unit".
struct Bericht {
  /// The losses along each strand.
  std::vector<std::string> links;
  /// The settings of valves and throttles.
  std::vector<std::string> rechts;
};

/// Empty for a room without terminals.
Bericht sammleStrangBericht(const CProElement& raum);
/// The reports of all rooms below the element, in columns of equal length.
Bericht sammleRaumBerichte(const CProElement& element);

void zeigeDruckverlustBericht(const CProElement& raum);
/// Of a room, or of all rooms below any other building element.
void zeigeDruckverlustBerichtGeschoss(const CProElement& element);

/// The number of throttles in use.
int zaehleMarkierte(const Drosselliste& drosseln);

/// The article text of the central unit of the element's zone; empty when it has none.
std::string getLueftungsgeraetText(const CProElement* element);
// For the zone of the element; empty when it has no central unit. Every line ends with "\r\n".
std::string getDruckverlustZusammenfassung(const CProElement* element);
std::string getDruckverlustFehlertext(const CProElement* element);

}  // namespace ravo
