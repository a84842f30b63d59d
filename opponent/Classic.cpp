#include "opponent/Classic.h"

#include <algorithm>
#include <array>
#include <bit>
#include <vector>

#include "opponent/KnockPatterns.h"
#include "rules/HandSettlement.h"

namespace opponent {

using cards::Card;

namespace {

constexpr int kHeld = 10;

CardMask maskOfSlots(const cards::Hand& hand, int count) {
    CardMask mask = 0;
    for (int i = 0; i < count; ++i) {
        if (!hand[i].isEmpty()) mask |= bitOf(hand[i].value);
    }
    return mask;
}

Card cardOf(int value) { return value < 0 ? Card{} : Card::fromValue(value); }

}  // namespace

void ClassicStrategy::newHand(Seat /*seat*/, std::span<const int> dealt) {
    state_ = rules::HandState{};
    state_.isComputerTurn = true;
    state_.knockLimit = 10;
    cards::Hand& hand = state_.cards.computerHand;
    hand.fill(Card{});
    for (size_t i = 0; i < dealt.size() && i < static_cast<size_t>(kHeld); ++i) hand[i] = cardOf(dealt[i]);
    keep_.fill(0);
    // The dealt hand is judged at once, its melds grouped; nothing may knock yet.
    state_.mayComputerKnock = false;
    evaluate(cards::kHandSlots);
}

void ClassicStrategy::see(const Situation& s) {
    state_.knockLimit = static_cast<int16_t>(s.knockLimit);
    // Only the height of the Reject stack counts in its judgement.
    const int below = std::popcount(s.rejectStack);
    state_.cards.rejectStack.assign(static_cast<size_t>(below) + 1, Card{});
    state_.isComputerTurn = true;
}

void ClassicStrategy::follow(CardMask ten) {
    if (maskOfSlots(state_.cards.computerHand, kHeld) != ten) resync(ten);
}

void ClassicStrategy::resync(CardMask held) {
    std::array<int, kHeld> dealt{};
    size_t n = 0;
    for (CardMask rest = held; rest && n < dealt.size(); rest &= rest - 1) dealt[n++] = std::countr_zero(rest);
    const int16_t limit = state_.knockLimit;
    const std::vector<Card> stack = state_.cards.rejectStack;
    newHand(Seat::Computer, std::span<const int>(dealt.data(), n));
    state_.knockLimit = limit;
    state_.cards.rejectStack = stack;
}

void ClassicStrategy::evaluate(int count) {
    cards::Hand& hand = state_.cards.computerHand;
    (void)opponent::evaluateHand(state_, std::span<const Card>(hand.data(), static_cast<size_t>(count)), keep_);
    assignPairValues(hand, keep_, true);
}

bool ClassicStrategy::takesUpcard(const Situation& s) {
    follow(s.hand);
    see(s);
    // The upcard waits in the drawn slot while it is weighed.
    state_.cards.computerHand[cards::kDrawnSlot] = cardOf(s.upcard);
    keep_[cards::kDrawnSlot] = 0;
    state_.mayComputerKnock = false;
    evaluate(cards::kHandSlots);
    return opponent::takesUpcard(keep_);
}

TurnChoice ClassicStrategy::finishTurn(const Situation& s) {
    cards::Hand& hand = state_.cards.computerHand;
    see(s);
    if (std::popcount(s.hand & ~maskOfSlots(hand, kHeld)) != 1) resync(s.hand);
    const CardMask drawn = s.hand & ~maskOfSlots(hand, kHeld);
    hand[cards::kDrawnSlot] = cardOf(std::countr_zero(drawn));
    state_.mayComputerKnock = true;
    const KnockFinding finding =
        opponent::evaluateHand(state_, std::span<const Card>(hand.data(), cards::kHandSlots), keep_);
    assignPairValues(hand, keep_, true);
    TurnChoice choice;
    if (finding.settlement == Settlement::ComputerKnock) {
        choice.knock = true;
        choice.discard = finding.knockDiscard.value;
        return choice;
    }
    if (finding.settlement == Settlement::ComputerGin) {
        // Against gin every throw that keeps the gin scores the same: the highest such card goes.
        choice.knock = true;
        choice.discard = rules::settleHand(maskOfSlots(hand, cards::kHandSlots), CardMask{0}).knockDiscard;
        return choice;
    }
    const int slot = chooseDiscard(hand, keep_);
    choice.discard = hand[slot].value;
    // The drawn card takes the thrown card's slot, with its keep value, and
    // the ten left are judged again with the thrown card on the Reject stack.
    hand[slot] = hand[cards::kDrawnSlot];
    keep_[slot] = keep_[cards::kDrawnSlot];
    state_.cards.rejectStack.emplace_back();
    state_.mayComputerKnock = false;
    std::array<Card, kHeld> ten;
    std::copy_n(hand.begin(), kHeld, ten.begin());
    (void)opponent::evaluateHand(state_, std::span<const Card>(ten.data(), ten.size()), keep_);
    assignPairValues(hand, keep_, true);
    return choice;
}

}  // namespace opponent
