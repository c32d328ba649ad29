/*
 * Builds the network below a central unit, from its outlets through central distributors and
 * optional sub-distributors to the terminals. The search for a terminal's place starts at its
 * room, goes up to the building part that forms the zone, and then down the network, creating what
 * is missing on the way. Units and distributors are tied to the building by a stored location id,
 * not by their place in the tree. New elements belong to a smart pointer until InsertChild takes
 * them over, and work goes on with the pointer which that call returns.
 */
#include "ravo/design/Netzaufbau.h"

#include <string>
#include <vector>

#include "platform/common/Format.h"
#include "platform/common/Prompts.h"
#include "platform/common/Translation.h"
#include "platform/host/Building.h"
#include "platform/host/CProjekt.h"
#include "ravo/catalog/Sets.h"
#include "ravo/network/CLAusgang.h"
#include "ravo/network/CLDurchlass.h"
#include "ravo/network/CLVerteiler.h"
#include "ravo/network/CLZentralgeraet.h"
#include "ravo/network/Netzsuche.h"
#include "ravo/settings/CRAVOGlobalSettingsElex.h"
#include "ravo/settings/CRAVORaumdatenElex.h"
#include "ravo/settings/CRAVOZentralgeraetSettingsElex.h"
#include "ravo/settings/Zonen.h"

namespace ravo {
namespace {

/// The building parts of a type that `teil` is, lies in or is made of.
std::vector<const CProElement*> gebaeudeteileVon(const CProElement& teil, enProType typ) {
  // The part itself comes first, then the one around it, then those inside it. A storey asked for
  // rooms gives its rooms, and a room asked for its storey gives that one storey. The list is
  // empty if nothing matches in either direction.
  if (teil.getType() == typ) return {&teil};
  if (const CProElement* darueber = teil.getParentOfType(typ)) return {darueber};
  const std::vector<CProElement*> darunter = teil.getElementList(typ);
  return {darunter.begin(), darunter.end()};
}

// Location and side are set before the insertion, so the parent receives a distributor that can
// already be matched by them. The set data are read afterwards, when it has its place in the
// network. Null means that the parent has not taken it.
CLVerteiler* fuegeVerteilerEin(CProElement& eltern, const CProElement& lage, Seite seite) {
  auto neu = std::make_unique<CLVerteiler>();
  neu->setOrtId(lage.getId());
  neu->setSeite(seite);
  auto* verteiler = elementCast<CLVerteiler>(eltern.InsertChild(std::move(neu)));
  if (verteiler) verteiler->leseVerteilersetDaten();
  return verteiler;
}

/// Whether the distributor has a free outlet, and enough of them for that many ducts.
bool hatPlatz(CLVerteiler& verteiler, ArtikelHandle anschluss, int kanaele = 0, double volumenstrom = 0.0) {
  // Without a project catalog there are no outlets to count, so the distributor passes.
  if (!projektKatalog()) return true;
  const FreieAnschluesse frei = verteiler.ermittleVerteilerset(anschluss, volumenstrom, kanaele);
  // With the default of 0 ducts one free outlet is enough; a terminal with two ducts needs
  // `anzahl` to be at least 2.
  return frei && kanaele <= frei.anzahl;
}

/// Finds the distributor for a terminal of one room and side, creating what is missing on the way from the
/// central unit to it.
class Verteilersuche {
 public:
  /// With `durchlass`, which is detached, only a distributor with a free outlet will do. A double duct gets a
  /// last single outlet only when no distributor can be added: the check reports that, and nothing is lost.
  Verteilersuche(const CProElement& raum, Seite seite, const CLDurchlass* durchlass)
      : raum_(raum), seite_(seite), durchlass_(durchlass) {}

  // The entry to the search: it fills `zone_` and `geraet_`, which the private steps use without a
  // check. Sub-distribution adds a second stage below the central distributor. Without a terminal
  // the distributor found is returned whether it has a free outlet or not.
  CLVerteiler* findeVerteilerFuerDurchlass(Zonenebene ebene) {
    CProElement* zonenelement = raum_.getParentOfType(getZonenElementTyp(ebene));
    zone_ = getZentralgeraetSettings(&raum_, Uebernahme::Ausfuehren);
    if (!zonenelement || !zone_) return nullptr;
    geraet_ = findeOderErzeugeZentralgeraet(*zonenelement);
    const CProElement* lage = raum_.getParentOfType(getLageTyp(*zone_, ebene));
    if (!geraet_ || !lage) return nullptr;

    CLVerteiler* verteiler = findeZentralverteiler(*lage);
    if (verteiler && zone_->ermittleUnterverteilung()) verteiler = findeUnterverteiler(*verteiler);
    return verteiler && durchlass_ ? mitFreiemAusgang(*verteiler) : verteiler;
  }

