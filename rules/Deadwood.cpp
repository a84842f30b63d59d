/*
 * Counts deadwood points and checks meld arrangements for the rummy hands. getOneDeadWood values
 * one card; GetAdjustedCount sums those values, and countedDeadwood and isLowerDeadWood build on
 * it to compare candidate arrangements. getDeadWoodCount takes the knocker's three melds and the
 * opponent's unmelded list, marks the opponent cards that extend a run or match a group, and
 * returns the count left. The summing and checking functions run under diag::guarded with module
 * frmMain, so a throw leaves their starting result.
 */
#include "rules/Deadwood.h"

#include <algorithm>
#include <stdexcept>

#include "diag/ErrorTail.h"

namespace rules {
namespace {

using cards::Card;
constexpr const char* kModule = "frmMain";

// Equal first two ranks make a group; anything else is treated as a run. A meld of fewer than two
// slots makes CardArray throw.
bool isGroup(const CardArray& meld) { return meld[0].rank == meld[1].rank; }

bool contains(const std::vector<Card>& list, int16_t value) {
    return std::any_of(list.begin(), list.end(), [&](const Card& c) { return c.value == value; });
}

void layOff(std::vector<Card>& laidOff, const Card& card) {
    if (!contains(laidOff, card.value)) laidOff.push_back(card);
}

// The first card of the list with this suit and rank; empty cards never fit.
const Card* findFit(const std::vector<Card>& list, int suit, int rank) {
    for (const Card& card : list) {
        if (card.rank > 0 && card.suit == suit && card.rank == rank) return &card;
    }
    return nullptr;
}

// Expects the run in ascending order. One and then two ranks beyond each end are tried in the
// run's suit, the second only after the first matched: for 5H-6H-7H, leftovers 4H and 3H both lay
// off, while 3H alone does not.
void layOffOnRun(const CardArray& run, const std::vector<Card>& working, std::vector<Card>& laidOff) {
    const int suit = run[0].suit;
    if (const Card* below = findFit(working, suit, run[0].rank - 1)) {
        layOff(laidOff, *below);
        if (const Card* twoBelow = findFit(working, suit, below->rank - 1)) layOff(laidOff, *twoBelow);
    }
    if (const Card* above = findFit(working, suit, run[run.upperBound()].rank + 1)) {
        layOff(laidOff, *above);
        if (const Card* twoAbove = findFit(working, suit, above->rank + 1)) layOff(laidOff, *twoAbove);
    }
}

}  // namespace

int16_t getOneDeadWood(const Card& card) {
    // Ranks above 10 count 10; rank 0 or below counts 0, so empty cards add nothing.
    return static_cast<int16_t>(card.rank > 10 ? 10 : std::max<int16_t>(card.rank, 0));
}

int16_t GetAdjustedCount(Cards cards) {
    int16_t sum = 0;
    diag::guarded(kModule, "GetAdjustedCount", [&] {
        for (const Card& card : cards) sum = static_cast<int16_t>(sum + getOneDeadWood(card));
    });
    return sum;
}

int16_t countedDeadwood(Cards leftovers) {
    if (leftovers.empty()) return 0;
    // first(size - 1) leaves out the last element, so a one-card list counts 0.
    return GetAdjustedCount(leftovers.first(leftovers.size() - 1));
}

bool isLowerDeadWood(Cards best, Cards candidate) {
    bool lower = false;
    diag::guarded(kModule, "isLowerDeadWood", [&] {
        const int c = countedDeadwood(candidate);
        int b = countedDeadwood(best);
        // Example: a best counting 0 becomes 40, so a candidate counting 12 is lower. A best of 15
        // against a candidate of 15 gives false, so ties keep the best.
        if (b == 0) b = 40;
        lower = c < b;
    });
    return lower;
}

int16_t GetKnockDiscard(const HandState& state, int16_t value) {
    const cards::Hand& hand = state.isComputerTurn ? state.cards.computerHand : state.cards.playerHand;
    // On the player's turn the value argument is ignored and the player's chosen knock discard is
    // searched for.
    const int16_t wanted = state.isComputerTurn ? value : state.playerKnockDiscard.value;
    for (int slot = 0; slot < cards::kHandSlots; ++slot) {
        if (hand[slot].value == wanted) return static_cast<int16_t>(slot);
    }
    return 0;
}

int16_t getDeadWoodCount(CardArray& meld1, CardArray& meld2, CardArray& meld3, bool allowLayoff,
                         std::vector<Card>& opponentDeadwood) {
    int16_t deadwood = 0;
    diag::guarded(kModule, "getDeadWoodCount", [&] {
        Card placeholder;
        placeholder.value = -1;
        std::vector<Card> laidOff{placeholder};
        CardArray* melds[] = {&meld1, &meld2, &meld3};
        for (CardArray* meld : melds) {
            if (meld->size() < 2) throw std::out_of_range("meld of fewer than two cards");
            // A run stored descending, such as 7-6-5, is reversed to 5-6-7 so that layOffOnRun
            // finds its lowest card in slot 0; groups never match this test.
            if ((*meld)[0].rank == (*meld)[1].rank + 1) std::reverse(meld->begin(), meld->end());
        }
        // The steps work on a copy, so opponentDeadwood changes only at the end, after every step
        // has succeeded.
        std::vector<Card> working = opponentDeadwood;
        if (allowLayoff) {
            for (CardArray* meld : melds) {
                if (!isGroup(*meld)) layOffOnRun(*meld, working, laidOff);
            }
            // Every working card is tested against the groups, including cards already laid off on
            // a run; layOff keeps each value once.
            for (const Card& card : working) {
                for (CardArray* meld : melds) {
                    // An empty element joins nothing, not even an all-empty meld.
                    if (card.rank > 0 && isGroup(*meld) && card.rank == (*meld)[0].rank) layOff(laidOff, card);
                }
            }
        }
        // Each laid-off card's points come off this total; for example, a laid-off 4H takes 4 off.
        int total = GetAdjustedCount(working);
        if (allowLayoff) total -= GetAdjustedCount(laidOff);
        if (allowLayoff) {
            for (Card& card : working) {
                // Matching is by value, so every working card sharing a laid-off value is cleared.
                if (contains(laidOff, card.value)) {
                    card.value = -1;
                    card.rank = 0;
                }
            }
        }
        opponentDeadwood = working;
        deadwood = static_cast<int16_t>(total);
    });
    return deadwood;
}

int16_t getDeadWoodCount(HandState& state, CardArray& meld1, CardArray& meld2, CardArray& meld3, bool allowLayoff) {
    // When the computer knocked, the player's list is counted, otherwise the computer's; that list
    // is updated in place.
    std::vector<Card>& opponent = state.isComputerTurn ? state.playerDeadwood : state.computerDeadwood;
    return getDeadWoodCount(meld1, meld2, meld3, allowLayoff, opponent);
}

// Reads m[2], so each meld needs three slots, and runs are taken as ascending. A group fits any
// leftover of its rank; a same-suit run fits a leftover one above m[2] or one below m[0]. A meld
// whose first two cards share neither rank nor suit is skipped, and the first fit ends the search.
bool CheckForGin(const CardArray& meld1, const CardArray& meld2, const CardArray& meld3, const CardArray& rest) {
    bool gin = false;
    diag::guarded(kModule, "CheckForGin", [&] {
        for (const CardArray* meld : {&meld1, &meld2, &meld3}) {
            const CardArray& m = *meld;
            if (m[0].rank == m[1].rank) {
                for (const Card& card : rest) {
                    if (card.rank == m[0].rank) {
                        gin = true;
                        return;
                    }
                }
            } else if (m[0].suit == m[1].suit) {
                for (const Card& card : rest) {
                    if (card.suit == m[0].suit && card.rank > 0 &&
                        (card.rank == m[2].rank + 1 || card.rank == m[0].rank - 1)) {
                        gin = true;
                        return;
                    }
                }
            }
        }
    });
    return gin;
}

}  // namespace rules
