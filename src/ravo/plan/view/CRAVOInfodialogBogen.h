#pragma once

#include <string_view>

#include "platform/ui/CDialogExt.h"
#include "platform/ui/CtelImageWnd.h"

namespace ravo {

/// Shows what a type of bend looks like.
class CRAVOInfodialogBogen : public CDialogExt {
 public:
  enum Control { kBild = 1126, kText = 1166 };

  CRAVOInfodialogBogen(std::string_view titel, std::string_view text, std::string_view bildname);

 private:
  CtelImageWnd bild_;
};

}  // namespace ravo
