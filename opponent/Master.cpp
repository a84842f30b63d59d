#include "opponent/Master.h"

#include <algorithm>
#include <bit>
#include <cmath>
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
// A card that can never meld stays deadwood until it is thrown, which the
// one-draw ranking does not see (after one draw it is thrown like any loose
// card): keeping one weighs this share of its points more, or of an
// unmelded card's weight when only gin ends a hand.
constexpr double kDeadKeptWeight = 0.3;
constexpr double kGinDeadPoints = 15.0;
// Sampled figures closer than this many of their standard errors are not
// told apart: the one-draw ranking decides between them.
constexpr double kNoiseMargin = 2.0;

int rankOf(int v) { return v / 4; }
int suitOf(int v) { return v % 4; }
int valueOf(int rank, int suit) { return rank * 4 + suit; }

int pointsOf(int v) { return std::min(rankOf(v) + 1, 10); }

struct Candidate {
    int card = -1;
    CardMask ten = 0;
    int deadwood = 0;
    double feed = 0;   // the chance the opponent melds it
    double score = 0;  // the one-draw ranking with the feeding cost, lower is better
    bool dead = false;
    double expectedDeadwood = 0;
};

// A throw played forward on every guess: what each guess gave it.
struct Weighed {
    const Candidate* candidate = nullptr;
    std::vector<double> outcomes;
    double value = 0;  // the mean outcome with the ranking's steadying share
};

double meanOf(const std::vector<double>& values) {
    double total = 0;
    for (double v : values) total += v;
    return values.empty() ? 0.0 : total / static_cast<double>(values.size());
}

// The standard error of the mean difference of two sets of outcomes on the same guesses.
double pairedError(const std::vector<double>& a, const std::vector<double>& b) {
    const size_t n = std::min(a.size(), b.size());
    if (n < 2) return 0;
    double mean = 0;
    for (size_t i = 0; i < n; ++i) mean += a[i] - b[i];
    mean /= static_cast<double>(n);
    double squares = 0;
    for (size_t i = 0; i < n; ++i) squares += (a[i] - b[i] - mean) * (a[i] - b[i] - mean);
    return std::sqrt(squares / static_cast<double>(n - 1) / static_cast<double>(n));
}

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
    const CardMask dead = deadCards(s.hand, s.unseen());
    std::vector<Candidate> candidates;
    for (CardMask rest = s.hand; rest; rest &= rest - 1) {
        const int v = std::countr_zero(rest);
        if (v == s.tookFromReject) continue;
        Candidate c;
        c.card = v;
        c.ten = s.hand & ~bitOf(v);
        c.deadwood = rules::exactMinimumDeadwood(c.ten, false);
        c.feed = inferredMeldChance(inference, v);
        c.dead = (dead & bitOf(v)) != 0;
        c.expectedDeadwood = expectedAfterDraw(c.ten, inference.unseen, false, &weights);
        double deadKept = 0;
        for (CardMask kept = c.ten & dead; kept; kept &= kept - 1) {
            deadKept += ginOnly ? kGinDeadPoints : pointsOf(std::countr_zero(kept));
        }
        c.score =
            handScore(c.ten, inference.unseen, ginOnly, &weights) + feedWeight * c.feed + kDeadKeptWeight * deadKept;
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

// A card the opponent threw, or else one it passed, of the thrown card's
// rank or next to it in its suit. A card it passed may be one this side threw.
void shownNeighbour(const Situation& s, int card, MasterReasoning& r) {
    const SeatRecord& them = s.opponent();
    const auto neighbour = [&](CardMask shown) {
        for (CardMask rest = shown; rest; rest &= rest - 1) {
            const int v = std::countr_zero(rest);
            const bool sameRank = rankOf(v) == rankOf(card);
            const bool next = suitOf(v) == suitOf(card) && std::abs(rankOf(v) - rankOf(card)) == 1;
            if (sameRank || next) return v;
        }
        return -1;
    };
    r.shownKind = ShownKind::Threw;
    r.shownByOpponent = neighbour(them.discarded);
    if (r.shownByOpponent >= 0) return;
    r.shownKind = ShownKind::Passed;
    r.shownByOpponent = neighbour(them.passed & ~them.taken);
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

void explainThrow(const Situation& s, const Candidate& c, MasterReasoning& r) {
    r.card = c.card;
    r.feedChance = c.feed;
    r.thrownIsDead = c.dead;
    shownNeighbour(s, c.card, r);
    describeKept(c.ten, r);
}

// Every choice with its figures: the one made first, then those the
// look-ahead played, best first, then the rest by the deadwood they leave.
std::vector<ChoiceFigures> figuresOf(const std::vector<Candidate>& candidates, const std::vector<Weighed>& weighed,
                                     const std::vector<Weighed>& knocks, const Weighed& made, bool knocked) {
    std::vector<ChoiceFigures> figures;
    const auto add = [&](MasterMove move, const Candidate& c, const Weighed* w) {
        ChoiceFigures f{move,         c.card, move == MasterMove::Knock ? c.deadwood : c.expectedDeadwood,
                        std::nullopt, 0,      c.dead};
        if (w) {
            f.expectedPoints = w->value;
            f.pointsError = &made == w ? 0.0 : pairedError(w->outcomes, made.outcomes);
        }
        figures.push_back(f);
    };
    for (const Candidate& c : candidates) {
        const auto w =
            std::find_if(weighed.begin(), weighed.end(), [&](const Weighed& x) { return x.candidate == &c; });
        add(MasterMove::Discard, c, w == weighed.end() ? nullptr : &*w);
    }
    for (const Weighed& w : knocks) add(MasterMove::Knock, *w.candidate, &w);
    const MasterMove madeMove = knocked ? MasterMove::Knock : MasterMove::Discard;
    const auto isMade = [&](const ChoiceFigures& f) { return f.move == madeMove && f.card == made.candidate->card; };
    std::stable_sort(figures.begin(), figures.end(), [&](const ChoiceFigures& a, const ChoiceFigures& b) {
        if (isMade(a) != isMade(b)) return isMade(a);
        if (a.expectedPoints.has_value() != b.expectedPoints.has_value()) return a.expectedPoints.has_value();
        if (a.expectedPoints && *a.expectedPoints != *b.expectedPoints) return *a.expectedPoints > *b.expectedPoints;
        return a.expectedDeadwood < b.expectedDeadwood;
    });
    return figures;
}

}  // namespace

CardMask deadCards(CardMask hand, CardMask available) {
    CardMask dead = 0;
    for (CardMask rest = hand; rest; rest &= rest - 1) {
        const int v = std::countr_zero(rest);
        const CardMask pool = (hand | available) & ~bitOf(v);
        int sameRank = 0;
        for (int suit = 0; suit < 4; ++suit) sameRank += (pool & bitOf(valueOf(rankOf(v), suit))) ? 1 : 0;
        bool live = sameRank >= 2;
        for (int low = rankOf(v) - 2; low <= rankOf(v) && !live; ++low) {
            if (low < 0 || low + 2 >= kRanks) continue;
            bool run = true;
            for (int r = low; r <= low + 2; ++r) {
                if (r != rankOf(v)) run = run && (pool & bitOf(valueOf(r, suitOf(v))));
            }
            live = run;
        }
        if (!live) dead |= bitOf(v);
    }
    return dead;
}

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
    const bool take = weighUpcard(s);
    // Both draws with the deadwood each is expected to leave, the one made first.
    const CardMask unseen = s.unseen() & ~bitOf(s.upcard);
    ChoiceFigures taking{MasterMove::TakeUpcard, s.upcard, 0, std::nullopt, 0, false};
    taking.expectedDeadwood = 1e9;
    for (CardMask rest = s.hand; rest; rest &= rest - 1) {
        const CardMask ten = (s.hand | bitOf(s.upcard)) & ~(rest & -rest);
        taking.expectedDeadwood = std::min<double>(taking.expectedDeadwood, rules::exactMinimumDeadwood(ten, false));
    }
    const ChoiceFigures drawing{MasterMove::DrawFromDeck, -1, expectedDeadwood(s.hand, unseen), std::nullopt, 0, false};
    reasoning_.choices = take ? std::vector{taking, drawing} : std::vector{drawing, taking};
    return take;
}

