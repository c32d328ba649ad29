#include "ravo/network/CLDurchlass.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

#include "platform/common/Translation.h"
#include "platform/host/Building.h"
#include "platform/host/CProjekt.h"
#include "ravo/network/CLVerteiler.h"
#include "ravo/network/CLZentralgeraet.h"
#include "ravo/settings/CRAVORaumdatenElex.h"
#include "ravo/settings/Datensatzfelder.h"
#include "ravo/settings/Ortsverweis.h"
#include "ravo/settings/Zonen.h"

namespace ravo {
namespace {

/// Moves on whenever a terminal's flow is set; with it, whether the terminal's flow is fixed may change.
std::uint64_t festeVolumenstroeme = 0;

/// What the sharing of a room's flow rests on besides the room's own flow: the networks' tree, the elements'
/// locations and the terminals' fixed flows. A change of any of them anywhere moves it on.
struct Aufteilungsstand {
  std::uint64_t baum = 0;
  std::uint64_t orte = 0;
  std::uint64_t feste = 0;
  bool operator==(const Aufteilungsstand&) const = default;
};

Aufteilungsstand aufteilungsstand() {
  return {CProElement::treeRevision(), Ortsverweis::stand(), festeVolumenstroeme};
}

/// Among how many terminals of the zone's unit a room's flow is shared, and whether one of them has a fixed
/// flow.
struct Raumaufteilung {
  ElementId geraet = 0;
  int durchlaesse = 0;
  bool mitFestem = false;
};

/// Each terminal of a room asks for its share, often all of them one after the other while the network is
/// being built; counting the room's terminals for each would make that quadratic in them. So the count is
/// kept for every room asked, until the state it rests on moves on.
Raumaufteilung aufteilung(const Raum* raum) {
  static Aufteilungsstand gemerktBei;
  static std::unordered_map<ElementId, Raumaufteilung> gemerkt;
  if (const Aufteilungsstand jetzt = aufteilungsstand(); jetzt != gemerktBei) {
    gemerkt.clear();
    gemerktBei = jetzt;
  }
  const CLZentralgeraet* zentralgeraet = getZentralgeraetDerZone(raum);
  const ElementId geraet = zentralgeraet ? zentralgeraet->getId() : 0;
  const ElementId raumId = raum ? raum->getId() : 0;
  const auto eintrag = gemerkt.find(raumId);
  if (eintrag != gemerkt.end() && eintrag->second.geraet == geraet) return eintrag->second;

  const std::vector<CLDurchlass*> alle = sammleDurchlaesseDesRaumsUngeordnet(raum);
  const Raumaufteilung neu{geraet, static_cast<int>(alle.size()),
                           std::ranges::any_of(alle, &CLDurchlass::istVolumenstromFest)};
  gemerkt.insert_or_assign(raumId, neu);
  return neu;
}

/// The throttles that the balancing has put in are a result. Saved with a quantity, they would come back as
/// the user's own choice.
MengenMap mengenOhneAbgleich(const SetTeil& teil) {
  MengenMap mengen = teil.mengen;
  for (const auto& drossel : teil.drosseln) {
    if (!drossel->gelistet) mengen.erase(drossel->artikel);
  }
  return mengen;
}

}  // namespace

CLDurchlass::CLDurchlass() : Leitungselement(kType, kKey, tr("Durchlass")), zusatzText_(getName()) {
  addFlags(ElementFlag::Copyable | ElementFlag::HasPage);
  eigenTeil().druckverlustMitDrosseln = -1.0;
}

Raum* CLDurchlass::getRaum() const { return rkGetElementById<Raum>(getRaumId()); }

double CLDurchlass::getEigenenVolumenstrom() const {
  if (istVolumenstromFest()) return volumenstrom_;
  return gemerkt_.eigenerVolumenstrom.hole([this] { return berechneEigenenVolumenstrom(); });
}

double CLDurchlass::berechneEigenenVolumenstrom() const {
  const Raum* raum = getRaum();
  const CRAVORaumdatenElex* raumdaten = getRaumdaten(raum);
  if (!raumdaten) return 0.0;

  double rest = raumdaten->getVolumenstrom();
  // The fixed flows are taken off in the order of a walk, which decides the last digit. Without any, the
  // order does not matter, and sorting a room's many terminals would cost more than all the rest.
  if (const Raumaufteilung geteilt = aufteilung(raum); !geteilt.mitFestem) {
    return rest / std::max(geteilt.durchlaesse, 1);
  }
  int automatische = 0;
  for (const CLDurchlass* durchlass : sammleDurchlaesseDesRaums(raum)) {
    if (durchlass->istVolumenstromFest()) {
      rest -= durchlass->getVolumenstrom();
    } else {
      ++automatische;
    }
  }
  return rest / std::max(automatische, 1);
}

void CLDurchlass::setVolumenstrom(double volumenstrom) {
  volumenstrom_ = volumenstrom;
  ++festeVolumenstroeme;
  Rechenstufe::verwirf();
}

double CLDurchlass::getVolumenstrom(bool mitKind) const {
  if (!hatRaum()) return 0.0;
  return std::max(getEigenenVolumenstrom(), 0.0) + (mitKind ? getVolumenstromUntergeordnet() : 0.0);
}

double CLDurchlass::getVolumenstromUntergeordnet() const {
  const auto* kind = firstChild<CLDurchlass>();
  return kind ? kind->getVolumenstrom() : 0.0;
}

bool CLDurchlass::istUntergeordnet() const { return elementCast<CLDurchlass>(getParent()) != nullptr; }

CLVerteiler* CLDurchlass::getObersterVerteiler() const {
  CLVerteiler* oberster = nullptr;
  for (auto* verteiler = ancestor<CLVerteiler>(); verteiler; verteiler = verteiler->ancestor<CLVerteiler>()) {
    oberster = verteiler;
  }
  return oberster;
}

bool CLDurchlass::haengtAnDrosselVerteiler() const {
  if (istUntergeordnet()) return true;
  auto* verteiler = ancestor<CLVerteiler>();
  return verteiler && verteiler->hatSetflagDruckverlustAusgang2();
}

bool CLDurchlass::CanConnectTo(const CProElement& target) const {
  // Both tests evaluate the target's sets, which brings its quantities up to date.
  CProElement* ziel = rkGetElementById(target.getId());
  if (auto* verteiler = elementCast<CLVerteiler>(ziel)) {
    return verteiler->istZuluft() == istZuluft() && verteiler->getVerteilersetId() != 0 &&
           verteiler->ermittleVerteilerset(anschlussartikel_.eingang, 0.0, anschluesse_).vorhanden;
  }
  auto* durchlass = elementCast<CLDurchlass>(ziel);
  return durchlass && elementCast<CLVerteiler>(durchlass->getParent()) && !durchlass->hatKinder() &&
         durchlass->CanInsertChild(*this) && durchlass->istZuluft() == istZuluft() &&
         durchlass->getRaumId() == getRaumId() && durchlass->hatTStueckArtikel();
}

// A run serves two terminals at most: the flow of any further one would reach no distributor.
bool CLDurchlass::CanInsertChild(const CProElement& child) const {
  if (child.getType() != kType || &child == this || istUntergeordnet() || child.getChildCount() > 0) {
    return false;
  }
  return !hatKinder() || child.getParent() == this;
}

CProElement* CLDurchlass::InsertChild(ElementPtr&& child, int /*position*/) {
  if (!child || !CanInsertChild(*child)) return nullptr;
  auto& kind = static_cast<CLDurchlass&>(*child);
  kind.setRaumId(getRaumId());
  kind.setSeite(getSeite());
  Rechenstufe::verwirf();
  return Leitungselement::InsertChild(std::move(child));
}

void CLDurchlass::loeseUntergeordnetenDurchlass() {
  auto* kind = firstChild<CLDurchlass>();
  CProElement* eltern = getParent();
  if (kind && eltern && !hatTStueckArtikel()) eltern->MoveChild(*kind, eltern->getChildIndex(this) + 1);
}

void CLDurchlass::OnUpdate() {
  if (istUntergeordnet()) {
    setDurchlassset(0);
    setSet(0);
    entferneMaterialuebergaenge();
    if (const Raum* raum = getRaum()) waehleArtikel(*raum);
    rkSetModified();
    rkGetAktProjekt()->UpdateViews();
  }
}

void CLDurchlass::OnChanged() {
  Leitungselement::OnChanged();
  aktualisiereSets();
}

/// The fields of the record that the terminal holds in another form.
struct CLDurchlass::Datensatz {
  double reserviert = 0.0;
  ElementId raum = 0;
  std::string name;
  MengenMap eigeneMengen;
  MengenMap kanalMengen;
  std::vector<ArtikelHandle> portArtikel;
  MengenMap portLaengen;
  std::string kanalset;

