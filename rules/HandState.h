#pragma once
// Everything one gin rummy hand keeps between events: the cards, the
// hand-state flags, the knock limit and the latest evaluation of each side.
// The rules, the opponent and the hand flow all read and write it.
#include <cstdint>
#include <vector>

#include "cards/Card.h"
#include "cards/GinCards.h"

namespace rules {

struct HandState {
    cards::GinCards cards;

    bool isComputerTurn = false;    // the computer acts; an evaluation concerns its hand
    bool hasDrawn = false;          // the player has drawn and must discard; may knock
    bool isHandOver = false;        // settled or tied; draws are refused
    bool isDeckOut = false;         // the Deck is down to its last cards: a tie is pending
    bool mayComputerKnock = false;  // the evaluation after the computer's draw may knock
    bool isHandInProgress = false;  // dealt and not yet settled
    bool isDealPending = false;     // a fresh deal waits to be animated
    bool isDealing = false;         // the deal animation runs

    int16_t MAXDEADWOOD = 0;  // the highest deadwood a side may knock with

    // Each side's unmelded cards from the latest evaluation of its hand.
    // A card laid off at the end of a hand keeps its slot with cardvalue -1, rank 0.
    std::vector<cards::Card> computerDeadwood{cards::Card{}};
    std::vector<cards::Card> playerDeadwood{cards::Card{}};
    cards::Card playerKnockDiscard{};  // the card the player discards when knocking

    int rejectUpperBound() const { return cards.rejectUpperBound(); }
    int deckUpperBound() const { return static_cast<int>(cards.dealDeck.size()) - 1; }
};

}  // namespace rules
