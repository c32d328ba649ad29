/*
 * Fills a form with the title, text and picture passed to it while it is being built, so the
 * caller has nothing left to do but show it.
 */
#include "ravo/plan/view/CRAVOInfodialogBogen.h"

#include "platform/host/HostShell.h"
#include "platform/ui/Controls.h"

namespace ravo {
namespace {

constexpr int kFormular = 11032;

}  // namespace

CRAVOInfodialogBogen::CRAVOInfodialogBogen(std::string_view titel, std::string_view text,
                                           std::string_view bildname)
    : CDialogExt(kFormular), bild_(*this, kBild) {
  SetWindowText(titel);
  setzeControlText(*this, kText, text);
  bild_.Load(rkGetBildPfad(bildname));
}

}  // namespace ravo
