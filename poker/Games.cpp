#include "poker/Games.h"

#include <algorithm>

#include "poker/analysis/GameTables.h"
#include "poker/analysis/HoldValues.h"

namespace poker {
namespace {

// One game: its family of hands and the pay per coin of each of the family's lines.
struct GameDefinition {
    GameId id;
    std::string_view key;
    std::string_view title;
    HandRules rules;
    std::vector<int> perCoin;
};

const std::vector<GameDefinition>& definitions() {
    using R = HandRules;
    static const std::vector<GameDefinition> games = {
        {GameId::JacksOrBetter96, "job-9-6", "Jacks or Better 9/6", R::JacksOrBetter, {250, 50, 25, 9, 6, 4, 3, 2, 1}},
        {GameId::JacksOrBetter95, "job-9-5", "Jacks or Better 9/5", R::JacksOrBetter, {250, 50, 25, 9, 5, 4, 3, 2, 1}},
        {GameId::JacksOrBetter85, "job-8-5", "Jacks or Better 8/5", R::JacksOrBetter, {250, 50, 25, 8, 5, 4, 3, 2, 1}},
        {GameId::JacksOrBetter75, "job-7-5", "Jacks or Better 7/5", R::JacksOrBetter, {250, 50, 25, 7, 5, 4, 3, 2, 1}},
        {GameId::JacksOrBetter65, "job-6-5", "Jacks or Better 6/5", R::JacksOrBetter, {250, 50, 25, 6, 5, 4, 3, 2, 1}},
        {GameId::Bonus85, "bonus-8-5", "Bonus Poker 8/5", R::Bonus, {250, 50, 80, 40, 25, 8, 5, 4, 3, 2, 1}},
        {GameId::DoubleBonus107,
         "double-bonus-10-7",
         "Double Bonus 10/7",
         R::Bonus,
         {250, 50, 160, 80, 50, 10, 7, 5, 3, 1, 1}},
        {GameId::DoubleDoubleBonus96,
         "double-double-bonus-9-6",
         "Double Double Bonus 9/6",
         R::DoubleDoubleBonus,
         {250, 50, 400, 160, 160, 80, 50, 9, 6, 4, 3, 1, 1}},
        {GameId::DeucesWildFull,
         "deuces-wild-full",
         "Deuces Wild (full pay)",
         R::DeucesWild,
         {250, 200, 25, 15, 9, 5, 3, 2, 2, 1}},
    };
    return games;
}

const GameDefinition& definitionOf(GameId id) {
    const auto& games = definitions();
    const auto index = static_cast<size_t>(id);
    return index < games.size() ? games[index] : games.front();
}

std::vector<GameInfo> buildCatalogue() {
    std::vector<GameInfo> catalogue;
    for (const GameDefinition& game : definitions()) {
        const std::vector<std::string_view>& captions = lineCaptions(game.rules);
        std::vector<PayLine> lines;
        for (size_t i = 0; i < captions.size(); ++i) lines.push_back({captions[i], game.perCoin[i]});
        catalogue.push_back({game.id, game.key, game.title, std::move(lines), game.id == GameId::JacksOrBetter96});
    }
    return catalogue;
}

bool isCard(int value) { return value >= 0 && value < 52; }

// Five distinct cards 0-51.
bool isDeal(const std::array<int, 5>& cards) {
    for (size_t i = 0; i < cards.size(); ++i) {
        if (!isCard(cards[i])) return false;
        for (size_t j = 0; j < i; ++j)
            if (cards[j] == cards[i]) return false;
    }
    return true;
}

}  // namespace

int validCoins(int coins) { return coins >= kMinCoins && coins <= kMaxCoins ? coins : kMaxCoins; }

const std::vector<GameInfo>& allGames() {
    static const std::vector<GameInfo> catalogue = buildCatalogue();
    return catalogue;
}

const GameInfo& gameInfo(GameId id) {
    const auto& games = allGames();
    const auto index = static_cast<size_t>(id);
    return index < games.size() ? games[index] : games.front();
}

std::optional<GameId> gameFromKey(std::string_view key) {
    for (const GameDefinition& game : definitions())
        if (game.key == key) return game.id;
    return std::nullopt;
}

HandRules handRulesOf(GameId id) { return definitionOf(id).rules; }

int payLineOf(GameId id, const std::array<int, 5>& hand) {
    if (!std::all_of(hand.begin(), hand.end(), isCard)) return -1;
    return lineOfHand(handRulesOf(id), hand);
}

int perCreditPay(GameId id, int payLine, int coins) {
    const std::vector<int>& pays = definitionOf(id).perCoin;
    if (payLine < 0 || payLine >= static_cast<int>(pays.size())) return 0;
    if (payLine == kRoyalLine && validCoins(coins) == kMaxCoins) return kRoyalPerCoinAtMaxCoins;
    return pays[static_cast<size_t>(payLine)];
}

int creditsFor(GameId id, int payLine, int coins) { return perCreditPay(id, payLine, coins) * validCoins(coins); }

std::array<double, 32> holdValues(GameId id, const std::array<int, 5>& dealt, int coins) {
    std::array<double, 32> values{};
    if (!isDeal(dealt)) return values;
    const auto pays = analysis::payPerCredit(id, coins);
    const analysis::AllDrawCounts holds = analysis::countAllDraws(analysis::drawTablesFor(id), dealt);
    for (size_t mask = 0; mask < holds.size(); ++mask)
        values[mask] = static_cast<double>(analysis::valueUnitsOf(holds[mask], pays)) / analysis::kUnitsPerCredit;
    return values;
}

unsigned bestHoldMask(GameId id, const std::array<int, 5>& dealt, int coins) {
    if (!isDeal(dealt)) return 0;
    const auto pays = analysis::payPerCredit(id, coins);
    return analysis::bestOf(analysis::countAllDraws(analysis::drawTablesFor(id), dealt), pays).heldMask;
}

}  // namespace poker
