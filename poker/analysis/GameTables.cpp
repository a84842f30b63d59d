/*
 * Binds each family of hand rules to a DrawTables built for it and passes those tables, with a pay
 * vector, to analyzeOptimalPlay. An outcome is a pay-line index from lineOfHand, plus one extra
 * index equal to the line count for hands that pay nothing. The tables therefore have lineCount +
 * 1 outcomes, and the pay spans handed over have the same length. analyzeGame takes its pays from
 * the catalogue; analyzePayTable takes them from a definition that is still being edited.
 */
#include "poker/analysis/GameTables.h"

namespace poker::analysis {
namespace {

int lineCount(HandRules rules) { return static_cast<int>(lineCaptions(rules).size()); }

// The outcome of a hand under the rules R: its line, or the line count when it pays nothing.
template <HandRules R>
int outcomeUnder(const Hand& cards) {
    // A negative line means the hand pays nothing, and it is mapped to the index just past the
    // last line. With 9 lines, a losing hand gives outcome 9.
    const int line = lineOfHand(R, cards);
    return line >= 0 ? line : lineCount(R);
}

template <HandRules R>
DrawTables tablesOf() {
    return DrawTables(lineCount(R) + 1, outcomeUnder<R>);
}

}  // namespace

DrawTables makeDrawTables(GameId id) {
    switch (handRulesOf(id)) {
        case HandRules::JacksOrBetter: return tablesOf<HandRules::JacksOrBetter>();
        case HandRules::Bonus: return tablesOf<HandRules::Bonus>();
        case HandRules::DoubleDoubleBonus: return tablesOf<HandRules::DoubleDoubleBonus>();
        case HandRules::DeucesWild: return tablesOf<HandRules::DeucesWild>();
    }
    // Reached only by a value outside the four enumerators; such a value is analyzed with the
    // jacks-or-better tables.
    return tablesOf<HandRules::JacksOrBetter>();
}

const DrawTables& drawTablesFor(GameId id) { return drawTablesFor(handRulesOf(id)); }

const DrawTables& drawTablesFor(HandRules rules) {
    // One set per family, each built on its first use.
    switch (rules) {
        case HandRules::JacksOrBetter: break;
        case HandRules::Bonus: {
            static const DrawTables bonus = tablesOf<HandRules::Bonus>();
            return bonus;
        }
        case HandRules::DoubleDoubleBonus: {
            static const DrawTables doubleDouble = tablesOf<HandRules::DoubleDoubleBonus>();
            return doubleDouble;
        }
        case HandRules::DeucesWild: {
            static const DrawTables deuces = tablesOf<HandRules::DeucesWild>();
            return deuces;
        }
    }
    static const DrawTables jacks = tablesOf<HandRules::JacksOrBetter>();
    return jacks;
}

std::array<int64_t, kMaxOutcomes> payPerCredit(GameId id, int coins) {
    std::array<int64_t, kMaxOutcomes> pays{};
    // Only entries below the nothing outcome are set. The nothing entry and everything past it
    // stay zero from the `{}` initialization.
    for (int line = 0; line < nothingOutcome(id); ++line)
        pays[static_cast<size_t>(line)] = perCreditPay(id, line, coins);
    return pays;
}

int nothingOutcome(GameId id) { return lineCount(handRulesOf(id)); }

OptimalTotals analyzeGame(GameId id, int coins, int threads) {
    const auto pays = payPerCredit(id, coins);
    // The span length includes the zero-pay nothing outcome, matching the tables' outcome count.
    return analyzeOptimalPlay(drawTablesFor(id), std::span<const int64_t>(pays.data(), nothingOutcome(id) + 1),
                              threads);
}

OptimalTotals analyzePayTable(const PayTableDefinition& table, int coins, int threads) {
    // A truthy result from checkPayTable rejects the table, and the caller gets all-zero totals.
    if (checkPayTable(table)) return {};
    const HandRules rules = handRulesOf(table.family);
    const int lines = static_cast<int>(table.perCoinAtMaxCoins.size());
    std::array<int64_t, kMaxOutcomes> pays{};
    // Below the maximum coin count, the royal line uses the fixed below-max per-coin pay instead
    // of the table's value.
    for (int line = 0; line < lines; ++line)
        pays[static_cast<size_t>(line)] = line == kRoyalLine && validCoins(coins) != kMaxCoins
                                              ? kRoyalPerCoinBelowMaxCoins
                                              : table.perCoinAtMaxCoins[static_cast<size_t>(line)];
    return analyzeOptimalPlay(drawTablesFor(rules),
                              std::span<const int64_t>(pays.data(), static_cast<size_t>(lines + 1)), threads);
}

}  // namespace poker::analysis
