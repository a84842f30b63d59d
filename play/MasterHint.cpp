/*
 * Turns the Master's advice (opponent::advise) for the player's seat into a Hint, a one-line
 * reason and the figures behind them. The game is only read. The phase decides whether the advice
 * is about drawing or about throwing. adviceSituation marks a card just taken from the Reject
 * stack, so the advice reckons with keeping it.
 */
#include "play/MasterHint.h"

#include <bit>

#include "rules/ExactSolver.h"

namespace play {

opponent::Situation adviceSituation(opponent::Situation situation, int takenUpcard) {
    // More than ten cards means the player has drawn and holds eleven, so only then is the taken
    // card recorded. With ten cards the argument is ignored.
    if (std::popcount(situation.hand) > 10) situation.tookFromReject = takenUpcard;
    return situation;
}

ExplainedHint masterHint(const GinGame& game) {
    const rules::HandState& s = game.state();
    ExplainedHint explained;
    if (game.phase() != Phase::PlayerDraws && game.phase() != Phase::PlayerDiscards) return explained;
    const cards::Hand& hand = s.cards.playerHand;
    int taken = -1;
    if (game.phase() == Phase::PlayerDiscards) {
        const int drawn = hand[cards::kDrawnSlot].value;
        // The drawn card was the upcard when the player's memory already knew it; otherwise taken
        // stays -1.
        if (game.memory().of(opponent::Seat::Player).known() & opponent::bitOf(drawn)) taken = drawn;
    }
    const opponent::Situation situation = adviceSituation(game.situationOf(opponent::Seat::Player), taken);
    // The player's knock throws the card the exact count lets go, and only
    // while the status line offers it.
    const std::optional<int> knockThrow = game.knockOffer() ? game.knockOfferDiscard() : -1;
    explained.advice = opponent::advise(situation, knockThrow);
    const opponent::MasterAdvice& advice = explained.advice;
    explained.reason = advice.text;
    Hint& hint = explained.hint;
    if (advice.drawing) {
        // Drawing advice leaves slot and deadwood at -1. Value is set only when the advice is to
        // take the upcard.
        hint.action = advice.takeUpcard ? Hint::Action::TakeUpcard : Hint::Action::DrawFromDeck;
        if (advice.takeUpcard) hint.value = situation.upcard;
        return explained;
    }
    const int thrown = advice.choice.discard;
    // For a knock and for a discard alike, the card thrown is the advice's own discard. The
    // deadwood is counted on the ten cards left after it.
    hint.deadwood = rules::exactMinimumDeadwood(situation.hand & ~opponent::bitOf(thrown), false);
    hint.action = advice.choice.knock ? Hint::Action::Knock : Hint::Action::Discard;
    hint.value = thrown;
    hint.slot = slotHolding(hand, thrown);
    return explained;
}

}  // namespace play
