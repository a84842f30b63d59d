#include "poker/PokerRound.h"

#include <exception>
#include <string>

#include "poker/EvaluatePokerHand.h"
#include "poker/PayTable.h"

namespace poker {
namespace {

constexpr std::string_view kDealSound = "deal.wav";

std::string errorText(const char* procedure, const std::exception& e) {
    return std::string("Error  in  ") + procedure + " (  " + e.what() + "  )";
}

}  // namespace

PokerRound::PokerRound(RoundScreen& screen, HandTutor& tutor, cards::RandomSource* random)
    : screen_(screen), tutor_(tutor), random_(random) {}

unsigned PokerRound::heldMask() const {
    unsigned mask = 0;
    for (int i = 0; i < kHandSize; ++i) {
        if (isHeld_[i]) mask |= 1u << i;
    }
    return mask;
}

void PokerRound::setGame(GameId game, int coins) {
    nextGame_ = game;
    nextCoins_ = validCoins(coins);
}

void PokerRound::deckClicked(int layer) {
    try {
        if (isPokerBusy_) return;
        if (layer == 3 || !autoDeal_ || isDrawPending_) showPokerHand();
    } catch (const RoundAborted&) {
    } catch (const std::exception& e) {
        screen_.showError(errorText("picDeal_Click", e));
    }
}

void PokerRound::toggleHold(int slot) {
    if (!isDrawPending_ || slot < 0 || slot >= kHandSize) return;
    isHeld_[slot] = !isHeld_[slot];
    screen_.setHoldMarks(slot, isHeld_[slot]);
}

void PokerRound::newScreen() {
    isDrawPending_ = false;
    for (int i = 0; i < kHandSize; ++i) {
        isHeld_[i] = false;
        screen_.setHoldMarks(i, false);
    }
}

void PokerRound::showPokerHand() {
    try {
        const bool handOnTable = screen_.isSlotShown(0);
        if (!isDrawPending_) pokerDeck_ = shufflePokerDeck(random_ ? *random_ : cards::programRandom());
        screen_.prepareFlight();
        isPokerBusy_ = true;
        if (isDrawPending_) {
            draw();
        } else {
            deal(handOnTable);
        }
        isPokerBusy_ = false;
    } catch (const RoundAborted&) {
        isPokerBusy_ = false;
    } catch (const std::exception& e) {
        // Left busy, every later Deck click would be ignored: the game goes on instead.
        isPokerBusy_ = false;
        screen_.showError(errorText("showPokerHand", e));
    }
}

std::array<int, kHandSize> PokerRound::dealOrder() {
    const bool reversed = isDealReversed_;
    isDealReversed_ = !isDealReversed_;
    if (reversed) return {4, 3, 2, 1, 0};
    return {0, 1, 2, 3, 4};
}

void PokerRound::setCounters(int64_t handsDelta, int64_t totalDelta, int64_t wonDelta) {
    counters_.hands = addClamped(counters_.hands, handsDelta);
    counters_.total = addClamped(counters_.total, totalDelta);
    counters_.won = addClamped(counters_.won, wonDelta);
    screen_.showCounters(counters_);
}

void PokerRound::deal(bool handOnTable) {
    const auto order = dealOrder();
    for (int i = 0; i < kHandSize; ++i) {
        screen_.hideSlot(i);
        screen_.setHoldMarks(i, false);
        isHeld_[i] = false;
    }
    tutor_.resetToStripes();
    if (handOnTable) screen_.wait(600);
    game_ = nextGame_;
    coins_ = nextCoins_;
    setCounters(1, -coins_, 0);

    for (int slot : order) {
        screen_.flyBackToSlot(slot);
        screen_.playSound(kDealSound);
    }
    screen_.endFlights();
    screen_.wait(650);
    for (int i = 0; i < kHandSize; ++i) screen_.showFace(i, pokerDeck_[i]);

    isDrawPending_ = true;
    for (int i = 0; i < kHandSize; ++i) pokerHand_[i] = cards::Card::fromValue(pokerDeck_[i]);
    bestCategory_ = EvaluatePokerHand(pokerHand_, false);
    if (showBestPlay_) tutor_.showBestPlay(bestCategory_);
}

void PokerRound::draw() {
    isDrawPending_ = false;
    const unsigned held = heldMask();
    const HoldVerdict verdict = tutor_.judgeHolds(pokerHand_, held, bestCategory_);
    if (!verdict.accepted) {
        // The hand stays open with its holds; the next request draws whatever is held.
        isDrawPending_ = true;
        screen_.playSound(verdict.warningSound);
        return;
    }
    if (onDrawAccepted) {
        std::array<int, kHandSize> dealt{};
        for (int i = 0; i < kHandSize; ++i) dealt[i] = pokerDeck_[i];
        onDrawAccepted(dealt, held);
    }

    for (int i = 0; i < kHandSize; ++i) screen_.setHoldMarks(i, false);
    for (int i = 0; i < kHandSize; ++i) {
        if (isHeld_[i]) continue;
        screen_.hideSlot(i);
        pokerHand_[i] = cards::Card::fromValue(pokerDeck_[replacementPosition(i)]);
    }
    bestCategory_ = EvaluatePokerHand(pokerHand_, true);
    for (int i = 0; i < kHandSize; ++i) {
        if (isHeld_[i]) screen_.overlaySlot(i);
    }
    screen_.wait(600);

    for (int i = 0; i < kHandSize; ++i) {
        if (isHeld_[i]) continue;
        screen_.flyBackToSlot(i);
        screen_.playSound(kDealSound);
    }
    screen_.endFlights();
    screen_.wait(250);
    for (int i = 0; i < kHandSize; ++i) {
        if (isHeld_[i]) continue;
        screen_.showFace(i, pokerDeck_[replacementPosition(i)]);
        screen_.overlaySlot(i);
    }
    screen_.wait(200);

    payOut();
    if (autoDeal_) {
        screen_.wait(2500);
        isPokerBusy_ = false;
        deckClicked(3);
    }
}

void PokerRound::payOut() {
    std::array<int, kHandSize> finished{};
    for (int i = 0; i < kHandSize; ++i) finished[i] = pokerHand_[i].cardvalue;
    const auto payout = payoutIn(game_, finished, coins_);
    if (!payout) return;
    tutor_.resetToStripes();
    // The list's categories name jacks-or-better hands; other games' wins are not among them.
    if (gameInfo(game_).hasStrategyList) tutor_.showWin(bestCategory_);
    countUp(counters_.total, *payout, [&](int64_t shown) {
        setCounters(0, shown - counters_.total, 0);
        screen_.playSound(payout->sound);
        screen_.wait(500);
    });
    setCounters(0, 0, 1);
}

}  // namespace poker
