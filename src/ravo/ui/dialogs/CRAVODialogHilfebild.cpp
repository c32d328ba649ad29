#include "ravo/ui/dialogs/CRAVODialogHilfebild.h"

#include "ravo/catalog/Bilder.h"

namespace ravo {
namespace {

constexpr int kFormular = 9558;

}  // namespace

CRAVODialogHilfebild::CRAVODialogHilfebild(std::string_view titel, std::string_view dateiname)
    : CDialogExt(kFormular), bild_(*this, kBild) {
  SetWindowText(titel);
  bild_.Load(getBildInOrdner(getKatalogBildordner(), dateiname));
}

}  // namespace ravo
