#pragma once
// Playing a hand a few turns forward from one guess at the hidden cards: the
// opponent's hand drawn from the inference and, since the opponent has been
// improving its hand with every draw, bettered by as many greedy draws as it
// made; the Deck the other unseen cards in a random order. Both sides then
// play a fast greedy policy: take the upcard when it lowers the deadwood at
// once, throw the card that leaves the least, knock at the first chance.
// When only gin ends a hand the policy counts unmelded cards instead: it
// takes an upcard that leaves fewer of them and throws the loneliest one.
#include <array>
#include <cstdint>
#include <random>

#include "opponent/HandInference.h"

namespace opponent {

// One guess at the hidden cards.
struct Deal {
    CardMask opponent = 0;
    std::array<int8_t, 52> deck{};  // deck[deckSize - 1] is the top
    int deckSize = 0;
};

// improvingDraws: how many times the opponent drew blind from the Deck.
Deal sampleDeal(const HandInference& inference, int deckCount, int improvingDraws, std::mt19937_64& random);

// The points the side holding mine (ten cards) can expect when it has just
// thrown upcard and the opponent moves next, signed: what it wins, less what
// it loses. Hands that do not end within the turns are judged by the
// difference of the deadwoods; when only gin ends a hand, by a race to gin
// on the outs each side holds in the Deck.
double playOut(CardMask mine, const Deal& deal, int upcard, int knockLimit, int turns);

// A knock with these ten against the opponent's ten, signed for the knocker.
int knockPoints(CardMask knockerTen, CardMask defenderTen);

}  // namespace opponent
