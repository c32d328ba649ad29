/*
 * Tests the search for the order of distributors that puts the fewest rooms out of place. A
 * distributor is reduced to the list of its room positions, and an order is a list of indices into
 * the distributors. Small cases are worked by hand or compared with a search through all
 * permutations; a large one is checked by its count alone.
 */
#include "ravo/network/ausgang/Sortierfall.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <numeric>
#include <random>

namespace ravo {
namespace {

using ::testing::ElementsAre;
using Folge = std::vector<std::size_t>;
using Verteiler = std::vector<Raumpositionen>;

// Counts positions lower than the highest one before them. For {3, 4}, {1, 2} the present order
// scores 2, as 1 and 2 follow 4; the reverse scores 0.
int zaehleFehlstellungen(const Verteiler& verteiler, const Folge& folge) {
  int hoechste = 0;
  int fehlstellungen = 0;
  for (const std::size_t index : folge) {
    for (const int position : verteiler[index]) {
      fehlstellungen += position < hoechste ? 1 : 0;
      hoechste = std::max(hoechste, position);
    }
  }
  return fehlstellungen;
}

Folge ersteBesteAllerFolgen(const Verteiler& verteiler) {
  Folge folge(verteiler.size());
  std::iota(folge.begin(), folge.end(), std::size_t{0});
  Folge beste = folge;
  // Permutations come in ascending order and only a strictly better one replaces beste, so a tie
  // keeps the earliest.
  while (std::ranges::next_permutation(folge).found) {
    if (zaehleFehlstellungen(verteiler, folge) < zaehleFehlstellungen(verteiler, beste)) beste = folge;
  }
  return beste;
}

TEST(Sortierfall, FollowsTheRoomsAndKeepsThePresentOrderOnATie) {
  EXPECT_THAT(getSortierfallMitMinimum(Verteiler{{3, 4}, {1, 2}}), ElementsAre(1, 0));
  EXPECT_THAT(getSortierfallMitMinimum(Verteiler{{5}, {1}, {3}}), ElementsAre(1, 2, 0));
  EXPECT_THAT(getSortierfallMitMinimum(Verteiler{{1, 3}, {2}}), ElementsAre(0, 1));
  EXPECT_THAT(getSortierfallMitMinimum(Verteiler{}), ElementsAre());
}

// Few rooms, so that distributors share rooms and orders tie.
TEST(Sortierfall, FindsWhatTryingEveryOrderFinds) {
  std::mt19937 zufall(1);
  for (int fall = 0; fall < 600; ++fall) {
    Raumpositionen raeume(3 + zufall() % 8);
    std::iota(raeume.begin(), raeume.end(), 1);
    // At most six distributors, hence no more than 720 orders per case.
    Verteiler verteiler(1 + zufall() % 6);
    for (Raumpositionen& positionen : verteiler) {
      std::ranges::shuffle(raeume, zufall);
      positionen.assign(raeume.begin(), raeume.begin() + 1 + static_cast<int>(zufall() % 3));
      if (zufall() % 4 != 0) std::ranges::sort(positionen);
    }
    ASSERT_EQ(getSortierfallMitMinimum(verteiler), ersteBesteAllerFolgen(verteiler))
        << ::testing::PrintToString(verteiler);
  }
}

TEST(Sortierfall, OrdersAHundredDistributors) {
  Verteiler verteiler;
  // Built backwards, from {199, 200} down to {1, 2}, so the full reversal scores 0.
  for (int i = 100; i > 0; --i) verteiler.push_back({2 * i - 1, 2 * i});
  const Folge folge = getSortierfallMitMinimum(verteiler);
  ASSERT_EQ(folge.size(), 100U);
  EXPECT_EQ(zaehleFehlstellungen(verteiler, folge), 0);
}

}  // namespace
}  // namespace ravo