  explicit Datensatz(const CLDurchlass& durchlass)
      : raum(durchlass.getRaumId()),
        name(durchlass.getName()),
        eigeneMengen(mengenOhneAbgleich(durchlass.eigenTeil())),
        kanalMengen(mengenOhneAbgleich(durchlass.kanalTeil())),
        portArtikel(durchlass.laengen_.artikel()),
        portLaengen(durchlass.laengen_.laengen()),
        kanalset(durchlass.hatKanalset() ? artikelAlsText(durchlass.kanalTeil().set) : "0") {}

  void felder(auto& durchlass, auto& satz) {
    satz.begrenzt(durchlass.volumenstrom_, Limits::kFlowM3h);
    satz.feld(durchlass.eigenTeil().druckverlustMitDrosseln);
    satz.feld(reserviert);
    satz.feld(raum);
    satz.feld(name);
    durchlass.seitenFeld(satz);
    satz.artikel(durchlass.eigenTeil().set);
    satz.feld(durchlass.zusatzText_);
    satz.mengen(eigeneMengen);
    satz.mengen(kanalMengen);
    satz.auswahl(durchlass.eigenTeil().auswahl);
    satz.auswahl(durchlass.kanalTeil().auswahl);
    satz.feld(durchlass.maxVolumenstrom_);
    satz.artikel(durchlass.anschlussartikel_.eingang);
    satz.artikel(durchlass.anschlussartikel_.ausgang1);
    satz.artikel(durchlass.anschlussartikel_.ausgang2);
    satz.feld(durchlass.hatPortLaengen_);
    satz.begrenzt(durchlass.festeKanallaenge_, Limits::kLengthM);
    satz.liste(portArtikel, [&](auto& artikel) { satz.artikel(artikel); });
    satz.mengen(portLaengen, Limits::kLengthM);
    satz.feld(kanalset);
  }
};

void CLDurchlass::writeAttribute(CProAttBase& record) const {
  DatensatzSchreiber satz(record);
  Datensatz(*this).felder(*this, satz);
}

void CLDurchlass::leseDatensatz(CProAttBase& record) {
  DatensatzLeser satz(record);
  Datensatz daten(*this);
  daten.felder(*this, satz);
  ++festeVolumenstroeme;

  setRaumId(daten.raum);
  setName(std::move(daten.name));
  setSet(artikelAusText(daten.kanalset));
  eigenTeil().mengen = std::move(daten.eigeneMengen);
  kanalTeil().mengen = std::move(daten.kanalMengen);
  laengen_ = Kanallaengen(std::move(daten.portArtikel), std::move(daten.portLaengen));
  festeKanallaenge_ = std::max(festeKanallaenge_, 0.0);
}

}  // namespace ravo