bool MasterStrategy::weighUpcard(const Situation& s) {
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
            reasoning_.choices.push_back({MasterMove::Gin, c.card, 0, std::nullopt, 0, c.dead});
            return {c.card, true};
        }
    }
    std::vector<const Candidate*> knocks;
    for (const Candidate& c : candidates) {
        const bool thrownByTable = !knockThrow_ || c.card == *knockThrow_;
        if (c.deadwood <= s.knockLimit && thrownByTable) knocks.push_back(&c);
    }
    reasoning_.couldKnock = !knocks.empty();

    if (!parts_.lookahead) {
        const Candidate* knock = nullptr;
        for (const Candidate* c : knocks) {
            if (!knock || c->deadwood < knock->deadwood) knock = c;
        }
        if (knock && expertKnocks(s, knock->deadwood)) {
            reasoning_.move = MasterMove::Knock;
            explainThrow(s, *knock, reasoning_);
            return {knock->card, true};
        }
        reasoning_.move = MasterMove::Discard;
        explainThrow(s, candidates.front(), reasoning_);
        return {candidates.front().card, false};
    }

    std::vector<Deal> deals;
    deals.reserve(kDeals);
    for (int i = 0; i < kDeals; ++i) {
        deals.push_back(sampleDeal(inference, s.deckCount, improvingDraws(s), random_));
    }

    // Playing on: the best few throws by the one-draw ranking, and the
    // highest card that can never meld, each played forward on every deal.
    const bool ginOnly = s.knockLimit == 0;
    const double burdenWorth = ginOnly ? kGinBurdenWorth : kDeadwoodWorth;
    const auto weigh = [&](const Candidate& c) {
        Weighed w;
        w.candidate = &c;
        w.outcomes.reserve(deals.size());
        for (const Deal& deal : deals) w.outcomes.push_back(playOut(c.ten, deal, c.card, s.knockLimit, kPlayOutTurns));
        w.value = meanOf(w.outcomes) - burdenWorth * (c.score - candidates.front().score);
        return w;
    };
    std::vector<Weighed> weighed;
    weighed.reserve(kPlayedForward + 2);  // pointers into it stay valid
    const int forward = std::min<int>(kPlayedForward, static_cast<int>(candidates.size()));
    for (int i = 0; i < forward; ++i) weighed.push_back(weigh(candidates[static_cast<size_t>(i)]));
    const Candidate* highestDead = nullptr;
    for (const Candidate& c : candidates) {
        if (c.dead && (!highestDead || pointsOf(c.card) > pointsOf(highestDead->card))) highestDead = &c;
    }
    const auto weighedOf = [&](const Candidate* c) -> const Weighed* {
        for (const Weighed& w : weighed) {
            if (w.candidate == c) return &w;
        }
        return nullptr;
    };
    if (highestDead && !weighedOf(highestDead)) weighed.push_back(weigh(*highestDead));

    // The sampled best, and every throw it does not beat by more than the
    // error: among those the one-draw ranking decides, never the noise.
    const Weighed* best = &weighed.front();
    for (const Weighed& w : weighed) {
        if (w.value > best->value) best = &w;
    }
    const auto tiedWith = [&](const Weighed& top, const Weighed& other) {
        return top.value - other.value <= kNoiseMargin * pairedError(top.outcomes, other.outcomes);
    };
    const Weighed* chosen = nullptr;
    for (const Weighed& w : weighed) {
        if (tiedWith(*best, w) && (!chosen || w.candidate->score < chosen->candidate->score)) chosen = &w;
    }
    // A dead card worth more than the card thrown is kept only when the
    // figures show the gain beyond their error.
    const Weighed* deadThrow = highestDead ? weighedOf(highestDead) : nullptr;
    const auto keepsCostlyDead = [&](const Candidate& c) {
        return highestDead && &c != highestDead && pointsOf(highestDead->card) > pointsOf(c.card);
    };
    if (deadThrow && keepsCostlyDead(*chosen->candidate) && tiedWith(*chosen, *deadThrow)) chosen = deadThrow;
    // Close: another throw the figures cannot tell from it; the best valued of them is named.
    const Weighed* close = nullptr;
    for (const Weighed& w : weighed) {
        if (&w != chosen && tiedWith(*chosen, w) && (!close || w.value > close->value)) close = &w;
    }
    if (close) {
        reasoning_.closeCall = true;
        reasoning_.closeTo = close->candidate->card;
    }
    if (keepsCostlyDead(*chosen->candidate)) reasoning_.deadKept = highestDead->card;

    // Knocking: the expected settlement on the same deals, lay-offs and
    // undercuts included; among throws of equal deadwood the best of them.
    std::vector<Weighed> knockOutcomes;
    const Weighed* bestKnock = nullptr;
    double undercutShare = 0, opponentDeadwood = 0;
    knockOutcomes.reserve(knocks.size());
    for (const Candidate* c : knocks) {
        Weighed w;
        w.candidate = c;
        double deadwood = 0;
        int undercuts = 0;
        for (const Deal& deal : deals) {
            const rules::SettledHand settled = rules::settleHand(c->ten, deal.opponent);
            w.outcomes.push_back(settled.knockerWins ? settled.points : -settled.points);
            undercuts += settled.knockerWins ? 0 : 1;
            deadwood += rules::exactMinimumDeadwood(deal.opponent, false);
        }
        w.value = meanOf(w.outcomes);
        knockOutcomes.push_back(std::move(w));
        if (!bestKnock || knockOutcomes.back().value > bestKnock->value) {
            bestKnock = &knockOutcomes.back();
            undercutShare = static_cast<double>(undercuts) / kDeals;
            opponentDeadwood = deadwood / kDeals;
        }
    }
    reasoning_.playOnValue = chosen->value;
    if (bestKnock) {
        reasoning_.knockValue = bestKnock->value;
        reasoning_.undercutChance = undercutShare;
        reasoning_.opponentDeadwood = opponentDeadwood;
    }
    const bool knock = bestKnock && bestKnock->value >= chosen->value;
    const Weighed& made = knock ? *bestKnock : *chosen;
    if (alsoFigure_ >= 0) {
        for (const Candidate& c : candidates) {
            if (c.card == alsoFigure_ && !weighedOf(&c)) weighed.push_back(weigh(c));
        }
    }
    reasoning_.choices = figuresOf(candidates, weighed, knockOutcomes, made, knock);
    if (knock) {
        reasoning_.move = MasterMove::Knock;
        explainThrow(s, *bestKnock->candidate, reasoning_);
        return {bestKnock->candidate->card, true};
    }
    reasoning_.move = MasterMove::Discard;
    explainThrow(s, *chosen->candidate, reasoning_);
    return {chosen->candidate->card, false};
}

}  // namespace opponent
