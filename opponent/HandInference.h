#pragma once
// What one side can infer about the opponent's hidden cards from what the
// opponent showed: the cards it took from the Reject stack (it keeps their
// neighbours), the upcards it passed and the cards it threw (it rarely holds
// cards that meld with them). Each unseen card gets the chance that the
// opponent holds it; the chances add up to the cards it holds unknown.
#include <array>
#include <random>

#include "opponent/Strategy.h"

namespace opponent {

struct HandInference {
    std::array<double, 52> held{};  // the chance the opponent holds each card: 1 when known
    CardMask known = 0;             // cards it surely holds
    CardMask unseen = 0;            // cards in the Deck or its hand
    int hiddenCards = 0;            // its cards we cannot name
};

// With useEvidence false every unseen card is as likely as another.
HandInference inferOpponentHand(const Situation& situation, bool useEvidence = true);

// The opponent's possible hand: the known cards and hidden ones drawn by the
// inferred chances.
CardMask sampleOpponentHand(const HandInference& inference, std::mt19937_64& random);

}  // namespace opponent
