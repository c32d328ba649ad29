#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/host/ProType.h"
#include "ravo/catalog/Typen.h"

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
Bericht sammleStrangBericht(CProElement& raum);
/// The reports of all rooms below the element, in columns of equal length.
Bericht sammleRaumBerichte(const CProElement& element);

void zeigeDruckverlustBericht(CProElement& raum);
/// Of a room, or of all rooms below any other building element.
void zeigeDruckverlustBerichtGeschoss(CProElement& element);

// For the zone of the element; empty when it has no central unit. Every line ends with "\r\n".
std::string getDruckverlustZusammenfassung(CProElement* element);
std::string getDruckverlustFehlertext(CProElement* element);

/// Empty when the required flow is reached.
std::string getNennlueftungWarnung(double gefordert, double erreicht);

/// One line for each article whose quantity lies outside the range that its set allows.
struct MengenAusserhalb {
  std::vector<std::string> unterMinimum;
  std::vector<std::string> ueberMaximum;
};

/// `klasse` tells the kind of set: "Durchlass", "Verteiler", "Zentralgeraet" or "Kanal".
MengenAusserhalb getArtikelMengenText(ArtikelHandle set, std::string_view klasse, const MengenMap& mengen);

}  // namespace ravo
