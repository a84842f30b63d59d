/*
 * Wraps another strategy and passes its decisions through unchanged while counting them.
 * takesUpcard remembers the hand before a take, so the following finishTurn can count a take that
 * left the kept ten no better. Each throw that is not a knock is counted, and a throw that
 * completes a meld with the opponent's known cards is a feed, avoidable when another card would
 * have left a burden no worse.
 */
#include "opponent/StrategyAudit.h"

#include <bit>

#include "opponent/Expert.h"
#include "rules/ExactSolver.h"

namespace opponent {
namespace {

constexpr int kRanks = 13;

// What makes a ten-card hand worse, lower is better.
double burden(CardMask ten, int knockLimit) {
    // A knock limit of 0 allows only gin, so the gin burden is used instead of the minimum
    // deadwood.
    return knockLimit == 0 ? ginBurdenOf(ten, false) : rules::exactMinimumDeadwood(ten, false);
}

}  // namespace

bool completesMeldWith(CardMask held, int v) {
    const int rank = v / 4, suit = v % 4;
    int sameRank = 0;
    for (int other = 0; other < 4; ++other) {
        if (other != suit && (held & bitOf(rank * 4 + other))) ++sameRank;
    }
    // Two other cards of the rank make a set of three. Runs need two same-suit neighbours: one on
    // each side, two below or two above. has rejects ranks outside 0 to 12, so runs do not wrap
    // round from King to Ace.
    if (sameRank >= 2) return true;
    const auto has = [&](int r) { return r >= 0 && r < kRanks && (held & bitOf(r * 4 + suit)); };
    return (has(rank - 1) && has(rank + 1)) || (has(rank - 2) && has(rank - 1)) || (has(rank + 1) && has(rank + 2));
}

bool AuditedStrategy::takesUpcard(const Situation& s) {
    const bool takes = inner_.takesUpcard(s);
    // Zero marks that no take happened, so the next finishTurn skips the idle-take check.
    beforeTake_ = takes ? s.hand : 0;
    if (takes) ++counts_.takes;
    return takes;
}

TurnChoice AuditedStrategy::finishTurn(const Situation& s) {
    const TurnChoice choice = inner_.finishTurn(s);
    const CardMask kept = s.hand & ~bitOf(choice.discard);
    if (beforeTake_ && burden(kept, s.knockLimit) >= burden(beforeTake_, s.knockLimit)) ++counts_.idleTakes;
    // Cleared so only the turn right after a take is checked.
    beforeTake_ = 0;
    if (choice.knock) return choice;
    ++counts_.throws;
    const CardMask theirs = s.opponent().known();
    if (!completesMeldWith(theirs, choice.discard)) return choice;
    ++counts_.feeds;
    const double chosen = burden(kept, s.knockLimit);
    for (CardMask rest = s.hand; rest; rest &= rest - 1) {
        const int v = std::countr_zero(rest);
        // The card just taken and cards that would also feed are not counted as alternatives; the
        // first alternative with a burden no worse counts the feed as avoidable once.
        if (v == s.tookFromReject || completesMeldWith(theirs, v)) continue;
        if (burden(s.hand & ~bitOf(v), s.knockLimit) <= chosen) {
            ++counts_.avoidableFeeds;
            break;
        }
    }
    return choice;
}

}  // namespace opponent
