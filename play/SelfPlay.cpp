#include "play/SelfPlay.h"

#include <algorithm>
#include <array>
#include <memory>
#include <numeric>

#include "cards/Random.h"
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
    const uint64_t held = tenCards(handplayer);
    return rules::exactMinimumDeadwood(held | bitOf(upcard), true) < rules::exactMinimumDeadwood(held, false);
}

int policyDiscard(const cards::Hand& handplayer) {
    uint64_t all = 0;
    for (const cards::Card& card : handplayer) all |= bitOf(card);
    const int best = rules::exactMinimumDeadwood(all, true);
    std::array<int, cards::kHandSlots> slots;
    std::iota(slots.begin(), slots.end(), 0);
    std::stable_sort(slots.begin(), slots.end(), [&](int a, int b) { return handplayer[a].rank > handplayer[b].rank; });
    // The highest card whose discard leaves the best minimum.
    for (int slot : slots) {
        if (rules::exactMinimumDeadwood(all & ~bitOf(handplayer[slot]), false) == best) return slot;
    }
    return slots[0];
}

SelfPlay::SelfPlay(uint64_t seed, Variant variant) {
    cards::setProgramRandom(std::make_shared<cards::EngineRandom>(seed));
    game_.options().prfSound = false;
    game_.setVariant(variant);
    game_.attachView(&table_);
}

SelfPlay::~SelfPlay() { cards::setProgramRandom(nullptr); }

void SelfPlay::playerTurn() {
    GinGame& g = game_;
    const rules::HandState& s = g.state();
    if (!s.hasDrawn) {
        if (!s.cards.rejectEmpty() && policyTakesUpcard(s.cards.handplayer, s.cards.rejectStack.back())) {
            g.picReject_Click();
        } else {
            g.picDeal_Click();
        }
        return;
    }
    if (g.knockOffer()) {
        g.lblstatus_Click();
        return;
    }
    g.DiscardPlayerCard(policyDiscard(s.cards.handplayer));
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
