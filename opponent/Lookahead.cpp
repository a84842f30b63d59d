#include "opponent/Lookahead.h"

#include <algorithm>
#include <bit>

#include "rules/ExactSolver.h"
#include "rules/HandSettlement.h"

namespace opponent {
namespace {

// A play-out that does not end is worth this share of the deadwood
// difference: the side ahead is likely to knock first.
constexpr double kDeadwoodLeadWorth = 0.4;
// When only gin ends a hand: points for each unmelded card fewer.
constexpr double kUnmeldedLeadWorth = 6.0;
// With this many cards left in the Deck after a draw the hand is a tie.
constexpr int kDeckLastCards = 2;

struct Side {
    CardMask hand = 0;
    rules::ExactArrangement arrangement;
};

// One turn of the fast policy; returns the card it throws.
int fastTurn(Side& side, Deal& deal, int upcard, bool& deckOut) {
    if (upcard >= 0) {
        const rules::ExactArrangement taken = rules::exactMinimum(side.hand | bitOf(upcard), true);
        if (taken.discard != upcard && taken.deadwood < side.arrangement.deadwood) {
            side.hand = (side.hand | bitOf(upcard)) & ~bitOf(taken.discard);
            side.arrangement = rules::exactMinimum(side.hand, false);
            return taken.discard;
        }
    }
    if (deal.deckSize <= kDeckLastCards) {
        deckOut = true;
        return -1;
    }
    const int drawn = deal.deck[--deal.deckSize];
    if (deal.deckSize <= kDeckLastCards) {
        deckOut = true;
        return -1;
    }
    const rules::ExactArrangement best = rules::exactMinimum(side.hand | bitOf(drawn), true);
    side.hand = (side.hand | bitOf(drawn)) & ~bitOf(best.discard);
    side.arrangement = rules::exactMinimum(side.hand, false);
    return best.discard;
}

}  // namespace

int knockPoints(CardMask knockerTen, CardMask defenderTen) {
    const rules::SettledHand settled = rules::settleHand(knockerTen, defenderTen);
    return settled.knockerWins ? settled.points : -settled.points;
}

Deal sampleDeal(const HandInference& inference, int deckCount, int improvingDraws, std::mt19937_64& random) {
    Deal deal;
    deal.opponent = sampleOpponentHand(inference, random);
    CardMask pool = inference.unseen & ~deal.opponent;
    std::array<int8_t, 52> cards{};
    int poolSize = 0;
    const auto refill = [&] {
        poolSize = 0;
        for (CardMask rest = pool; rest; rest &= rest - 1)
            cards[poolSize++] = static_cast<int8_t>(std::countr_zero(rest));
    };
    for (int draw = 0; draw < improvingDraws; ++draw) {
        refill();
        if (poolSize == 0) break;
        const int drawn = cards[std::uniform_int_distribution<int>(0, poolSize - 1)(random)];
        const rules::ExactArrangement best = rules::exactMinimum(deal.opponent | bitOf(drawn), true);
        // Cards it is known to hold stay in its hand.
        if (best.discard == drawn || (inference.known & bitOf(best.discard))) continue;
        deal.opponent = (deal.opponent | bitOf(drawn)) & ~bitOf(best.discard);
        pool = (pool & ~bitOf(drawn)) | bitOf(best.discard);
    }
    refill();
    std::shuffle(cards.begin(), cards.begin() + poolSize, random);
    deal.deckSize = std::min(poolSize, std::max(0, deckCount));
    deal.deck = cards;
    return deal;
}

double playOut(CardMask mine, const Deal& start, int upcard, int knockLimit, int turns) {
    Deal deal = start;
    Side sides[2];  // 0: the side that just threw, 1: the opponent
    sides[0].hand = mine;
    sides[1].hand = deal.opponent;
    for (Side& side : sides) side.arrangement = rules::exactMinimum(side.hand, false);
    int mover = 1;
    for (int turn = 0; turn < turns; ++turn) {
        bool deckOut = false;
        upcard = fastTurn(sides[mover], deal, upcard, deckOut);
        if (deckOut) return 0.0;
        if (sides[mover].arrangement.deadwood <= knockLimit) {
            const int points = knockPoints(sides[mover].hand, sides[1 - mover].hand);
            return mover == 0 ? points : -points;
        }
        mover = 1 - mover;
    }
    if (knockLimit == 0) {
        const int lead = std::popcount(sides[1].arrangement.leftovers) - std::popcount(sides[0].arrangement.leftovers);
        return kUnmeldedLeadWorth * lead;
    }
    return kDeadwoodLeadWorth * (sides[1].arrangement.deadwood - sides[0].arrangement.deadwood);
}

}  // namespace opponent