  /// Why the search has failed, for the user; empty when no limit of the catalog is to blame.
  const std::string& hindernis() const { return hindernis_; }

 private:
  // There are two arrangements. If `istSetVerfuegbar` holds, distributors stand in a row below the
  // outlet and are matched by location. Otherwise the first one serves all locations until it is
  // full, and a further one needs a T-piece that carries the flow. The creation at the end is
  // reached when the row has no match, when the outlet has no distributor yet, or when the T-piece
  // is allowed.
  CLVerteiler* findeZentralverteiler(const CProElement& lage) {
    const CLAusgang* ausgang = geraet_->getAusgang(seite_);
    if (!ausgang) return nullptr;

    // In a chain of T-pieces this is the last distributor, as the others hang below theirs.
    CLVerteiler* erster = ausgang->firstChild<CLVerteiler>();
    if (zone_->istSetVerfuegbar()) {
      if (CLVerteiler* verteiler = findeInDerReihe(*ausgang, lage)) return verteiler;
    } else if (erster) {
      // Nothing has to be counted when no terminal is to be placed, or when the distributor has no
      // set yet whose outlets could run out.
      if (!durchlass_ || !erster->getVerteilersetId()) return erster;
      const ArtikelHandle anschluss = durchlass_->getAnschlussartikel().eingang;
      // With sub-distribution the terminal's ducts end at the sub-distributor, so here any free
      // outlet will do.
      const int kanaele = zone_->ermittleUnterverteilung() ? 0 : durchlass_->getAnzahl();
      if (hatPlatz(*erster, anschluss, kanaele)) return erster;

      // The T-piece must carry the present flow and the terminal's together: 180 in the network
      // and 40 for the terminal are tested as 220.
      if (!erlaubtTStueck(*zone_, erster->berechneVolumenstrom() + durchlass_->getVolumenstrom(true))) {
        if (hatPlatz(*erster, anschluss)) return erster;
        hindernis_ =
            "Es kann kein weiterer Durchlass erzeugt werden,\r\nda am Zentralverteiler keine Ausgänge mehr "
            "frei und\r\nVerbindungen über T-Stücke nicht erlaubt sind.";
        return nullptr;
      }
    }
    return erzeugeVerteilerAnAusgang(lage, *geraet_, seite_);
  }

  /// Where the catalog limits the number of distributors in a row, every second building part shares one
  /// with the part before it, and the last distributor takes all that are left.
  static CLVerteiler* findeInDerReihe(const CLAusgang& ausgang, const CProElement& lage) {
    // A limit of 0 or less switches the sharing off, and then the location id alone decides.
    const int maxVerteiler = getGlobalSettings()->getEinstellung1();
    const int nummer = maxVerteiler > 0 ? getLaufendeNummer(&lage) : 0;
    int platz = 0;
    for (CLVerteiler& verteiler : ausgang.children<CLVerteiler>()) {
      ++platz;
      if (verteiler.getOrtId() == lage.getId()) return &verteiler;
      // With a limit of 3, the part with number 4 passes the first distributor (4 / 1 = 4) and
      // shares the second (4 / 2 = 2). Number 5 is odd and goes on to the third, where the limit
      // is reached. If the row is still shorter than that, the result is null and the caller adds
      // a distributor.
      const bool geteilt = nummer % 2 == 0 && nummer / platz == 2;
      if (maxVerteiler > 0 && (geteilt || platz >= maxVerteiler)) return &verteiler;
    }
    return nullptr;
  }

  // The location is looked up from the room again, as sub-distribution can have another level than
  // the central distributors. The first match by location and side decides;
  // `getVerteilerGleicherLage` then names the distributor to use. If there is no match, one is
  // created.
  CLVerteiler* findeUnterverteiler(CLVerteiler& zentralverteiler) const {
    const CProElement* lage = raum_.getParentOfType(zone_->getUnterverteilungsEbene());
    if (!lage) return nullptr;
    for (CLVerteiler& verteiler : zentralverteiler.descendants<CLVerteiler>()) {
      if (verteiler.getOrtId() == lage->getId() && verteiler.getSeite() == seite_) {
        return verteiler.getVerteilerGleicherLage();
      }
    }
    return erzeugeVerteiler(*lage, zentralverteiler, seite_);
  }

