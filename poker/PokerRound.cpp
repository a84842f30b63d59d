/*
 * Runs one video poker round as a phase machine: waiting to deal, dealt, paying when something
 * pays, then drawn. Each command checks isLegal and answers with a CommandResult, while everything
 * the screen must show is queued with post and collected by takeEvents. deal shuffles, applies any
 * preset next deal, fixes the round's game, coins and hand count, and prepares the extra hands'
 * decks. draw asks the tutor, replaces unheld cards, draws the extra hands and pays.
 */
#include "poker/PokerRound.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <string>

#include "poker/EvaluatePokerHand.h"
#include "poker/PayTable.h"

namespace poker {
namespace {

std::string errorText(const char* procedure, const std::exception& e) {
    return std::string("Error  in  ") + procedure + " (  " + e.what() + "  )";
}

// The shuffled deck with the chosen cards moved to the dealt positions.
PokerDeck deckDealing(PokerDeck deck, const std::array<int, kHandSize>& cards) {
    for (int i = 0; i < kHandSize; ++i) {
        const auto at = std::find(deck.begin(), deck.end(), cards[i]);
        std::iter_swap(deck.begin() + i, at);
    }
    return deck;
}

constexpr CommandResult kAccepted{};
constexpr CommandResult kWrongPhase{Refusal::WrongPhase};

}  // namespace

std::string_view CommandResult::reason() const {
    switch (refusal) {
        case Refusal::None: return {};
        case Refusal::WrongPhase: return "the hand's phase does not take this command";
        case Refusal::NoSuchSlot: return "there is no such slot";
        case Refusal::DealsByItself: return "automatic dealing brings the next hand";
        case Refusal::CreditsShort: return "the credit meter cannot take the bet of every hand";
    }
    return {};
}

// A null random source means the program-wide one is used at each deal.
PokerRound::PokerRound(HandTutor& tutor, cards::RandomSource* random) : tutor_(tutor), random_(random) {}

// Bit i is set for held slot i, the layout that drawnHand and heldSet read.
unsigned PokerRound::heldMask() const {
    unsigned mask = 0;
    for (int i = 0; i < kHandSize; ++i) {
        if (isHeld_[i]) mask |= 1u << i;
    }
    return mask;
}

// Kept aside until the next deal, so a hand in progress keeps its game and coins.
void PokerRound::setGame(GameId game, int coins) {
    nextGame_ = game;
    nextCoins_ = validCoins(coins);
}

void PokerRound::setNextDeal(const std::array<int, kHandSize>& cards, std::optional<GameId> game, int coins) {
    std::array<bool, 52> seen{};
    for (int card : cards) {
        // One bad card drops the whole preset and keeps any earlier one, so {1, 2, 2, 3, 4}
        // changes nothing.
        if (card < 0 || card > 51 || seen[card]) return;
        seen[card] = true;
    }
    nextDeal_ = NextDeal{cards, game, validCoins(coins)};
}

// A deal is taken before the first hand and after a hand ends. Holds and the draw are taken only
// while cards are dealt, and completing the count-up only while paying.
bool PokerRound::isLegal(RoundCommand command) const {
    switch (command) {
        case RoundCommand::Deal: return phase_ == RoundPhase::WaitingToDeal || phase_ == RoundPhase::Drawn;
        case RoundCommand::ToggleHold:
        case RoundCommand::Draw: return phase_ == RoundPhase::Dealt;
        case RoundCommand::CompleteCountUp: return phase_ == RoundPhase::Paying;
    }
    return false;
}

std::vector<RoundCommand> PokerRound::legalCommands() const {
    std::vector<RoundCommand> legal;
    for (auto c : {RoundCommand::Deal, RoundCommand::ToggleHold, RoundCommand::Draw, RoundCommand::CompleteCountUp}) {
        if (isLegal(c)) legal.push_back(c);
    }
    return legal;
}

// The swap hands over every queued event and leaves the queue empty.
std::vector<RoundEvent> PokerRound::takeEvents() {
    std::vector<RoundEvent> taken;
    taken.swap(events_);
    return taken;
}

CommandResult PokerRound::deck(DeckRequest request) {
    // The deck control serves as the draw button once cards are dealt, so this test comes before
    // the phase check.
    if (phase_ == RoundPhase::Dealt) return draw();
    if (!isLegal(RoundCommand::Deal)) return kWrongPhase;
    if (autoDeal_ && request == DeckRequest::Click) return {Refusal::DealsByItself};
    return deal();
}

CommandResult PokerRound::toggleHold(int slot) {
    if (!isLegal(RoundCommand::ToggleHold)) return kWrongPhase;
    if (slot < 0 || slot >= kHandSize) return {Refusal::NoSuchSlot};
    isHeld_[slot] = !isHeld_[slot];
    post({.kind = RoundEvent::Kind::HoldChanged, .slot = slot, .held = isHeld_[slot]});
    return kAccepted;
}

void PokerRound::newScreen() {
    // A count-up in progress is finished first, so the won counter and HandOver are posted before
    // the reset. Events are posted only for slots that were held.
    if (phase_ == RoundPhase::Paying) completeCountUp();
    phase_ = RoundPhase::WaitingToDeal;
    for (int i = 0; i < kHandSize; ++i) {
        if (!isHeld_[i]) continue;
        isHeld_[i] = false;
        post({.kind = RoundEvent::Kind::HoldChanged, .slot = i, .held = false});
    }
}

std::array<int, kHandSize> PokerRound::dealOrder() {
    const bool reversed = isDealReversed_;
    isDealReversed_ = !isDealReversed_;
    if (reversed) return {4, 3, 2, 1, 0};
    return {0, 1, 2, 3, 4};
}

std::array<int, kHandSize> PokerRound::handValues() const {
    std::array<int, kHandSize> values{};
    for (int i = 0; i < kHandSize; ++i) values[i] = pokerHand_[i].value;
    return values;
}

void PokerRound::showCounters() { post({.kind = RoundEvent::Kind::CountersChanged, .counters = counters_}); }

CommandResult PokerRound::deal() {
    if (!isLegal(RoundCommand::Deal)) return kWrongPhase;
    // The preset's coins count only when the preset names a game, matching what is applied below.
    // Ten hands at 5 coins need 50 credits covered.
    const int coins = nextDeal_ && nextDeal_->game ? nextDeal_->coins : nextCoins_;
    // The meter stops at its limits and a single hand is always dealt; a deal
    // of several hands is refused unless the meter can take its whole bet.
    if (nextHands_ > 1 && !coversBet(counters_.total, static_cast<int64_t>(coins) * nextHands_))
        return {Refusal::CreditsShort};
    cards::RandomSource& random = random_ ? *random_ : cards::programRandom();
    // A fresh shuffle is made even with a preset, so the cards behind the chosen five stay in
    // random order.
    pokerDeck_ = shufflePokerDeck(random);
    game_ = nextGame_;
    coins_ = nextCoins_;
    hands_ = nextHands_;
    if (nextDeal_) {
        pokerDeck_ = deckDealing(pokerDeck_, nextDeal_->cards);
        if (nextDeal_->game) {
            game_ = *nextDeal_->game;
            coins_ = nextDeal_->coins;
        }
        nextDeal_.reset();
    }
    // Each further hand's order of the cards left is fixed at the deal, from the same stream.
    ownDecks_ = poker::ownDecks(pokerDeck_, hands_ - 1, random);
    otherHands_.clear();
    tally_ = {};
    startHand();
    return kAccepted;
}

void PokerRound::startHand() {
    const auto order = dealOrder();
    isHeld_ = {};
    // TableCleared carries handOnTable_ as it was before this deal, because the flag is set only
    // after the cards are turned.
    post({.kind = RoundEvent::Kind::TableCleared, .hands = hands_, .handOnTable = handOnTable_});
    // The hand count and the bet leave the counters at the deal, before any card is shown.
    counters_.hands = addClamped(counters_.hands, hands_);
    counters_.total = addClamped(counters_.total, -creditsBet());
    showCounters();
    for (int slot : order) post({.kind = RoundEvent::Kind::CardDealt, .slot = slot});

    RoundEvent turned{.kind = RoundEvent::Kind::CardsTurned, .turnedMask = 0x1Fu};
    for (int i = 0; i < kHandSize; ++i) {
        turned.cards[i] = pokerDeck_[i];
        pokerHand_[i] = cards::Card::fromValue(pokerDeck_[i]);
    }
    post(turned);
    handOnTable_ = true;
    phase_ = RoundPhase::Dealt;
    // Evaluated as a dealt hand, for the best-play display and for the tutor's judgement at the
    // draw.
    bestCategory_ = EvaluatePokerHand(pokerHand_, false);
    if (showBestPlay_) post({.kind = RoundEvent::Kind::BestPlayShown, .category = bestCategory_});
}

CommandResult PokerRound::draw() {
    if (!isLegal(RoundCommand::Draw)) return kWrongPhase;
    const unsigned held = heldMask();
    HoldVerdict verdict;
    try {
        verdict = tutor_.judgeHolds(pokerHand_, held, bestCategory_);
    } catch (const std::exception& e) {
        // The hand stays open as it was; the game goes on.
        post({.kind = RoundEvent::Kind::Failed, .text = errorText("showPokerHand", e)});
        return kAccepted;
    }
    if (!verdict.accepted) {
        // The hand stays open with its holds; the next request draws whatever is held.
        post({.kind = RoundEvent::Kind::DrawRefused, .sound = verdict.warningSound});
        return kAccepted;
    }
    // The order matters: drawOtherHands tallies the table hand's finished cards, and payOut then
    // reads that tally.
    replaceUnheld();
    if (hands_ > 1) drawOtherHands(held);
    payOut();
    return kAccepted;
}

void PokerRound::replaceUnheld() {
    RoundEvent accepted{
        .kind = RoundEvent::Kind::DrawAccepted, .hands = hands_, .heldMask = heldMask(), .category = bestCategory_};
    for (int i = 0; i < kHandSize; ++i) accepted.cards[i] = pokerDeck_[i];
    post(accepted);

    RoundEvent turned{.kind = RoundEvent::Kind::CardsTurned, .finished = true};
    for (int i = 0; i < kHandSize; ++i) {
        if (isHeld_[i]) continue;
        // Slot i takes deck position 5 + i. Holding slots 0 and 1 gives turnedMask 0b11100.
        pokerHand_[i] = cards::Card::fromValue(pokerDeck_[replacementPosition(i)]);
        post({.kind = RoundEvent::Kind::CardDealt, .slot = i});
        turned.turnedMask |= 1u << i;
    }
    turned.cards = handValues();
    post(turned);
    isHeld_ = {};
    // Re-evaluated as a finished hand, and payOut reads this category.
    bestCategory_ = EvaluatePokerHand(pokerHand_, true);
}

// The held cards go to every further hand; each draws from its own deck.
void PokerRound::drawOtherHands(unsigned held) {
    const auto first = handValues();
    // The table hand counts in the tally like any other hand, and a losing hand adds nothing.
    tally_.add(payLineOf(game_, first), payoutIn(game_, first, coins_).value_or(Payout{}).credits);
    for (size_t i = 0; i < ownDecks_.size(); ++i) {
        const auto finished = drawnHand(ownDecks_[i], held);
        otherHands_.push_back(finished);
        const int payLine = payLineOf(game_, finished);
        const auto payout = payoutIn(game_, finished, coins_);
        const int32_t credits = payout ? payout->credits : 0;
        tally_.add(payLine, credits);
        post({.kind = RoundEvent::Kind::HandDrawn,
              .hand = static_cast<int>(i) + 1,
              .hands = hands_,
              .cards = finished,
              .payLine = payout ? payLine : -1,
              .credits = credits});
    }
    post({.kind = RoundEvent::Kind::HandsTallied, .hands = hands_, .tally = tally_});
}

void PokerRound::payOut() {
    const auto finished = handValues();
    auto payout = payoutIn(game_, finished, coins_);
    int payLine = payout ? payLineOf(game_, finished) : -1;
    // The list's categories name jacks-or-better hands; other games' wins are not among them.
    const int16_t winner = payout && gameInfo(game_).hasStrategyList ? bestCategory_ : int16_t{0};
    // A multi-hand win pays the tally's total, capped at the int32 maximum. If the table hand
    // loses while the other hands pay 25 and 5, it pays 30, counted up at the pace of the hand on
    // the tally's front line.
    if (hands_ > 1 && tally_.credits > 0) {
        // Counted up at the pace and with the sound of the best line that paid.
        const std::array<int, kHandSize> best =
            tally_.lines.front().payLine == payLine ? finished : bestPaidHand(tally_.lines.front().payLine);
        const Payout top = payoutIn(game_, best, coins_).value_or(Payout{});
        const auto total = static_cast<int32_t>(std::min<int64_t>(tally_.credits, std::numeric_limits<int32_t>::max()));
        payout = Payout{total, top.countUpStep, top.sound};
        payLine = tally_.lines.front().payLine;
    }
    // Nothing paid, so the hand ends at once without a paying phase.
    if (!payout) {
        endHand();
        return;
    }
    // Posted with the counters from before the win is added, so the screen can count up from the
    // old total.
    post({.kind = RoundEvent::Kind::Paid,
          .hands = hands_,
          .category = winner,
          .payLine = payLine,
          .credits = payout->credits,
          .countUpStep = payout->countUpStep,
          .sound = payout->sound,
          .counters = counters_});
    counters_.total = addClamped(counters_.total, payout->credits);
    phase_ = RoundPhase::Paying;
}

// Returns the first extra hand on that line, else the table hand.
std::array<int, kHandSize> PokerRound::bestPaidHand(int payLine) const {
    for (const auto& hand : otherHands_)
        if (payLineOf(game_, hand) == payLine) return hand;
    return handValues();
}

CommandResult PokerRound::completeCountUp() {
    if (!isLegal(RoundCommand::CompleteCountUp)) return kWrongPhase;
    // Multi-hand play adds the tally's paying hands. A single hand reaches the paying phase only
    // when it pays, so it adds 1.
    counters_.won = addClamped(counters_.won, hands_ > 1 ? tally_.winningHands : 1);
    post({.kind = RoundEvent::Kind::CountUpCompleted, .counters = counters_});
    endHand();
    return kAccepted;
}

void PokerRound::endHand() {
    phase_ = RoundPhase::Drawn;
    post({.kind = RoundEvent::Kind::HandOver, .nextDealDue = autoDeal_});
}

}  // namespace poker
