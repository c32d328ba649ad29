// The distributor's checks.

#include <algorithm>

#include "platform/common/Format.h"
#include "platform/common/Translation.h"
#include "platform/host/Messages.h"
#include "ravo/artikel/Mengengrenzen.h"
#include "ravo/catalog/KatalogWahl.h"
#include "ravo/catalog/Sets.h"
#include "ravo/catalog/Tabellen.h"
#include "ravo/catalog/Zahlen.h"
#include "ravo/module/CRavoApp.h"
#include "ravo/network/CLDurchlass.h"
#include "ravo/network/CLVerteiler.h"
#include "ravo/settings/CRAVOZentralgeraetSettingsElex.h"
#include "ravo/settings/Zonen.h"

namespace ravo {
namespace {

// Checks a distributor and everything below it in the mode the host asks for, and reports what is
// out of bounds. Children come first, then the distributor itself: Reset clears its messages,
// Calculate settles its feed set and distributor set, and Check measures flow, outlets, feed
// dimension, module count and quantities against the set in force. Check therefore relies on the
// sets that Calculate left behind. Flow and outlet errors go through meldeFehler, article errors
// straight to the host's list, and a forced change of set to both the host and the distributor's
// own messages.
void meldeArtikel(CLVerteiler& verteiler, std::string text, const std::vector<std::string>& zeilen) {
  // Without this return the heading would be reported with nothing below it.
  if (zeilen.empty()) return;
  for (const std::string& zeile : zeilen) text += zeile + "\r\n";
  rkAddFehler(&verteiler, kModulId, std::move(text));
}

// Quantities too small and too large give one message each, with one line per article, so at most
// two messages arise for a set.
void pruefeMengen(CLVerteiler& verteiler, ArtikelHandle set, Klasse klasse, const MengenMap& mengen) {
  const MengenAusserhalb ausserhalb = getArtikelMengenText(set, klasse, mengen);
  meldeArtikel(verteiler, "Bei folgenden Artikeln wurde die minimale Menge unterschritten: \r\n",
               ausserhalb.unterMinimum);
  meldeArtikel(verteiler, "Bei folgenden Artikeln wurde die maximale Menge überschritten: \r\n",
               ausserhalb.ueberMaximum);
}

}  // namespace

void CLVerteiler::Check(CalcMode mode) {
  if (!ravoApp().istAktiv()) return;
  // The loop runs over a copy of the list, so it stays valid even if a terminal's check changes
  // the children.
  for (CLDurchlass* durchlass : children<CLDurchlass>().toVector()) durchlass->Check(mode);
  for (CLVerteiler& unterverteiler : children<CLVerteiler>()) unterverteiler.Check(mode);

  switch (mode) {
    case CalcMode::Reset: loescheMeldungen(); break;
    case CalcMode::Refresh: break;
    case CalcMode::Calculate:
      // The feed set comes first, because pruefeSetWechsel compares its outlet with the
      // distributor's inlet.
      ermittleZuleitungsKanalset();
      pruefeSetWechsel();
      break;
    case CalcMode::Check:
      // The zone may have changed the set since the calculation; the limits are those of the set in force.
      leseVerteilersetDaten();
      pruefeGrenzen();
      pruefeArtikel();
      break;
  }
}

void CLVerteiler::pruefeGrenzen() {
  if (pruefeMaxVolumenstrom()) {
    meldeFehler(
        formatText(tr("Der maximale Volumenstrom wurde am Verteiler %s überschritten!"), getDisplayName()));
  }
  // Only the outlets to terminals and sub-distributors are checked here, not the through outlets.
  if (istKapazitaetUeberschritten(Anschlussart::Ausgang2)) {
    meldeFehler(formatText(tr("Die maximale Anzahl an Anschlüssen wurde am Verteiler %s überschritten!"),
                           getDisplayName()));
  }
}

// Returns true when the limit is exceeded. zusatzVolumenstrom allows the question to be asked for
// a flow that is not connected yet.
bool CLVerteiler::pruefeMaxVolumenstrom(double zusatzVolumenstrom) {
  const Zone* zone = getZentralgeraetSettings(this, Uebernahme::Ausfuehren);
  const Zeile set(getTabelleSetsVerteiler(projektKatalog()), getVerteilersetId());
  const MatNode inhalt = getArtikelTabelleSetsVerteiler(projektKatalog(), set.handle());
  if (!zone || !inhalt) return false;
  // A set for 500 with 2 modules and an adjustment of 0.1 carries 1100. At least one module is
  // assumed, so a count of 0 does not wipe out the limit.
  maxVolumenstrom_ = set.zahl(SetSpalte::MaxVolumenstrom) * std::max(1.0, getAnzahlModule(inhalt)) *
                     (1.0 + zone->getAnpassungsfaktor());
  // A limit of 0 means that the catalog gives none.
  return maxVolumenstrom_ != 0.0 &&
         istKleinerMitToleranz(maxVolumenstrom_, summeVolumenstromKinder() + zusatzVolumenstrom);
}

/// What is found here goes to the host's list only.
void CLVerteiler::pruefeArtikel() {
  // This check and the next return true when all is well, the reverse of pruefeMaxVolumenstrom.
  if (!pruefeZuleitungsdimension()) {
    rkAddFehler(this, kModulId, tr("Die Zuleitungsdimension passt nicht zur Verteilereingangsdimension."));
  }
  if (!pruefeModulanzahl()) {
    rkAddFehler(this, kModulId, tr("Die maximale Anzahl an Verteilermodulen wurde überschritten."));
  }
  pruefeMengen(*this, getVerteilersetId(), Klasse::Verteiler, eigenTeil().mengen);
  pruefeMengen(*this, getZuleitungsKanalsetId(), Klasse::Kanal, kanalTeil().mengen);
}

// The feed duct's outlet must be the same article as the distributor's inlet, which is read again
// first. A missing catalog, parent or zone also counts as a mismatch.
bool CLVerteiler::pruefeZuleitungsdimension() {
  const MatNode katalog = projektKatalog();
  if (!katalog || !getParent() || !getZentralgeraetSettings(this, Uebernahme::Ausfuehren)) return false;
  leseVerteilersetDaten();
  return getArtikelZelleNachKlasse(katalog, getZuleitungsKanalsetId(), SetSpalte::Ausgang1, Klasse::Kanal) ==
         eingang_;
}

bool CLVerteiler::pruefeModulanzahl() {
  const MatNode inhalt = getArtikelTabelleSetsVerteiler(projektKatalog(), getVerteilersetId());
  if (!inhalt || !getZentralgeraetSettings(this, Uebernahme::Ausfuehren)) return false;
  const Artikellisten listen = ermittleArtikel();
  const CRAVOArtikel* modul = listen.eigen.findeArtikelDerGruppe(Klasse::Verteiler);
  // Without a module in the list there is no limit to break. The maximum itself is still allowed:
  // 3 modules pass with a maxMenge of 3.
  return !modul || getAnzahlModule(inhalt) <= modul->maxMenge;
}

void CLVerteiler::meldeSetWechsel() {
  const std::string text =
      tr("Das manuell eingestellte Verteilerset musste aufgrund einer Dimensionsänderung der dezentralen "
         "Verteilung geändert werden!");
  rkAddFehler(this, kModulId, text);
  std::string eintrag = alsFehler(text);
  // Repeated calculations would otherwise add the same text again. The comparison uses the
  // finished error text, since that is the form in which it is stored.
  if (std::ranges::count(getMeldungen(), eintrag) == 0) merkeMeldung(std::move(eintrag));
}

}  // namespace ravo
