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

uint64_t bitOf(const cards::Card& card) { return uint64_t{1} << card.cardvalue; }

uint64_t tenCards(const cards::Hand& hand) {
    uint64_t mask = 0;
    for (int i = 0; i < 10; ++i) mask |= bitOf(hand[i]);
    return mask;
}

constexpr int kMaxActionsPerHand = 200;

}  // namespace

bool policyTakesUpcard(const cards::Hand& handplayer, const cards::Card& upcard) {
    return opponent::greedyTakesUpcard(tenCards(handplayer), upcard.cardvalue);
}

int policyDiscard(const cards::Hand& handplayer) {
    uint64_t all = 0;
    for (const cards::Card& card : handplayer) all |= bitOf(card);
    std::array<int, cards::kHandSlots> slots;
    std::iota(slots.begin(), slots.end(), 0);
    std::stable_sort(slots.begin(), slots.end(), [&](int a, int b) { return handplayer[a].rank > handplayer[b].rank; });
    // The highest card whose discard leaves the best minimum.
    for (int slot : slots) {
        if (opponent::greedyMayThrow(all, handplayer[slot].cardvalue)) return slot;
    }
    return slots[0];
}

namespace {

// The Classic computer's evaluation run on a copy of the table in which the
// player's cards stand in the computer's hand: it leaves the keep values.
cards::Hand classicKeepValues(const cards::Hand& handplayer) {
    rules::HandState scratch;
    scratch.cards.handComputer = handplayer;
    scratch.isComputerTurn = true;
    scratch.mayComputerKnock = false;
    cards::Hand& hand = scratch.cards.handComputer;
    opponent::evaluateHand(scratch, {hand.data(), hand.size()});
    opponent::assignPairValues(hand, true);
    return hand;
}

}  // namespace

bool classicTakesUpcard(const cards::Hand& handplayer, const cards::Card& upcard) {
    cards::Hand hand = handplayer;
    hand[cards::kDrawnSlot] = upcard;
    hand[cards::kDrawnSlot].mark = 0;
    return opponent::takesUpcard(classicKeepValues(hand));
}

int classicDiscard(const cards::Hand& handplayer) {
    const cards::Hand judged = classicKeepValues(handplayer);
    const int16_t thrown = judged[opponent::chooseDiscard(judged)].cardvalue;
    for (int slot = 0; slot < cards::kHandSlots; ++slot) {
        if (handplayer[slot].cardvalue == thrown) return slot;
    }
    return cards::kDrawnSlot;
}

SelfPlay::SelfPlay(uint64_t seed, Variant variant) {
    cards::setProgramRandom(std::make_shared<cards::EngineRandom>(seed));
    game_.options().prfSound = false;
    game_.setVariant(variant);
    game_.attachView(&table_);
}

SelfPlay::~SelfPlay() { cards::setProgramRandom(nullptr); }

void SelfPlay::playerTurn() {
    switch (policy_) {
        case PlayerPolicy::Greedy: simpleTurn(policyTakesUpcard, policyDiscard); break;
        case PlayerPolicy::Expert: expertTurn(); break;
        case PlayerPolicy::Classic: simpleTurn(classicTakesUpcard, classicDiscard); break;
    }
}

bool SelfPlay::knockOffered() { return game_.knockOffer().has_value(); }

// A turn of a policy that sees only its own hand and the upcard: draw, then
// knock when offered or throw the card the policy picks.
void SelfPlay::simpleTurn(bool (*takesUpcard)(const cards::Hand&, const cards::Card&),
                          int (*discard)(const cards::Hand&)) {
    GinGame& g = game_;
    const rules::HandState& s = g.state();
    if (!s.hasDrawn) {
        if (!s.cards.rejectEmpty() && takesUpcard(s.cards.handplayer, s.cards.rejectStack.back())) {
            g.picReject_Click();
        } else {
            g.picDeal_Click();
        }
        return;
    }
    if (knockOffered()) {
        g.lblstatus_Click();
        return;
    }
    g.DiscardPlayerCard(discard(s.cards.handplayer));
}

void SelfPlay::expertTurn() {
    GinGame& g = game_;
    const rules::HandState& s = g.state();
    if (!expert_) expert_ = std::make_unique<opponent::ExpertStrategy>();
    opponent::Strategy& strategy = playerStrategy_ ? *playerStrategy_ : *expert_;
    opponent::Situation situation = g.situationOf(opponent::Seat::Player);
    if (!s.hasDrawn) {
        if (strategy.takesUpcard(situation)) {
            g.picReject_Click();
        } else {
            g.picDeal_Click();
        }
        return;
    }
    const int drawn = s.cards.handplayer[cards::kDrawnSlot].cardvalue;
    if (g.memory().of(opponent::Seat::Player).known() & opponent::bitOf(drawn)) situation.tookFromReject = drawn;
    const opponent::TurnChoice choice = strategy.finishTurn(situation);
    // The Expert's knock goes by the game's own count of the hand.
    const bool knocks = playerStrategy_
                            ? choice.knock
                            : knockOffered() && opponent::expertKnocks(situation, g.knockOffer()->knockerDeadwood);
    if (knocks && knockOffered()) {
        g.lblstatus_Click();
        return;
    }
    for (int slot = 0; slot < cards::kHandSlots; ++slot) {
        if (s.cards.handplayer[slot].cardvalue == choice.discard) {
            g.DiscardPlayerCard(slot);
            return;
        }
    }
    g.DiscardPlayerCard(cards::kDrawnSlot);
}

void SelfPlay::recordOutcome(SelfPlayStats& stats, int32_t playerBefore, int32_t computerBefore) const {
    const std::optional<rules::HandResult>& result = game_.lastResult();
    const bool computerEnded = result && result->knocker == rules::Side::Computer;
    switch (result ? result->end : rules::HandEnd::Tie) {
        case rules::HandEnd::Gin: ++(computerEnded ? stats.computerGins : stats.playerGins); break;
        case rules::HandEnd::Knock: ++(computerEnded ? stats.computerKnocks : stats.playerKnocks); break;
        case rules::HandEnd::Undercut: ++(computerEnded ? stats.computerUndercut : stats.playerUndercut); break;
        case rules::HandEnd::Tie: ++stats.ties; break;
    }
    stats.playerPoints += game_.prfPlayerBank - playerBefore;
    stats.computerPoints += game_.prfComputerBank - computerBefore;
}

SelfPlayStats SelfPlay::run(long hands, const std::function<void(const GinGame&)>& afterStep) {
    SelfPlayStats stats;
    GinGame& g = game_;
    while (stats.hands < hands) {
        int32_t playerBefore = g.prfPlayerBank;
        int32_t computerBefore = g.prfComputerBank;
        g.mnuPlayRummy_Click();
        if (afterStep) afterStep(g);
        int actions = 0;
        while (!g.state().isHandOver) {
            const uint64_t serial = g.handSerial();
            playerTurn();
            if (afterStep) afterStep(g);
            if (g.handSerial() != serial) {
                // The player accepted a tie and a new hand was dealt at once.
                ++stats.ties;
                ++stats.hands;
                if (stats.hands >= hands) return stats;
                playerBefore = g.prfPlayerBank;
                computerBefore = g.prfComputerBank;
                actions = 0;
                continue;
            }
            if (++actions > kMaxActionsPerHand) {
                ++stats.stuck;
                break;
            }
        }
        if (g.state().isHandOver) recordOutcome(stats, playerBefore, computerBefore);
        ++stats.hands;
    }
    return stats;
}

}  // namespace play
