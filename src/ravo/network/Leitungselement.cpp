/*
 * Passes the side to or from a record, depending on the overload.
 */
#include "ravo/network/Leitungselement.h"

#include "ravo/settings/Datensatzfelder.h"

namespace ravo {

void Leitungselement::seitenFeld(DatensatzSchreiber& satz) const { satz.seite(seite_); }

void Leitungselement::seitenFeld(DatensatzLeser& satz) { satz.seite(seite_); }

}  // namespace ravo
