#pragma once

#include <string_view>

#include "platform/ui/CDialogExt.h"
#include "platform/ui/CtelImageWnd.h"

namespace ravo {

/// Shows a picture from the picture folder of the project's catalog. A missing picture leaves it empty.
class CRAVODialogHilfebild : public CDialogExt {
 public:
  static constexpr int kBild = 1126;

  CRAVODialogHilfebild(std::string_view titel, std::string_view dateiname);

 private:
  CtelImageWnd bild_;
};

}  // namespace ravo
