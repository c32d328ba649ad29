#include "ravo/settings/Auslegungsschritte.h"

#include <stdexcept>

namespace ravo {
namespace {

Auslegungsschritte* installiert = nullptr;

}  // namespace

Auslegungsschritte& auslegung() {
  // Settings that went on without designing would leave every network as it was and report nothing.
  if (!installiert) throw std::logic_error("the design is not installed (installiereAuslegung)");
  return *installiert;
}

void setAuslegung(Auslegungsschritte* schritte) { installiert = schritte; }

}  // namespace ravo
