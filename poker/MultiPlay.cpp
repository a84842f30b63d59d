/*
 * Prepares and scores the extra hands of multi-hand play. ownDecks gives each extra hand a copy of
 * the dealt deck with only the undealt cards reshuffled. drawnHand picks each slot's finished card
 * by the held mask, and DrawTally sums the paying hands per pay line.
 */
#include "poker/MultiPlay.h"

#include <algorithm>

#include "cards/Shuffle.h"

namespace poker {

bool isHandCount(int hands) { return std::find(kHandCounts.begin(), kHandCounts.end(), hands) != kHandCounts.end(); }

int validHandCount(int hands) { return isHandCount(hands) ? hands : 1; }

std::vector<PokerDeck> ownDecks(const PokerDeck& dealt, int count, cards::RandomSource& random) {
    std::vector<PokerDeck> decks;
    // A negative count reserves nothing, and the loop below then adds no deck.
    decks.reserve(static_cast<size_t>(std::max(0, count)));
    for (int hand = 0; hand < count; ++hand) {
        PokerDeck deck = dealt;
        std::array<int, 52 - kHandSize> rest{};
        std::copy(deck.begin() + kHandSize, deck.end(), rest.begin());
        cards::fisherYates(rest, random);
        std::copy(rest.begin(), rest.end(), deck.begin() + kHandSize);
        decks.push_back(deck);
    }
    return decks;
}

std::array<int, kHandSize> drawnHand(const PokerDeck& deck, unsigned heldMask) {
    std::array<int, kHandSize> hand{};
    for (int slot = 0; slot < kHandSize; ++slot)
        hand[slot] = (heldMask >> slot) & 1u ? deck[slot] : deck[replacementPosition(slot)];
    return hand;
}

void DrawTally::add(int payLine, int64_t paid) {
    // Losing hands and zero pays leave every count untouched.
    if (payLine < 0 || paid <= 0) return;
    ++winningHands;
    credits += paid;
    auto at = std::find_if(lines.begin(), lines.end(), [&](const LineTally& l) { return l.payLine >= payLine; });
    if (at == lines.end() || at->payLine != payLine) at = lines.insert(at, LineTally{payLine, 0, 0});
    ++at->hands;
    at->credits += paid;
}

LineTally DrawTally::line(int payLine) const {
    for (const LineTally& l : lines)
        if (l.payLine == payLine) return l;
    return {payLine, 0, 0};
}

}  // namespace poker
