#pragma once

namespace ravo {

/// After building parts were moved: hangs each terminal whose room now lies in another zone into that zone's
/// network. A zone without a device takes that of the zone which the terminal comes from. A terminal that
/// finds no outlet is deleted, and the user is told.
void verlegeDurchlaesseInIhreZone();

}  // namespace ravo
