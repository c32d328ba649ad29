#pragma once

#include <vector>

#include "platform/host/ProType.h"
#include "ravo/settings/Begriffe.h"

namespace ravo {

class CRAVORaumdatenElex;

/// The kind that the user chose for the room. A transfer or unventilated room loses its terminals; the
/// others give each of `durchlaesse` the article that fits the new kind.
void setzeRaumart(const CProElement& raum, CRAVORaumdatenElex& daten, Raumart art,
                  const std::vector<ElementId>& durchlaesse);

/// The room's kind as the user may choose it: a room whose kind is not decided yet becomes a supply room.
Raumart legeRaumartFest(CRAVORaumdatenElex& daten);

}  // namespace ravo
