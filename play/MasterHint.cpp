#include "play/MasterHint.h"

#include "opponent/MasterExplanation.h"
#include "rules/ExactSolver.h"

namespace play {

ExplainedHint masterHint(const GinGame& game, uint64_t seed) {
    const rules::HandState& s = game.state();
    ExplainedHint explained;
    if (game.phase() != Phase::PlayerDraws && game.phase() != Phase::PlayerDiscards) return explained;
    opponent::Situation situation = game.situationOf(opponent::Seat::Player);
    const cards::Hand& hand = s.cards.playerHand;
    Hint& hint = explained.hint;
    if (game.phase() == Phase::PlayerDiscards) {
        // A card just taken from the Reject stack is kept.
        const int drawn = hand[cards::kDrawnSlot].value;
        if (game.memory().of(opponent::Seat::Player).known() & opponent::bitOf(drawn)) {
            situation.tookFromReject = drawn;
        }
    }
    // The player's knock throws the card the exact count lets go, and only
    // while the status line offers it.
    const std::optional<int> knockThrow = game.knockOffer() ? game.knockOfferDiscard() : -1;
    const opponent::MasterAdvice advice = opponent::masterAdvice(situation, seed, knockThrow);
    explained.reason = advice.text;
    if (advice.drawing) {
        hint.action = advice.takeUpcard ? Hint::Action::TakeUpcard : Hint::Action::DrawFromDeck;
        if (advice.takeUpcard) hint.value = situation.upcard;
        return explained;
    }
    const int thrown = advice.choice.discard;
    hint.deadwood = rules::exactMinimumDeadwood(situation.hand & ~opponent::bitOf(thrown), false);
    hint.action = advice.choice.knock ? Hint::Action::Knock : Hint::Action::Discard;
    hint.value = thrown;
    hint.slot = slotHolding(hand, thrown);
    return explained;
}

uint64_t masterHintSeed(const GinGame& game) {
    constexpr int kMoveBits = 16;  // far more than the moves of one hand
    return (game.handSerial() << kMoveBits) + game.moves().size();
}

}  // namespace play
