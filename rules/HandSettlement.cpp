/*
 * Settles a hand that ends by a knock or gin, both sides given as card-value masks. settleHand
 * picks the knocker's discard when it holds eleven. settleTen finds the knocker's least deadwood
 * with exactMinimum and, unless that is gin, KnockerSearch visits every arrangement reaching it
 * and asks defenderBest what each leaves the defender. DefenderSearch tries every set of the
 * defender's own disjoint melds and lays the rest off through LayOffTargets and layOffs. score
 * then turns the two deadwoods into Gin, Knock or Undercut and the points.
 */
#include "rules/HandSettlement.h"

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <utility>

#include "rules/ExactSolver.h"

namespace rules {
namespace {

constexpr int kRanks = 13;
// Thirteen low bits, one per rank; it cuts a run's reach shifted past the king.
constexpr uint32_t kAllRanks = (1u << kRanks) - 1;

int maskPoints(uint64_t mask) {
    int points = 0;
    for (; mask; mask &= mask - 1) points += cardPoints(std::countr_zero(mask));
    return points;
}

// A meld's cards share a rank exactly when they lie in one nibble.
bool isGroup(uint64_t meld) { return (meld >> (std::countr_zero(meld) & ~3)) < 16; }

// rankIndex runs 0 to 12, one less than the rank.
uint64_t cardBit(int rankIndex, int suit) { return uint64_t{1} << (rankIndex * 4 + suit); }

// Where the defender's cards can go on the knocker's melds.
struct LayOffTargets {
    uint64_t groupFourths = 0;           // the cards that complete a group of three
    std::array<uint32_t, 4> runRanks{};  // per suit, bit r: the knocker's run holds rank r + 1
};

// A group of four takes nothing. A group of three adds the one card of its rank's nibble it lacks.
// All runs of a suit share one rank mask, so a card next to any of them qualifies.
LayOffTargets targetsOf(std::span<const uint64_t> melds) {
    LayOffTargets targets;
    for (const uint64_t meld : melds) {
        if (isGroup(meld)) {
            if (std::popcount(meld) == 3) {
                const int first = std::countr_zero(meld) & ~3;
                targets.groupFourths |= (uint64_t{0xF} << first) & ~meld;
            }
            continue;
        }
        for (uint64_t rest = meld; rest; rest &= rest - 1) {
            const int v = std::countr_zero(rest);
            targets.runRanks[v & 3] |= 1u << (v >> 2);
        }
    }
    return targets;
}

// Every card of these that can be laid off: a run grows one rank at a time
// from either end, so a card two away goes only with the card between.
uint64_t layOffs(uint64_t cards, const LayOffTargets& targets) {
    // Group fourths need no chaining: each goes on its own.
    uint64_t laid = cards & targets.groupFourths;
    for (int suit = 0; suit < 4; ++suit) {
        uint32_t reach = targets.runRanks[suit];
        if (reach == 0) continue;
        uint32_t own = 0;
        for (int r = 0; r < kRanks; ++r) {
            if (cards & cardBit(r, suit)) own |= 1u << r;
        }
        // Grows reach one rank per pass by the defender's cards next to it: with 5-6-7 and the 8
        // and 9 held, the first pass adds the 8 and the second the 9, while a lone 9 is never
        // added. The loop ends once a pass adds nothing.
        for (;;) {
            const uint32_t next = own & ~reach & ((reach << 1) | (reach >> 1)) & kAllRanks;
            if (next == 0) break;
            reach |= next;
            for (int r = 0; r < kRanks; ++r) {
                if (next >> r & 1) laid |= cardBit(r, suit);
            }
        }
    }
    return laid;
}

// The defender's arrangements: every set of disjoint melds of its own, the
// rest laid off where it fits. Least deadwood wins; on a tie the one that
// keeps more in its own melds.
struct DefenderSearch {
    DefenderSearch(const std::vector<uint64_t>& m, const LayOffTargets& t, uint64_t h)
        : melds(m), targets(t), hand(h) {}
    const std::vector<uint64_t>& melds;
    const LayOffTargets& targets;
    uint64_t hand;
    // Both start at INT_MAX, so the root node, with no melds of the defender's own, always
    // records.
    int best = INT_MAX;
    int bestLaidPoints = INT_MAX;
    std::vector<uint64_t> chosen;
    std::vector<uint64_t> bestMelds;
    uint64_t bestUnmelded = 0;
    uint64_t bestLaid = 0;

