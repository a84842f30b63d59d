#pragma once
// Several hands played from one deal: the held cards go to every hand, and
// each hand draws its replacements from its own order of the 47 cards left.
// The first hand is the one on the table; it draws from the dealt deck itself.
#include <array>
#include <cstdint>
#include <vector>

#include "cards/Random.h"
#include "poker/Games.h"
#include "poker/PokerDeck.h"
#include "poker/PokerHand.h"

namespace poker {

// The numbers of hands a round plays at once; one is plain single-hand play.
inline constexpr std::array<int, 6> kHandCounts = {1, 3, 5, 10, 50, 100};
inline constexpr int kMostHands = 100;

bool isHandCount(int hands);
// `hands` when it is one of kHandCounts, else a single hand.
int validHandCount(int hands);

// A deck of its own for each of `count` further hands: the five dealt cards
// in front, the other 47 in an order drawn from `random`, independently for
// each hand.
std::vector<PokerDeck> ownDecks(const PokerDeck& dealt, int count, cards::RandomSource& random);

// The finished hand of `deck`: held slots keep the dealt card, slot i
// otherwise takes the deck's replacement for it.
std::array<int, kHandSize> drawnHand(const PokerDeck& deck, unsigned heldMask);

// The pays of one draw of every hand, summed by the pay table's lines.
struct LineTally {
    int payLine = -1;
    int hands = 0;
    int64_t credits = 0;
};

struct DrawTally {
    std::vector<LineTally> lines;  // the lines that paid, best line first
    int winningHands = 0;
    int64_t credits = 0;

    void add(int payLine, int64_t credits);
    // The line's count, or an empty one when no hand paid by it.
    LineTally line(int payLine) const;
};

}  // namespace poker
