// Evaluating a hand and settling it: the knock and gin cases, the knock
// offer, the score sheet and the end of a hand.
#include "cards/Random.h"
#include "diag/ErrorTail.h"
#include "opponent/KeepValues.h"
#include "opponent/KnockPatterns.h"
#include "play/GinGame.h"
#include "rules/Bank.h"
#include "rules/Deadwood.h"
#include "rules/ExactSolver.h"
#include "rules/HandSettlement.h"

namespace play {

using cards::Card;
using opponent::KnockFinding;
using opponent::Settlement;

namespace {

std::span<const Card> tenOf(const cards::Hand& hand) { return {hand.data(), 10}; }

// A deadwood list as the table reads it: the cards that count, then the
// laid-off ones with value -1 and rank 0; never without a slot.
std::vector<Card> deadwoodList(uint64_t unmelded, uint64_t laidOff) {
    std::vector<Card> list = rules::cardsOfMask(unmelded);
    for (uint64_t rest = laidOff; rest; rest &= rest - 1) {
        Card gone;
        gone.value = -1;
        list.push_back(gone);
    }
    if (list.empty()) list.emplace_back();
    return list;
}

}  // namespace

// The status line names the knocker and whether it was gin.
void GinGame::sayKnocked(const rules::HandResult& r) {
    StatusLine line;
    line.kind = StatusLine::Kind::Settled;
    line.knocker = r.knocker;
    line.gin = r.end == rules::HandEnd::Gin;
    say(line);
}

// --- Evaluation and settlement ---

void GinGame::evaluateHand(Card* hand, int count) {
    diag::guarded("frmMain", "evaluateHand", [&] {
        const std::span<const Card> cards{hand, static_cast<size_t>(count)};
        const KnockFinding finding = opponent::evaluateHand(state_, cards, keepValues_);
        if (finding.grouped.size() > 0) events_->handRearranged(true);
        if (state_.isComputerTurn) computerPanelFirst_ = finding.panelBeforeDiscard;
        settleKnock(cards);
        opponent::assignPairValues(state_.cards.computerHand, keepValues_, state_.isComputerTurn);
    });
}

void GinGame::settleKnock(std::span<const Card> hand) {
    // A hand is settled at most once, however often it is evaluated
    // afterwards; the computer's knock is its strategy's to decide.
    if (phase_ == Phase::HandOver || state_.isComputerTurn) return;
    settlePlayersHand(hand);
}

// The player's hand is judged by its best arrangement: no deadwood is a gin
// at once, a drawn hand within the knock limit is offered the knock.
void GinGame::settlePlayersHand(std::span<const Card> hand) {
    knockOffer_.reset();
    const rules::ExactArrangement best = rules::exactMinimum(hand);
    const uint64_t held = rules::cardMask(hand);
    if (held == 0) return;
    // Holding eleven, ten cards that meld are gin only once the eleventh is
    // thrown: the player is offered the knock and throws the card. Eleven
    // cards that all meld need no throw.
    const bool holdsEleven = hand.size() > 10 && !hand[cards::kDrawnSlot].isEmpty();
    const bool ginWithoutThrow = best.isGin() && (!holdsEleven || rules::exactMinimumDeadwood(held, false) == 0);
    if (ginWithoutThrow) {
        playerGin(hand);
    } else if (state_.hasDrawn && best.deadwood <= state_.knockLimit) {
        playerKnockOffer(hand);
    }
}

void GinGame::markDeadwood(const rules::SettledHand& settled, rules::Side knocker) {
    std::vector<Card> knockerList = deadwoodList(settled.knockerUnmelded, 0);
    std::vector<Card> defenderList = deadwoodList(settled.defenderUnmelded, settled.laidOff);
    const bool computerKnocked = knocker == rules::Side::Computer;
    state_.computerDeadwood = computerKnocked ? std::move(knockerList) : std::move(defenderList);
    state_.playerDeadwood = computerKnocked ? std::move(defenderList) : std::move(knockerList);
}

void GinGame::computerKnocks(const KnockFinding& f) {
    rules::HandState& s = state_;
    setPhase(Phase::HandOver);
    const int slot = rules::GetKnockDiscard(s, f.knockDiscard.value);
    if (f.panelBeforeDiscard) events_->scorePanelShown(true);
    computerDiscards(slot);
    if (!f.panelBeforeDiscard) events_->scorePanelShown(true);

    const rules::SettledHand settled = rules::settleHand(tenOf(s.cards.computerHand), tenOf(s.cards.playerHand));
    rules::HandResult result = rules::resultOf(settled, rules::Side::Computer);
    markDeadwood(settled, rules::Side::Computer);
    sheet_.settlement = result;
    sheet_.settled = true;
    if (result.end == rules::HandEnd::Undercut) sound(Sound::Undercut);
    events_->scorePanelChanged();
    sayKnocked(result);
    events_->handEndShown(false);
    events_->handEndShown(true);
    // An undercut comes off the computer's bank; the player's stays.
    const long long change = result.winner == rules::Side::Computer ? result.points : -result.points;
    if (isScoring && rules::addToBank(computerBank, change, "settleKnock")) {
        result.computerBankChange = static_cast<int32_t>(change);
    }
    endHand(result);
    computerWinsShow();
}

// The computer goes gin right after its draw. When ten of its eleven cards
// meld, the eleventh is thrown as with any knock; only eleven cards that all
// meld stay in the hand.
void GinGame::computerGin(int discardValue) {
    rules::HandState& s = state_;
    setPhase(Phase::HandOver);
    events_->scorePanelShown(true);
    const bool elevenMeld = rules::exactMinimumDeadwood(rules::cardMask(s.cards.computerHand), false) == 0;
    if (!elevenMeld) computerDiscards(rules::GetKnockDiscard(s, static_cast<int16_t>(discardValue)));
    const std::span<const Card> knocker =
        elevenMeld ? std::span<const Card>(s.cards.computerHand) : tenOf(s.cards.computerHand);
    const rules::SettledHand settled = rules::settleHand(knocker, tenOf(s.cards.playerHand));
    rules::HandResult result = rules::resultOf(settled, rules::Side::Computer);
    markDeadwood(settled, rules::Side::Computer);
    sheet_.settlement = result;
    sheet_.settled = true;
    events_->scorePanelChanged();
    sayKnocked(result);
    if (isScoring && rules::addToBank(computerBank, result.points, "settleKnock")) {
        result.computerBankChange = result.points;
    }
    endHand(result);
    computerWinsShow();
    events_->handEndShown(true);
    events_->handEndShown(false);
}

void GinGame::playerGin(std::span<const Card> hand) {
    rules::HandState& s = state_;
    setPhase(Phase::HandOver);
    events_->scorePanelShown(true);
    const rules::SettledHand settled = rules::settleHand(hand, tenOf(s.cards.computerHand));
    rules::HandResult result = rules::resultOf(settled, rules::Side::Player);
    markDeadwood(settled, rules::Side::Player);
    sheet_.settlement = result;
    sheet_.settled = true;
    events_->scorePanelChanged();
    sayKnocked(result);
    events_->handEndShown(true);
    events_->handEndShown(false);
    if (isScoring && rules::addToBank(playerBank, result.points, "settleKnock")) {
        result.playerBankChange = result.points;
    }
    endHand(result);
    playerWinsShow();
}

// The hand goes on; the panel is prepared with the knock it offers.
void GinGame::playerKnockOffer(std::span<const Card> hand) {
    rules::HandState& s = state_;
    const rules::SettledHand settled = rules::settleHand(hand, tenOf(s.cards.computerHand));
    knockOffer_ = rules::resultOf(settled, rules::Side::Player);
    s.playerKnockDiscard = Card::fromValue(settled.knockDiscard);
    // The player's list: the deadwood, then the card the knock lets go.
    s.playerDeadwood = rules::cardsOfMask(settled.knockerUnmelded);
    s.playerDeadwood.push_back(s.playerKnockDiscard);
    sheet_.settlement = knockOffer_;
    events_->scorePanelChanged();
    // The offer goes up once the panel holds the knock it offers.
    StatusLine offer;
    offer.kind = StatusLine::Kind::KnockOffer;
    offer.deadwood = settled.knockerDeadwood;
    say(offer);
}

// --- End of hand ---

void GinGame::showBanks() {
    sheet_.banksShown = true;
    sheet_.playerBank = playerBank;
    sheet_.computerBank = computerBank;
    events_->scorePanelChanged();
}

void GinGame::endHand(rules::HandResult result) {
    result.scored = isScoring;
    lastResult_ = result;
    events_->handEnded(*lastResult_);
    if (resultListener_) resultListener_(*lastResult_);
}

// The tie carries both sides' exact deadwood, the player's as the knocker's
// figures and the computer's as the defender's, for the end screen.
void GinGame::endInTie() {
    rules::HandResult tie;
    tie.end = rules::HandEnd::Tie;
    const rules::ExactArrangement player = rules::exactMinimum(rules::cardMask(tenOf(state_.cards.playerHand)), false);
    const rules::ExactArrangement computer =
        rules::exactMinimum(rules::cardMask(tenOf(state_.cards.computerHand)), false);
    tie.knockerDeadwood = player.deadwood;
    tie.defenderDeadwood = computer.deadwood;
    tie.knockerUnmelded = rules::cardsOfMask(player.leftovers);
    tie.defenderUnmelded = rules::cardsOfMask(computer.leftovers);
    state_.playerDeadwood = deadwoodList(player.leftovers, 0);
    state_.computerDeadwood = deadwoodList(computer.leftovers, 0);
    endHand(tie);
}

// A tie ends like any other hand: the panel with its figures and Play Again,
// both hands face up, and the status line says so.
void GinGame::showTieEnd() {
    sheet_.settlement = lastResult_;
    sheet_.settled = true;
    say({StatusLine::Kind::Tie});
    events_->scorePanelChanged();
    events_->scorePanelShown(true);
    events_->handEndShown(true);
    events_->handEndShown(false);
    showBanks();
}

void GinGame::computerWinsShow() {
    showBanks();
    sound(Sound::ComputerWins);
    events_->paused(Pause::Fanfare);
    if (options_.computerHandHidden) events_->drawnCardShown(true, true);
}

void GinGame::playerWinsShow() {
    showBanks();
    sound(Sound::PlayerWins);
}

}  // namespace play
