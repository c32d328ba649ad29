#pragma once

#include <string>

#include "platform/ui/CDialogExt.h"

namespace ravo {

class CRAVOZentralgeraetSettingsElex;

/// Edits the two comments that are printed below a zone's plan. OK stores them in the zone.
class CRAVOKommentar : public CDialogExt {
 public:
  static constexpr int kRechts = 1023;

  explicit CRAVOKommentar(CRAVOZentralgeraetSettingsElex& zone);

 private:
  void DoDataExchange(CDataExchange& dx) override;
  void OnOK() override;
  void OnLoeschen();

  CRAVOZentralgeraetSettingsElex& zone_;
  std::string links_;
  std::string rechts_;
};

}  // namespace ravo