    // Every node is scored, with no pruning, then extended by each later disjoint meld. Lay-offs
    // are recomputed from the cards the node leaves, so a card in one of the defender's own melds
    // is never also laid off.
    void run(size_t from, uint64_t used) {
        const uint64_t left = hand & ~used;
        const uint64_t laid = layOffs(left, targets);
        const int deadwood = maskPoints(left & ~laid);
        const int laidPoints = maskPoints(laid);
        // Equal deadwood with fewer laid-off points means more points stay in the defender's own
        // melds.
        if (deadwood < best || (deadwood == best && laidPoints < bestLaidPoints)) {
            best = deadwood;
            bestLaidPoints = laidPoints;
            bestMelds = chosen;
            bestUnmelded = left & ~laid;
            bestLaid = laid;
        }
        for (size_t i = from; i < melds.size(); ++i) {
            if (melds[i] & used) continue;
            chosen.push_back(melds[i]);
            run(i + 1, used | melds[i]);
            chosen.pop_back();
        }
    }
};

// The knocker's arrangements of least deadwood; each is weighed by what it
// leaves the defender.
struct KnockerSearch {
    KnockerSearch(const std::vector<uint64_t>& m, uint64_t h, uint64_t d, int l)
        : melds(m), hand(h), defender(d), least(l) {}
    const std::vector<uint64_t>& melds;
    uint64_t hand;
    uint64_t defender;
    int least;
    // Starts at -1 so the first arrangement weighed is always kept.
    int defenderMost = -1;
    std::vector<uint64_t> chosen;
    SettledHand best;

    // Each meld has positive points, so every step down a path lowers the deadwood; the nodes on
    // the way to an arrangement of the least deadwood stay above it and are never cut off.
    void run(size_t from, uint64_t used) {
        const uint64_t left = hand & ~used;
        const int deadwood = maskPoints(left);
        if (deadwood == least) weigh(left);
        if (deadwood <= least) return;  // every further meld would leave less than the least
        for (size_t i = from; i < melds.size(); ++i) {
            if (melds[i] & used) continue;
            chosen.push_back(melds[i]);
            run(i + 1, used | melds[i]);
            chosen.pop_back();
        }
    }

