#pragma once
// A game's strategy list: ranked lines, each a class of holds in the words
// players know ("4 to a royal flush", "high pair", "suited J-10"). Playing
// the list means taking the first line that some hold of the dealt hand
// matches; when several holds match that line, the one worth most.
//
// Every game has a generated list (at most kLongestList lines) and a short
// one (at most kLongestShortList lines; kLongestGroupedShortList with deuces
// wild, whose lists go by the deuces kept), both ranked from the exact value of
// every hold of every deal. Jacks or Better 9/6 also has its written 21-line
// list, which stays its default.
#include <array>
#include <cstdint>
#include <stdexcept>
#include <stop_token>
#include <string>
#include <vector>

#include "poker/Games.h"
#include "tutor/HoldClass.h"

namespace tutor {

using Hand = std::array<int, 5>;  // card values 0-51: rank index v / 4 (0 the ace), suit v % 4

inline constexpr int kLongestList = 50;
inline constexpr int kLongestShortList = 20;
// A Deuces Wild short list: twenty lines, and the four that close the groups
// by keeping the deuces alone ("Four deuces" ... "One deuce").
inline constexpr int kLongestGroupedShortList = kLongestShortList + 4;

enum class ListKind {
    Written,    // the 21 lines of Jacks or Better 9/6 (other games: their generated list)
    Generated,  // at most kLongestList lines
    Short,      // at most kLongestShortList lines (kLongestGroupedShortList with deuces wild)
};

struct StrategyLine {
    std::string text;  // "3 to a straight flush with 1 high card"
    HoldPattern pattern;
};

struct ListPlay {
    int line = -1;          // index into lines; -1 when no line matches (never for a finished list)
    unsigned heldMask = 0;  // bit i = keep slot i
};

struct StrategyList {
    poker::GameId game = poker::kDefaultGame;
    ListKind kind = ListKind::Generated;
    std::vector<StrategyLine> lines;
    double optimalReturn = 0;       // per credit bet at five coins
    double listReturn = 0;          // the list played as above, per credit bet at five coins
    int64_t dealsPlayedWorse = -1;  // of the 2,598,960 deals, those the list plays worse than perfect play; -1 unknown

    // The first line the hold `heldMask` of `dealt` matches; -1 for none.
    int lineOfHold(const Hand& dealt, unsigned heldMask) const;
    // The play the list makes (values the holds exactly to choose among holds of one line).
    ListPlay playFor(const Hand& dealt) const;
    // Bit h set: the hold with heldMask h matches the line (any hold the line admits).
    uint32_t holdsOfLine(const Hand& dealt, int line) const;
};

// The kinds a game offers, its default first: Written, Generated, Short for
// Jacks or Better 9/6; Generated, Short for every other game.
std::vector<ListKind> listKindsOf(poker::GameId game);

// A generation given up because its caller asked it to stop.
struct ListCancelled : std::runtime_error {
    ListCancelled() : std::runtime_error("strategy list generation cancelled") {}
};

// The list of the game, made on first use and kept (thread-safe). Generating
// takes a few seconds of processor time: windows ask from a worker thread.
// A custom game re-registered with other pays gets a fresh list. A stop asked
// through `stop` ends a generation within a moment with ListCancelled, keeping nothing.
const StrategyList& strategyListFor(poker::GameId game, ListKind kind, std::stop_token stop = {});
// The list if it is already kept, else nothing: never waits for a generation.
const StrategyList* keptStrategyList(poker::GameId game, ListKind kind);

// Generates without keeping: the full or the short list of the game.
StrategyList generateStrategyList(poker::GameId game, bool shortList);

// The written 21-line list of Jacks or Better 9/6, its returns filled in.
StrategyList writtenJacksOrBetterList();

// The list's return per credit at five coins over all 2,598,960 deals, on `threads` threads.
double scoreStrategyList(const StrategyList& list, int threads = 1);

// The list played over all 2,598,960 deals: its return, and how many deals it plays worse than perfect play.
struct ListScore {
    double listReturn = 0;
    int64_t dealsPlayedWorse = 0;
};
ListScore scoreListPlay(const StrategyList& list, int threads = 1);

// How many of the 2,598,960 deals each line of the list plays (one thread).
std::vector<int64_t> dealsPerLine(const StrategyList& list);

}  // namespace tutor
