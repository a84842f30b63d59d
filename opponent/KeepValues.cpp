#include "opponent/KeepValues.h"

#include <limits>
#include <stdexcept>

#include "diag/ErrorTail.h"

namespace opponent {
namespace {

using cards::Card;
constexpr const char* kModule = "frmMain";
constexpr int kSlots = cards::kHandSlots;
constexpr int16_t kMelded = 10;

void markMeld(cards::Hand& hand, const rules::CardArray& meld) {
    for (Card& slot : hand) {
        for (const Card& card : meld) {
            if (slot.cardvalue == card.cardvalue) slot.mark = kMelded;
        }
    }
}

void clearMarks(cards::Hand& hand) {
    for (Card& slot : hand) slot.mark = 0;
}

void addOne(Card& card) {
    if (card.mark == std::numeric_limits<int16_t>::max()) throw std::overflow_error("keep value");
    ++card.mark;
}

bool neighbours(const Card& a, const Card& b) {
    return a.suit == b.suit && (a.rank == b.rank - 1 || a.rank == b.rank + 1);
}

// Visits every ordered pair (i, j), i != j, whose keep values are both below 10
// at the moment of the visit.
template <typename Visit>
void forUnmeldedPairs(cards::Hand& hand, Visit&& visit) {
    for (int i = 0; i < kSlots; ++i) {
        for (int j = 0; j < kSlots; ++j) {
            if (i == j || hand[i].mark == kMelded || hand[j].mark == kMelded) continue;
            // An empty slot (slot 10 before the first draw) is no partner of anything.
            if (hand[i].rank == 0 || hand[j].rank == 0) continue;
            visit(hand[i], hand[j]);
        }
    }
}

void takeLarger(Card& a, Card& b) {
    if (a.mark > b.mark) b.mark = a.mark;
    if (b.mark > a.mark) a.mark = b.mark;
}

}  // namespace

void assignKeepValues3(cards::Hand& handComputer, bool isComputerTurn, const rules::CardArray& meld) {
    diag::guarded(kModule, "assignKeepValues3", [&] {
        clearMarks(handComputer);
        markMeld(handComputer, meld);
        assignPairValues(handComputer, isComputerTurn);
    });
}

void assignKeepValues33(cards::Hand& handComputer, const rules::CardArray& meld1,
                        const rules::CardArray& meld2) {
    diag::guarded(kModule, "assignKeepValues33", [&] {
        clearMarks(handComputer);
        markMeld(handComputer, meld1);
        markMeld(handComputer, meld2);
    });
}

void assignKeepValues333(cards::Hand& handComputer, const rules::CardArray& meld1,
                         const rules::CardArray& meld2, const rules::CardArray& meld3, bool isGin) {
    diag::guarded(kModule, "assignKeepValues333", [&] {
        clearMarks(handComputer);
        markMeld(handComputer, meld1);
        markMeld(handComputer, meld2);
        markMeld(handComputer, meld3);
        if (isGin) handComputer[cards::kDrawnSlot].mark = kMelded;
    });
}

void assignPairValues(cards::Hand& hand, bool isComputerTurn) {
    if (!isComputerTurn) return;
    diag::guarded(kModule, "assignPairValues", [&] {
        for (Card& card : hand) {
            if (card.mark < kMelded) card.mark = 0;
        }
        forUnmeldedPairs(hand, [](Card& a, Card& b) {
            if (a.rank == b.rank) addOne(a), addOne(b);
        });
        forUnmeldedPairs(hand, [](Card& a, Card& b) {
            if (neighbours(a, b)) addOne(a), addOne(b);
        });
        forUnmeldedPairs(hand, [](Card& a, Card& b) {
            if (a.rank == b.rank) takeLarger(a, b);
        });
        forUnmeldedPairs(hand, [](Card& a, Card& b) {
            if (neighbours(a, b)) takeLarger(a, b);
        });
    });
}

int lowestKeepValue(const cards::Hand& hand) {
    int lowest = kMelded;
    for (int i = 0; i < 10; ++i) {
        if (hand[i].mark < lowest) lowest = hand[i].mark;
    }
    return lowest;
}

int chooseDiscard(const cards::Hand& hand) {
    int lowest = kMelded;
    int index = 0;
    for (int i = 0; i < kSlots; ++i) {
        if (hand[i].mark < lowest) {
            lowest = hand[i].mark;
            index = i;
        }
    }
    for (int k = 0; k < kSlots; ++k) {
        if (hand[k].mark == lowest && hand[k].rank > hand[index].rank) index = k;
    }
    return index;
}

}  // namespace opponent
