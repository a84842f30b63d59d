#include "opponent/Master.h"

#include <algorithm>
#include <bit>
#include <vector>

#include "opponent/Expert.h"
#include "opponent/Lookahead.h"
#include "rules/ExactSolver.h"
#include "rules/HandSettlement.h"

namespace opponent {
namespace {

constexpr int kRanks = 13;
// Guesses at the hidden cards per decision, shared by every choice so that
// they are compared on the same cards.
constexpr int kDeals = 240;
// The throws, best first by the one-draw ranking, that are played forward.
constexpr int kPlayedForward = 5;
// Turns of each play-out, the opponent's and ours in turn: long enough that
// most play-outs end in a knock rather than a guess from the deadwoods.
constexpr int kPlayOutTurns = 12;
// Blind draws of the opponent replayed to better its guessed hand, at most.
constexpr int kMostImprovingDraws = 10;
// A play-on throw's one-draw ranking counts beside its play-outs, in points
// per unit of burden: steadies the play-outs. The throw worth most on that
// sum is played.
constexpr double kDeadwoodWorth = 0.4;
constexpr double kGinBurdenWorth = 6.0 / 56.0;
// An opening upcard is taken to keep it from the opponent only when the
// opponent likely melds it and taking it costs us next to nothing.
constexpr double kDenialChance = 0.45;
constexpr double kDenialMargin = 2.0;

int rankOf(int v) { return v / 4; }
int suitOf(int v) { return v % 4; }
int valueOf(int rank, int suit) { return rank * 4 + suit; }

struct Candidate {
    int card = -1;
    CardMask ten = 0;
    int deadwood = 0;
    double feed = 0;   // the chance the opponent melds it
    double score = 0;  // the one-draw ranking with the feeding cost, lower is better
};

DrawWeights deckChances(const HandInference& inference) {
    DrawWeights weights{};
    for (CardMask rest = inference.unseen; rest; rest &= rest - 1) {
        const int v = std::countr_zero(rest);
        weights[v] = 1.0 - inference.held[v];
    }
    return weights;
}

std::vector<Candidate> candidatesOf(const Situation& s, const HandInference& inference) {
    const DrawWeights weights = deckChances(inference);
    const bool ginOnly = s.knockLimit == 0;
    const double feedWeight = feedCost(s.knockLimit);
    std::vector<Candidate> candidates;
    for (CardMask rest = s.hand; rest; rest &= rest - 1) {
        const int v = std::countr_zero(rest);
        if (v == s.tookFromReject) continue;
        Candidate c;
        c.card = v;
        c.ten = s.hand & ~bitOf(v);
        c.deadwood = rules::exactMinimumDeadwood(c.ten, false);
        c.feed = inferredMeldChance(inference, v);
        c.score = handScore(c.ten, inference.unseen, ginOnly, &weights) + feedWeight * c.feed;
        candidates.push_back(c);
    }
    std::sort(candidates.begin(), candidates.end(),
              [](const Candidate& a, const Candidate& b) { return a.score < b.score; });
    return candidates;
}

int improvingDraws(const Situation& s) {
    const SeatRecord& them = s.opponent();
    const int draws = std::popcount(them.discarded) - std::popcount(them.taken);
    return std::clamp(draws, 0, kMostImprovingDraws);
}

// A card the opponent threw or passed of the thrown card's rank, or next to it in its suit.
int shownNeighbour(const Situation& s, int card) {
    const SeatRecord& them = s.opponent();
    const CardMask shown = them.discarded | them.passed;
    for (CardMask rest = shown; rest; rest &= rest - 1) {
        const int v = std::countr_zero(rest);
        const bool sameRank = rankOf(v) == rankOf(card);
        const bool next = suitOf(v) == suitOf(card) && std::abs(rankOf(v) - rankOf(card)) == 1;
        if (sameRank || next) return v;
    }
    return -1;
}

// Unmelded pairs and two-in-a-row the ten keep, for the explanation.
void describeKept(CardMask ten, MasterReasoning& r) {
    const CardMask loose = rules::exactMinimum(ten, false).leftovers;
    for (CardMask rest = loose; rest; rest &= rest - 1) {
        const int v = std::countr_zero(rest);
        const int up = v + 4;  // the next rank, same suit
        if (rankOf(v) + 1 < kRanks && (loose & bitOf(up)) && !r.keptForRun) r.keptForRun = bitOf(v) | bitOf(up);
        for (int other = suitOf(v) + 1; other < 4; ++other) {
            const int same = valueOf(rankOf(v), other);
            if ((loose & bitOf(same)) && !r.keptForGroup) r.keptForGroup = bitOf(v) | bitOf(same);
        }
    }
}

}  // namespace

double inferredMeldChance(const HandInference& inference, int value) {
    const auto held = [&](int v) { return inference.held[v]; };
    const int rank = rankOf(value), suit = suitOf(value);
    double p[3];
    int n = 0;
    for (int other = 0; other < 4; ++other) {
        if (other != suit) p[n++] = held(valueOf(rank, other));
    }
    const double group = p[0] * p[1] + p[0] * p[2] + p[1] * p[2] - 2 * p[0] * p[1] * p[2];
    double missAll = 1.0 - std::clamp(group, 0.0, 1.0);
    for (int low = rank - 2; low <= rank; ++low) {
        if (low < 0 || low + 2 >= kRanks) continue;
        double run = 1.0;
        for (int r = low; r <= low + 2; ++r) {
            if (r != rank) run *= held(valueOf(r, suit));
        }
        missAll *= 1.0 - run;
    }
    return 1.0 - missAll;
}

MasterStrategy::MasterStrategy(uint64_t seed, MasterParts parts) : random_(seed), parts_(parts) {}

bool MasterStrategy::takesUpcard(const Situation& s) {
    reasoning_ = {};
    reasoning_.card = s.upcard;
    if (s.upcard < 0) return false;
    ExpertStrategy expert;
    if (expert.takesUpcard(s)) {
        reasoning_.move = MasterMove::TakeUpcard;
        // Taken into a meld, or else because it lets us knock at once.
        reasoning_.upcardMelds = !(rules::exactMinimum(s.hand | bitOf(s.upcard), true).leftovers & bitOf(s.upcard));
        return true;
    }
    // Passing the opening upcard offers it to the opponent; any later one is
    // buried under our throw.
    const bool opening = s.rejectStack == bitOf(s.upcard) && !(s.opponent().passed & bitOf(s.upcard));
    if (!opening) return false;
    const HandInference inference = inferOpponentHand(s, parts_.inference);
    const double chance = inferredMeldChance(inference, s.upcard);
    const DrawWeights weights = deckChances(inference);
    const bool ginOnly = s.knockLimit == 0;
    const CardMask unseen = inference.unseen & ~bitOf(s.upcard);
    const double keep = handScore(s.hand, unseen, ginOnly, &weights);
    double afterTaking = keep + 1e9;
    const CardMask eleven = s.hand | bitOf(s.upcard);
    for (CardMask rest = s.hand; rest; rest &= rest - 1) {
        const int v = std::countr_zero(rest);
        afterTaking = std::min(afterTaking, handScore(eleven & ~bitOf(v), unseen, ginOnly, &weights));
    }
    reasoning_.feedChance = chance;
    if (chance < kDenialChance || chance * feedCost(s.knockLimit) <= afterTaking - keep + kDenialMargin) return false;
    reasoning_.move = MasterMove::TakeUpcard;
    reasoning_.upcardDenied = true;
    return true;
}

TurnChoice MasterStrategy::finishTurn(const Situation& s) {
    reasoning_ = {};
    const HandInference inference = inferOpponentHand(s, parts_.inference);
    const std::vector<Candidate> candidates = candidatesOf(s, inference);
    if (candidates.empty()) return {};

    // Gin goes down at once, the safest gin throw first.
    for (const Candidate& c : candidates) {
        if (c.deadwood == 0) {
            reasoning_.move = MasterMove::Gin;
            reasoning_.card = c.card;
            return {c.card, true};
        }
    }
    std::vector<const Candidate*> knocks;
    for (const Candidate& c : candidates) {
        const bool thrownByTable = !knockThrow_ || c.card == *knockThrow_;
        if (c.deadwood <= s.knockLimit && thrownByTable) knocks.push_back(&c);
    }
    reasoning_.couldKnock = !knocks.empty();
    const auto explainThrow = [&](const Candidate& c) {
        reasoning_.card = c.card;
        reasoning_.feedChance = c.feed;
        reasoning_.shownByOpponent = shownNeighbour(s, c.card);
        describeKept(c.ten, reasoning_);
    };

    if (!parts_.lookahead) {
        const Candidate* knock = nullptr;
        for (const Candidate* c : knocks) {
            if (!knock || c->deadwood < knock->deadwood) knock = c;
        }
        if (knock && expertKnocks(s, knock->deadwood)) {
            reasoning_.move = MasterMove::Knock;
            explainThrow(*knock);
            return {knock->card, true};
        }
        reasoning_.move = MasterMove::Discard;
        explainThrow(candidates.front());
        return {candidates.front().card, false};
    }

    std::vector<Deal> deals;
    deals.reserve(kDeals);
    for (int i = 0; i < kDeals; ++i) {
        deals.push_back(sampleDeal(inference, s.deckCount, improvingDraws(s), random_));
    }

    // Playing on: the best few throws, each played forward on every deal.
    const bool ginOnly = s.knockLimit == 0;
    const double burdenWorth = ginOnly ? kGinBurdenWorth : kDeadwoodWorth;
    const Candidate* bestOn = nullptr;
    double bestOnValue = -1e9;
    const int forward = std::min<int>(kPlayedForward, static_cast<int>(candidates.size()));
    for (int i = 0; i < forward; ++i) {
        const Candidate& c = candidates[i];
        double total = 0;
        for (const Deal& deal : deals) total += playOut(c.ten, deal, c.card, s.knockLimit, kPlayOutTurns);
        const double value = total / kDeals - burdenWorth * (c.score - candidates.front().score);
        if (i == 0 || value > bestOnValue) {
            bestOnValue = value;
            bestOn = &c;
        }
    }

    // Knocking: the expected settlement on the same deals, lay-offs and
    // undercuts included; among throws of equal deadwood the best of them.
    const Candidate* bestKnock = nullptr;
    double bestKnockValue = -1e9, undercutShare = 0, opponentDeadwood = 0;
    for (const Candidate* c : knocks) {
        double total = 0, deadwood = 0;
        int undercuts = 0;
        for (const Deal& deal : deals) {
            const rules::SettledHand settled = rules::settleHand(c->ten, deal.opponent);
            total += settled.knockerWins ? settled.points : -settled.points;
            undercuts += settled.knockerWins ? 0 : 1;
            deadwood += rules::exactMinimumDeadwood(deal.opponent, false);
        }
        const double value = total / kDeals;
        if (value > bestKnockValue) {
            bestKnockValue = value;
            bestKnock = c;
            undercutShare = static_cast<double>(undercuts) / kDeals;
            opponentDeadwood = deadwood / kDeals;
        }
    }
    reasoning_.playOnValue = bestOnValue;
    if (bestKnock) {
        reasoning_.knockValue = bestKnockValue;
        reasoning_.undercutChance = undercutShare;
        reasoning_.opponentDeadwood = opponentDeadwood;
    }
    if (bestKnock && bestKnockValue >= bestOnValue) {
        reasoning_.move = MasterMove::Knock;
        explainThrow(*bestKnock);
        return {bestKnock->card, true};
    }
    reasoning_.move = MasterMove::Discard;
    explainThrow(*bestOn);
    return {bestOn->card, false};
}

}  // namespace opponent
