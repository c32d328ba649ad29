// Gives a room its terminals.

#include <algorithm>
#include <string>
#include <vector>

#include "platform/common/Format.h"
#include "platform/common/Prompts.h"
#include "platform/common/Translation.h"
#include "platform/host/CProjekt.h"
#include "ravo/catalog/Zahlen.h"
#include "ravo/design/Auslegung.h"
#include "ravo/design/Netzaufbau.h"
#include "ravo/module/Oberflaeche.h"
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

/// Far beyond any dwelling's needs. It stops a mistyped flow where the catalog sets no limit of its own.
constexpr std::size_t kMaxDurchlaesseJeRaum = 50;

std::string titelDerGeraeteauswahl(const CProElement* zonenelement) {
  if (!zonenelement) return "Zentralgerätauswahl";
  if (zonenelement->getType() == ProType::Project) return "Zentralgerätauswahl für Gebäude";
  return formatText("Zentralgerätauswahl für %s", zonenelement->getName());
}

/// Asks the user for a device unless the zone has one that the preset admits. After a cancel the zone's
/// further rooms do not ask again until the next recalculation.
bool sorgeFuerGeraet(CRAVOZentralgeraetSettingsElex& zone) {
  if (zone.istNeuberechnungNoetig()) return false;
  if (!zone.pruefeGeraetImPreset(zone.getArtikelsetId(Abschnitt::Geraet))) {
    zone.setArtikelsetId(0, Abschnitt::Geraet);
  }
  if (zone.hatGeraet()) return true;

  if (!oberflaeche().waehleZentralgeraet(zone, titelDerGeraeteauswahl(zone.getOwner()))) {
    zone.setNeuberechnungNoetig();
    rkSetModified();
    return false;
  }
  zone.uebernehmeZentralgeraetDaten();
  return true;
}

/// Creates the terminals of one room and connects them.
class Raumauslegung {
 public:
  Raumauslegung(const CRAVORaumdatenElex& daten, CRAVOZentralgeraetSettingsElex& zone)
      : raum_(*daten.getOwner()),
        zone_(zone),
        volumenstrom_(daten.getVolumenstrom()),
        kanallaenge_(daten.getKanallaenge()) {}

  /// Adds terminals one by one until none is overloaded; the room's flow is shared anew each time.
  void erzeugeErsteDurchlaesse() {
    std::vector<CLDurchlass*> durchlaesse;
    while (durchlaesse.size() < kMaxDurchlaesseJeRaum) {
      CLDurchlass* neu =
          erzeugeDurchlass(static_cast<int>(durchlaesse.size()) + 1, zone_.getAnpassungsfaktor());
      if (!neu) return;
      durchlaesse.push_back(neu);

      const Stand stand = waehleArtikel(durchlaesse);
      if (stand == Stand::Versorgt) return;
      if (stand == Stand::KeinArtikel) break;
    }
    meldeRaumNichtVersorgt(raum_);
  }

  void erzeugeWeiterenDurchlass() { erzeugeDurchlass(getNaechsteDurchlassNummer(&raum_), 0.0); }

 private:
  enum class Stand { Versorgt, Unterversorgt, KeinArtikel };

  Stand waehleArtikel(const std::vector<CLDurchlass*>& durchlaesse) const {
    double rest = volumenstrom_;
    bool gewaehlt = true;
    bool ueberlastet = false;
    for (CLDurchlass* durchlass : durchlaesse) {
      const double volumenstrom = durchlass->getVolumenstrom();
      durchlass->setDurchlassset(0);
      durchlass->setFesteKanallaenge(kanallaenge_);
      gewaehlt = durchlass->waehleArtikel(raum_);

      const double maximum = durchlass->getMaxVolumenstrom();
      if (maximum > 0.0 && volumenstrom > maximum) {
        durchlass->setMaxUeberschritten(true);
        ueberlastet = true;
      }
      rest -= volumenstrom;
    }
    if (!gewaehlt) return Stand::KeinArtikel;
    return ueberlastet || rest > kToleranz ? Stand::Unterversorgt : Stand::Versorgt;
  }

  /// The flow that one more terminal would get.
  double berechneDurchlassAnteil() const {
    double rest = volumenstrom_;
    int automatische = 1;
    for (const CLDurchlass* durchlass : sammleDurchlaesseDesRaums(&raum_)) {
      if (durchlass->istVolumenstromFest()) {
        rest -= durchlass->getVolumenstrom();
      } else {
        ++automatische;
      }
    }
    return std::max(rest, 0.0) / automatische;
  }

