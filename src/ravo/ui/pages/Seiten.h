#pragma once

#include "platform/host/ProType.h"

// The pages of the building tree as the rest of the module reaches them. Each `oeffne` shows its page in a
// window of its own and returns when the user has closed it.

namespace ravo {

class CRAVOZentralgeraetSettingsElex;

PageClass getRaumlistenSeite();
PageClass getRaumSeite();
PageClass getZentralgeraetSeite();

/// The project page: manufacturer, preset and the options of the whole project.
void oeffneAllgemeineEinstellungen();
/// The central-unit page for the zone.
void oeffneLueftungssystem(CRAVOZentralgeraetSettingsElex& zone);

}  // namespace ravo
