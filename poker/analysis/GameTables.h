#pragma once
// The exact analysis of the games of the catalogue. A game's outcomes are its
// pay lines, best first, and then one for the hands that pay nothing.

#include <array>
#include <cstdint>

#include "poker/Games.h"
#include "poker/analysis/OptimalPlay.h"

namespace poker::analysis {

// A fresh set of the game's tables, for whoever wants to own one.
DrawTables makeDrawTables(GameId id);

// The tables of the game's family of hands, shared by its games and built on first use (thread-safe).
const DrawTables& drawTablesFor(GameId id);
const DrawTables& drawTablesFor(HandRules rules);

// Credits returned per credit bet at `coins` coins, by outcome (0 past the last line).
std::array<int64_t, kMaxOutcomes> payPerCredit(GameId id, int coins);

// The outcome of the hands that pay nothing in this game.
int nothingOutcome(GameId id);

// The game played perfectly at `coins` coins, on `threads` threads.
OptimalTotals analyzeGame(GameId id, int coins, int threads);

// The same for a pay table that is not (yet) a game, e.g. while an editor changes it.
// A table that fails checkPayTable returns nothing paid.
OptimalTotals analyzePayTable(const PayTableDefinition& table, int coins, int threads);

}  // namespace poker::analysis
