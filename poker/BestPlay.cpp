/*
 * Finds the dealt hand's category, then scans hold masks upward for the first one that keeps
 * exactly CardsToHand cards and by itself evaluates to that same category.
 */
#include "poker/BestPlay.h"

#include <bit>

#include "poker/EvaluatePokerHand.h"

namespace poker {

BestPlay bestPlayOf(const PokerHand& dealt) {
    BestPlay play;
    play.category = EvaluatePokerHand(dealt, false);
    const int keep = CardsToHand(play.category);
    for (unsigned mask = 0; mask < (1u << kHandSize); ++mask) {
        if (std::popcount(mask) != keep) continue;
        if (EvaluatePokerHand(heldSet(dealt, mask), false) == play.category) {
            play.heldMask = mask;
            break;
        }
    }
    return play;
}

}  // namespace poker
