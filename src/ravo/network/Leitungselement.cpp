#include "ravo/network/Leitungselement.h"

#include "ravo/settings/Datensatzfelder.h"

namespace ravo {

void Leitungselement::seitenFeld(DatensatzSchreiber& satz) const { satz.feld(zuluft_); }

void Leitungselement::seitenFeld(DatensatzLeser& satz) { satz.feld(zuluft_); }

}  // namespace ravo
