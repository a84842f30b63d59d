// Evaluating a hand and settling it: the knock and gin cases, the knock
// offer, the score panel and the end-of-hand procedures.
#include "play/GinGame.h"

#include "cards/Random.h"
#include "opponent/KeepValues.h"
#include "opponent/KnockPatterns.h"
#include "play/GameProcedures.h"
#include "rules/Deadwood.h"
#include "rules/ScoreText.h"

namespace play {

using cards::Card;
using detail::number;
using opponent::KnockFinding;
using opponent::Settlement;
using rules::CardArray;

namespace {

// A knocker's deadwood made of one leftover card of rank 11 or more shows " 10".
std::string knockerDeadwoodText(const KnockFinding& f) {
    const bool singleCard = f.test == opponent::KnockTest::CanKnock333 || f.test == opponent::KnockTest::canKnock541;
    if (singleCard && !f.isGin && f.leftovers.size() > 0 && f.leftovers[0].rank > 10) return rules::fixedText(10);
    return rules::countText(f.k);
}

}  // namespace

// --- Evaluation and settlement ---

void GinGame::GetMeldSets(Card* hand, int count) {
    procedure("GetMeldSets", [&] {
        const KnockFinding finding = opponent::evaluateHand(state_, {hand, static_cast<size_t>(count)});
        if (finding.grouped.size() > 0) {
            layOutComputerHand();
            view_->refreshHand(kNoCard, false, true);
        }
        settleKnock(finding);
        opponent::assignPairValues(state_.cards.handComputer, state_.isComputerTurn);
    });
}

void GinGame::settleKnock(const KnockFinding& finding) {
    // A hand is settled at most once, however often it is evaluated afterwards.
    if (state_.isHandOver) return;
    procedure("settleKnock", [&] {
        switch (finding.settlement) {
            case Settlement::None: break;
            case Settlement::ComputerKnock: computerKnocks(finding); break;
            case Settlement::ComputerGin: computerGin(finding); break;
            case Settlement::PlayerGin: playerGin(finding); break;
            case Settlement::PlayerKnockOffer: playerKnockOffer(finding); break;
            case Settlement::PlayerKnockOfferThenGin:
                playerKnockOffer(finding);
                playerGin(finding);
                break;
        }
    });
}

void GinGame::computerKnocks(const KnockFinding& f) {
    rules::HandState& s = state_;
    s.isHandOver = true;
    const int slot = rules::GetKnockDiscard(s, f.knockDiscard.cardvalue);
    if (f.panelBeforeDiscard) view_->setScorePanelVisible(true);
    ComputerDiscardCard(slot);
    if (!f.panelBeforeDiscard) view_->setScorePanelVisible(true);

    panel_.lblKnock = texts::kComputerKnocks;
    panel_.lblGin = rules::fixedText(0);
    panel_.lblUndercut = rules::fixedText(0);
    CardArray m1 = f.meld1, m2 = f.meld2, m3 = f.meld3;
    const int p = rules::getDeadWoodCount(s, m1, m2, m3, true);
    const int c = f.k;
    panel_.lblYourDeadWood = rules::countText(p);
    panel_.lblComputerDeadwood = knockerDeadwoodText(f);
    int total = p - c;
    if (c < p) {
        panel_.lblTotal = rules::countText(total);
    } else {
        total -= 25;
        panel_.lblUndercut = rules::fixedText(25);
        panel_.lblTotal = number(total);
        if (!undercutSound.empty()) sound(undercutSound);
    }
    publishPanel();
    status(texts::kComputerKnocks);
    view_->ShowPlayerDeadWood();
    view_->showComputerDeadWood();
    if (isScoring) prfComputerBank += total;
    rules::HandResult result;
    result.end = c < p ? rules::HandEnd::Knock : rules::HandEnd::Undercut;
    result.knocker = rules::Side::Computer;
    result.winner = c < p ? rules::Side::Computer : rules::Side::Player;
    result.knockerDeadwood = c;
    result.defenderDeadwood = p;
    result.points = total < 0 ? -total : total;
    result.computerBankChange = isScoring ? total : 0;
    publishResult(result);
    WinnerComputerHoopla();
}

void GinGame::computerGin(const KnockFinding& f) {
    rules::HandState& s = state_;
    s.isHandOver = true;
    view_->setScorePanelVisible(true);
    panel_.lblKnock = texts::kComputerKnocksGin;
    panel_.lblGin = rules::fixedText(25);
    panel_.lblUndercut = rules::fixedText(0);
    CardArray m1 = f.meld1, m2 = f.meld2, m3 = f.meld3;
    const int p = rules::getDeadWoodCount(s, m1, m2, m3, false);
    panel_.lblYourDeadWood = rules::countText(p);
    panel_.lblComputerDeadwood = rules::fixedText(0);
    panel_.lblTotal = rules::countText(25 + p);
    publishPanel();
    status(texts::kComputerKnocksGin);
    if (isScoring) prfComputerBank += 25 + p;
    rules::HandResult result;
    result.end = rules::HandEnd::Gin;
    result.knocker = result.winner = rules::Side::Computer;
    result.defenderDeadwood = p;
    result.points = 25 + p;
    result.computerBankChange = isScoring ? result.points : 0;
    publishResult(result);
    WinnerComputerHoopla();
    view_->showComputerDeadWood();
    view_->ShowPlayerDeadWood();
}

void GinGame::playerGin(const KnockFinding& f) {
    rules::HandState& s = state_;
    s.isHandOver = true;
    view_->setScorePanelVisible(true);
    panel_.lblKnock = texts::kYouKnockGin;
    panel_.lblGin = rules::fixedText(25);
    panel_.lblUndercut = rules::fixedText(0);
    // Nothing lays off against gin: the marks of an offer made on this turn
    // (the run of five and four offers first) are taken back.
    if (offerMarkedComputerDeadwood_) s.computerDeadwood = computerDeadwoodBeforeOffer_;
    offerMarkedComputerDeadwood_ = false;
    CardArray m1 = f.meld1, m2 = f.meld2, m3 = f.meld3;
    const int c = rules::getDeadWoodCount(s, m1, m2, m3, false);
    panel_.lblComputerDeadwood = rules::countText(c);
    panel_.lblYourDeadWood = rules::fixedText(0);
    panel_.lblTotal = rules::countText(25 + c);
    publishPanel();
    status(texts::kYouKnockGin);
    view_->showComputerDeadWood();
    if (isScoring) prfPlayerBank += 25 + c;
    rules::HandResult result;
    result.end = rules::HandEnd::Gin;
    result.knocker = result.winner = rules::Side::Player;
    result.defenderDeadwood = c;
    result.points = 25 + c;
    result.playerBankChange = isScoring ? result.points : 0;
    publishResult(result);
    WinnerPlayerHoopla();
}

void GinGame::playerKnockOffer(const KnockFinding& f) {
    rules::HandState& s = state_;
    panel_.lblKnock = texts::kYouKnock;
    s.playerKnockDiscard = f.knockDiscard;
    panel_.lblGin = rules::fixedText(0);
    panel_.lblUndercut = rules::fixedText(0);
    computerDeadwoodBeforeOffer_ = s.computerDeadwood;
    offerMarkedComputerDeadwood_ = true;
    CardArray m1 = f.meld1, m2 = f.meld2, m3 = f.meld3;
    const int c = rules::getDeadWoodCount(s, m1, m2, m3, true);
    panel_.lblComputerDeadwood = rules::countText(c);
    panel_.lblYourDeadWood = knockerDeadwoodText(f);
    offeredKnock_ = rules::HandResult{};
    offeredKnock_.knocker = rules::Side::Player;
    offeredKnock_.knockerDeadwood = f.k;
    offeredKnock_.defenderDeadwood = c;
    offeredKnock_.end = f.k < c ? rules::HandEnd::Knock : rules::HandEnd::Undercut;
    offeredKnock_.winner = f.k < c ? rules::Side::Player : rules::Side::Computer;
    offeredKnock_.points = f.k < c ? c - f.k : f.k - c + 25;
    if (f.k < c) {
        panel_.lblTotal = rules::countText(c - f.k);
    } else {
        panel_.lblUndercut = rules::fixedText(25);
        panel_.lblTotal = number(c - f.k - 25);
    }
    publishPanel();
    // The offer goes up once the panel holds the knock it offers.
    status(texts::kKnockOfferStart + std::string("(deadwood ") + number(f.k) + ")");
}

void GinGame::lblYourDeadWood_MouseDown(int button) {
    command("lblYourDeadWood_MouseDown", [&] {
        const int step = button == 1 ? -1 : 1;
        panel_.lblYourDeadWood = rules::countText(rules::labelValue(panel_.lblYourDeadWood) + step);
        panel_.lblTotal = rules::countText(rules::labelValue(panel_.lblTotal) + step);
        prfComputerBank += step;
        publishPanel();
    }, false);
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
