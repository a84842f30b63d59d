/*
 * Carries out the single-shape meld searches over spans of cards. Run searches build a SuitLists
 * view, each suit's cards in hand order with their hand positions and ranks, and test neighbours
 * in it; group searches count cards per rank first. A found meld is copied into meld and every
 * other hand element into rest by fillRest. Each public search runs its body through diag::guarded
 * with the module and procedure name, and reports a meld only when that body returns true.
 */
#include "rules/MeldSearch.h"

#include <array>
#include <stdexcept>

#include "diag/ErrorTail.h"

namespace rules {
namespace {

using cards::Card;
// The module name every guarded call passes to diag::guarded.
constexpr const char* kModule = "frmMain";

// The cards of each suit in hand order, each list followed by one empty
// card; a list's upper bound is the number of cards of its suit. Holds
// positions in the hand.
struct SuitList {
    // One slot past the capacity holds the empty entry after each suit's list.
    std::array<int8_t, CardArray::kCapacity + 1> at;
    std::array<int16_t, CardArray::kCapacity + 1> ranks;
    int upperBound = 0;
    int rank(int i) const { return ranks[i]; }
};

struct SuitLists {
    std::array<SuitList, 4> suit;

    explicit SuitLists(Cards hand) {
        for (int i = 0; i < static_cast<int>(hand.size()); ++i) {
            const Card& card = hand[i];
            if (card.rank <= 0 || card.suit < 0 || card.suit > 3) continue;
            SuitList& list = suit[card.suit];
            list.at[list.upperBound] = static_cast<int8_t>(i);
            list.ranks[list.upperBound++] = card.rank;
        }
        // The rank-0 entry after each list makes a test that looks one past the last card fail
        // rather than read an unset slot.
        for (SuitList& list : suit) list.ranks[list.upperBound] = 0;
    }
};

// Cards are matched by value alone, by a linear scan of the first n meld slots.
bool inMeld(const Card& card, const CardArray& meld, int n) {
    for (int i = 0; i < n; ++i) {
        if (meld[i].value == card.value) return true;
    }
    return false;
}

// Every hand element not in the meld, in hand order, from rest slot 0 up.
void fillRest(Cards hand, const CardArray& meld, int n, CardArray& rest) {
    int next = 0;
    for (const Card& card : hand) {
        if (!inMeld(card, meld, n)) rest[next++] = card;
    }
}

// Low end: each window j to j + length - 1 of consecutive ranks, meld ascending. High end: b
// starts on the rank-0 entry, which fails the test, and the meld fills from b down, so it is
// descending. Either way suits go 0 to 3 and the first suit with a run wins.
bool consecutiveRun(Cards hand, CardArray& meld, CardArray& rest, int16_t fromTop, int length) {
    const SuitLists lists(hand);
    for (int suit = 0; suit < 4; ++suit) {
        const SuitList& list = lists.suit[suit];
        if (list.upperBound < length) continue;
        if (fromTop == 0) {
            for (int j = 0; j <= list.upperBound - length; ++j) {
                bool run = true;
                for (int m = 1; m < length && run; ++m) run = list.rank(j + m) == list.rank(j) + m;
                if (!run) continue;
                for (int m = 0; m < length; ++m) meld[m] = hand[list.at[j + m]];
                fillRest(hand, meld, length, rest);
                return true;
            }
        } else {
            for (int b = list.upperBound; b >= length - 1; --b) {
                bool run = true;
                for (int m = 1; m < length && run; ++m) run = list.rank(b - m) == list.rank(b) - m;
                if (!run) continue;
                for (int m = 0; m < length; ++m) meld[m] = hand[list.at[b - m]];
                fillRest(hand, meld, length, rest);
                return true;
            }
        }
    }
    return false;
}

// j is the middle card, so j - 1 must exist and j starts at 1.
bool runOfThreeAt(const SuitList& list, int j) {
    return list.rank(j) == list.rank(j - 1) + 1 && list.rank(j + 1) == list.rank(j) + 1;
}

// highSuitsFirst: suits 3 down to 0; highRunFirst: positions from the top down.
bool runOfThree(Cards hand, CardArray& meld, CardArray& rest, bool highSuitsFirst, bool highRunFirst) {
    const SuitLists lists(hand);
    for (int s = 0; s < 4; ++s) {
        const SuitList& list = lists.suit[highSuitsFirst ? 3 - s : s];
        if (list.upperBound < 3) continue;
        const int last = list.upperBound - 1;
        // j covers 1 to last either way; at j = last the rank-0 entry after it fails the test, so
        // the top middle that can match is last - 1.
        for (int step = 0; step < last; ++step) {
            const int j = highRunFirst ? last - step : 1 + step;
            if (!runOfThreeAt(list, j)) continue;
            for (int m = 0; m < 3; ++m) meld[m] = hand[list.at[j - 1 + m]];
            fillRest(hand, meld, 3, rest);
            return true;
        }
    }
    return false;
}

// Counts each rank first, then takes the first size cards of the first qualifying rank in hand
// order: with four of a rank and size 3, the three earliest in the hand form the meld.
bool groupOf(Cards hand, CardArray& meld, CardArray& rest, int16_t fromTop, int size) {
    std::array<int, 14> perRank{};
    for (const Card& card : hand) {
        if (card.rank >= 1 && card.rank <= 13) ++perRank[card.rank];
    }
    for (int r = 0; r < 13; ++r) {
        const int rank = fromTop == 0 ? 1 + r : 13 - r;
        if (perRank[rank] < size) continue;
        int count = 0;
        for (const Card& card : hand) {
            if (card.rank != rank) continue;
            meld[count++] = card;
            if (count == size) {
                fillRest(hand, meld, size, rest);
                return true;
            }
        }
    }
    return false;
}

template <typename Search>
bool search(const char* procedure, Search&& body) {
    // found is set only when body returns, so a body that does not return leaves the search
    // reporting no meld.
    bool found = false;
    diag::guarded(kModule, procedure, [&] { found = body(); });
    return found;
}

}  // namespace

bool CheckFor5ConsecSet(Cards hand, CardArray& meld, CardArray& rest, int16_t fromTop) {
    return search("CheckFor5ConsecSet", [&] { return consecutiveRun(hand, meld, rest, fromTop, 5); });
}

bool CheckFor4ConsecSet(Cards hand, CardArray& meld, CardArray& rest, int16_t fromTop) {
    return search("CheckFor4ConsecSet", [&] { return consecutiveRun(hand, meld, rest, fromTop, 4); });
}

bool CheckFor333SuitSet(Cards hand, CardArray& meld, CardArray& rest, int16_t fromTop) {
    // Both the suit order and the run order follow fromTop.
    return search("CheckFor333SuitSet", [&] { return runOfThree(hand, meld, rest, fromTop != 0, fromTop != 0); });
}

bool CheckFor333SuitSet2(Cards hand, CardArray& meld, CardArray& rest, int16_t fromTop) {
    // Only the suit order follows fromTop; runs are always tried lowest first.
    return search("CheckFor333SuitSet2", [&] { return runOfThree(hand, meld, rest, fromTop != 0, false); });
}

bool CheckFor333RankSet(Cards hand, CardArray& meld, CardArray& rest, int16_t fromTop) {
    return search("CheckFor333RankSet", [&] { return groupOf(hand, meld, rest, fromTop, 3); });
}

bool CheckFor4RankSet(Cards hand, CardArray& meld, CardArray& rest, int16_t fromTop) {
    return search("CheckFor4RankSet", [&] { return groupOf(hand, meld, rest, fromTop, 4); });
}

// Gathers the ranks ascending by scanning rank 1 to 13, so hand order does not matter, then checks
// each filled slot against the first plus its index; unfilled slots hold 0 and are skipped. Cards
// 7, 5, 6 give 5, 6, 7: true. Two fives give 5, 5: false. A single card never sets consecutive, so
// it stays false.
bool IsConsecRank(Cards cards) {
    bool consecutive = false;
    diag::guarded(kModule, "IsConsecRank", [&] {
        std::array<int, 5> ranks{};
        int filled = 0;
        for (int rank = 1; rank <= 13; ++rank) {
            for (const Card& card : cards) {
                if (card.rank != rank) continue;
                // A sixth ranked card throws before consecutive is ever set, so it is still false.
                if (filled == 5) throw std::out_of_range("more than five ranks");
                ranks[filled++] = rank;
            }
        }
        for (int j = 1; j < 5; ++j) {
            if (ranks[j] == 0) continue;
            if (ranks[j] != ranks[0] + j) {
                consecutive = false;
                return;
            }
            consecutive = true;
        }
    });
    return consecutive;
}

// Same rank needs no further test, so any two or more cards of one rank count. Otherwise a single
// suit is handed to IsConsecRank, which runs under its own guarded call; mixed ranks and suits
// stay false.
bool isSet(Cards cards) {
    bool result = false;
    diag::guarded(kModule, "isSet", [&] {
        if (cards.size() < 2) return;
        bool sameRank = true;
        bool sameSuit = true;
        for (const Card& card : cards) {
            sameRank = sameRank && card.rank == cards[0].rank;
            sameSuit = sameSuit && card.suit == cards[0].suit;
        }
        if (sameRank) {
            result = true;
        } else if (sameSuit) {
            result = IsConsecRank(cards);
        }
    });
    return result;
}

// Counting sort: after the prefix sums start[r] is the number of cards of lower rank. Ranks 3, 1,
// 3 give start[1] = 0 and start[3] = 1, placing the 1 at 0 and the threes at 1 and 2 in hand
// order.
CardArray sortedByRank(Cards hand) {
    CardArray sorted(static_cast<int>(hand.size()));
    // Counting places: where each rank starts, equal ranks kept in hand order.
    std::array<int, 15> start{};
    for (const Card& card : hand) {
        if (card.rank >= 1 && card.rank <= 13) ++start[card.rank + 1];
    }
    for (int rank = 2; rank <= 14; ++rank) start[rank] += start[rank - 1];
    for (const Card& card : hand) {
        if (card.rank >= 1 && card.rank <= 13) sorted[start[card.rank]++] = card;
    }
    return sorted;
}

}  // namespace rules
