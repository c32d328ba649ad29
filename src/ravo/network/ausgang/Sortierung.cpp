// Orders distributors and terminals like the rooms they serve, so that the plan's lines cross less.

#include <algorithm>
#include <limits>
#include <unordered_map>
#include <unordered_set>

#include "ravo/network/CLAusgang.h"
#include "ravo/network/CLDurchlass.h"
#include "ravo/network/CLVerteiler.h"
#include "ravo/network/Netzsuche.h"
#include "ravo/network/ausgang/Sortierfall.h"

namespace ravo {
namespace {

/// The place, from 1, of each room of one side of the zone.
using Raumfolge = std::unordered_map<ElementId, int>;

/// The places of the rooms that the distributor serves: ascending, unless it also serves a room that has no
/// place, in which case they stay in the order of its terminals.
Raumpositionen sammleRaumpositionen(const CLVerteiler& verteiler, const Raumfolge& raumfolge) {
  Raumpositionen positionen;
  std::unordered_set<ElementId> raeume;
  for (const CLDurchlass& durchlass : verteiler.descendants<CLDurchlass>()) {
    if (!durchlass.getRaum() || !raeume.insert(durchlass.getRaumId()).second) continue;
    const auto platz = raumfolge.find(durchlass.getRaumId());
    if (platz != raumfolge.end()) positionen.push_back(platz->second);
  }
  if (positionen.size() == raeume.size()) std::ranges::sort(positionen);
  return positionen;
}

/// Puts the elements of `neu` into the places that those of `alt` have. Whatever else hangs at their parents
/// stays where it is: a T-piece keeps its place in the main duct and its length, and gets another branch.
template <class Element>
void tauschePlaetze(const std::vector<Element*>& alt, const std::vector<Element*>& neu) {
  if (neu == alt) return;
  Rechenstufe::verwirf();
  std::vector<std::pair<CProElement*, int>> plaetze;
  plaetze.reserve(alt.size());
  for (const Element* element : alt) {
    plaetze.emplace_back(element->getParent(), element->getParent()->getChildIndex(element));
  }
  std::vector<ElementPtr> geloest;
  geloest.reserve(neu.size());
  for (Element* element : neu) geloest.push_back(element->getParent()->unlinkChild(*element));
  for (std::size_t i = 0; i < plaetze.size(); ++i) {
    plaetze[i].first->linkChild(std::move(geloest[i]), plaetze[i].second);
  }
}

void ordneVerteiler(const std::vector<CLVerteiler*>& verteiler, const Raumfolge& raumfolge) {
  if (verteiler.size() < 2) return;
  std::vector<CLVerteiler*> mitRaeumen;
  std::vector<CLVerteiler*> ohneRaeume;
  std::vector<Raumpositionen> positionen;
  for (CLVerteiler* einer : verteiler) {
    Raumpositionen eigene = sammleRaumpositionen(*einer, raumfolge);
    (eigene.empty() ? ohneRaeume : mitRaeumen).push_back(einer);
    if (!eigene.empty()) positionen.push_back(std::move(eigene));
  }

  std::vector<CLVerteiler*> geordnet;
  for (const std::size_t index : getSortierfallMitMinimum(positionen)) geordnet.push_back(mitRaeumen[index]);
  if (geordnet == mitRaeumen) return;
  geordnet.insert(geordnet.end(), ohneRaeume.begin(), ohneRaeume.end());
  tauschePlaetze(verteiler, geordnet);
}

/// Blanking covers and terminals of other rooms go to the end.
void sortiereDurchlaesse(const CLVerteiler& verteiler, const Raumfolge& raumfolge) {
  const std::vector<CLDurchlass*> durchlaesse = verteiler.children<CLDurchlass>().toVector();
  std::vector<CLDurchlass*> geordnet = durchlaesse;
  std::ranges::stable_sort(geordnet, {}, [&](const CLDurchlass* durchlass) {
    const auto platz = raumfolge.find(durchlass->getRaumId());
    return platz == raumfolge.end() ? std::numeric_limits<int>::max() : platz->second;
  });
  tauschePlaetze(durchlaesse, geordnet);
}

void sortiereVerteilerzuordnung(const CLVerteiler& verteiler, const Raumfolge& raumfolge) {
  const std::vector<CLVerteiler*> unterverteiler = verteiler.children<CLVerteiler>().toVector();
  for (const CLVerteiler* einer : unterverteiler) sortiereVerteilerzuordnung(*einer, raumfolge);
  ordneVerteiler(unterverteiler, raumfolge);
  sortiereDurchlaesse(verteiler, raumfolge);
}

}  // namespace

void CLAusgang::sortiereVerteiler() {
  Raumfolge raumfolge;
  int platz = 0;
  for (const CProElement* raum : sammleRaeumeDerSeite(this, seite_)) raumfolge[raum->getId()] = ++platz;
  if (raumfolge.empty()) return;

  const std::vector<CLVerteiler*> verteiler = sammleVerteiler();
  for (const CLVerteiler* einer : verteiler) sortiereVerteilerzuordnung(*einer, raumfolge);
  ordneVerteiler(verteiler, raumfolge);
}

}  // namespace ravo