  // The steps go from the least change to the greatest: the distributor itself, an existing
  // neighbour, then a new distributor. Looking for a neighbour first matters, since otherwise a
  // new distributor could be added while an earlier one still has outlets.
  CLVerteiler* mitFreiemAusgang(CLVerteiler& verteiler) {
    const ArtikelHandle anschluss = verteiler.getVerteilersetSpalte4();
    if (hatPlatz(verteiler, anschluss, durchlass_->getAnzahl())) return &verteiler;
    // When the networks are built anew, the last distributor of a location fills up before the others.
    if (CLVerteiler* nachbar = findeNachbarMitPlatz(verteiler, *durchlass_)) return nachbar;
    // This succeeds only below another distributor, and the step after it only directly below an
    // outlet, so at most one of the two creates anything.
    if (CLVerteiler* weiterer = erzeugeWeiterenUnterverteiler(raum_, verteiler)) return weiterer;
    if (zone_->istSetVerfuegbar()) {
      if (CLVerteiler* weiterer =
              erzeugeWeiterenZentralverteiler(verteiler, durchlass_->getVolumenstrom(true)))
        return weiterer;
    }
    // The last resort drops the duct count and accepts a single free outlet.
    if (hatPlatz(verteiler, anschluss)) return &verteiler;
    hindernis_ = getVerteilerVollText(verteiler.getName(), seite_);
    return nullptr;
  }

