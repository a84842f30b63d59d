#pragma once
// vp-analyze's --paytable NAME (or --paytable-file FILE) and --coins N, which
// pick the game the exact analysis (--holds, --game, --strategy) works on.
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

// Takes --paytable NAME or --paytable-file FILE (one of them, once) and
// --coins out of `args`, anywhere. A pay table file becomes a custom game.
// Says what is wrong on `err` and gives nothing for an unknown name, a
// malformed pay table file, a coin count outside 1-5 or an option without its value.
std::optional<GameChoice> readGameChoice(const std::vector<std::string>& args, std::ostream& err);

}  // namespace vpanalyze