    // defenderBest fills the defender's side of candidate. Only strictly more defender deadwood
    // replaces best, so among equals the first arrangement found stays.
    void weigh(uint64_t left) {
        SettledHand candidate;
        const int defenderDeadwood = defenderBest(defender, chosen, &candidate);
        if (defenderDeadwood <= defenderMost) return;
        defenderMost = defenderDeadwood;
        candidate.knockerMelds = chosen;
        candidate.knockerUnmelded = left;
        candidate.knockerDeadwood = least;
        best = std::move(candidate);
    }
};

// Ten cards of the knocker.
SettledHand settleTen(uint64_t knocker, uint64_t defender) {
    const ExactArrangement knockerBest = exactMinimum(knocker, false);
    SettledHand settled;
    if (knockerBest.isGin()) {
        // Against gin the defender only melds.
        const ExactArrangement defenderOwn = exactMinimum(defender, false);
        // On gin the knocker's deadwood and unmelded cards keep their zero defaults and nothing is
        // laid off.
        settled.knockerMelds.assign(knockerBest.melds.begin(), knockerBest.melds.begin() + knockerBest.meldCount);
        settled.defenderMelds.assign(defenderOwn.melds.begin(), defenderOwn.melds.begin() + defenderOwn.meldCount);
        settled.defenderUnmelded = defenderOwn.leftovers;
        settled.defenderDeadwood = defenderOwn.deadwood;
        return settled;
    }
    // exactMinimum and everyMeld both draw on allMelds, so at least one path of the search reaches
    // the least deadwood and best is always filled.
    const std::vector<uint64_t> melds = everyMeld(knocker);
    KnockerSearch search(melds, knocker, defender, knockerBest.deadwood);
    search.run(0, 0);
    return search.best;
}

// Knocker 7 against defender 5 is an undercut worth 7 - 5 + 25 = 27 to the defender; knocker 3
// against 20 is a knock worth 17. Equal deadwood goes to the defender as an undercut.
void score(SettledHand& settled) {
    if (settled.knockerDeadwood == 0) {
        settled.end = HandEnd::Gin;
        settled.points = kGinBonus + settled.defenderDeadwood;
        settled.knockerWins = true;
    } else if (settled.knockerDeadwood < settled.defenderDeadwood) {
        settled.end = HandEnd::Knock;
        settled.points = settled.defenderDeadwood - settled.knockerDeadwood;
        settled.knockerWins = true;
    } else {
        settled.end = HandEnd::Undercut;
        settled.points = settled.knockerDeadwood - settled.defenderDeadwood + kUndercutPenalty;
        settled.knockerWins = false;
    }
}

}  // namespace

// KnockerSearch calls this once per candidate arrangement; into may be null when only the count is
// wanted.
int defenderBest(uint64_t defender, std::span<const uint64_t> knockerMelds, SettledHand* into) {
    const std::vector<uint64_t> melds = everyMeld(defender);
    const LayOffTargets targets = targetsOf(knockerMelds);
    DefenderSearch search(melds, targets, defender);
    search.run(0, 0);
    if (into) {
        into->defenderDeadwood = search.best;
        into->defenderMelds = search.bestMelds;
        into->defenderUnmelded = search.bestUnmelded;
        into->laidOff = search.bestLaid;
    }
    return search.best;
}

SettledHand settleHand(uint64_t knocker, uint64_t defender) {
    defender &= ~knocker;  // a card is in one hand only
    SettledHand settled;
    // Any count other than eleven is settled as it stands, with no discard.
    if (std::popcount(knocker) != 11) {
        settled = settleTen(knocker, defender);
    } else {
        // The discards that leave the least deadwood, the highest card first.
        int least = INT_MAX;
        // Cards come out lowest value first, so index order is card-value order.
        std::array<int, 11> deadwoodAfter{};
        std::array<int, 11> discards{};
        int n = 0;
        for (uint64_t rest = knocker; rest; rest &= rest - 1) {
            const int v = std::countr_zero(rest);
            discards[n] = v;
            deadwoodAfter[n] = exactMinimumDeadwood(knocker & ~(uint64_t{1} << v), false);
            least = std::min(least, deadwoodAfter[n]);
            ++n;
        }
        int defenderMost = -1;
        // Going from the highest value down with a strict comparison, the highest discard wins
        // when two leave the defender the same deadwood.
        for (int i = n - 1; i >= 0; --i) {
            if (deadwoodAfter[i] != least) continue;
            SettledHand candidate = settleTen(knocker & ~(uint64_t{1} << discards[i]), defender);
            if (candidate.defenderDeadwood <= defenderMost) continue;
            defenderMost = candidate.defenderDeadwood;
            candidate.knockDiscard = discards[i];
            settled = std::move(candidate);
            if (least == 0) break;  // against gin every discard leaves the defender the same
        }
    }
    // Both paths are scored the same way, on the chosen settlement's deadwoods.
    score(settled);
    return settled;
}

SettledHand settleHand(std::span<const cards::Card> knocker, std::span<const cards::Card> defender) {
    return settleHand(cardMask(knocker), cardMask(defender));
}

HandResult resultOf(const SettledHand& settled, Side knocker) {
    // scored keeps its default of false here.
    HandResult result;
    result.end = settled.end;
    result.knocker = knocker;
    const Side defender = knocker == Side::Player ? Side::Computer : Side::Player;
    result.winner = settled.knockerWins ? knocker : defender;
    result.knockerDeadwood = settled.knockerDeadwood;
    result.defenderDeadwood = settled.defenderDeadwood;
    result.laidOff = cardsOfMask(settled.laidOff);
    result.knockerMelds = settled.knockerMelds;
    result.knockerUnmelded = cardsOfMask(settled.knockerUnmelded);
    result.defenderUnmelded = cardsOfMask(settled.defenderUnmelded);
    result.points = settled.points;
    return result;
}

// Hands out the laid-off cards meld by meld in the order given: each meld takes what chains onto
// it alone from the cards still unassigned, so a card fitting two melds goes to the earlier one.
std::vector<uint64_t> layOffsByMeld(std::span<const uint64_t> knockerMelds, uint64_t laidOff) {
    std::vector<uint64_t> taken(knockerMelds.size(), 0);
    uint64_t left = laidOff;
    for (size_t i = 0; i < knockerMelds.size(); ++i) {
        const uint64_t laid = layOffs(left, targetsOf(knockerMelds.subspan(i, 1)));
        taken[i] = laid;
        left &= ~laid;
    }
    return taken;
}

std::vector<cards::Card> cardsOfMask(uint64_t mask) {
    std::vector<cards::Card> cards;
    // The lowest bit is taken first, so the cards come out in ascending value.
    for (; mask; mask &= mask - 1) cards.push_back(cards::Card::fromValue(std::countr_zero(mask)));
    return cards;
}

}  // namespace rules
