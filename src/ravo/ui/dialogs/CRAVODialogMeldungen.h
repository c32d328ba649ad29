#pragma once

#include "platform/ui/CComboBox.h"
#include "platform/ui/CDialogExt.h"

namespace ravo {

class CLZentralgeraet;
class CProElement;

/// The warnings and errors of a central unit and of its distributors and terminals, one element at a time.
class CRAVODialogMeldungen : public CDialogExt {
 public:
  static constexpr int kMeldungen = 1023;
  static constexpr int kBauteil = 1078;

  /// Begins with the messages of `vorwahl`, else with those of the first element that has any.
  explicit CRAVODialogMeldungen(const CLZentralgeraet& geraet, const CProElement* vorwahl = nullptr);

 private:
  /// Returns the first element in the network's order that was listed; null for none.
  const CProElement* fuelleBauteilliste(const CLZentralgeraet& geraet);
  void waehleBauteil(const CProElement& element);
  void zeigeMeldungen(const CProElement& element);
  void OnBauteil();

  CComboBox bauteile_;
};

}  // namespace ravo
