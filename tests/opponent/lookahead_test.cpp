// Play-outs of sampled deals: who moves first, what a gin is worth, and how
// a gin-only hand that has not ended is judged.
#include <gtest/gtest.h>

#include <vector>

#include "opponent/Lookahead.h"
#include "rules/HandSettlement.h"
#include "tests/opponent/CardMasks.h"

namespace {

using opponent::test::card;
using opponent::test::cardsOf;

// A deal whose Deck holds these cards, the first on top.
opponent::Deal dealOf(const char* opponentHand, const std::vector<const char*>& deckFromTop) {
    opponent::Deal deal;
    deal.opponent = cardsOf(opponentHand);
    for (auto it = deckFromTop.rbegin(); it != deckFromTop.rend(); ++it) deal.deck[deal.deckSize++] = card(*it);
    return deal;
}

// Three melds and the KC: gin on the AH, 5H, 6H, 8S or QS.
constexpr const char* kOneFromGin = "2H 3H 4H 6D 6S 6C 9S TS JS KC";
// No meld and nothing near one: it can go gin on no single card.
constexpr const char* kScattered = "AC 3D 5S 7C 9D JC KH 2D 8H QC";
// Cards that bring neither hand nearer to gin.
const std::vector<const char*> kNoOuts = {"5C", "8D", "4C", "2C", "3C", "7D", "TD", "KD", "KS", "7H", "4S", "3S"};

// These cards on top of the Deck, the rest below.
std::vector<const char*> deckOf(std::vector<const char*> top, const std::vector<const char*>& rest) {
    top.insert(top.end(), rest.begin(), rest.end());
    return top;
}

TEST(LookaheadTest, TheOpponentMovesFirstAndOurGinScoresTheBonusAndItsDeadwood) {
    const opponent::CardMask mine = cardsOf(kOneFromGin);
    // The opponent draws the QD and throws; we draw the QS and go gin. Its
    // ten lowest of eleven cards without a meld come to 65 at least.
    const double gin = opponent::playOut(mine, dealOf(kScattered, deckOf({"QD", "QS"}, kNoOuts)), -1, 0, 2);
    EXPECT_GE(gin, rules::kGinBonus + 65);
    // The other way round the opponent draws the QS, and we do not go gin.
    EXPECT_LT(opponent::playOut(mine, dealOf(kScattered, deckOf({"QS", "QD"}, kNoOuts)), -1, 0, 2), gin);
}

TEST(LookaheadTest, AnUnfinishedGinOnlyHandIsWorthMoreWithItsOutsStillInTheDeck) {
    // The same ten and the same opponent: only what the Deck still holds differs.
    const opponent::Deal withOuts = dealOf(kScattered, deckOf({"AH", "5H", "8S", "QS"}, kNoOuts));
    const opponent::Deal withoutOuts = dealOf(kScattered, deckOf({"5D", "9H", "JH", "2S"}, kNoOuts));
    const opponent::CardMask mine = cardsOf(kOneFromGin);
    EXPECT_GT(opponent::playOut(mine, withOuts, -1, 0, 0), opponent::playOut(mine, withoutOuts, -1, 0, 0) + 1.0);
}

}  // namespace
