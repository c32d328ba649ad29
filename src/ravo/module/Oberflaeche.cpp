/*
 * Hands out the installed windows, which stay their owner's, or a default object when none are
 * set.
 */
#include "ravo/module/Oberflaeche.h"

namespace ravo {
namespace {

Oberflaeche* installiert = nullptr;

}  // namespace

Oberflaeche& oberflaeche() {
  static Oberflaeche ohneFenster;
  return installiert ? *installiert : ohneFenster;
}

void setOberflaeche(Oberflaeche* fenster) { installiert = fenster; }

}  // namespace ravo