  const CProElement& raum_;
  Seite seite_;
  // Null when a distributor is wanted without regard to free outlets.
  const CLDurchlass* durchlass_;
  // This and the unit are null until the search has begun; neither is owned here.
  CRAVOZentralgeraetSettingsElex* zone_ = nullptr;
  CLZentralgeraet* geraet_ = nullptr;
  // Never cleared, so an object is meant for one search.
  std::string hindernis_;
};

}  // namespace

// Does not look for an existing unit; callers that want to reuse one go through
// `findeOderErzeugeZentralgeraet`.
CLZentralgeraet* erzeugeZentralgeraet(CProElement& zone) {
  const CRAVOGlobalSettingsElex* global = getGlobalSettings();
  if (!global || zone.getType() != getZonenElementTyp(global->getLueftungszonenEbene())) return nullptr;

  auto neu = std::make_unique<CLZentralgeraet>();
  neu->setOrtId(zone.getId());
  // A zone "Nord" whose type is called "Wohnung" gives "Zentralgerät (Nord Wohnung)", apart from
  // translation. For a zone without a name the unit keeps the name it was constructed with.
  if (!zone.getName().empty()) {
    neu->setName(tr("Zentralgerät") + tr(" (") + zone.getName() + " " + zone.getTypBezeichnung() + ")");
  }
  // The unit hangs below the project's installation element and not below the zone, so the
  // location id set above is its link to the zone.
  auto* geraet =
      elementCast<CLZentralgeraet>(rkGetAktProjekt()->getAnlagenElement()->InsertChild(std::move(neu)));
  if (!geraet) return nullptr;
  // Distributors are hung at the outlets, so these must exist before a caller gets the unit.
  geraet->erzeugeAusgaenge();
  geraet->aktualisiereBeideSeiten();
  return geraet;
}

CLZentralgeraet* findeOderErzeugeZentralgeraet(CProElement& zone) {
  CLZentralgeraet* geraet = findeZentralgeraet(zone.getId());
  return geraet ? geraet : erzeugeZentralgeraet(zone);
}

// Adds a distributor on each call, even if the location already has one; whether another is wanted
// is for the caller to decide.
CLVerteiler* erzeugeVerteilerAnAusgang(const CProElement& lage, CLZentralgeraet& geraet, Seite seite) {
  CLAusgang* ausgang = geraet.getAusgang(seite);
  return ausgang ? fuegeVerteilerEin(*ausgang, lage, seite) : nullptr;
}

// A location on the level of sub-distribution gets one distributor. A larger one gets one for each
// part on that level: a building with three storeys gets three, and the third is returned. Null
// when no such part lies inside, and for a room, which is refused outright.
CLVerteiler* erzeugeVerteiler(const CProElement& lage, CLVerteiler& zentralverteiler, Seite seite) {
  const CRAVOZentralgeraetSettingsElex* zone =
      getZentralgeraetSettings(&zentralverteiler, Uebernahme::Ausfuehren);
  if (!zone || lage.getType() == ProType::Room) return nullptr;

  const enProType typ = zone->getUnterverteilungsEbene();
  if (lage.getType() == typ) return fuegeVerteilerEin(zentralverteiler, lage, seite);
  CLVerteiler* letzter = nullptr;
  for (const CProElement& teil : lage.descendants(typ))
    letzter = fuegeVerteilerEin(zentralverteiler, teil, seite);
  return letzter;
}

CLVerteiler* erzeugeWeiterenUnterverteiler(const CProElement& raum, const CLVerteiler& voller,
                                           double volumenstrom) {
  // Null if the full distributor hangs directly at an outlet: then it is no sub-distributor and
  // there is nothing to put another one beside.
  auto* zentralverteiler = elementCast<CLVerteiler>(voller.getParent());
  const CRAVOZentralgeraetSettingsElex* zone = getZentralgeraetSettings(&raum, Uebernahme::Ausfuehren);
  if (!zentralverteiler || !zone) return nullptr;
  // Tested before anything is created, with the feed article of the full distributor standing in
  // for that of the new one. A refusal thus leaves the network unchanged.
  if (!zentralverteiler->ermittleVerteilerset(voller.getZuleitungsArtikel(), volumenstrom)) return nullptr;

  const CProElement* lage = raum.getParentOfType(zone->getUnterverteilungsEbene());
  return lage ? erzeugeVerteiler(*lage, *zentralverteiler, voller.getSeite()) : nullptr;
}

// Looks only among the children of the same parent, and for the full number of ducts. Nothing is
// created or moved.
CLVerteiler* findeNachbarMitPlatz(const CLVerteiler& voller, const CLDurchlass& durchlass,
                                  double volumenstrom) {
  if (!voller.getParent()) return nullptr;
  for (CLVerteiler& nachbar : voller.getParent()->children<CLVerteiler>()) {
    if (&nachbar != &voller && nachbar.getOrtId() == voller.getOrtId() &&
        nachbar.istZuluft() == voller.istZuluft() &&
        hatPlatz(nachbar, durchlass.getAnschlussartikel().eingang, durchlass.getAnzahl(), volumenstrom)) {
      return &nachbar;
    }
  }
  return nullptr;
}

// Unlike a further sub-distributor, this one depends on the T-piece and not on a free outlet. The
// full distributor must hang directly at an outlet, and its building part must still be found by
// the stored id. The flow tested is the sum of what it carries now and `volumenstrom`.
CLVerteiler* erzeugeWeiterenZentralverteiler(CLVerteiler& voller, double volumenstrom, double zuschlag) {
  const auto* ausgang = elementCast<CLAusgang>(voller.getParent());
  auto* geraet = voller.ancestor<CLZentralgeraet>();
  const CRAVOZentralgeraetSettingsElex* zone = getZentralgeraetSettings(&voller, Uebernahme::Ausfuehren);
  const CProElement* lage = rkGetElementById(voller.getOrtId());
  if (!ausgang || !geraet || !zone || !lage) return nullptr;

  if (!erlaubtTStueck(*zone, voller.berechneVolumenstrom() + volumenstrom, zuschlag)) return nullptr;
  return erzeugeVerteilerAnAusgang(*lage, *geraet, voller.getSeite());
}

void erzeugeZentralgeraeteUndVerteiler(Zonenebene ebene) {
  for (CProElement* zonenelement : getZonenElemente(ebene)) {
    CRAVOZentralgeraetSettingsElex* zone = getZentralgeraetSettings(zonenelement, Uebernahme::Ausfuehren);
    CLZentralgeraet* geraet = zone ? erzeugeZentralgeraet(*zonenelement) : nullptr;
    if (!geraet) return;

    // Two locations give four central distributors, one for each side of each. With
    // sub-distribution, each of these also gets its sub-distributors for the parts of its own
    // location.
    for (const CProElement* lage : gebaeudeteileVon(*zonenelement, getLageTyp(*zone, ebene))) {
      for (const Seite seite : kBeideSeiten) {
        CLVerteiler* verteiler = erzeugeVerteilerAnAusgang(*lage, *geraet, seite);
        if (verteiler && zone->ermittleUnterverteilung()) erzeugeVerteiler(*lage, *verteiler, seite);
      }
    }
  }
}

// The answer comes from the first outlet article of the zone's main distribution set; the caller
// has to supply the whole flow, including what is already connected.
bool erlaubtTStueck(const CRAVOZentralgeraetSettingsElex& zone, double volumenstrom, double zuschlag) {
  const ArtikelHandle anschluss =
      zone.getSetEigenschaft(Abschnitt::Hauptverteilung, projektKatalog(), SetSpalte::Ausgang1);
  return istTStueckFuerVolumenstromGeeignet(volumenstrom, anschluss, zuschlag);
}

CLDurchlass* erzeugeDurchlassFuerRaum(const CProElement& raum) {
  const CRAVOGlobalSettingsElex* global = getGlobalSettings();
  const CRAVORaumdatenElex* daten = getRaumdaten(&raum);
  const std::optional<Seite> seite = daten ? getSeiteDerRaumart(daten->getRaumart()) : std::nullopt;
  if (!global || !seite) return nullptr;

  // No terminal is passed, so the search does not insist on a free outlet. The terminal is created
  // only once a distributor is found.
  CLVerteiler* verteiler =
      Verteilersuche(raum, *seite, nullptr).findeVerteilerFuerDurchlass(global->getLueftungszonenEbene());
  if (!verteiler) return nullptr;

  auto durchlass = std::make_unique<CLDurchlass>();
  durchlass->setRaumId(raum.getId());
  durchlass->setSeite(*seite);
  return elementCast<CLDurchlass>(verteiler->InsertChild(std::move(durchlass)));
}

// Takes over the terminal. On each path that returns null before the insertion, it is destroyed
// together with `element`, so callers must not keep a pointer to it.
CLDurchlass* verbindeDurchlassMitVerteiler(ElementPtr element, Zonenebene ebene) {
  // Only a view into `element`: after the move below it must not be used, and the result is taken
  // from what InsertChild returns.
  const auto* durchlass = elementCast<CLDurchlass>(element.get());
  const Raum* raum = durchlass ? durchlass->getRaum() : nullptr;
  if (!raum || !getGlobalSettings()) return nullptr;

  Verteilersuche suche(*raum, durchlass->getSeite(), durchlass);
  if (CLVerteiler* verteiler = suche.findeVerteilerFuerDurchlass(ebene)) {
    if (CProElement* verbunden = verteiler->InsertChild(std::move(element))) {
      return elementCast<CLDurchlass>(verbunden);
    }
  }
  // Also reached when a distributor was found but did not take the terminal; that leaves no
  // obstacle text, so the general message is shown.
  if (suche.hindernis().empty()) {
    meldeRaumNichtVersorgt(*raum);
  } else {
    showFailure(suche.hindernis());
  }
  return nullptr;
}

// A room with both supply and exhaust air counts as a supply room here, so it gets terminals of
// that side.
std::optional<Seite> getSeiteDerRaumart(Raumart art) {
  if (art == Raumart::Zuluft || art == Raumart::ZuAbluft) return Seite::Zuluft;
  if (art == Raumart::Abluft) return Seite::Abluft;
  return std::nullopt;
}

// The pattern is translated before the name and side are put in, so one translation serves for all
// distributors.
std::string getVerteilerVollText(std::string_view verteiler, Seite seite) {
  return formatText(
      tr("Es können keine weiteren Durchlässe an den Verteiler %s %s angehängt werden, da keine "
         "freien Ausgänge mehr verfügbar sind!\r\nEine Änderung des Presets könnte Abhilfe "
         "verschaffen!"),
      verteiler, seite == Seite::Zuluft ? tr("(Zuluft)") : tr("(Abluft)"));
}

void meldeRaumNichtVersorgt(const CProElement& raum) {
  showFailure(
      formatText(tr("Der Raum %s %s konnte nicht vollständig mit Durchlässen versorgt werden!\r\nBitte "
                    "den Volumenstrom und die gewählten Sets prüfen!"),
                 raum.getTypBezeichnung(), raum.getName()));
}

}  // namespace ravo
