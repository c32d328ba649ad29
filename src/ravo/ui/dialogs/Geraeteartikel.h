#pragma once

// The article-set dialog for the sets of a zone's central unit. OK stores the user's quantities and
// alternatives in the zone. `volumenstrom` is the zone's design flow in m³/h.

namespace ravo {

class CRAVOZentralgeraetSettingsElex;

void bearbeiteGeraeteArtikel(CRAVOZentralgeraetSettingsElex& zone, double volumenstrom);
void bearbeiteBedienelementArtikel(CRAVOZentralgeraetSettingsElex& zone, double volumenstrom);
void bearbeiteAussenFortluftArtikel(CRAVOZentralgeraetSettingsElex& zone, double volumenstrom);

}  // namespace ravo
