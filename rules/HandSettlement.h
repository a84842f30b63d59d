#pragma once
// The exact count of a hand that ends by a knock or gin. Both sides are
// counted by their best arrangement over every way of melding their cards.
// The defender forms its own melds and lays off onto the knocker's: the
// fourth card of a group of three, and cards extending a run at either end,
// chained (the 8 then the 9 onto 5-6-7 of a suit). Nothing is laid off on gin.
// Among the knocker's arrangements of least deadwood it keeps the one that
// leaves the defender the most.
#include <cstdint>
#include <span>
#include <vector>

#include "cards/Card.h"
#include "rules/HandResult.h"

namespace rules {

inline constexpr int kGinBonus = 25;
inline constexpr int kUndercutPenalty = 25;

struct SettledHand {
    HandEnd end = HandEnd::Knock;  // Gin, Knock or Undercut
    int knockerDeadwood = 0;
    int defenderDeadwood = 0;  // after the lay-offs
    int points = 0;            // what the winner scores
    bool knockerWins = true;
    int knockDiscard = -1;  // with eleven cards: the value the knocker lets go, else -1
    // Each set of cards as a mask of card values (bit = value).
    std::vector<uint64_t> knockerMelds;
    uint64_t knockerUnmelded = 0;  // the knocker's deadwood, the discard not included
    std::vector<uint64_t> defenderMelds;
    uint64_t defenderUnmelded = 0;  // what still counts after the lay-offs
    uint64_t laidOff = 0;
};

// Knocker: ten cards, or eleven (it lets go the card that leaves the least
// deadwood). Defender: its ten cards.
SettledHand settleHand(uint64_t knocker, uint64_t defender);
SettledHand settleHand(std::span<const cards::Card> knocker, std::span<const cards::Card> defender);

// The settled hand as the result of the hand; the bank changes are the caller's.
HandResult resultOf(const SettledHand& settled, Side knocker);

// The defender's least deadwood against these melds of the knocker; its
// arrangement and lay-offs go to the settled hand.
int defenderBest(uint64_t defender, std::span<const uint64_t> knockerMelds, SettledHand* into = nullptr);

// The laid-off cards each of the knocker's melds takes, in the order of the
// melds: the fourth of a group, and the cards a run grows by at either end.
std::vector<uint64_t> layOffsByMeld(std::span<const uint64_t> knockerMelds, uint64_t laidOff);

// The cards of a mask in ascending card value, for lists and texts.
std::vector<cards::Card> cardsOfMask(uint64_t mask);

}  // namespace rules
