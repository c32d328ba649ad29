/*
 * Chooses the element of a page and controls its filling. OnShowWindow() sets the element and
 * ersteFuellung_; the next loading exchange calls fuelle() and, that once, zeigeStartbild().
 */
#include "ravo/ui/elements/Elementseite.h"

#include <utility>

#include "platform/common/Translation.h"
#include "platform/host/CProElement.h"
#include "ravo/ui/elements/Elementseiten.h"

namespace ravo {

std::string Elementseite::seitentext(Seite seite) {
  return seite == Seite::Zuluft ? tr("Zuluft") : tr("Abluft");
}

void Elementseite::zeigeVolumenstrom(double volumenstrom) {
  CDataExchange dx(*this, Exchange::Load);
  DDX_BFText(dx, kVolumenstrom, volumenstrom);
}

void Elementseite::OnShowWindow(bool shown) {
  if (!shown) return;
  ersteFuellung_ = true;
  const CProElement* uebergabe = getSeitenUebergabeElement();
  uebergeben_ = uebergabe != nullptr;
  const CProElement* element = uebergeben_ ? uebergabe : getElement();
  // An element of another type becomes null, which lets derived pages cast getElement() without a
  // check.
  setElement(element && element->getType() == typ_ ? element : nullptr);
}

void Elementseite::DoDataExchange(CDataExchange& dx) {
  if (!dx.loading()) return;
  fuelle();
  // The flag is cleared before the call, so a later refill skips the start picture.
  if (std::exchange(ersteFuellung_, false)) zeigeStartbild();
}

bool Elementseite::PreTranslateMessage(const KeyEvent& event) {
  // Reported as handled, these keys never reach the base view.
  const bool gesperrt =
      event.isRelease(Key::F9) || event.isPress(Key::F3) || event.isPress(Key::F8) || event.isPress(Key::F10);
  return gesperrt || CTelformView::PreTranslateMessage(event);
}

}  // namespace ravo
