#pragma once
// The video poker games Tessaro offers: their pay tables, how a finished hand
// pays in each, and the exact value of every hold of a dealt hand.
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "poker/GameHands.h"
#include "poker/PayTableFile.h"

namespace poker {

// The built-in games, then the custom games registered while the program
// runs (ids kBuiltInGameCount and up, in the order they were registered).
enum class GameId : int {
    JacksOrBetter96,
    JacksOrBetter95,
    JacksOrBetter85,
    JacksOrBetter75,
    JacksOrBetter65,
    Bonus85,
    DoubleBonus107,
    DoubleDoubleBonus96,
    DeucesWildFull
};

inline constexpr int kBuiltInGameCount = 9;
inline constexpr int kMaxCustomGames = 64;
inline constexpr GameId kDefaultGame = GameId::JacksOrBetter96;
inline constexpr int kMinCoins = 1, kMaxCoins = 5;

// The royal flush (line 0 of every game) pays this per coin at kMaxCoins
// coins instead of its listed amount.
inline constexpr int kRoyalLine = 0;
inline constexpr int kRoyalPerCoinAtMaxCoins = 800;

struct PayLine {
    std::string_view caption;
    int perCoin;
};

struct GameInfo {
    GameId id;
    std::string_view key;        // "job-9-6", ... as vp-analyze's --paytable names; a custom game's name
    std::string_view title;      // "Jacks or Better 9/6", "Deuces Wild (full pay)", ...; a custom game's name
    std::vector<PayLine> lines;  // best hand first, as shown on the pay table (the royal at 250 per coin)
    bool hasStrategyList;        // the written 21-line list: only Jacks or Better 9/6 (every game has a generated one)
    bool isCustom = false;
};

// In the order of GameId, custom games included. References stay valid as
// custom games are registered (the catalogue never moves).
const std::vector<GameInfo>& allGames();
const GameInfo& gameInfo(GameId id);
std::optional<GameId> gameFromKey(std::string_view key);

// A pay table becomes a game, with its name as key and title. Registering a
// name again replaces that custom game's family and pays and gives the same
// id. Nothing when the table fails checkPayTable, its name is a built-in
// game's key or title, or kMaxCustomGames are registered. Register from the
// thread that plays, never while that game is being analysed elsewhere.
std::optional<GameId> registerCustomGame(const PayTableDefinition& table);
bool isCustomGame(GameId id);
// Any game as a pay table definition (a built-in game named by its title).
PayTableDefinition payTableOf(GameId id);
PayFamily familyOf(GameId id);

// The finished hand (5 card values 0-51) in this game: index into lines, or -1
// when it pays nothing (also for a value outside 0-51).
int payLineOf(GameId id, const std::array<int, 5>& hand);

// Credits won for a pay line at a bet of `coins` (royal flush: 800 per coin at
// 5 coins in the built-in games, what a custom table says; 250 per coin below
// 5 coins). 0 for a line the game does not have; coins outside 1-5 count as 5.
int creditsFor(GameId id, int payLine, int coins);

// Exact value of each of the 32 holds (index = held mask, bit i = slot i), as
// expected credits returned per credit bet (1.0 returns the stake), at `coins`
// coins; and the best hold (ties: more cards kept, then the lower mask).
// Five distinct cards 0-51 are expected; anything else values every hold 0.
std::array<double, 32> holdValues(GameId id, const std::array<int, 5>& dealt, int coins);
unsigned bestHoldMask(GameId id, const std::array<int, 5>& dealt, int coins);

// Beyond the catalogue: the family of hands a game belongs to (its lines are
// lineCaptions(handRulesOf(id))), the coins a bet really uses (outside 1-5: 5),
// and what a pay line returns per coin bet at `coins` coins.
HandRules handRulesOf(GameId id);
int validCoins(int coins);
int perCreditPay(GameId id, int payLine, int coins);

}  // namespace poker
