// The computer's turn: the upcard or the Deck, the re-evaluation, the
// discard. Every computer is a strategy (the Classic, the Expert, the Master,
// or a policy of the match tool) deciding from what its seat can see; the
// engine judges the computer's cards only to group its melds on the table.
#include <algorithm>
#include <array>

#include "cards/Random.h"
#include "opponent/KeepValues.h"
#include "opponent/KnockPatterns.h"
#include "play/ComputerOpponent.h"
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
        if (!hand[i].isEmpty()) mask |= opponent::bitOf(hand[i].value);
    }
    return mask;
}

}  // namespace

opponent::Strategy* GinGame::computerStrategy() {
    if (strategyOverride_) return strategyOverride_;
    if (!computer_ || computerDifficulty_ != options_.difficulty) {
        // Only the Master draws on chance; the others leave the program's stream alone.
        const uint64_t seed = options_.difficulty == Difficulty::Master ? cards::programRandom().below(UINT32_MAX) : 0;
        computer_ = strategyForDifficulty(options_.difficulty, seed);
        computerDifficulty_ = options_.difficulty;
    }
    return computer_.get();
}

opponent::Situation GinGame::situationOf(opponent::Seat seat) const {
    const rules::HandState& s = state_;
    const bool computer = seat == opponent::Seat::Computer;
    const cards::Hand& hand = computer ? s.cards.computerHand : s.cards.playerHand;
    // The player holds eleven cards from the draw to the discard; the
    // computer only inside its own turn, which the caller knows.
    const bool holdsEleven = computer ? false : s.hasDrawn;
    opponent::Situation situation;
    situation.seat = seat;
    situation.hand = maskOf(hand, holdsEleven ? cards::kHandSlots : 10);
    for (size_t i = 1; i < s.cards.rejectStack.size(); ++i) {
        situation.rejectStack |= opponent::bitOf(s.cards.rejectStack[i].value);
    }
    if (!s.cards.rejectEmpty()) situation.upcard = s.cards.rejectStack.back().value;
    situation.deckCount = static_cast<int>(s.cards.dealDeck.size());
    situation.knockLimit = s.knockLimit;
    situation.memory = memory_;
    return situation;
}

// --- The turn ---

void GinGame::computerTurn() {
    // The computer moves: the player's discard stands from here on.
    undoPoints_.clear();
    setPhase(Phase::ComputerTurn);
    state_.isComputerTurn = true;
    cards::Hand& hand = state_.cards.computerHand;
    // The upcard waits in the drawn slot while the computer weighs it.
    hand[cards::kDrawnSlot] = state_.cards.rejectStack.back();
    keepValues_[cards::kDrawnSlot] = 0;
    evaluateHand(hand.data(), cards::kHandSlots);
    strategyTurn();
    state_.isComputerTurn = false;
    if (phase_ == Phase::ComputerTurn) setPhase(Phase::PlayerDraws);
}

void GinGame::strategyTurn() {
    cards::Hand& hand = state_.cards.computerHand;
    opponent::Strategy* strategy = computerStrategy();
    const bool takeUpcard = strategy->takesUpcard(situationOf(opponent::Seat::Computer));
    const int upcard = state_.cards.rejectStack.back().value;
    if (takeUpcard) {
        computerTakesUpcard();
    } else {
        computerDrawsFromDeck();
    }
    if (phase_ == Phase::HandOver) return;
    opponent::Situation eleven = situationOf(opponent::Seat::Computer);
    eleven.hand = maskOf(hand, cards::kHandSlots);
    eleven.tookFromReject = takeUpcard ? upcard : -1;
    const opponent::TurnChoice choice = strategy->finishTurn(eleven);
    if (choice.knock) {
        strategyKnocks(choice.discard);
    } else {
        events_->paused(Pause::ComputerThinks);
        computerDiscards(rules::GetKnockDiscard(state_, static_cast<int16_t>(choice.discard)));
    }
}

void GinGame::strategyKnocks(int discardValue) {
    const CardMask eleven = maskOf(state_.cards.computerHand, cards::kHandSlots);
    // Eleven cards that all meld go down without a throw; ten that meld after it are gin.
    if (rules::exactMinimumDeadwood(eleven, false) == 0 ||
        rules::exactMinimumDeadwood(eleven & ~opponent::bitOf(discardValue), false) == 0) {
        computerGin(discardValue);
        return;
    }
    // The settlement counts the ten cards left exactly.
    opponent::KnockFinding finding;
    finding.settlement = opponent::Settlement::ComputerKnock;
    finding.knockDiscard = Card::fromValue(discardValue);
    finding.panelBeforeDiscard = computerPanelFirst_;
    computerKnocks(finding);
}

