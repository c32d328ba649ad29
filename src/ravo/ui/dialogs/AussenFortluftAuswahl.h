#pragma once

#include <optional>

#include "platform/ui/CWnd.h"
#include "ravo/ui/dialogs/Abschnittsliste.h"
#include "ravo/ui/dialogs/Aussenleitungen.h"

namespace ravo {

/// The controls with which both settings dialogs choose the penetrations and the duct sets of outdoor and
/// exhaust air. A set that serves both sides through one hood is taken and given up by both together.
class AussenFortluftAuswahl {
 public:
  enum Id : int {
    kAussenluftSet = 1096,
    kFortluftSet = 1105,
    kAussenluftWand = 1124,
    kAussenluftFlachdach = 1125,
    kAussenluftSchraegdach = 1130,
    kAussenluftErdwaerme = 1138,
    kFortluftWand = 1126,
    kFortluftFlachdach = 1127,
    kFortluftSchraegdach = 1131,
  };

  /// Edits `werte` in place. After the user has changed them it calls `geaendert`, which must lead to
  /// zeige().
  AussenFortluftAuswahl(CWnd& fenster, Aussenleitungen& werte, CWnd::Handler geaendert);

  /// Offers what fits the device's connection; a set that does not is replaced.
  void zeige(std::optional<Anschluesse> geraet);
  bool zeigtPlatzhalter() const { return aussenluft_.zeigtPlatzhalter() || fortluft_.zeigtPlatzhalter(); }

 private:
  void zeigeDurchfuehrungen();
  void OnSetGewaehlt(Abschnittsliste& eigene, Abschnittsliste& andere);
  void pruefeGemeinsameSets();

  CWnd& fenster_;
  Aussenleitungen& werte_;
  CWnd::Handler geaendert_;
  Abschnittsliste aussenluft_{fenster_, kAussenluftSet, werte_.aussenluft.set};
  Abschnittsliste fortluft_{fenster_, kFortluftSet, werte_.fortluft.set};
};

}  // namespace ravo
