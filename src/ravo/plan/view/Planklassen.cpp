/*
 * Maps a plan version to the page class of its view, so that callers need not include the view
 * classes.
 */
#include "ravo/plan/view/Planklassen.h"

#include "ravo/plan/view/CRAVOLuftmengenplanHTML.h"
#include "ravo/plan/view/CRAVOLuftmengenplanHTML_V2.h"

namespace ravo {

PageClass getPlanansichtKlasse(int version) {
  return version == 2 ? PageClass::of<CRAVOLuftmengenplanHTML_V2>("CRAVOLuftmengenplanHTML_V2")
                      : PageClass::of<CRAVOLuftmengenplanHTML>("CRAVOLuftmengenplanHTML");
}

}  // namespace ravo
