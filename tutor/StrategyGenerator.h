#pragma once
// Ranks hold classes into a strategy list from the exact value of every hold
// of every deal (one deal per class of suit renamings, weighted).
#include "tutor/StrategyList.h"

namespace tutor {

struct GeneratedLists {
    StrategyList fullList;   // at most kLongestList lines
    StrategyList shortList;  // at most kLongestShortList lines (kLongestGroupedShortList with deuces wild)
};

// Both lists of the game at five coins, with their returns filled in. One thread.
// Throws ListCancelled soon after a stop is asked through `stop`.
GeneratedLists generateLists(poker::GameId game, std::stop_token stop = {});

// One list of the game at five coins (Generated or Short), made alone: the
// short Deuces Wild list needs none of the full list's work.
StrategyList generateList(poker::GameId game, ListKind kind, std::stop_token stop = {});

// The game played perfectly at five coins, per credit bet.
double optimalReturnOf(poker::GameId game);

}  // namespace tutor
