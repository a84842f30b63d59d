#include "opponent/KeepValues.h"

#include <array>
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

// For every slot, the other slots of its rank and its suit neighbours, in
// slot order. The ranks and suits do not change while values are assigned,
// so only these pairs can ever match.
struct Partners {
    std::array<std::array<int8_t, kSlots>, kSlots> sameRank{};
    std::array<std::array<int8_t, kSlots>, kSlots> neighbour{};
    std::array<int8_t, kSlots> sameRankCount{};
    std::array<int8_t, kSlots> neighbourCount{};

    explicit Partners(const cards::Hand& hand) {
        // Walking j above i fills every list in slot order: a slot's partners
        // below it are added on their own turns, before the ones above it.
        for (int i = 0; i < kSlots; ++i) {
            // An empty slot (slot 10 before the first draw) is no partner of anything.
            if (hand[i].rank == 0) continue;
            for (int j = i + 1; j < kSlots; ++j) {
                if (hand[j].rank == 0) continue;
                if (hand[i].rank == hand[j].rank) add(sameRank, sameRankCount, i, j);
                if (neighbours(hand[i], hand[j])) add(neighbour, neighbourCount, i, j);
            }
        }
    }

private:
    static void add(std::array<std::array<int8_t, kSlots>, kSlots>& lists, std::array<int8_t, kSlots>& counts, int i,
                    int j) {
        lists[i][counts[i]++] = static_cast<int8_t>(j);
        lists[j][counts[j]++] = static_cast<int8_t>(i);
    }
};

// Visits the ordered pairs (i, j) of one relation in slot order, those whose
// keep values are both below 10 at the moment of the visit.
template <typename Visit>
void forUnmeldedPairs(cards::Hand& hand, const std::array<std::array<int8_t, kSlots>, kSlots>& pairs,
                      const std::array<int8_t, kSlots>& counts, Visit&& visit) {
    for (int i = 0; i < kSlots; ++i) {
        for (int k = 0; k < counts[i]; ++k) {
            const int j = pairs[i][k];
            if (hand[i].mark == kMelded || hand[j].mark == kMelded) continue;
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

void assignKeepValues33(cards::Hand& handComputer, const rules::CardArray& meld1, const rules::CardArray& meld2) {
    diag::guarded(kModule, "assignKeepValues33", [&] {
        clearMarks(handComputer);
        markMeld(handComputer, meld1);
        markMeld(handComputer, meld2);
    });
}

void assignKeepValues333(cards::Hand& handComputer, const rules::CardArray& meld1, const rules::CardArray& meld2,
                         const rules::CardArray& meld3, bool isGin) {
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
        const Partners p(hand);
        forUnmeldedPairs(hand, p.sameRank, p.sameRankCount, [](Card& a, Card& b) { addOne(a), addOne(b); });
        forUnmeldedPairs(hand, p.neighbour, p.neighbourCount, [](Card& a, Card& b) { addOne(a), addOne(b); });
        forUnmeldedPairs(hand, p.sameRank, p.sameRankCount, takeLarger);
        forUnmeldedPairs(hand, p.neighbour, p.neighbourCount, takeLarger);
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
