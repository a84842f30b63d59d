// The computer's turn: the upcard or the Deck, the re-evaluation, the discard.
#include "play/GinGame.h"

#include <algorithm>
#include <array>

#include "opponent/KeepValues.h"
#include "opponent/KnockPatterns.h"
#include "play/GameProcedures.h"

namespace play {

using cards::Card;
using detail::kDealSound;
using detail::kDropSound;

// --- The computer's turn ---

void GinGame::computerPlay2() {
    if (computerStrategy()) {
        strategyPlay();
        return;
    }
    procedure("computerPlay2", [&] {
        rules::HandState& s = state_;
        cards::Hand& hand = s.cards.handComputer;
        s.isComputerTurn = true;
        hand[cards::kDrawnSlot] = s.cards.rejectStack.back();
        hand[cards::kDrawnSlot].mark = 0;
        GetMeldSets(hand.data(), cards::kHandSlots);
        if (opponent::takesUpcard(hand)) {
            ComputerDrawFromReject();
        } else {
            ComputerDrawFromDeck();
        }
        const int discard = opponent::chooseDiscard(hand);
        if (!s.isHandOver) {
            wait(500);
            ComputerDiscardCard(discard);
        }
        s.isComputerTurn = false;
    });
}

void GinGame::ComputerDrawFromDeck() {
    procedure("ComputerDrawFromDeck", [&] {
        rules::HandState& s = state_;
        // The computer never takes one of the Deck's last three cards: the hand is a tie.
        if (s.deckUpperBound() < 3) s.isDeckOut = true;
        if (s.isDeckOut && !s.isHandOver) {
            s.isHandOver = true;
            s.isHandInProgress = false;
            publishTie();
            message(texts::kTie);
        }
        wait(500);
        if (!s.isDeckOut && !s.isHandOver) {
            sound(kDealSound);
            const int upperBound = s.deckUpperBound();
            if (!s.cards.rejectEmpty()) memory_.passed(opponent::Seat::Computer, s.cards.rejectStack.back().cardvalue);
            s.cards.handComputer[cards::kDrawnSlot].takeIdentityOf(s.cards.dealDeck.back());
            view_->hideDrawnCard(true);
            view_->thinDeck(upperBound);
            s.cards.dealDeck.pop_back();
            fly({Spot::Deck, 0}, {Spot::ComputerDraw, 0}, kFaceDown, kNoCard, true);
            view_->showDrawnCard(true, !options_.prfShowHide);
        }
        // A strategy decides on its knock itself, after the evaluation.
        s.mayComputerKnock = !strategyTurn_;
        GetMeldSets(s.cards.handComputer.data(), cards::kHandSlots);
    });
}

void GinGame::ComputerDrawFromReject() {
    procedure("ComputerDrawFromReject", [&] {
        rules::HandState& s = state_;
        cards::Hand& hand = s.cards.handComputer;
        if (s.isComputerTurn && !s.isHandOver) {
            wait(200);
            sound(kDealSound);
            const int upperBound = s.rejectUpperBound();
            const Place from = rejectTakeOff(upperBound);
            if (upperBound > 0) {
                hand[cards::kDrawnSlot].takeIdentityOf(s.cards.rejectStack.back());
                memory_.took(opponent::Seat::Computer, s.cards.rejectStack.back().cardvalue);
                s.cards.rejectStack.pop_back();
            }
            view_->hideDrawnCard(true);
            view_->redrawRejectStack();
            fly(from, {Spot::ComputerDraw, 0}, hand[cards::kDrawnSlot].cardvalue, kNoCard, true);
            view_->showDrawnCard(true, true);
        }
        s.mayComputerKnock = !strategyTurn_;
        GetMeldSets(hand.data(), cards::kHandSlots);
    });
}

void GinGame::ComputerDiscardCard(int index) {
    procedure("ComputerDiscardCard", [&] {
        rules::HandState& s = state_;
        cards::Hand& hand = s.cards.handComputer;
        const Card card = hand.at(index);
        const bool drawn = index == cards::kDrawnSlot;
        const Place to = rejectLanding();
        if (!drawn) view_->refreshHand(index, true, true);
        fly(drawn ? Place{Spot::ComputerDraw, 0} : Place{Spot::ComputerHand, index}, to, card.cardvalue, index, true);

        Card discarded;
        discarded.takeIdentityOf(card);
        s.cards.rejectStack.push_back(discarded);
        memory_.discarded(opponent::Seat::Computer, card.cardvalue);
        view_->redrawRejectStack();
        hand[index].takeIdentityOf(hand[cards::kDrawnSlot]);
        hand[index].mark = hand[cards::kDrawnSlot].mark;

        if (!s.isHandOver) {
            std::array<Card, 10> tenCards;
            std::copy_n(hand.begin(), 10, tenCards.begin());
            s.mayComputerKnock = false;
            GetMeldSets(tenCards.data(), 10);
        }
        view_->hideDrawnCard(true);
        view_->refreshHand(kNoCard, false, true);
        sound(kDropSound);
    });
}

// --- Places on the table ---

Place GinGame::rejectLanding() const {
    const int upperBound = state_.rejectUpperBound();
    return {Spot::RejectStack, std::min(upperBound, 2)};
}

Place GinGame::rejectTakeOff(int upperBound) const { return {Spot::RejectStack, std::clamp(upperBound - 1, 0, 2)}; }

void GinGame::layOutComputerHand() {
    int32_t x = 0;
    for (int i = 0; i < 10; ++i) {
        state_.cards.handComputer[i].left = x;
        x += options_.cardSpacing;
        if (i == 2 || i == 5) x = cards::addHalfStep(x, options_.cardSpacing);
    }
}

}  // namespace play
