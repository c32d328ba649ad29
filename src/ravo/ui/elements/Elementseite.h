#pragma once

#include <string>

#include "platform/ui/CTelformView.h"

#include "ravo/catalog/Seite.h"

namespace ravo {

/// The base of the network elements' pages. A page shows the element that zeigeElementseite() hands over,
/// else the one selected in the host; getElement() is null unless that is of the page's type.
///
/// Nothing is read back when a page is left: each entry is stored at once and marks the project changed,
/// which has the host recalculate and fill the page again.
class Elementseite : public CTelformView {
 public:
  // Controls that have the same id in all forms.
  static constexpr int kNachOben = 1032;
  static constexpr int kDruckverluste = 1033;
  static constexpr int kVolumenstrom = 1142;
  static constexpr int kBild = 1147;

 protected:
  Elementseite(int formular, enProType typ) : CTelformView(formular), typ_(typ) {}

  /// Shows the element, which may be null. It marks the project changed only when it changes a value, or the
  /// refilling would never end.
  virtual void fuelle() = 0;
  /// Follows the first fill for an element only, so that a refill leaves the picture of the user's row.
  virtual void zeigeStartbild() {}

  /// Whether the element was handed over, so that the user has no tree at hand to reach its neighbours.
  bool wurdeUebergeben() const { return uebergeben_; }
  static std::string seitentext(Seite seite);
  void zeigeVolumenstrom(double volumenstrom);

 private:
  void OnShowWindow(bool shown) final;
  void DoDataExchange(CDataExchange& dx) final;
  bool PreTranslateMessage(const KeyEvent& event) final;

  enProType typ_;
  bool uebergeben_ = false;
  bool ersteFuellung_ = true;
};

}  // namespace ravo
