#pragma once

#include <span>
#include <string>
#include <vector>

#include "ravo/catalog/Typen.h"

// Which devices and control sets are offered for a zone. The central-unit page, the device dialog and the
// command line all choose from these lists.

namespace ravo {

class CRAVOZentralgeraetSettingsElex;

struct Geraetefilter {
  bool grenzenIgnorieren = false;
  /// Whether a device whose maximum flow is 0 serves any flow, rather than none.
  bool ohneMaximumUnbegrenzt = false;
  /// Leaves out devices that cannot overcome the losses of the zone's present network.
  bool externenDruckPruefen = false;
};

struct Geraeteangebot {
  ArtikelHandle geraet = 0;
  std::string text;
  /// Only ever true for the zone's own device, which is offered whatever its flow range.
  bool ausserhalbDerGrenzen = false;
};

/// The devices of the preset that pass the filter, in catalog order; when there are none, those that pass
/// it without the flow limits.
std::vector<Geraeteangebot> passendeGeraete(CRAVOZentralgeraetSettingsElex& zone, Geraetefilter filter = {});

struct Bedienelementangebot {
  ArtikelHandle set = 0;
  std::string gruppe;
  std::string text;
  bool mitSensoren = false;
};

/// The control sets of a device that suit the flow in m³/h, in catalog order. Of those that are no longer
/// available only `gewaehlt` is listed.
std::vector<Bedienelementangebot> passendeBedienelemente(ArtikelHandle geraet, double volumenstrom,
                                                         ArtikelHandle gewaehlt = 0);

/// The group's first set without sensors, else its first; 0 when the group is empty.
ArtikelHandle standardBedienelement(std::span<const Bedienelementangebot> angebote, std::string_view gruppe);

/// Stores the device and derives the zone's sets from it.
void setzeGeraet(CRAVOZentralgeraetSettingsElex& zone, ArtikelHandle geraet);

}  // namespace ravo
