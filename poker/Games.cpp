/*
 * Keeps the catalogue of games: built-in definitions followed by custom ones added at run time.
 * Both sit in one Registry built on first use, where the deque of definitions and the vector of
 * GameInfo share each index, and that index is the GameId. Pays are read from the definitions,
 * finished hands are judged by the family's rules in GameHands, and hold values come from the
 * game's analysis tables. The catalogue lists the royal at its below-max pay, while the
 * definitions hold the max-coin pay used when paying.
 */
#include "poker/Games.h"

#include <algorithm>
#include <deque>
#include <string>

#include "poker/analysis/GameTables.h"
#include "poker/analysis/HoldValues.h"

namespace poker {
namespace {

// One game: its family and the pay per coin at five coins of each of the family's lines.
struct GameDefinition {
    GameId id;
    std::string key;
    std::string title;
    PayFamily family;
    // Indexed by line in the family's caption order.
    std::vector<int> perCoinAtMaxCoins;
};

std::vector<int> withRoyalAtMaxCoins(std::vector<int> listed) {
    listed[kRoyalLine] = kRoyalPerCoinAtMaxCoins;
    return listed;
}

std::deque<GameDefinition> builtInDefinitions() {
    using F = PayFamily;
    std::deque<GameDefinition> games = {
        {GameId::JacksOrBetter96, "job-9-6", "Jacks or Better 9/6", F::JacksOrBetter, {250, 50, 25, 9, 6, 4, 3, 2, 1}},
        {GameId::JacksOrBetter95, "job-9-5", "Jacks or Better 9/5", F::JacksOrBetter, {250, 50, 25, 9, 5, 4, 3, 2, 1}},
        {GameId::JacksOrBetter85, "job-8-5", "Jacks or Better 8/5", F::JacksOrBetter, {250, 50, 25, 8, 5, 4, 3, 2, 1}},
        {GameId::JacksOrBetter75, "job-7-5", "Jacks or Better 7/5", F::JacksOrBetter, {250, 50, 25, 7, 5, 4, 3, 2, 1}},
        {GameId::JacksOrBetter65, "job-6-5", "Jacks or Better 6/5", F::JacksOrBetter, {250, 50, 25, 6, 5, 4, 3, 2, 1}},
        {GameId::Bonus85, "bonus-8-5", "Bonus Poker 8/5", F::Bonus, {250, 50, 80, 40, 25, 8, 5, 4, 3, 2, 1}},
        {GameId::DoubleBonus107,
         "double-bonus-10-7",
         "Double Bonus 10/7",
         F::DoubleBonus,
         {250, 50, 160, 80, 50, 10, 7, 5, 3, 1, 1}},
        {GameId::DoubleDoubleBonus96,
         "double-double-bonus-9-6",
         "Double Double Bonus 9/6",
         F::DoubleDoubleBonus,
         {250, 50, 400, 160, 160, 80, 50, 9, 6, 4, 3, 1, 1}},
        {GameId::DeucesWildFull,
         "deuces-wild-full",
         "Deuces Wild (full pay)",
         F::DeucesWild,
         {250, 200, 25, 15, 9, 5, 3, 2, 2, 1}},
    };
    // Built-in royals list 250 above; this sets 800 per coin for max coins. Custom tables skip
    // this step and keep their own royal pay.
    for (GameDefinition& game : games) game.perCoinAtMaxCoins = withRoyalAtMaxCoins(game.perCoinAtMaxCoins);
    return games;
}

GameInfo infoOf(const GameDefinition& game) {
    const std::vector<std::string_view>& captions = lineCaptions(handRulesOf(game.family));
    std::vector<PayLine> lines;
    for (size_t i = 0; i < captions.size(); ++i) {
        // The shown pay table lists the royal at its below-max pay; every other line is the stored
        // pay.
        const int listed = i == kRoyalLine ? kRoyalPerCoinBelowMaxCoins : game.perCoinAtMaxCoins[i];
        lines.push_back({captions[i], listed});
    }
    const bool isCustom = static_cast<int>(game.id) >= kBuiltInGameCount;
    return {game.id, game.key, game.title, std::move(lines), game.id == GameId::JacksOrBetter96, isCustom};
}

// Definitions (a deque, so the strings the catalogue views never move) and
// the catalogue itself, reserved for every game it may ever hold.
struct Registry {
    // A deque's push_back leaves existing elements in place, so the key and title views in the
    // catalogue stay valid as games are added.
    std::deque<GameDefinition> definitions = builtInDefinitions();
    std::vector<GameInfo> catalogue;
    Registry() {
        // Registration stops at this same total, so later push_backs never reallocate and GameInfo
        // references stay valid.
        catalogue.reserve(static_cast<size_t>(kBuiltInGameCount + kMaxCustomGames));
        for (const GameDefinition& game : definitions) catalogue.push_back(infoOf(game));
    }
};

Registry& registry() {
    static Registry r;
    return r;
}

const GameDefinition& definitionOf(GameId id) {
    const auto& games = registry().definitions;
    const auto index = static_cast<size_t>(id);
    // An unknown id falls back to the first game.
    return index < games.size() ? games[index] : games.front();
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

const std::vector<GameInfo>& allGames() { return registry().catalogue; }

const GameInfo& gameInfo(GameId id) {
    const auto& games = allGames();
    const auto index = static_cast<size_t>(id);
    return index < games.size() ? games[index] : games.front();
}

std::optional<GameId> gameFromKey(std::string_view key) {
    for (const GameDefinition& game : registry().definitions)
        if (game.key == key) return game.id;
    return std::nullopt;
}

bool isCustomGame(GameId id) {
    const int index = static_cast<int>(id);
    return index >= kBuiltInGameCount && index < static_cast<int>(registry().definitions.size());
}

std::optional<GameId> registerCustomGame(const PayTableDefinition& table) {
    // A true result from checkPayTable rejects the table.
    if (checkPayTable(table)) return std::nullopt;
    Registry& r = registry();
    for (GameDefinition& game : r.definitions) {
        // A name matching a built-in key or title is refused. A custom match is updated in place
        // and its catalogue entry rebuilt at the same index, so its id is unchanged.
        if (game.key != table.name && game.title != table.name) continue;
        if (!isCustomGame(game.id)) return std::nullopt;
        game.family = table.family;
        game.perCoinAtMaxCoins = table.perCoinAtMaxCoins;
        r.catalogue[static_cast<size_t>(game.id)] = infoOf(game);
        return game.id;
    }
    if (r.definitions.size() >= static_cast<size_t>(kBuiltInGameCount + kMaxCustomGames)) return std::nullopt;
    // The next free index becomes the id, which keeps both containers aligned with GameId.
    const auto id = static_cast<GameId>(r.definitions.size());
    r.definitions.push_back({id, table.name, table.name, table.family, table.perCoinAtMaxCoins});
    r.catalogue.push_back(infoOf(r.definitions.back()));
    return id;
}

PayTableDefinition payTableOf(GameId id) {
    const GameDefinition& game = definitionOf(id);
    return {game.title, game.family, game.perCoinAtMaxCoins};
}

PayFamily familyOf(GameId id) { return definitionOf(id).family; }

HandRules handRulesOf(GameId id) { return handRulesOf(definitionOf(id).family); }

int payLineOf(GameId id, const std::array<int, 5>& hand) {
    if (!std::all_of(hand.begin(), hand.end(), isCard)) return -1;
    return lineOfHand(handRulesOf(id), hand);
}

int perCreditPay(GameId id, int payLine, int coins) {
    const std::vector<int>& pays = definitionOf(id).perCoinAtMaxCoins;
    if (payLine < 0 || payLine >= static_cast<int>(pays.size())) return 0;
    if (payLine == kRoyalLine && validCoins(coins) != kMaxCoins) return kRoyalPerCoinBelowMaxCoins;
    return pays[static_cast<size_t>(payLine)];
}

// validCoins applies to both the royal rule and the multiplier, so coins 0 bet 5.
int creditsFor(GameId id, int payLine, int coins) { return perCreditPay(id, payLine, coins) * validCoins(coins); }

std::array<double, 32> holdValues(GameId id, const std::array<int, 5>& dealt, int coins) {
    std::array<double, 32> values{};
    // An invalid deal returns all 32 values as 0.
    if (!isDeal(dealt)) return values;
    const auto pays = analysis::payPerCredit(id, coins);
    const analysis::AllDrawCounts holds = analysis::countAllDraws(analysis::drawTablesFor(id), dealt);
    // Each hold's value comes back in integer units and is divided by kUnitsPerCredit into credits
    // returned per credit bet.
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
