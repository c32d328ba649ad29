#include "ravo/ui/dialogs/CRAVODialogMeldungen.h"

#include "platform/common/Text.h"
#include "platform/common/Translation.h"
#include "platform/host/CProjekt.h"
#include "platform/ui/Controls.h"
#include "ravo/network/CLZentralgeraet.h"

namespace ravo {
namespace {

constexpr int kFormular = 11031;

/// Null for the kinds of element that the dialog does not cover.
const std::vector<std::string>* meldungenVon(const CProElement& element) {
  const enProType typ = element.getType();
  if (typ != Typ::Zentralgeraet && typ != Typ::Verteiler && typ != Typ::Durchlass) return nullptr;
  return &static_cast<const Netzelement&>(element).getMeldungen();
}

}  // namespace

CRAVODialogMeldungen::CRAVODialogMeldungen(const CLZentralgeraet& geraet, const CProElement* vorwahl)
    : CDialogExt(kFormular), bauteile_(*this, kBauteil, CComboBox::Order::Sorted) {
  onSelChange(kBauteil, &CRAVODialogMeldungen::OnBauteil);
  if (const CProElement* erstes = fuelleBauteilliste(geraet)) waehleBauteil(vorwahl ? *vorwahl : *erstes);
}

const CProElement* CRAVODialogMeldungen::fuelleBauteilliste(const CLZentralgeraet& geraet) {
  const CProElement* erstes = nullptr;
  const auto nimmAuf = [&](const CProElement& element) {
    const auto* meldungen = meldungenVon(element);
    if (!meldungen || meldungen->empty()) return;
    bauteile_.AddString(element.getDisplayName(), element.getId());
    if (!erstes) erstes = &element;
  };
  nimmAuf(geraet);
  // In the order of the tree, so that the first shown is the first from the unit down.
  for (const CProElement& element : geraet.descendants()) nimmAuf(element);
  return erstes;
}

void CRAVODialogMeldungen::waehleBauteil(const CProElement& element) {
  if (!selectItemInComboBoxWithItemData(bauteile_, element.getId())) bauteile_.SetCurSel(0);
  zeigeMeldungen(element);
}

void CRAVODialogMeldungen::OnBauteil() {
  if (const CProElement* element = rkGetElementById(bauteile_.GetCurData<ElementId>()))
    zeigeMeldungen(*element);
}

void CRAVODialogMeldungen::zeigeMeldungen(const CProElement& element) {
  std::string text;
  if (const auto* meldungen = meldungenVon(element)) {
    text = "- " + (meldungen->empty() ? tr("Keine Meldungen vorhanden!") : join(*meldungen, "\r\n- "));
  }
  setzeControlText(*this, kMeldungen, text);
}

}  // namespace ravo
