#include "ravo/settings/Auslegungsschritte.h"

namespace ravo {
namespace {

Auslegungsschritte* installiert = nullptr;

}  // namespace

Auslegungsschritte& auslegung() {
  static Auslegungsschritte ohneAuslegung;
  return installiert ? *installiert : ohneAuslegung;
}

void setAuslegung(Auslegungsschritte* schritte) { installiert = schritte; }

}  // namespace ravo
