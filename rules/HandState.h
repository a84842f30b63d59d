#pragma once
// The cards of a gin rummy hand and what the Classic computer's evaluation
// of a hand reads and leaves: whose hand it judges, whether that side holds
// eleven, whether it may knock, the knock limit and each side's deadwood
// list. Where the hand stands (its phase) is the engine's alone.
#include <cstdint>
#include <vector>

#include "cards/Card.h"
#include "cards/GinCards.h"

namespace rules {

struct HandState {
    cards::GinCards cards;

    bool isComputerTurn = false;    // an evaluation concerns the computer's hand
    bool hasDrawn = false;          // the player holds eleven and may be offered the knock
    bool mayComputerKnock = false;  // the evaluation after the computer's draw may knock

    int16_t knockLimit = 0;  // the highest deadwood a side may knock with

    // Each side's unmelded cards from the latest evaluation of its hand.
    // A card laid off at the end of a hand keeps its slot with value -1, rank 0.
    std::vector<cards::Card> computerDeadwood{cards::Card{}};
    std::vector<cards::Card> playerDeadwood{cards::Card{}};
    cards::Card playerKnockDiscard{};  // the card the player discards when knocking

    int rejectUpperBound() const { return cards.rejectUpperBound(); }
};

}  // namespace rules
