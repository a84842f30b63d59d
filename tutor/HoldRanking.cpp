/*
 * Values all 32 holds of a dealt hand in one call to poker::holdValues and sorts them best first.
 * Ties are broken by more cards kept, then by the lower mask. Each hold then records how far it
 * falls below the top one. A hand that is not five distinct cards 0-51 yields an empty list.
 */
#include "tutor/HoldRanking.h"

#include <algorithm>
#include <bit>
#include <bitset>

namespace tutor {
namespace {

bool isDeal(const std::array<int, 5>& cards) {
    std::bitset<52> seen;
    for (int v : cards) {
        // A card outside 0-51, or one already marked in the bitset, such as {3, 3, ...}, rejects
        // the deal.
        if (v < 0 || v > 51 || seen[v]) return false;
        seen[v] = true;
    }
    return true;
}

}  // namespace

std::vector<RankedHold> rankHolds(poker::GameId game, const std::array<int, 5>& dealt, int coins) {
    if (!isDeal(dealt)) return {};
    const std::array<double, 32> values = poker::holdValues(game, dealt, coins);
    std::vector<RankedHold> holds;
    for (unsigned mask = 0; mask < 32; ++mask) holds.push_back({mask, values[mask], 0});
    std::sort(holds.begin(), holds.end(), [](const RankedHold& a, const RankedHold& b) {
        if (a.value != b.value) return a.value > b.value;
        if (std::popcount(a.heldMask) != std::popcount(b.heldMask))
            return std::popcount(a.heldMask) > std::popcount(b.heldMask);
        return a.heldMask < b.heldMask;
    });
    // After the sort the front hold has the highest value, so its own loss is 0 and the others'
    // are not negative.
    for (RankedHold& hold : holds) hold.lossToBest = holds.front().value - hold.value;
    return holds;
}

}  // namespace tutor
