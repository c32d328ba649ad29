#include "ravo/network/ausgang/Sortierfall.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <ranges>

// A room is in order when no higher place came before it, and the search maximises the rooms in order.
// All that the distributors placed so far mean to the rest is the highest place among them, the level:
// a distributor that ends below it has no room in order, wherever it goes; one that ends on it keeps its
// last room if it comes before the level rises; and those that end above it are all still to be placed.
// So the best that can follow a rise depends on the new level alone, and is computed once per level.

namespace ravo {
namespace {

int zaehleGeordnete(const Raumpositionen& positionen, int stand) {
  int geordnet = 0;
  for (const int position : positionen) {
    if (position < stand) continue;
    stand = position;
    ++geordnet;
  }
  return geordnet;
}

class Suche {
 public:
  explicit Suche(std::span<const Raumpositionen> verteiler) : verteiler_(verteiler) {
    for (const Raumpositionen& positionen : verteiler) {
      const int ende = *std::ranges::max_element(positionen);
      enden_.push_back(ende);
      stufen_[ende].aufDerStufe += zaehleGeordnete(positionen, ende);
    }
    stufen_.try_emplace(0);
    for (auto& [stand, bestes] : std::ranges::reverse_view(stufen_)) {
      for (std::size_t i = 0; i < enden_.size(); ++i) {
        if (enden_[i] > stand) bestes.darueber = std::max(bestes.darueber, nachAnstieg(i, stand));
      }
    }
  }

  /// Takes, place by place, the first distributor with which the optimum can still be reached.
  std::vector<std::size_t> ersteBesteFolge() const {
    std::vector<std::size_t> offen(enden_.size());
    std::iota(offen.begin(), offen.end(), std::size_t{0});
    std::vector<std::size_t> folge;
    int stand = 0;
    while (!offen.empty()) {
      const bool darfSteigen = std::ranges::none_of(offen, [&](std::size_t i) { return enden_[i] == stand; });
      const auto naechster = std::ranges::find_if(offen, [&](std::size_t i) {
        return enden_[i] <= stand || (darfSteigen && nachAnstieg(i, stand) == stufen_.at(stand).darueber);
      });
      stand = std::max(stand, enden_[*naechster]);
      folge.push_back(*naechster);
      offen.erase(naechster);
    }
    return folge;
  }

 private:
  /// Rooms in order once a level is reached.
  struct Stufe {
    /// Of all distributors that end on the level.
    int aufDerStufe = 0;
    /// At best, of those that end above it.
    int darueber = 0;
  };

  /// The most rooms in order from here on, when distributor `i` is the one that raises the level.
  int nachAnstieg(std::size_t i, int stand) const {
    const Stufe& neu = stufen_.at(enden_[i]);
    const int andereAufDerStufe = neu.aufDerStufe - zaehleGeordnete(verteiler_[i], enden_[i]);
    return zaehleGeordnete(verteiler_[i], stand) + andereAufDerStufe + neu.darueber;
  }

  std::span<const Raumpositionen> verteiler_;
  /// The highest place of each distributor.
  std::vector<int> enden_;
  std::map<int, Stufe> stufen_;
};

}  // namespace

std::vector<std::size_t> getSortierfallMitMinimum(std::span<const Raumpositionen> verteiler) {
  return Suche(verteiler).ersteBesteFolge();
}

}  // namespace ravo
