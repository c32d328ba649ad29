#pragma once

namespace ravo {

class CProElement;
class CRAVOGlobalSettingsElex;

/// Whether the rooms' flows come from the concept (DIN 1946-6) or are the user's. With `konzeptBehalten`, on
/// leaving the concept, each room below the element keeps its concept flow as its own. Each terminal below
/// is fitted to its flow again.
void setzeVolumenstrombasis(const CProElement& element, CRAVOGlobalSettingsElex& global, bool din,
                            bool konzeptBehalten);

}  // namespace ravo
