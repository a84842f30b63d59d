#include "tutor/StrategyGenerator.h"

#include "poker/analysis/GameTables.h"

namespace tutor {

double optimalReturnOf(poker::GameId game) {
    return poker::analysis::analyzeGame(game, poker::kMaxCoins, 1).returnPerCredit();
}

GeneratedLists generateLists(poker::GameId game) {
    GeneratedLists lists;
    const poker::HandRules rules = poker::handRulesOf(game);
    const HoldPattern drawFive = patternsOfHold(rules, packHold({HoldKind::Nothing})).front();
    for (StrategyList* list : {&lists.fullList, &lists.shortList}) {
        list->game = game;
        list->kind = list == &lists.fullList ? ListKind::Generated : ListKind::Short;
        list->lines = {{patternText(rules, drawFive), drawFive}};
    }
    return lists;
}

double scoreStrategyList(const StrategyList& list, int threads) {
    (void)list;
    (void)threads;
    return 0;
}

}  // namespace tutor
