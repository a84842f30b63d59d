/*
 * Plays whole hands without a user by driving a GinGame through its commands, while the player's
 * side follows the chosen policy. run deals each hand and calls playerTurn until the hand is over.
 * It then tallies the outcome from lastResult and from how far each bank moved. The constructor
 * installs a seeded generator for the whole program and the destructor clears it, so the seed
 * governs every shuffle while the object lives.
 */
#include "play/SelfPlay.h"

#include <algorithm>
#include <array>
#include <memory>
#include <numeric>

#include "cards/Random.h"
#include "opponent/Expert.h"
#include "opponent/Greedy.h"
#include "opponent/KeepValues.h"
#include "opponent/KnockPatterns.h"
#include "rules/Deadwood.h"
#include "rules/ExactSolver.h"

namespace play {
namespace {

// A card's value picks one bit of a 64-bit mask.
uint64_t bitOf(const cards::Card& card) { return uint64_t{1} << card.value; }

uint64_t tenCards(const cards::Hand& hand) {
    uint64_t mask = 0;
    // Only slots 0 to 9 count and the drawn slot is left out, so this is the hand before the draw.
    for (int i = 0; i < 10; ++i) mask |= bitOf(hand[i]);
    return mask;
}

// The cap on player actions in one hand; past it the hand is abandoned and counted as stuck.
constexpr int kMaxActionsPerHand = 200;

}  // namespace

bool policyTakesUpcard(const cards::Hand& playerHand, const cards::Card& upcard) {
    return opponent::greedyTakesUpcard(tenCards(playerHand), upcard.value);
}

int policyDiscard(const cards::Hand& playerHand) {
    uint64_t all = 0;
    for (const cards::Card& card : playerHand) all |= bitOf(card);
    std::array<int, cards::kHandSlots> slots;
    std::iota(slots.begin(), slots.end(), 0);
    // The slots are sorted from highest rank down, and stable_sort keeps slot order among equal
    // ranks. Example: ranks K, 5, K put both kings first, the earlier slot ahead.
    std::stable_sort(slots.begin(), slots.end(), [&](int a, int b) { return playerHand[a].rank > playerHand[b].rank; });
    // The highest card whose discard leaves the best minimum.
    for (int slot : slots) {
        if (opponent::greedyMayThrow(all, playerHand[slot].value)) return slot;
    }
    // If greedyMayThrow rejects every card, the highest-ranked slot is thrown.
    return slots[0];
}

namespace {

// The hand as the Classic computer's evaluation leaves it (its melds moved
// to the left) and the keep values it gives the slots.
struct JudgedHand {
    cards::Hand hand;
    opponent::KeepValues keep{};
};

// The Classic computer's evaluation run on a copy of the table in which the
// player's cards stand in the computer's hand.
JudgedHand classicKeepValues(const cards::Hand& playerHand) {
    rules::HandState scratch;
    scratch.cards.computerHand = playerHand;
    // The scratch state sets the computer's turn with knocking off, and the evaluation runs on it
    // as on a computer move.
    scratch.isComputerTurn = true;
    scratch.mayComputerKnock = false;
    cards::Hand& hand = scratch.cards.computerHand;
    JudgedHand judged;
    opponent::evaluateHand(scratch, {hand.data(), hand.size()}, judged.keep);
    opponent::assignPairValues(hand, judged.keep, true);
    // The evaluation may reorder the hand, so the reordered copy is returned with the keep values
    // whose slots match it.
    judged.hand = hand;
    return judged;
}

}  // namespace

bool classicTakesUpcard(const cards::Hand& playerHand, const cards::Card& upcard) {
    cards::Hand hand = playerHand;
    // The upcard goes into the drawn slot so all eleven cards are judged together.
    hand[cards::kDrawnSlot] = upcard;
    return opponent::takesUpcard(classicKeepValues(hand).keep);
}

int classicDiscard(const cards::Hand& playerHand) {
    const JudgedHand judged = classicKeepValues(playerHand);
    // chooseDiscard names a slot of the reordered hand, so its card's value is looked up again in
    // the player's own slot order. If no slot matches, the drawn slot is returned.
    const int16_t thrown = judged.hand[opponent::chooseDiscard(judged.hand, judged.keep)].value;
    for (int slot = 0; slot < cards::kHandSlots; ++slot) {
        if (playerHand[slot].value == thrown) return slot;
    }
    return cards::kDrawnSlot;
}

SelfPlay::SelfPlay(uint64_t seed, Variant variant) {
    cards::setProgramRandom(std::make_shared<cards::EngineRandom>(seed));
    game_.options().soundOn = false;
    game_.setVariant(variant);
}

SelfPlay::~SelfPlay() { cards::setProgramRandom(nullptr); }

void SelfPlay::playerTurn() {
    // The tie on offer is always accepted.
    if (game_.phase() == Phase::TieOffered) {
        // Accepting deals a new hand at once, which run detects through the hand serial.
        game_.answerQuestion(true);
        return;
    }
    switch (policy_) {
        case PlayerPolicy::Greedy: simpleTurn(policyTakesUpcard, policyDiscard); break;
        case PlayerPolicy::Expert: expertTurn(); break;
        case PlayerPolicy::Classic: simpleTurn(classicTakesUpcard, classicDiscard); break;
    }
}

// A turn of a policy that sees only its own hand and the upcard: draw, then
// knock when offered or throw the card the policy picks.
void SelfPlay::simpleTurn(bool (*takesUpcard)(const cards::Hand&, const cards::Card&),
                          int (*discard)(const cards::Hand&)) {
    GinGame& g = game_;
    const cards::GinCards& c = g.cards();
    if (g.phase() == Phase::PlayerDraws) {
        // The upcard is the top of the Reject stack, and it is weighed only when the game allows
        // taking it.
        if (g.check(Command::TakeUpcard) && takesUpcard(c.playerHand, c.rejectStack.back())) {
            g.takeUpcard();
        } else {
            g.drawFromDeck();
        }
        return;
    }
    if (g.check(Command::AcceptKnockOffer)) {
        g.acceptKnockOffer();
        return;
    }
    g.discard(discard(c.playerHand));
}

void SelfPlay::expertTurn() {
    GinGame& g = game_;
    const cards::GinCards& c = g.cards();
    // The Expert is made on first use and kept for later turns.
    if (!expert_) expert_ = std::make_unique<opponent::ExpertStrategy>();
    opponent::Strategy& strategy = playerStrategy_ ? *playerStrategy_ : *expert_;
    opponent::Situation situation = g.situationOf(opponent::Seat::Player);
    if (g.phase() == Phase::PlayerDraws) {
        if (strategy.takesUpcard(situation)) {
            g.takeUpcard();
        } else {
            g.drawFromDeck();
        }
        return;
    }
    const int drawn = c.playerHand[cards::kDrawnSlot].value;
    if (g.memory().of(opponent::Seat::Player).known() & opponent::bitOf(drawn)) situation.tookFromReject = drawn;
    const opponent::TurnChoice choice = strategy.finishTurn(situation);
    // A strategy set for the player knocks by its own choice; the built-in
    // Expert's knock goes by the game's own count of the hand.
    const bool knockOffered = g.check(Command::AcceptKnockOffer).accepted();
    const bool knocks = playerStrategy_
                            ? choice.knock
                            : knockOffered && opponent::expertKnocks(situation, g.knockOffer()->knockerDeadwood);
    // A strategy that wants to knock when no offer stands falls through to a discard.
    if (knocks && knockOffered) {
        g.acceptKnockOffer();
        return;
    }
    // If the chosen card cannot be discarded, the drawn card is thrown instead.
    if (!g.discardCard(choice.discard)) g.discard(cards::kDrawnSlot);
}

void SelfPlay::recordOutcome(SelfPlayStats& stats, int32_t playerBefore, int32_t computerBefore) const {
    const std::optional<rules::HandResult>& result = game_.lastResult();
    // A missing result is counted as a tie below. The points are how far each bank moved since the
    // hand began.
    const bool computerEnded = result && result->knocker == rules::Side::Computer;
    switch (result ? result->end : rules::HandEnd::Tie) {
        case rules::HandEnd::Gin: ++(computerEnded ? stats.computerGins : stats.playerGins); break;
        case rules::HandEnd::Knock: ++(computerEnded ? stats.computerKnocks : stats.playerKnocks); break;
        case rules::HandEnd::Undercut: ++(computerEnded ? stats.computerUndercut : stats.playerUndercut); break;
        case rules::HandEnd::Tie: ++stats.ties; break;
    }
    stats.playerPoints += game_.playerBank - playerBefore;
    stats.computerPoints += game_.computerBank - computerBefore;
}

SelfPlayStats SelfPlay::run(long hands, const std::function<void(const GinGame&)>& afterStep) {
    SelfPlayStats stats;
    GinGame& g = game_;
    while (stats.hands < hands) {
        int32_t playerBefore = g.playerBank;
        int32_t computerBefore = g.computerBank;
        g.newHand();
        // afterStep also sees the fresh deal before any move.
        if (afterStep) afterStep(g);
        int actions = 0;
        while (!(g.phase() == Phase::HandOver)) {
            const uint64_t serial = g.handSerial();
            playerTurn();
            if (afterStep) afterStep(g);
            // A changed serial marks an accepted tie: it is counted here, the bank baselines
            // restart and the loop goes on with the new hand.
            if (g.handSerial() != serial) {
                // The player accepted a tie and a new hand was dealt at once.
                ++stats.ties;
                ++stats.hands;
                if (stats.hands >= hands) return stats;
                playerBefore = g.playerBank;
                computerBefore = g.computerBank;
                actions = 0;
                continue;
            }
            if (++actions > kMaxActionsPerHand) {
                // A stuck hand records no outcome but still counts toward the number of hands.
                ++stats.stuck;
                break;
            }
        }
        if ((g.phase() == Phase::HandOver)) recordOutcome(stats, playerBefore, computerBefore);
        ++stats.hands;
    }
    return stats;
}

}  // namespace play