  /// Null, after telling the user, when the network has no place for it. `zuschlag` raises the flow limit
  /// of a T-piece.
  CLDurchlass* erzeugeDurchlass(int nummer, double zuschlag) {
    const double anteil = berechneDurchlassAnteil();
    CLDurchlass* durchlass = erzeugeDurchlassFuerRaum(raum_);
    if (!durchlass) {
      meldeRaumNichtVersorgt(raum_);
      return nullptr;
    }

    // Only its valve tells how many outlets the terminal takes, so it leaves the distributor until then.
    CLVerteiler& verteiler = *durchlass->ancestor<CLVerteiler>();
    verteiler.leseVerteilersetDaten();
    if (auto* zentralverteiler = verteiler.ancestor<CLVerteiler>()) zentralverteiler->leseVerteilersetDaten();
    ElementPtr geloest = verteiler.RemoveChild(*durchlass);
    durchlass->setFesteKanallaenge(kanallaenge_);
    durchlass->waehleArtikel(raum_, anteil);

    CLVerteiler* ziel = findePlatz(*durchlass, verteiler, anteil, zuschlag);
    if (!ziel || !ziel->InsertChild(std::move(geloest))) {
      meldeVerteilerVoll(verteiler);
      return nullptr;
    }
    if (ziel != &verteiler) durchlass->pruefeMaxVolumenstrom();
    durchlass->setName(formatText("%s (%s-%d)", raum_.getName(), raum_.getTypBezeichnung(), nummer));
    durchlass->NeedToCalc();
    rkSetModified();
    return durchlass;
  }

  /// The distributor itself while it has outlets to spare, else a new one beside it.
  CLVerteiler* findePlatz(const CLDurchlass& durchlass, CLVerteiler& verteiler, double anteil,
                          double zuschlag) const {
    const FreieAnschluesse frei = verteiler.ermittleVerteilerset(durchlass.getAnschlussartikel().eingang,
                                                                 anteil, durchlass.getAnzahl());
    if (frei && durchlass.getAnzahl() <= frei.anzahl) return &verteiler;
    if (CLVerteiler* nachbar = findeNachbarMitPlatz(verteiler, durchlass, anteil)) return nachbar;
    if (verteiler.istUnterverteiler()) return erzeugeWeiterenUnterverteiler(raum_, verteiler, anteil);

    const bool amAusgang = verteiler.getParent()->getType() == Typ::Ausgang;
    // A building part with a distributor of its own keeps its further terminals to itself.
    if (amAusgang && zone_.istSetVerfuegbar())
      return erzeugeWeiterenZentralverteiler(verteiler, anteil, zuschlag);
    if (!amAusgang || !erlaubtTStueck(zone_, verteiler.berechneVolumenstrom() + anteil, zuschlag))
      return nullptr;
    return erzeugeVerteilerAnAusgang(*zone_.getOwner(), *verteiler.ancestor<CLZentralgeraet>(),
                                     verteiler.getSeite());
  }

  static void meldeVerteilerVoll(const CLVerteiler& verteiler) {
    showFailure(getVerteilerVollText(verteiler.getDisplayName(), verteiler.getSeite()) + "\n" +
                tr("Bitte manuell anpassen!"));
  }

  const CProElement& raum_;
  CRAVOZentralgeraetSettingsElex& zone_;
  double volumenstrom_;
  double kanallaenge_;
};

}  // namespace

void erzeugeDurchlaesse(CRAVORaumdatenElex& daten, bool weitererDurchlass) {
  const CProElement* raum = daten.getOwner();
  const CRAVOGlobalSettingsElex* global = getGlobalSettings();
  CRAVOZentralgeraetSettingsElex* zone = getZentralgeraetSettings(raum, Uebernahme::Ausfuehren);
  if (!zone || !zone->pruefeAuslegungProNutzungseinheit() || !global->getDatenVorhanden()) return;

  if (!global->getKatalog() || !global->getPreset()) oberflaeche().oeffneAllgemeineEinstellungen();
  // On that page the user may have changed the zone level.
  zone = getZentralgeraetSettings(raum, Uebernahme::Ausfuehren);
  if (!zone || !global->getKatalog() || raum->getType() != ProType::Room) return;

  const bool belueftet = getSeiteDerRaumart(daten.getRaumart()).has_value();
  if (sammleDurchlaesseDesRaums(raum).empty()) {
    if (sorgeFuerGeraet(*zone) && belueftet) Raumauslegung(daten, *zone).erzeugeErsteDurchlaesse();
  } else if (weitererDurchlass && belueftet) {
    Raumauslegung(daten, *zone).erzeugeWeiterenDurchlass();
  }
}

}  // namespace ravo
