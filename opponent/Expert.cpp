#include "opponent/Expert.h"

#include <algorithm>
#include <bit>
#include <limits>

#include "rules/ExactSolver.h"

namespace opponent {
namespace {

constexpr int kRanks = 13;
constexpr int kHandSize = 10;
// What feeding the opponent a meld card costs, in unmelded cards of our own:
// it brings the opponent about a card nearer to ending the hand. When only
// gin ends a hand the card kept instead stays unmelded as well, so feeding
// weighs a smaller share of the (much heavier) unmelded card.
constexpr double kFeedCostInCards = 1.25;
constexpr double kGinFeedCostInCards = 0.3;
// What an unmelded card weighs on average when the deadwood counts.
constexpr double kAverageCardPoints = 6.4;
// The present deadwood against the expected one when ranking ten-card hands:
// the opponent may knock before the next draw helps.
constexpr double kPresentWeight = 0.1;
// Cards thrown or passed by the opponent make it less likely that it
// collects that rank or that stretch of a suit.
constexpr double kShownDisinterest = 0.4;
// Cards on the Reject stack after which a knock needs less than the limit,
// one point less for every further card.
constexpr int kThrownBeforeCaution = 12;
// A knock with this much or less is made whenever the limit allows.
constexpr int kAlwaysKnockWith = 3;
// When only gin ends a hand every unmelded card counts, whatever its points:
// a hand with fewer of them is nearer to gin.
constexpr double kGinUnmeldedWeight = 50.0;
// A melding upcard is taken unless the Deck promises clearly better.
constexpr double kUpcardMargin = 0.5;
// When only gin ends a hand an upcard is worth taking only when it leaves
// fewer unmelded cards: a lower count alone brings gin no nearer.
constexpr double kGinTakeGain = kGinUnmeldedWeight / 2;

int rankOf(int v) { return v / 4; }
int suitOf(int v) { return v % 4; }
int valueOf(int rank, int suit) { return rank * 4 + suit; }

int deadwoodOf(CardMask ten) { return rules::exactMinimumDeadwood(ten, false); }

// A hand's burden when only gin ends the hand: its deadwood and, weighted,
// the number of cards still unmelded.
double ginBurden(const rules::ExactArrangement& a, bool withDiscard) {
    const int unmelded = std::popcount(a.leftovers) - (withDiscard ? 1 : 0);
    return a.deadwood + kGinUnmeldedWeight * unmelded;
}

double burdenOf(const rules::ExactArrangement& a, bool withDiscard, bool ginOnly) {
    return ginOnly ? ginBurden(a, withDiscard) : a.deadwood;
}

}  // namespace

double expectedAfterDraw(CardMask ten, CardMask unseen, bool ginOnly, const DrawWeights* weights) {
    const double present = burdenOf(rules::exactMinimum(ten, false), false, ginOnly);
    if (present == 0 || unseen == 0) return present;
    double total = 0, weightSum = 0;
    for (CardMask rest = unseen; rest; rest &= rest - 1) {
        const int v = std::countr_zero(rest);
        const double w = weights ? (*weights)[v] : 1.0;
        if (w <= 0) continue;
        total += w * std::min(present, burdenOf(rules::exactMinimum(ten | bitOf(v), true), true, ginOnly));
        weightSum += w;
    }
    return weightSum > 0 ? total / weightSum : present;
}

double handScore(CardMask ten, CardMask unseen, bool ginOnly, const DrawWeights* weights) {
    const double present = burdenOf(rules::exactMinimum(ten, false), false, ginOnly);
    return kPresentWeight * present + (1.0 - kPresentWeight) * expectedAfterDraw(ten, unseen, ginOnly, weights);
}

double feedCost(int knockLimit) {
    if (knockLimit == 0) return kGinFeedCostInCards * (kGinUnmeldedWeight + kAverageCardPoints);
    return kFeedCostInCards * kAverageCardPoints;
}

double ginBurdenOf(CardMask hand, bool withDiscard) {
    return ginBurden(rules::exactMinimum(hand, withDiscard), withDiscard);
}

namespace {

// Cards thrown so far by both sides: how far the hand has run.
int cardsThrown(const Situation& s) { return std::popcount(s.rejectStack); }

}  // namespace

double expectedDeadwood(CardMask ten, CardMask unseen) { return expectedAfterDraw(ten, unseen, false); }

double meldChance(const Situation& s, int value) {
    const SeatRecord& them = s.opponent();
    const CardMask known = them.known();
    const CardMask unseen = s.unseen();
    const int unknownSlots = std::max(0, kHandSize - std::popcount(known));
    const int unseenCount = std::popcount(unseen);
    const double perUnseen = unseenCount == 0 ? 0.0 : std::min(1.0, double(unknownSlots) / unseenCount);
    const CardMask shown = them.discarded | them.passed;
    const auto held = [&](int v) {
        if (known & bitOf(v)) return 1.0;
        if (unseen & bitOf(v)) return perUnseen;
        return 0.0;
    };

    const int rank = rankOf(value), suit = suitOf(value);
    double missAll = 1.0;
    // A group: two more of the rank.
    {
        double p[3];
        int n = 0;
        bool rankShown = false;
        for (int other = 0; other < 4; ++other) {
            if (other == suit) continue;
            const int v = valueOf(rank, other);
            p[n++] = held(v);
            rankShown = rankShown || (shown & bitOf(v));
        }
        double group = p[0] * p[1] + p[0] * p[2] + p[1] * p[2] - 2 * p[0] * p[1] * p[2];
        if (rankShown) group *= kShownDisinterest;
        missAll *= 1.0 - std::clamp(group, 0.0, 1.0);
    }
    // A run: two neighbours of the suit on either side or around it.
    for (int low = rank - 2; low <= rank; ++low) {
        if (low < 0 || low + 2 >= kRanks) continue;
        double run = 1.0;
        bool stretchShown = false;
        for (int r = low; r <= low + 2; ++r) {
            if (r == rank) continue;
            run *= held(valueOf(r, suit));
            stretchShown = stretchShown || (shown & bitOf(valueOf(r, suit)));
        }
        if (stretchShown) run *= kShownDisinterest;
        missAll *= 1.0 - run;
    }
    return 1.0 - missAll;
}

bool expertKnocks(const Situation& s, int deadwood) {
    if (deadwood > s.knockLimit) return false;
    if (deadwood == 0) return true;
    // Early knocks catch the opponent with a loose hand; as the hand runs its
    // deadwood falls, so late knocks need lower counts.
    const int thrown = cardsThrown(s);
    int safe = s.knockLimit;
    if (thrown > kThrownBeforeCaution) safe = std::min(safe, 10 - (thrown - kThrownBeforeCaution));
    safe = std::max(safe, std::min(s.knockLimit, kAlwaysKnockWith));
    return deadwood <= safe;
}

bool ExpertStrategy::takesUpcard(const Situation& s) {
    if (s.upcard < 0) return false;
    const CardMask up = bitOf(s.upcard);
    const int now = deadwoodOf(s.hand);
    const rules::ExactArrangement taken = rules::exactMinimum(s.hand | up, true);
    if (taken.discard == s.upcard || taken.deadwood >= now) return false;
    // Take it into a meld, or when it lets us knock at once; never merely to pair a card.
    const bool melds = !(taken.leftovers & up);
    const bool knocksAtOnce = taken.deadwood <= s.knockLimit && expertKnocks(s, taken.deadwood);
    if (!melds && !knocksAtOnce) return false;
    if (s.knockLimit == 0 && ginBurden(taken, true) > ginBurdenOf(s.hand, false) - kGinTakeGain) return false;
    // Against a blind draw: what the Deck is expected to give.
    return taken.deadwood <= expectedDeadwood(s.hand, s.unseen() & ~up) + kUpcardMargin || knocksAtOnce;
}

TurnChoice ExpertStrategy::finishTurn(const Situation& s) {
    const CardMask unseen = s.unseen();
    TurnChoice best;
    // Knocking: the throw that leaves the least deadwood, the safer card on ties.
    int leastLeft = std::numeric_limits<int>::max();
    double leastFeed = 2.0;
    int knockThrow = -1;
    for (CardMask rest = s.hand; rest; rest &= rest - 1) {
        const int v = std::countr_zero(rest);
        if (v == s.tookFromReject) continue;
        const int left = deadwoodOf(s.hand & ~bitOf(v));
        const double feed = meldChance(s, v);
        if (left < leastLeft || (left == leastLeft && feed < leastFeed)) {
            leastLeft = left;
            leastFeed = feed;
            knockThrow = v;
        }
    }
    if (knockThrow >= 0 && expertKnocks(s, leastLeft)) return {knockThrow, true};

    const double feed = feedCost(s.knockLimit);
    double bestScore = std::numeric_limits<double>::max();
    for (CardMask rest = s.hand; rest; rest &= rest - 1) {
        const int v = std::countr_zero(rest);
        if (v == s.tookFromReject) continue;
        const double score = handScore(s.hand & ~bitOf(v), unseen, s.knockLimit == 0) + feed * meldChance(s, v);
        if (score < bestScore) {
            bestScore = score;
            best.discard = v;
        }
    }
    if (best.discard < 0) best.discard = knockThrow;
    return best;
}

}  // namespace opponent
