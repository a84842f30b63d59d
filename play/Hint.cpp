/*
 * Builds the Expert strategy's advice for the player's seat by reading the game and changing none
 * of it. Before the draw the advice is whether to take the upcard. After the draw it is which card
 * to throw, or to take the knock on offer, with the deadwood left and the slot that holds the
 * card. A new ExpertStrategy is made on every call, so no strategy state carries from one hint to
 * the next.
 */
#include "play/Hint.h"

#include "opponent/Expert.h"
#include "rules/ExactSolver.h"

namespace play {

// Scans the slots in order and returns the first non-empty slot with that value. An empty slot
// never matches, whatever value it holds.
int slotHolding(const cards::Hand& hand, int value) {
    for (int slot = 0; slot < cards::kHandSlots; ++slot) {
        if (!hand[slot].isEmpty() && hand[slot].value == value) return slot;
    }
    return -1;
}

Hint expertHint(const GinGame& game) {
    const rules::HandState& s = game.state();
    Hint hint;
    // In any other phase the default Hint comes back: action None, with slot, value and deadwood
    // all -1.
    if (game.phase() != Phase::PlayerDraws && game.phase() != Phase::PlayerDiscards) return hint;
    opponent::ExpertStrategy expert;
    opponent::Situation situation = game.situationOf(opponent::Seat::Player);
    const cards::Hand& hand = s.cards.playerHand;
    if (game.phase() == Phase::PlayerDraws) {
        const bool take = expert.takesUpcard(situation);
        hint.action = take ? Hint::Action::TakeUpcard : Hint::Action::DrawFromDeck;
        if (take) hint.value = situation.upcard;
        return hint;
    }
    // A card just taken from the Reject stack is kept.
    const int drawn = hand[cards::kDrawnSlot].value;
    // The drawn card counts as taken from the Reject stack when it is already among the cards the
    // player's memory knows.
    if (game.memory().of(opponent::Seat::Player).known() & opponent::bitOf(drawn)) situation.tookFromReject = drawn;
    const opponent::TurnChoice choice = expert.finishTurn(situation);
    // The knock command settles the game's offer and throws the card it names.
    if (choice.knock && game.knockOffer()) {
        hint.action = Hint::Action::Knock;
        hint.value = game.knockOfferDiscard();
        hint.deadwood = game.knockOffer()->knockerDeadwood;
    } else {
        hint.action = Hint::Action::Discard;
        hint.value = choice.discard;
        // The deadwood is the exact minimum of the ten cards left once the chosen card leaves the
        // eleven.
        hint.deadwood = rules::exactMinimumDeadwood(situation.hand & ~opponent::bitOf(choice.discard), false);
    }
    // Both branches fill in the slot: for a knock it is the game's knock discard, otherwise the
    // Expert's card. It stays -1 if no slot holds that card.
    hint.slot = slotHolding(hand, hint.value);
    return hint;
}

}  // namespace play
