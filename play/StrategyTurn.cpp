// The computer's turn when a strategy plays it (the Expert, or a policy of
// the match tool): the same draws, flights, sounds and settlements as the
// Classic computer, with the draw, the throw and the knock chosen by the
// strategy from an exact count of the hand.
#include <bit>

#include "cards/Random.h"
#include "opponent/Expert.h"
#include "opponent/KnockPatterns.h"
#include "play/ComputerOpponent.h"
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

}  // namespace

opponent::Strategy* GinGame::computerStrategy() {
    if (strategyOverride_) return strategyOverride_;
    if (options_.difficulty == Difficulty::Classic) return nullptr;
    if (!computer_ || computerDifficulty_ != options_.difficulty) {
        computer_ = strategyForDifficulty(options_.difficulty, cards::programRandom().below(UINT32_MAX));
        computerDifficulty_ = options_.difficulty;
    }
    return computer_.get();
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
    // Eleven cards that all meld go down without a throw.
    if (rules::exactMinimumDeadwood(maskOf(state_.cards.handComputer, cards::kHandSlots), false) == 0) {
        computerGin();
        return;
    }
    // The settlement counts the ten cards left exactly, a gin included.
    opponent::KnockFinding finding;
    finding.settlement = opponent::Settlement::ComputerKnock;
    finding.knockDiscard = Card::fromValue(discardValue);
    computerKnocks(finding);
}

}  // namespace play
