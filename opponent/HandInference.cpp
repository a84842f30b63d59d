#include "opponent/HandInference.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace opponent {
namespace {

constexpr int kHandSize = 10;

// How the odds of holding a card change with one shown card of the same rank
// or one or two ranks away in the same suit: after a take, a pass, a throw.
struct Evidence {
    double sameRank;
    double nextInSuit;
    double twoAwayInSuit;
};
constexpr Evidence kAfterTake = {2.6, 2.6, 1.5};
constexpr Evidence kAfterPass = {0.6, 0.7, 0.9};
constexpr Evidence kAfterThrow = {0.3, 0.35, 0.75};
constexpr int kScaleSearchSteps = 40;
// Evidence shifts the odds of a card this far at most either way: many
// shown cards around one card say less than their product.
constexpr double kLeastOdds = 0.1;
constexpr double kMostOdds = 6.0;
// The shown cards tell more together than their factors alone: the product
// of the factors is raised to this power.
constexpr double kSharpness = 1.5;

double factorFor(int card, int shown, const Evidence& e) {
    const int rank = card / 4, suit = card % 4;
    const int shownRank = shown / 4, shownSuit = shown % 4;
    if (rank == shownRank) return e.sameRank;
    if (suit != shownSuit) return 1.0;
    const int apart = std::abs(rank - shownRank);
    if (apart == 1) return e.nextInSuit;
    if (apart == 2) return e.twoAwayInSuit;
    return 1.0;
}

double applyEvidence(int card, CardMask shown, const Evidence& e) {
    double odds = 1.0;
    for (CardMask rest = shown; rest; rest &= rest - 1) odds *= factorFor(card, std::countr_zero(rest), e);
    return odds;
}

// Chances from the odds, scale * odds / (1 + scale * odds) as for cards dealt
// without replacement, adding up to the hidden cards: the scale is found by
// halving.
double chanceOf(double odds) { return odds / (1.0 + odds); }

void scaleToCount(std::array<double, 52>& odds, CardMask unseen, int count, std::array<double, 52>& out) {
    double low = 0, high = 1;
    const auto total = [&](double scale) {
        double sum = 0;
        for (CardMask rest = unseen; rest; rest &= rest - 1) sum += chanceOf(scale * odds[std::countr_zero(rest)]);
        return sum;
    };
    while (total(high) < count && high < 1e12) high *= 2;
    for (int step = 0; step < kScaleSearchSteps; ++step) {
        const double mid = (low + high) / 2;
        (total(mid) < count ? low : high) = mid;
    }
    for (CardMask rest = unseen; rest; rest &= rest - 1) {
        const int v = std::countr_zero(rest);
        out[v] = chanceOf(high * odds[v]);
    }
}

}  // namespace

HandInference inferOpponentHand(const Situation& s, bool useEvidence) {
    HandInference inference;
    const SeatRecord& them = s.opponent();
    inference.known = them.known();
    inference.unseen = s.unseen();
    inference.hiddenCards = std::max(0, kHandSize - std::popcount(inference.known));
    for (CardMask rest = inference.known; rest; rest &= rest - 1) inference.held[std::countr_zero(rest)] = 1.0;
    const int unseenCount = std::popcount(inference.unseen);
    if (unseenCount == 0 || inference.hiddenCards == 0) return inference;

    std::array<double, 52> odds{};
    for (CardMask rest = inference.unseen; rest; rest &= rest - 1) {
        const int v = std::countr_zero(rest);
        odds[v] = 1.0;
        if (!useEvidence) continue;
        odds[v] *= applyEvidence(v, inference.known, kAfterTake);
        odds[v] *= applyEvidence(v, them.passed & ~them.taken, kAfterPass);
        odds[v] *= applyEvidence(v, them.discarded, kAfterThrow);
        odds[v] = std::clamp(std::pow(odds[v], kSharpness), kLeastOdds, kMostOdds);
    }
    scaleToCount(odds, inference.unseen, std::min(inference.hiddenCards, unseenCount), inference.held);
    return inference;
}

CardMask sampleOpponentHand(const HandInference& inference, std::mt19937_64& random) {
    CardMask hand = inference.known;
    CardMask pool = inference.unseen;
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    for (int drawn = 0; drawn < inference.hiddenCards && pool; ++drawn) {
        double total = 0;
        for (CardMask rest = pool; rest; rest &= rest - 1) total += inference.held[std::countr_zero(rest)];
        double pick = uniform(random) * total;
        int chosen = std::countr_zero(pool);
        for (CardMask rest = pool; rest; rest &= rest - 1) {
            chosen = std::countr_zero(rest);
            pick -= inference.held[chosen];
            if (pick <= 0) break;
        }
        hand |= bitOf(chosen);
        pool &= ~bitOf(chosen);
    }
    return hand;
}

}  // namespace opponent
