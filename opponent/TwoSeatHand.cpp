/*
 * Plays one hand between two strategies on a shuffled deck. It deals ten cards to each seat in
 * alternation, turns the upcard and offers it to each seat in turn. Turns then alternate through a
 * draw, finishTurn and a discard until a knock that the exact count accepts, a draw that leaves
 * two cards in the deck, or the turn cap. Table keeps the true state of both hands, the deck, the
 * reject pile and the CardMemory that every pass, take and discard updates. Each decision sees a
 * Situation built from that state, and the observer also sees the other seat's true hand.
 */
#include "opponent/TwoSeatHand.h"

#include <algorithm>
#include <bit>
#include <vector>

#include "rules/ExactSolver.h"

namespace opponent {
namespace {

constexpr int kHandSize = 10;
constexpr int kDeckLastCards = 2;
// When the loop runs out of turns, the result keeps its default tie = true, with turns = 200.
constexpr int kMostTurns = 200;

struct Table {
    std::array<CardMask, 2> hands{};
    std::vector<int> deck;     // back() is the top
    std::vector<int> rejects;  // back() is the upcard
    CardMemory memory;
    int knockLimit = 10;

    Situation situationOf(Seat seat) const {
        Situation s;
        s.seat = seat;
        s.hand = hands[static_cast<int>(seat)];
        s.upcard = rejects.empty() ? -1 : rejects.back();
        // Every reject, the upcard included, is set in the mask.
        for (int v : rejects) s.rejectStack |= bitOf(v);
        s.deckCount = static_cast<int>(deck.size());
        s.knockLimit = knockLimit;
        s.memory = memory;
        return s;
    }
    CardMask& hand(Seat seat) { return hands[static_cast<int>(seat)]; }
};

}  // namespace

TwoSeatResult playTwoSeatHand(std::array<Strategy*, 2> strategies, int knockLimit, std::mt19937_64& deal,
                              const DecisionObserver& observer) {
    Table t;
    t.knockLimit = knockLimit;
    for (int v = 0; v < 52; ++v) t.deck.push_back(v);
    std::shuffle(t.deck.begin(), t.deck.end(), deal);
    for (int i = 0; i < kHandSize; ++i) {
        // Computer takes the first card of each round, so after ten rounds the deck holds 32
        // cards.
        for (Seat seat : {Seat::Computer, Seat::Player}) {
            t.hand(seat) |= bitOf(t.deck.back());
            t.deck.pop_back();
        }
    }
    // The 21st card dealt becomes the upcard, which leaves 31 cards in the deck.
    t.rejects.push_back(t.deck.back());
    t.deck.pop_back();

    const auto ask = [&](Seat seat) {
        Situation s = t.situationOf(seat);
        if (observer) observer(s, t.hand(otherSeat(seat)));
        return s;
    };
    TwoSeatResult result;
    // The opening upcard: offered to the non-dealer, then to the dealer.
    Seat mover = Seat::Computer;
    bool opened = false;
    for (Seat seat : {Seat::Computer, Seat::Player}) {
        Strategy& strategy = *strategies[static_cast<int>(seat)];
        if (strategy.takesUpcard(ask(seat))) {
            mover = seat;
            opened = true;
            break;
        }
        // A pass is recorded only for a seat that declined. If both decline, mover stays Computer
        // and opened stays false.
        t.memory.passed(seat, t.rejects.back());
    }
    for (int turn = 0; turn < kMostTurns; ++turn, mover = otherSeat(mover)) {
        result.turns = turn + 1;
        Strategy& strategy = *strategies[static_cast<int>(mover)];
        int took = -1;
        // A seat that took the opening upcard takes it here without being asked again. On turn 0
        // with no opener, the Computer draws from the deck and is not asked again, since it
        // already declined.
        if (opened || (turn > 0 && strategy.takesUpcard(ask(mover)))) {
            took = t.rejects.back();
            t.rejects.pop_back();
            t.memory.took(mover, took);
            t.hand(mover) |= bitOf(took);
        } else {
            // On turn 0 the passes were already recorded during the opening offer.
            if (turn > 0 && !t.rejects.empty()) t.memory.passed(mover, t.rejects.back());
            t.hand(mover) |= bitOf(t.deck.back());
            t.deck.pop_back();
            // The hand ends as a tie before the discard. From 31 cards that happens on the 29th
            // draw from the deck.
            if (static_cast<int>(t.deck.size()) <= kDeckLastCards) return result;
        }
        opened = false;
        Situation eleven = ask(mover);
        eleven.tookFromReject = took;
        const TurnChoice choice = strategy.finishTurn(eleven);
        t.hand(mover) &= ~bitOf(choice.discard);
        // A knock whose ten remaining cards exceed the limit is ignored; the discard goes onto the
        // pile and play goes on.
        if (choice.knock && rules::exactMinimumDeadwood(t.hand(mover), false) <= knockLimit) {
            result.tie = false;
            result.knocker = mover;
            // An accepted knock's discard never reaches the rejects or the memory; the settlement
            // gets the knocker's ten cards and the other hand.
            result.settled = rules::settleHand(t.hand(mover), t.hand(otherSeat(mover)));
            return result;
        }
        t.rejects.push_back(choice.discard);
        t.memory.discarded(mover, choice.discard);
    }
    return result;
}

}  // namespace opponent
