// The computer's turn when a strategy plays it (the Expert, or a policy of
// the match tool): the same draws, flights, sounds and settlements as the
// Classic computer, with the draw, the throw and the knock chosen by the
// strategy from an exact count of the hand.
#include <bit>

#include "opponent/Expert.h"
#include "opponent/KnockPatterns.h"
#include "play/GameProcedures.h"
#include "play/GinGame.h"
#include "rules/Deadwood.h"
#include "rules/ExactSolver.h"

namespace play {

using cards::Card;
using opponent::CardMask;

namespace {

CardMask maskOf(const cards::Hand& hand, int count) {
    CardMask mask = 0;
    for (int i = 0; i < count; ++i) {
        if (!hand[i].isEmpty()) mask |= opponent::bitOf(hand[i].cardvalue);
    }
    return mask;
}

// A meld as the settlement wants it: its cards in ascending order; an absent
// meld is two empty slots.
rules::CardArray meldArray(CardMask meld) {
    rules::CardArray cards(meld ? std::popcount(meld) : 2);
    int i = 0;
    for (; meld; meld &= meld - 1) cards[i++] = Card::fromValue(std::countr_zero(meld));
    return cards;
}

}  // namespace

opponent::Strategy* GinGame::computerStrategy() {
    if (strategyOverride_) return strategyOverride_;
    if (options_.difficulty != Difficulty::Expert) return nullptr;
    if (!expert_) expert_ = std::make_shared<opponent::ExpertStrategy>();
    return expert_.get();
}

opponent::Situation GinGame::situationOf(opponent::Seat seat) const {
    const rules::HandState& s = state_;
    const bool computer = seat == opponent::Seat::Computer;
    const cards::Hand& hand = computer ? s.cards.handComputer : s.cards.handplayer;
    // The player holds eleven cards from the draw to the discard; the
    // computer only inside its own turn, which the caller knows.
    const bool holdsEleven = computer ? false : s.hasDrawn;
    opponent::Situation situation;
    situation.seat = seat;
    situation.hand = maskOf(hand, holdsEleven ? cards::kHandSlots : 10);
    for (size_t i = 1; i < s.cards.rejectStack.size(); ++i) {
        situation.rejectStack |= opponent::bitOf(s.cards.rejectStack[i].cardvalue);
    }
    if (!s.cards.rejectEmpty()) situation.upcard = s.cards.rejectStack.back().cardvalue;
    situation.deckCount = static_cast<int>(s.cards.dealDeck.size());
    situation.knockLimit = s.MAXDEADWOOD;
    situation.memory = memory_;
    return situation;
}

void GinGame::strategyPlay() {
    procedure("computerPlay2", [&] {
        rules::HandState& s = state_;
        cards::Hand& hand = s.cards.handComputer;
        opponent::Strategy* strategy = computerStrategy();
        s.isComputerTurn = true;
        strategyTurn_ = true;
        offerMarkedComputerDeadwood_ = false;
        // The upcard waits in the drawn slot, as on the Classic computer's turn.
        hand[cards::kDrawnSlot] = s.cards.rejectStack.back();
        hand[cards::kDrawnSlot].mark = 0;
        const bool takeUpcard = strategy->takesUpcard(situationOf(opponent::Seat::Computer));
        const int upcard = s.cards.rejectStack.back().cardvalue;
        if (takeUpcard) {
            ComputerDrawFromReject();
        } else {
            ComputerDrawFromDeck();
        }
        strategyTurn_ = false;
        if (!s.isHandOver) {
            opponent::Situation eleven = situationOf(opponent::Seat::Computer);
            eleven.hand = maskOf(hand, cards::kHandSlots);
            eleven.tookFromReject = takeUpcard ? upcard : -1;
            const opponent::TurnChoice choice = strategy->finishTurn(eleven);
            if (choice.knock) {
                strategyKnocks(choice.discard);
            } else {
                wait(500);
                ComputerDiscardCard(rules::GetKnockDiscard(s, static_cast<int16_t>(choice.discard)));
            }
        }
        s.isComputerTurn = false;
    });
}

void GinGame::strategyKnocks(int discardValue) {
    rules::HandState& s = state_;
    const CardMask eleven = maskOf(s.cards.handComputer, cards::kHandSlots);
    // Eleven cards that all meld go down without a throw.
    const bool keepsAll = rules::exactMinimumDeadwood(eleven, false) == 0;
    const CardMask ten = keepsAll ? eleven : eleven & ~opponent::bitOf(discardValue);
    const rules::ExactArrangement arrangement = rules::exactMinimum(ten, false);

    opponent::KnockFinding finding;
    finding.isGin = arrangement.deadwood == 0;
    finding.k = static_cast<int16_t>(arrangement.deadwood);
    finding.settlement = finding.isGin ? opponent::Settlement::ComputerGin : opponent::Settlement::ComputerKnock;
    finding.meld1 = meldArray(arrangement.melds[0]);
    finding.meld2 = meldArray(arrangement.melds[1]);
    finding.meld3 = meldArray(arrangement.melds[2]);
    finding.knockDiscard = Card::fromValue(discardValue);
    // The computer's unmelded cards as the end of the hand shows them.
    s.computerDeadwood.clear();
    for (CardMask rest = arrangement.leftovers & ten; rest; rest &= rest - 1) {
        s.computerDeadwood.push_back(Card::fromValue(std::countr_zero(rest)));
    }
    if (s.computerDeadwood.empty()) s.computerDeadwood.push_back(Card{});

    if (!finding.isGin) {
        computerKnocks(finding);
        return;
    }
    if (!keepsAll) {
        s.isHandOver = true;
        ComputerDiscardCard(rules::GetKnockDiscard(s, static_cast<int16_t>(discardValue)));
    }
    computerGin(finding);
}

}  // namespace play
