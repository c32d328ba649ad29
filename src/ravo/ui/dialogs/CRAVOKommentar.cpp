/*
 * Edits copies of the zone's two comments, so that clearing them and then cancelling leaves the
 * zone as it was.
 */
#include "ravo/ui/dialogs/CRAVOKommentar.h"

#include "platform/host/CProjekt.h"
#include "ravo/settings/CRAVOZentralgeraetSettingsElex.h"

namespace ravo {
namespace {

constexpr int kFormular = 11030;
constexpr int kLoeschen = 3;
constexpr int kLinks = 1022;

}  // namespace

CRAVOKommentar::CRAVOKommentar(CRAVOZentralgeraetSettingsElex& zone)
    : CDialogExt(kFormular),
      zone_(zone),
      links_(zone.getKommentarLinks()),
      rechts_(zone.getKommentarRechts()) {
  onClicked(kLoeschen, &CRAVOKommentar::OnLoeschen);
}

void CRAVOKommentar::DoDataExchange(CDataExchange& dx) {
  DDX_Text(dx, kLinks, links_);
  DDX_Text(dx, kRechts, rechts_);
}

void CRAVOKommentar::OnLoeschen() {
  links_.clear();
  rechts_.clear();
  UpdateData(Exchange::Load);
}

// The base call comes first, as the copies must hold the typed text before they are compared.
// Unchanged texts return early and do not mark the project as changed.
void CRAVOKommentar::OnOK() {
  CDialogExt::OnOK();
  if (links_ == zone_.getKommentarLinks() && rechts_ == zone_.getKommentarRechts()) return;
  zone_.setKommentarLinks(links_);
  zone_.setKommentarRechts(rechts_);
  rkSetModified();
}

}  // namespace ravo
