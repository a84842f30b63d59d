/*
 * Finds a deal's list line by trying every hold, and keeps one written Jacks list.
 */
#include "tutor/ListLine.h"

namespace tutor {

int listLineOf(const StrategyList& list, const Hand& dealt) {
    int earliest = -1;
    for (unsigned mask = 0; mask < 32; ++mask) {
        const int line = list.lineOfHold(dealt, mask);
        if (line >= 0 && (earliest < 0 || line < earliest)) earliest = line;
    }
    return earliest;
}

const StrategyList& writtenJacksList() {
    // A function-local static is built on the first call and shared afterwards.
    static const StrategyList written = writtenJacksOrBetterList();
    return written;
}

}  // namespace tutor
