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

void markMeld(const cards::Hand& hand, KeepValues& keep, const rules::CardArray& meld) {
    for (int i = 0; i < kSlots; ++i) {
        for (const Card& card : meld) {
            if (hand[i].value == card.value) keep[i] = kMelded;
        }
    }
}

void addOne(int16_t& value) {
    if (value == std::numeric_limits<int16_t>::max()) throw std::overflow_error("keep value");
    ++value;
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
void forUnmeldedPairs(KeepValues& keep, const std::array<std::array<int8_t, kSlots>, kSlots>& pairs,
                      const std::array<int8_t, kSlots>& counts, Visit&& visit) {
    for (int i = 0; i < kSlots; ++i) {
        for (int k = 0; k < counts[i]; ++k) {
            const int j = pairs[i][k];
            if (keep[i] == kMelded || keep[j] == kMelded) continue;
            visit(keep[i], keep[j]);
        }
    }
}

void takeLarger(int16_t& a, int16_t& b) {
    if (a > b) b = a;
    if (b > a) a = b;
}

}  // namespace

void assignKeepValues3(const cards::Hand& computerHand, KeepValues& keep, bool isComputerTurn,
                       const rules::CardArray& meld) {
    diag::guarded(kModule, "assignKeepValues3", [&] {
        keep.fill(0);
        markMeld(computerHand, keep, meld);
        assignPairValues(computerHand, keep, isComputerTurn);
    });
}

void assignKeepValues33(const cards::Hand& computerHand, KeepValues& keep, const rules::CardArray& meld1,
                        const rules::CardArray& meld2) {
    diag::guarded(kModule, "assignKeepValues33", [&] {
        keep.fill(0);
        markMeld(computerHand, keep, meld1);
        markMeld(computerHand, keep, meld2);
    });
}

void assignKeepValues333(const cards::Hand& computerHand, KeepValues& keep, const rules::CardArray& meld1,
                         const rules::CardArray& meld2, const rules::CardArray& meld3, bool isGin) {
    diag::guarded(kModule, "assignKeepValues333", [&] {
        keep.fill(0);
        markMeld(computerHand, keep, meld1);
        markMeld(computerHand, keep, meld2);
        markMeld(computerHand, keep, meld3);
        if (isGin) keep[cards::kDrawnSlot] = kMelded;
    });
}

void assignPairValues(const cards::Hand& hand, KeepValues& keep, bool isComputerTurn) {
    if (!isComputerTurn) return;
    diag::guarded(kModule, "assignPairValues", [&] {
        for (int16_t& value : keep) {
            if (value < kMelded) value = 0;
        }
        const Partners p(hand);
        const auto addToBoth = [](int16_t& a, int16_t& b) { addOne(a), addOne(b); };
        forUnmeldedPairs(keep, p.sameRank, p.sameRankCount, addToBoth);
        forUnmeldedPairs(keep, p.neighbour, p.neighbourCount, addToBoth);
        forUnmeldedPairs(keep, p.sameRank, p.sameRankCount, takeLarger);
        forUnmeldedPairs(keep, p.neighbour, p.neighbourCount, takeLarger);
    });
}

int lowestKeepValue(const KeepValues& keep) {
    int lowest = kMelded;
    for (int i = 0; i < 10; ++i) {
        if (keep[i] < lowest) lowest = keep[i];
    }
    return lowest;
}

int chooseDiscard(const cards::Hand& hand, const KeepValues& keep) {
    int lowest = kMelded;
    int index = 0;
    for (int i = 0; i < kSlots; ++i) {
        if (keep[i] < lowest) {
            lowest = keep[i];
            index = i;
        }
    }
    for (int k = 0; k < kSlots; ++k) {
        if (keep[k] == lowest && hand[k].rank > hand[index].rank) index = k;
    }
    return index;
}

}  // namespace opponent
