// The terminal's self-check and its messages.

#include <optional>

#include "platform/common/Format.h"
#include "platform/common/Translation.h"
#include "platform/host/Building.h"
#include "platform/host/Messages.h"
#include "platform/host/Registry.h"
#include "ravo/catalog/Zahlen.h"
#include "ravo/module/CRavoApp.h"
#include "ravo/network/CLDurchlass.h"
#include "ravo/settings/CRAVORaumdatenElex.h"
#include "ravo/settings/CRAVOZentralgeraetSettingsElex.h"
#include "ravo/settings/Zonen.h"

namespace ravo {
namespace {

// Checks a terminal in the modes of the host's calculation and turns what it finds into messages.
// Check() visits the chained terminals first and then acts by mode: a reset clears old messages
// and validates the sets, a refresh fills in missing duct lengths, and a full check runs the
// tests. Those tests cover the maximum flow, the external pressure, the kind of room and the
// kitchen valve. The helpers before it only judge or build text, while pruefeVollstaendig() does
// the reporting.
std::string hostPraefix(const CLDurchlass& durchlass) {
  return formatText(GetModulText(kModulId), durchlass.getDisplayName());
}

bool sprengtExternenDruck(const CLDurchlass& durchlass) {
  const auto* zone = getZentralgeraetSettings(&durchlass, Uebernahme::Ausfuehren);
  const Seite seite = durchlass.getSeite();
  // Only a terminal whose strand loss equals the zone's maximum reports. With strands of 120 and
  // 95 and an exceeded limit, the one with 120 gets the message.
  return zone && durchlass.hatRaum() && !zone->istExternerDruckOk(seite) &&
         istGleich(zone->getMaxStrangdruckverlust(seite), durchlass.getStrangdruckverlust());
}

/// Nothing when the terminal suits the kind of its room.
std::optional<std::string> raumartFehler(const CLDurchlass& durchlass) {
  const CRAVORaumdatenElex* raumdaten = getRaumdaten(durchlass.getRaum());
  // Without room data there is nothing to compare, which counts as no error.
  if (!raumdaten) return std::nullopt;

  const Raumart art = raumdaten->getRaumart();
  if (art == Raumart::Ueberstroem || art == Raumart::NichtBelueftet) {
    return formatText(tr("Durchlass %s befindet sich in einem %s.\r\n  Bitte alle Räume neuauslegen!"),
                      durchlass.getName(),
                      art == Raumart::Ueberstroem ? tr("Überströmraum") : tr("nicht belüfteten Raum"));
  }
  const bool zuluftraum = art == Raumart::Zuluft || art == Raumart::ZuAbluft;
  // Past this line the terminal is on the opposite side to its room, so the kind of room alone
  // picks the right text.
  if (durchlass.istZuluft() == zuluftraum) return std::nullopt;
  return formatText(
      zuluftraum
          ? tr("Durchlass %s ist ein Abluftdurchlass in einem Zuluftraum!\r\n  Bitte alle Räume neuauslegen!")
          : tr("Durchlass %s ist ein Zuluftdurchlass in einem Abluftraum!\r\n  Bitte alle Räume "
               "neuauslegen!"),
      durchlass.getName());
}

// Evaluates the article lists, which also updates connection counts and throttle quantities; the
// terminal is therefore not const, and other rooms are sorted out first. A terminal whose list
// holds no valve gives no warning.
bool fehltKuechenventil(CLDurchlass& durchlass) {
  const Raum* raum = durchlass.getRaum();
  if (!raum || raum->getNutzung() != RoomUse::Kitchen) return false;
  const Artikellisten listen = durchlass.ermittleArtikel();
  const CRAVOArtikel* ventil = listen.eigen.findeArtikelDerGruppe(Klasse::Durchlass);
  return ventil && !ventil->hat(ArtikelFlag::Kuechendurchlass);
}

}  // namespace

void CLDurchlass::Check(CalcMode mode) {
  if (!ravoApp().istAktiv()) return;
  for (CLDurchlass& kind : children<CLDurchlass>()) kind.Check(mode);

  switch (mode) {
    case CalcMode::Reset:
      // Cleared before the sets are updated, because a new choice of the valve checks the flow
      // again and may set the flag anew.
      maxUeberschritten_ = false;
      loescheMeldungen();
      aktualisiereSets();
      break;
    case CalcMode::Refresh:
      // Lengths that are already there stay untouched.
      if (laengen_.empty()) aktualisiereKanaele();
      break;
    case CalcMode::Calculate: break;
    case CalcMode::Check: pruefeVollstaendig(); break;
  }
}

void CLDurchlass::pruefeVollstaendig() {
  // The flag may stem from an earlier flow, so it is computed again before it is read.
  pruefeMaxVolumenstrom();
  if (maxUeberschritten_) {
    meldeFehler(formatText(tr("Der maximale Volumenstrom wurde am Durchlass %s überschritten!"), getName()),
                hostPraefix(*this));
  }
  if (sprengtExternenDruck(*this)) {
    meldeFehler(tr("Strang mit maximalem Strangdruckverlust.\r\n  Der empfohlene max. externer Druckverlust "
                   "wurde mit diesem Strang überschritten!"),
                hostPraefix(*this));
  }
  if (const auto fehler = raumartFehler(*this)) meldeFehler(*fehler, hostPraefix(*this));
  if (fehltKuechenventil(*this)) {
    std::string warnung =
        tr("Der Durchlass befindet sich in einer Küche, es handelt sich jedoch nicht um ein Küchenventil.");
    // The host gets the text with the terminal's prefix, the terminal remembers it without. The
    // move must come last, since it gives the text away.
    rkAddWarnung(this, kModulId, hostPraefix(*this) + warnung);
    merkeMeldung(std::move(warnung));
  }
}

}  // namespace ravo
