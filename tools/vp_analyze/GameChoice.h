#pragma once
// vp-analyze's --paytable NAME and --coins N, which pick the game the exact
// analysis (--holds, --game) works on.
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "poker/Games.h"

namespace vpanalyze {

struct GameChoice {
    poker::GameId game = poker::kDefaultGame;
    int coins = poker::kMaxCoins;
    std::vector<std::string> rest;  // the words that are not part of the choice, in order
};

// Takes --paytable and --coins out of `args` (each at most once, anywhere).
// Says what is wrong on `err` and gives nothing for an unknown name, a coin
// count outside 1-5 or an option without its value.
std::optional<GameChoice> readGameChoice(const std::vector<std::string>& args, std::ostream& err);

}  // namespace vpanalyze