// --- Draws and the discard ---

// The pause before the computer's draw; a table that issues the turn has
// paused before it already.
void GinGame::openingPause(Pause pause) {
    if (!tableIssuesComputerTurn_) events_->paused(pause);
}

void GinGame::computerDrawsFromDeck() {
    rules::HandState& s = state_;
    // The computer never takes one of the Deck's last three cards: the hand is a tie.
    if (static_cast<int>(s.cards.dealDeck.size()) - 1 < 3) deckOut_ = true;
    if (deckOut_ && phase_ != Phase::HandOver) {
        setPhase(Phase::HandOver);
        endInTie();
        events_->noticeShown({Notice::Kind::Tie});
        showTieEnd();
    }
    openingPause(Pause::ComputerThinks);
    if (!deckOut_ && phase_ != Phase::HandOver) {
        sound(Sound::Draw);
        const int upperBound = static_cast<int>(s.cards.dealDeck.size()) - 1;
        record(opponent::Seat::Computer, MoveRecord::Kind::DrawFromDeck, -1);
        if (!s.cards.rejectEmpty()) memory_.passed(opponent::Seat::Computer, s.cards.rejectStack.back().value);
        s.cards.computerHand[cards::kDrawnSlot] = s.cards.dealDeck.back();
        events_->drawnCardHidden(true);
        events_->deckThinned(upperBound);
        s.cards.dealDeck.pop_back();
        events_->cardMoved({Spot::Deck, 0}, {Spot::ComputerDraw, 0}, kFaceDown, kNoCard, true);
        events_->drawnCardShown(true, !options_.computerHandHidden);
    }
    evaluateHand(s.cards.computerHand.data(), cards::kHandSlots);
}

void GinGame::computerTakesUpcard() {
    rules::HandState& s = state_;
    cards::Hand& hand = s.cards.computerHand;
    if (phase_ != Phase::HandOver) {
        openingPause(Pause::ComputerTakesUpcard);
        sound(Sound::Draw);
        const int upperBound = s.rejectUpperBound();
        const Place from = rejectTakeOff(upperBound);
        if (upperBound > 0) {
            const int upcard = s.cards.rejectStack.back().value;
            record(opponent::Seat::Computer, MoveRecord::Kind::TakeUpcard, upcard);
            hand[cards::kDrawnSlot] = s.cards.rejectStack.back();
            memory_.took(opponent::Seat::Computer, upcard);
            s.cards.rejectStack.pop_back();
        }
        events_->drawnCardHidden(true);
        events_->rejectStackChanged();
        events_->cardMoved(from, {Spot::ComputerDraw, 0}, hand[cards::kDrawnSlot].value, kNoCard, true);
        events_->drawnCardShown(true, true);
    }
    evaluateHand(hand.data(), cards::kHandSlots);
}

void GinGame::computerDiscards(int index) {
    rules::HandState& s = state_;
    cards::Hand& hand = s.cards.computerHand;
    const Card card = hand.at(index);
    record(opponent::Seat::Computer, MoveRecord::Kind::Discard, card.value);
    const bool drawn = index == cards::kDrawnSlot;
    const Place to = rejectLanding();
    if (!drawn) events_->handChanged(index, true, true);
    events_->cardMoved(drawn ? Place{Spot::ComputerDraw, 0} : Place{Spot::ComputerHand, index}, to, card.value, index,
                       true);

    s.cards.rejectStack.push_back(card);
    memory_.discarded(opponent::Seat::Computer, card.value);
    events_->rejectStackChanged();
    hand[index] = hand[cards::kDrawnSlot];
    keepValues_[index] = keepValues_[cards::kDrawnSlot];

    if (phase_ != Phase::HandOver) {
        std::array<Card, 10> tenCards;
        std::copy_n(hand.begin(), 10, tenCards.begin());
        s.mayComputerKnock = false;
        evaluateHand(tenCards.data(), 10);
    }
    events_->drawnCardHidden(true);
    events_->handChanged(kNoCard, false, true);
    sound(Sound::Throw);
}

// --- Places on the table ---

Place GinGame::rejectLanding() const {
    const int upperBound = state_.rejectUpperBound();
    return {Spot::RejectStack, std::min(upperBound, 2)};
}

Place GinGame::rejectTakeOff(int upperBound) const { return {Spot::RejectStack, std::clamp(upperBound - 1, 0, 2)}; }

}  // namespace play
