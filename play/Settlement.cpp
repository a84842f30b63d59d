// Evaluating a hand and settling it: the knock and gin cases, the knock
// offer, the score panel and the end-of-hand procedures.
#include "play/GinGame.h"

#include "cards/Random.h"
#include "opponent/KeepValues.h"
#include "opponent/KnockPatterns.h"
#include "play/GameProcedures.h"
#include "play/ResultPanel.h"
#include "rules/Bank.h"
#include "rules/Deadwood.h"
#include "rules/ExactSolver.h"
#include "rules/HandSettlement.h"
#include "rules/ScoreText.h"

namespace play {

using cards::Card;
using detail::number;
using opponent::KnockFinding;
using opponent::Settlement;

namespace {

std::span<const Card> tenOf(const cards::Hand& hand) { return {hand.data(), 10}; }

// A deadwood list as the table reads it: the cards that count, then the
// laid-off ones with cardvalue -1 and rank 0; never without a slot.
std::vector<Card> deadwoodList(uint64_t unmelded, uint64_t laidOff) {
    std::vector<Card> list = rules::cardsOfMask(unmelded);
    for (uint64_t rest = laidOff; rest; rest &= rest - 1) {
        Card gone;
        gone.cardvalue = -1;
        list.push_back(gone);
    }
    if (list.empty()) list.emplace_back();
    return list;
}

}  // namespace

// --- Evaluation and settlement ---

void GinGame::GetMeldSets(Card* hand, int count) {
    procedure("GetMeldSets", [&] {
        const std::span<const Card> cards{hand, static_cast<size_t>(count)};
        const KnockFinding finding = opponent::evaluateHand(state_, cards);
        if (finding.grouped.size() > 0) {
            layOutComputerHand();
            view_->refreshHand(kNoCard, false, true);
        }
        settleKnock(finding, cards);
        opponent::assignPairValues(state_.cards.handComputer, state_.isComputerTurn);
    });
}

void GinGame::settleKnock(const KnockFinding& finding, std::span<const Card> hand) {
    // A hand is settled at most once, however often it is evaluated afterwards.
    if (state_.isHandOver) return;
    procedure("settleKnock", [&] {
        if (!state_.isComputerTurn) {
            settlePlayersHand(hand);
            return;
        }
        // The computer decides by its own shapes; the count is exact.
        switch (finding.settlement) {
            case Settlement::ComputerKnock: computerKnocks(finding); break;
            case Settlement::ComputerGin: computerGin(); break;
            default: break;
        }
    });
}

// The player's hand is judged by its best arrangement: no deadwood is a gin
// at once, a drawn hand within the knock limit is offered the knock.
void GinGame::settlePlayersHand(std::span<const Card> hand) {
    knockOffer_.reset();
    const rules::ExactArrangement best = rules::exactMinimum(hand);
    if (rules::cardMask(hand) == 0) return;
    if (best.isGin()) {
        playerGin(hand);
    } else if (state_.hasDrawn && best.deadwood <= state_.MAXDEADWOOD) {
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

bool GinGame::addToBank(int32_t& bank, long long change) { return rules::addToBank(bank, change, "settleKnock"); }

void GinGame::computerKnocks(const KnockFinding& f) {
    rules::HandState& s = state_;
    s.isHandOver = true;
    const int slot = rules::GetKnockDiscard(s, f.knockDiscard.cardvalue);
    if (f.panelBeforeDiscard) view_->setScorePanelVisible(true);
    ComputerDiscardCard(slot);
    if (!f.panelBeforeDiscard) view_->setScorePanelVisible(true);

    const rules::SettledHand settled = rules::settleHand(tenOf(s.cards.handComputer), tenOf(s.cards.handplayer));
    rules::HandResult result = rules::resultOf(settled, rules::Side::Computer);
    markDeadwood(settled, rules::Side::Computer);
    writeSettlement(panel_, result);
    if (result.end == rules::HandEnd::Undercut && !undercutSound.empty()) sound(undercutSound);
    publishPanel();
    status(panel_.lblKnock);
    view_->ShowPlayerDeadWood();
    view_->showComputerDeadWood();
    // An undercut comes off the computer's bank; the player's stays.
    const long long change = result.winner == rules::Side::Computer ? result.points : -result.points;
    if (isScoring && addToBank(prfComputerBank, change)) result.computerBankChange = static_cast<int32_t>(change);
    publishResult(result);
    WinnerComputerHoopla();
}

// The computer keeps its eleven cards: there is no discard after a gin.
void GinGame::computerGin() {
    rules::HandState& s = state_;
    s.isHandOver = true;
    view_->setScorePanelVisible(true);
    const rules::SettledHand settled = rules::settleHand(s.cards.handComputer, tenOf(s.cards.handplayer));
    rules::HandResult result = rules::resultOf(settled, rules::Side::Computer);
    markDeadwood(settled, rules::Side::Computer);
    writeSettlement(panel_, result);
    publishPanel();
    status(panel_.lblKnock);
    if (isScoring && addToBank(prfComputerBank, result.points)) result.computerBankChange = result.points;
    publishResult(result);
    WinnerComputerHoopla();
    view_->showComputerDeadWood();
    view_->ShowPlayerDeadWood();
}

void GinGame::playerGin(std::span<const Card> hand) {
    rules::HandState& s = state_;
    s.isHandOver = true;
    view_->setScorePanelVisible(true);
    const rules::SettledHand settled = rules::settleHand(hand, tenOf(s.cards.handComputer));
    rules::HandResult result = rules::resultOf(settled, rules::Side::Player);
    markDeadwood(settled, rules::Side::Player);
    writeSettlement(panel_, result);
    publishPanel();
    status(panel_.lblKnock);
    view_->showComputerDeadWood();
    if (isScoring && addToBank(prfPlayerBank, result.points)) result.playerBankChange = result.points;
    publishResult(result);
    WinnerPlayerHoopla();
}

// The hand goes on; the panel is prepared with the knock it offers.
void GinGame::playerKnockOffer(std::span<const Card> hand) {
    rules::HandState& s = state_;
    const rules::SettledHand settled = rules::settleHand(hand, tenOf(s.cards.handComputer));
    knockOffer_ = rules::resultOf(settled, rules::Side::Player);
    s.playerKnockDiscard = Card::fromValue(settled.knockDiscard);
    // The player's list: the deadwood, then the card the knock lets go.
    s.playerDeadwood = rules::cardsOfMask(settled.knockerUnmelded);
    s.playerDeadwood.push_back(s.playerKnockDiscard);
    writeSettlement(panel_, *knockOffer_);
    publishPanel();
    // The offer goes up once the panel holds the knock it offers.
    status(texts::kKnockOfferStart + std::string("(deadwood ") + number(settled.knockerDeadwood) + ")");
}

void GinGame::lblYourDeadWood_MouseDown(int button) {
    command(
        "lblYourDeadWood_MouseDown",
        [&] {
            const int step = button == 1 ? -1 : 1;
            panel_.lblYourDeadWood = rules::countText(rules::labelValue(panel_.lblYourDeadWood) + step);
            panel_.lblTotal = rules::countText(rules::labelValue(panel_.lblTotal) + step);
            rules::addToBank(prfComputerBank, step, "lblYourDeadWood_MouseDown");
            publishPanel();
        },
        false);
}

// --- End of hand ---

void GinGame::showStats() {
    panel_.statsBehind = prfPlayerBank < prfComputerBank;
    panel_.lblStatsLost = rules::countText(prfComputerBank);
    panel_.lblStatsWon = rules::countText(prfPlayerBank);
    const long long sum = static_cast<long long>(prfPlayerBank) + prfComputerBank;
    // With no points on either side the share cannot be formed: show none.
    panel_.lblStatsWonPercent =
        sum == 0 ? "00.0%" : rules::wonPercentText(static_cast<double>(prfPlayerBank) / static_cast<double>(sum));
    publishPanel();
}

void GinGame::publishPanel() { view_->updateScorePanel(panel_); }

void GinGame::publishResult(const rules::HandResult& result) {
    lastResult_ = result;
    lastResult_->scored = isScoring;
    if (resultListener_) resultListener_(*lastResult_);
}

void GinGame::publishTie() {
    rules::HandResult tie;
    tie.end = rules::HandEnd::Tie;
    publishResult(tie);
}

void GinGame::WinnerComputerHoopla() {
    procedure("WinnerComputerHoopla", [&] {
        showStats();
        cards::RandomSource& random = cards::programRandom();
        static const char* const kUndercutSounds[] = {"wavs/ohdear.wav", "wavs/doh.wav", "wavs/peek.wav"};
        undercutSound = kUndercutSounds[random.below(3)];
        if (random.below(10) + 1 == 7) {
            sound(random.below(2) == 0 ? "wavs/lost1.wav" : "wavs/lost2.wav");
        } else {
            sound("wavs/wrong.wav");
        }
        wait(500);
        state_.isHandInProgress = false;
        if (options_.prfShowHide) view_->showDrawnCard(true, true);
        view_->refreshWindow();
    });
}

void GinGame::WinnerPlayerHoopla() {
    procedure("WinnerPlayerHoopla", [&] {
        showStats();
        sound("wavs/pokerwin1.wav");
        state_.isHandInProgress = false;
        view_->refreshWindow();
    });
}

}  // namespace play
