/*
 * Fills a deck with card numbers 0 to 51 in order, then shuffles it in place from the given random
 * source.
 */
#include "poker/PokerDeck.h"

#include "cards/Shuffle.h"

namespace poker {

PokerDeck shufflePokerDeck(cards::RandomSource& random) {
    PokerDeck deck;
    for (int i = 0; i < 52; ++i) deck[i] = i;
    cards::fisherYates(deck, random);
    return deck;
}

}  // namespace poker
