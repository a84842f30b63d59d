#include "poker/analysis/GameTables.h"

namespace poker::analysis {
namespace {

int lineCount(HandRules rules) { return static_cast<int>(lineCaptions(rules).size()); }

// The outcome of a hand under the rules R: its line, or the line count when it pays nothing.
template <HandRules R>
int outcomeUnder(const Hand& cards) {
    const int line = lineOfHand(R, cards);
    return line >= 0 ? line : lineCount(R);
}

template <HandRules R>
const DrawTables& tablesOf() {
    static const DrawTables tables(lineCount(R) + 1, outcomeUnder<R>);
    return tables;
}

}  // namespace

const DrawTables& drawTablesFor(GameId id) {
    switch (handRulesOf(id)) {
        case HandRules::JacksOrBetter: return tablesOf<HandRules::JacksOrBetter>();
        case HandRules::Bonus: return tablesOf<HandRules::Bonus>();
        case HandRules::DoubleDoubleBonus: return tablesOf<HandRules::DoubleDoubleBonus>();
        case HandRules::DeucesWild: return tablesOf<HandRules::DeucesWild>();
    }
    return tablesOf<HandRules::JacksOrBetter>();
}

std::array<int64_t, kMaxOutcomes> payPerCredit(GameId id, int coins) {
    std::array<int64_t, kMaxOutcomes> pays{};
    for (int line = 0; line < nothingOutcome(id); ++line)
        pays[static_cast<size_t>(line)] = perCreditPay(id, line, coins);
    return pays;
}

int nothingOutcome(GameId id) { return lineCount(handRulesOf(id)); }

OptimalTotals analyzeGame(GameId id, int coins, int threads) {
    const auto pays = payPerCredit(id, coins);
    return analyzeOptimalPlay(drawTablesFor(id), std::span<const int64_t>(pays.data(), nothingOutcome(id) + 1),
                              threads);
}

}  // namespace poker::analysis
