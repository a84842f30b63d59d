#pragma once
// Two ways of playing matched over many hands on the game's own referee,
// the openers alternating: every contender, the Classic included, is a
// strategy that sees only its own seat.
#include <cstdint>
#include <optional>
#include <string>

#include "opponent/StrategyAudit.h"
#include "play/GinOptions.h"

namespace play {

enum class Contender { Classic, Expert, Greedy, Master, MasterWithoutInference, MasterWithoutLookahead };

// classic, expert, greedy, master; master-noinfer and master-nolook are the
// Master without its inference or without its look-ahead.
std::optional<Contender> contenderNamed(const std::string& name);
const char* contenderName(Contender contender);

struct MatchSide {
    long long points = 0;
    long handsWon = 0;
    long gins = 0;       // hands it won by gin
    long knocks = 0;     // hands it won by knocking
    long undercuts = 0;  // hands it won by undercutting the knocker
    // Its throws and upcards.
    opponent::AuditCounts audit;
};

struct MatchResult {
    MatchSide a, b;
    long hands = 0;
    long ties = 0;
    double shareA = 0.5;                     // A's share of all points
    double shareLow = 0.0, shareHigh = 1.0;  // its 95% interval
};

MatchResult playMatch(Contender a, Contender b, long hands, uint64_t seed, Variant variant = Variant::Standard);

}  // namespace play
