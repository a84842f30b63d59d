#include "opponent/Lookahead.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>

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

// Cards of the hand that could meld with this one: of its rank, or of its
// suit within two ranks.
int partnersOf(CardMask hand, int card) {
    int partners = 0;
    for (CardMask rest = hand & ~bitOf(card); rest; rest &= rest - 1) {
        const int v = std::countr_zero(rest);
        const bool sameRank = v / 4 == card / 4;
        const bool near = v % 4 == card % 4 && std::abs(v / 4 - card / 4) <= 2;
        if (sameRank || near) ++partners;
    }
    return partners;
}

// When only gin ends a hand, every unmelded card is as bad as another: the
// throw is the unmelded card with the fewest partners, the higher on ties.
int ginOnlyThrow(CardMask eleven, const rules::ExactArrangement& best, int kept = -1) {
    int chosen = best.discard, fewest = 99;
    for (CardMask rest = best.leftovers; rest; rest &= rest - 1) {
        const int v = std::countr_zero(rest);
        if (v == kept) continue;
        const int partners = partnersOf(eleven, v);
        if (partners < fewest || (partners == fewest && v > chosen)) {
            fewest = partners;
            chosen = v;
        }
    }
    return chosen;
}

// The eleven cards' throw: the one that leaves the least deadwood, or in
// gin-only play the loneliest unmelded card.
int throwOf(CardMask eleven, bool ginOnly) {
    const rules::ExactArrangement best = rules::exactMinimum(eleven, true);
    return ginOnly ? ginOnlyThrow(eleven, best) : best.discard;
}

// One turn of the fast policy; returns the card it throws.
int fastTurn(Side& side, Deal& deal, int upcard, bool ginOnly, bool& deckOut) {
    if (upcard >= 0) {
        const CardMask eleven = side.hand | bitOf(upcard);
        const rules::ExactArrangement taken = rules::exactMinimum(eleven, true);
        const bool better = ginOnly ? std::popcount(taken.leftovers) - 1 < std::popcount(side.arrangement.leftovers)
                                    : taken.deadwood < side.arrangement.deadwood;
        if (taken.discard != upcard && better) {
            const int thrown = ginOnly ? ginOnlyThrow(eleven, taken, upcard) : taken.discard;
            side.hand = eleven & ~bitOf(thrown);
            side.arrangement = rules::exactMinimum(side.hand, false);
            return thrown;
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
    const CardMask eleven = side.hand | bitOf(drawn);
    const int thrown = throwOf(eleven, ginOnly);
    side.hand = eleven & ~bitOf(thrown);
    side.arrangement = rules::exactMinimum(side.hand, false);
    return thrown;
}

// Deck cards that would give this side gin at once.
int ginOuts(const Side& side, const Deal& deal) {
    if (std::popcount(side.arrangement.leftovers) > 3) return 0;
    int outs = 0;
    for (int i = 0; i < deal.deckSize; ++i) {
        if (rules::exactMinimumDeadwood(side.hand | bitOf(deal.deck[i]), true) == 0) ++outs;
    }
    return outs;
}

// An unfinished gin-only play-out: a race to gin, each side drawing blind in
// turn with the outs it holds now, over the draws the Deck has left; what
// the race leaves undecided counts by the unmelded cards.
double ginRace(const Side sides[2], int mover, const Deal& deal) {
    const double cards = std::max(1, deal.deckSize);
    const double p[2] = {ginOuts(sides[0], deal) / cards, ginOuts(sides[1], deal) / cards};
    const double gin[2] = {rules::kGinBonus + static_cast<double>(sides[1].arrangement.deadwood),
                           rules::kGinBonus + static_cast<double>(sides[0].arrangement.deadwood)};
    const double missBoth = (1 - p[0]) * (1 - p[1]);
    const int rounds = std::max(0, (deal.deckSize - kDeckLastCards) / 2);
    const double undecided = std::pow(missBoth, rounds);
    const double decided = missBoth < 1 ? (1 - undecided) / (1 - missBoth) : 0.0;
    const int first = mover, second = 1 - mover;
    const double firstWins = p[first] * decided, secondWins = (1 - p[first]) * p[second] * decided;
    const double win[2] = {first == 0 ? firstWins : secondWins, first == 0 ? secondWins : firstWins};
    const int lead = std::popcount(sides[1].arrangement.leftovers) - std::popcount(sides[0].arrangement.leftovers);
    return win[0] * gin[0] - win[1] * gin[1] + undecided * kUnmeldedLeadWorth * lead;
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
        upcard = fastTurn(sides[mover], deal, upcard, knockLimit == 0, deckOut);
        if (deckOut) return 0.0;
        if (sides[mover].arrangement.deadwood <= knockLimit) {
            const int points = knockPoints(sides[mover].hand, sides[1 - mover].hand);
            return mover == 0 ? points : -points;
        }
        mover = 1 - mover;
    }
    if (knockLimit == 0) return ginRace(sides, mover, deal);
    return kDeadwoodLeadWorth * (sides[1].arrangement.deadwood - sides[0].arrangement.deadwood);
}

}  // namespace opponent
