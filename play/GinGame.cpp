// The course of a hand: the deal, the player's draws, discard and knock
// commands, and the menu commands that touch the hand.
#include "play/GinGame.h"

#include <algorithm>
#include <array>

#include "cards/Random.h"
#include "cards/Superseded.h"
#include "opponent/KeepValues.h"
#include "opponent/KnockPatterns.h"
#include "play/GameProcedures.h"
#include "play/ResultPanel.h"
#include "rules/Deadwood.h"
#include "rules/ExactSolver.h"
#include "rules/HandSettlement.h"
#include "rules/ScoreText.h"

namespace play {

using cards::Card;
using detail::kDealSound;
using detail::kDropSound;
using detail::number;

GinGame::GinGame(GinOptions options) : options_(std::move(options)) {}

void GinGame::attachView(TableView* view) { view_ = view ? view : &quiet_; }

void GinGame::setVariant(Variant variant) {
    options_.variant = variant;
    if (variant == Variant::Simple) state_.MAXDEADWOOD = 0;
    if (variant == Variant::Standard) state_.MAXDEADWOOD = 10;
}

void GinGame::closing() {
    closing_ = true;
    ++handSerial_;
}

// --- Waits and everything else that lets events through ---

void GinGame::checkHandStillCurrent() const { cards::throwIfSuperseded(handSerial_, expectedSerial_); }

void GinGame::wait(int milliseconds) {
    view_->shortDelay(milliseconds);
    checkHandStillCurrent();
}

void GinGame::fly(Place from, Place to, int cardNumber, int handPosition, bool merge) {
    view_->AnimateCard(from, to, cardNumber, handPosition, merge);
    checkHandStillCurrent();
}

void GinGame::status(const std::string& text) {
    view_->ShowStatus(text);
    checkHandStillCurrent();
}

void GinGame::message(const std::string& text) {
    view_->MsgBox(text);
    checkHandStillCurrent();
}

bool GinGame::ask(const std::string& text, const std::string& title) {
    const bool yes = view_->askYesNo(text, title);
    checkHandStillCurrent();
    return yes;
}

void GinGame::sound(const std::string& file) {
    if (options_.prfSound) view_->playSound(file);
}

// --- The deal ---

void GinGame::shuffleCards() {
    procedure("shuffleCards", [&] {
        cards::GinCards& c = state_.cards;
        state_.isDealPending = true;
        cards::buildDeck(c);
        if (options_.prfDebugMode) {
            if (options_.preparedDeck) cards::applyPreparedOrder(c, options_.preparedDeck());
        } else {
            cards::shuffleDeck(c, cards::programRandom());
        }
        cards::deriveRankAndSuit(c);
        cards::dealHands(c, cards::DealLayout{options_.cardSpacing, options_.cardRaise, options_.cWidth});
        cards::buildDealDeck(c, false);
        cards::resetRejectStack(c);
        upcardTurned_ = false;
        state_.hasDrawn = false;
        state_.isDeckOut = false;
        state_.isComputerTurn = false;
        state_.isHandOver = false;
    });
}

void GinGame::turnUpcard() {
    if (upcardTurned_ || state_.cards.dealDeck.empty()) return;
    cards::turnUpcard(state_.cards);
    upcardTurned_ = true;
    if (options_.variant == Variant::Oklahoma) {
        const int16_t rank = state_.cards.rejectStack.back().rank;
        state_.MAXDEADWOOD = rank < 11 ? rank : 10;
    }
}

void GinGame::mnuPlayRummy_Click() {
    if (closing_) return;
    ++handSerial_;
    command("mnuPlayRummy_Click", [&] { newHand(); });
}

void GinGame::newHand() {
    rules::HandState& s = state_;
    s.MAXDEADWOOD = knockLimitAtNewHand(options_.variant, s.MAXDEADWOOD);
    isScoring = options_.prfShowHide;

    s.isDealing = true;
    cards::resetRejectStack(s.cards);
    s.playerDeadwood.assign(1, Card{});
    s.computerDeadwood.assign(1, Card{});
    knockOffer_.reset();
    memory_.clear();
    peekCount = 0;
    s.isDealPending = true;
    // Nothing of the last hand may knock at this deal.
    s.mayComputerKnock = false;
    panel_ = ScorePanel{};
    view_->setScorePanelVisible(false);
    view_->prepareNewHand();

    shuffleCards();
    view_->resetGraphics();
    checkHandStillCurrent();
    turnUpcard();
    s.isDealing = false;
    s.isDealPending = false;
    if (options_.prfMondrelAutoSort) sortPlayerHand(false);
    view_->dealFinished();

    s.computerDeadwood.assign(s.cards.handComputer.begin(), s.cards.handComputer.end());
    s.playerDeadwood.assign(s.cards.handplayer.begin(), s.cards.handplayer.end());

    s.isComputerTurn = false;
    GetMeldSets(s.cards.handplayer.data(), cards::kHandSlots);
    s.isComputerTurn = true;
    GetMeldSets(s.cards.handComputer.data(), cards::kHandSlots);
    s.isComputerTurn = false;
    if (options_.prfMondrelAutoSort) sortPlayerHand(false);

    view_->setCaption("Welcome  " + options_.currentPlayer);

    // The opener alternates from hand to hand, whatever becomes of this one.
    const bool computerOpens = computerStartsNext;
    computerStartsNext = !computerStartsNext;
    // A dealt gin has already ended the hand.
    if (s.isHandOver) return;
    s.isHandInProgress = true;
    if (computerOpens) {
        s.isComputerTurn = true;
        status(texts::kComputerStarts);
        computerPlay2();
        // The computer has opened; tell the player it is now their move.
        if (!s.isHandOver && !s.isComputerTurn) status(texts::kPlayerStarts);
    } else {
        status(texts::kPlayerStarts);
    }
}

void GinGame::cmdPlayAgain_Click() {
    view_->setScorePanelVisible(false);
    mnuPlayRummy_Click();
}

// --- The player's draws ---

void GinGame::picDeal_Click() {
    playerCommand(
        "picDeal_Click", [&] { drawFromDeck(); }, true);
}

void GinGame::drawFromDeck() {
    rules::HandState& s = state_;
    if (s.isComputerTurn || s.isHandOver || dealStillRunning()) return;
    if (s.isDeckOut) {
        offerTie(texts::kDeckDownTie);
        return;
    }
    if (s.hasDrawn || s.cards.dealDeck.empty()) return;

    const int upperBound = s.deckUpperBound();
    if (!s.cards.rejectEmpty()) memory_.passed(opponent::Seat::Player, s.cards.rejectStack.back().cardvalue);
    s.cards.handplayer[cards::kDrawnSlot].takeIdentityOf(s.cards.dealDeck.back());
    // The card always leaves the Deck; with two cards left under it the hand is a tie.
    s.cards.dealDeck.pop_back();
    if (upperBound < 3) s.isDeckOut = true;
    view_->thinDeck(upperBound);
    s.hasDrawn = true;
    sound(kDealSound);
    fly({Spot::Deck, 0}, {Spot::PlayerDraw, 0}, kFaceDown, kNoCard, false);
    view_->showDrawnCard(false, true);
    if (!discardHintShown_) {
        discardHintShown_ = true;
        status(texts::kDiscardHint);
    }

    GetMeldSets(s.cards.handplayer.data(), cards::kHandSlots);
    if (s.isDeckOut && !s.isHandOver) offerTie(texts::kDeckDownTie);
}

// Until the upcard is turned the piles are not yet the hand's: a draw would
// take the upcard-to-be or the empty placeholder.
bool GinGame::dealStillRunning() const { return state_.isDealing || state_.isDealPending; }

void GinGame::picReject_Click() {
    playerCommand(
        "picReject_Click", [&] { drawFromReject(); }, true);
}

void GinGame::drawFromReject() {
    rules::HandState& s = state_;
    if (s.isComputerTurn || s.isHandOver || dealStillRunning()) return;
    if (s.hasDrawn || s.cards.rejectEmpty()) {
        // Holding the card that left the Deck down to two, the tie is offered again.
        if (s.isDeckOut) offerTie(texts::kRejectTie);
        return;
    }

    const int upperBound = s.rejectUpperBound();
    s.cards.handplayer[cards::kDrawnSlot].takeIdentityOf(s.cards.rejectStack.back());
    memory_.took(opponent::Seat::Player, s.cards.rejectStack.back().cardvalue);
    s.cards.rejectStack.pop_back();
    view_->redrawRejectStack();
    s.hasDrawn = true;
    sound(kDealSound);
    fly(rejectTakeOff(upperBound), {Spot::PlayerDraw, 0}, s.cards.handplayer[cards::kDrawnSlot].cardvalue, kNoCard,
        false);
    view_->showDrawnCard(false, true);

    GetMeldSets(s.cards.handplayer.data(), cards::kHandSlots);
    if (s.isDeckOut && !s.isHandOver) offerTie(texts::kRejectTie);
}

void GinGame::offerTie(const char* text) {
    if (!ask(text, texts::kNewGameTitle)) return;
    if (!state_.isHandOver) publishTie();
    cards::resetRejectStack(state_.cards);
    mnuPlayRummy_Click();
}

// --- The player's discard ---

void GinGame::DiscardPlayerCard(int slot) {
    playerCommand(
        "DiscardPlayerCard",
        [&] {
            // After a gin the eleven cards stay as they are; only a knock discards from a settled hand.
            if (!state_.isHandOver) discardPlayerCard(slot);
        },
        false);
}

void GinGame::discardPlayerCard(int slot) {
    procedure("DiscardPlayerCard", [&] {
        rules::HandState& s = state_;
        cards::Hand& hand = s.cards.handplayer;
        const Card card = hand.at(slot);
        // Only a drawn card gives the player eleven cards to discard from.
        if (!s.hasDrawn) return;
        s.hasDrawn = false;
        knockOffer_.reset();

        sound(kDropSound);
        const bool drawn = slot == cards::kDrawnSlot;
        if (!drawn) view_->refreshHand(slot, true, false);
        fly(drawn ? Place{Spot::PlayerDraw, 0} : Place{Spot::PlayerHand, slot}, rejectLanding(), card.cardvalue,
            drawn ? kNoCard : slot, false);

        Card discarded;
        discarded.takeIdentityOf(card);
        s.cards.rejectStack.push_back(discarded);
        memory_.discarded(opponent::Seat::Player, card.cardvalue);
        view_->redrawRejectStack();
        hand[slot].takeIdentityOf(hand[cards::kDrawnSlot]);
        view_->hideDrawnCard(false);
        view_->refreshHand(kNoCard, false, false);
        if (s.isHandOver) return;

        std::array<Card, 10> tenCards;
        std::copy_n(hand.begin(), 10, tenCards.begin());
        GetMeldSets(tenCards.data(), 10);
        if (s.isHandOver) return;  // the discard completed a gin

        showVariantStatus();
        s.mayComputerKnock = false;
        s.isComputerTurn = true;
        computerPlay2();
    });
}

void GinGame::showVariantStatus() {
    const std::string shown = view_->statusText();
    switch (options_.variant) {
        case Variant::Oklahoma:
            if (shown.find("Oklahoma Gin Rummy") == std::string::npos) {
                status("Playing Oklahoma Gin Rummy.." + number(state_.MAXDEADWOOD) + " or less to knock");
            }
            break;
        case Variant::Standard:
            if (shown.find("Standard Gin Rummy") == std::string::npos) status("Playing Standard Gin Rummy.");
            break;
        case Variant::Simple:
            if (shown != "Playing Simple Gin Rummy.") status("Playing Simple Gin Rummy.");
            break;
    }
}

// --- Knocking ---

void GinGame::PlayerKnocks() {
    playerCommand(
        "PlayerKnocks", [&] { playerKnocks(); }, false);
}

void GinGame::mnuKnock_Click() {
    playerCommand(
        "mnuKnock_Click", [&] { playerKnocks(); }, true);
}

void GinGame::Form_DblClick() {
    playerCommand(
        "Form_DblClick", [&] { playerKnocks(); }, false);
}

void GinGame::lblstatus_Click() {
    playerCommand(
        "lblStatus_Click",
        [&] {
            if (knockOffer_) playerKnocks();
        },
        true);
}

void GinGame::playerKnocks() {
    procedure(
        "PlayerKnocks",
        [&] {
            rules::HandState& s = state_;
            if (s.isHandOver) return;  // a hand is settled once
            if (!s.hasDrawn) {
                message(texts::kKnockBeforeDiscard);
                return;
            }
            // The deadwood of the best arrangement, after the best discard.
            const int deadwood = rules::exactMinimum(s.cards.handplayer).deadwood;
            if (deadwood > s.MAXDEADWOOD) {
                const std::string head = "Your current preference setting for Gin Rummy is ";
                switch (options_.variant) {
                    case Variant::Simple: message(head + "(simple).\r\nYou can only Knock Gin."); return;
                    case Variant::Standard:
                    case Variant::Oklahoma:
                        message(head + (options_.variant == Variant::Standard ? "(standard)." : "(Oklahoma).") +
                                "\r\nYou can knock with " + number(s.MAXDEADWOOD) + " deadwood or less.\r\n" +
                                " Your current deadwood count is " + number(deadwood));
                        return;
                }
            }
            const rules::SettledHand settled =
                rules::settleHand(s.cards.handplayer, std::span<const Card>(s.cards.handComputer.data(), 10));
            rules::HandResult result = rules::resultOf(settled, rules::Side::Player);
            s.isHandOver = true;
            s.playerKnockDiscard = Card::fromValue(settled.knockDiscard);
            discardPlayerCard(rules::GetKnockDiscard(s, 0));
            markDeadwood(settled, rules::Side::Player);
            writeSettlement(panel_, result);
            publishPanel();
            view_->setScorePanelVisible(true);
            view_->showComputerDeadWood();
            view_->ShowPlayerDeadWood();
            // The offer to knock has been taken: the status line says what happened.
            status(panel_.lblKnock);
            if (result.winner == rules::Side::Player) {
                if (isScoring && addToBank(prfPlayerBank, result.points)) result.playerBankChange = result.points;
                publishResult(result);
                WinnerPlayerHoopla();
            } else {
                // An undercut knock changes neither bank.
                publishResult(result);
                WinnerComputerHoopla();
            }
        },
        false);
}

// --- The player's menu commands ---

void GinGame::mnuShowComputerHand_Click() {
    command(
        "mnuShowComputerHand_Click",
        [&] {
            if (options_.prfShowHide) {
                if (state_.isHandInProgress) message(texts::kScoringDisabled);
                options_.prfShowHide = false;
                isScoring = false;
            } else {
                message(texts::kEnableScoring);
                options_.prfShowHide = true;
            }
            view_->computerHandVisibilityChanged();
        },
        false);
}

void GinGame::mnuPeek_Click() {
    command(
        "mnuPeek_Click",
        [&] {
            if (!options_.prfShowHide) return;
            if (peekCount >= 2) {
                message(texts::kOnlyTwoPeeks);
                return;
            }
            ++peekCount;
            if (cards::programRandom().below(5) + 1 == 3) sound("wavs/peek.wav");
            view_->peekComputerHand();
            checkHandStillCurrent();
        },
        false);
}

void GinGame::mnuSortRank_Click() {
    command(
        "mnuSortRank_Click", [&] { sortPlayerHand(false); }, false);
}

void GinGame::mnuSortSuit_Click() {
    command(
        "mnuSortSuit_Click", [&] { sortPlayerHand(true); }, false);
}

void GinGame::sortPlayerHand(bool bySuit) {
    cards::Hand& hand = state_.cards.handplayer;
    std::stable_sort(hand.begin(), hand.begin() + 10,
                     [bySuit](const Card& a, const Card& b) { return bySuit ? a.suit < b.suit : a.rank < b.rank; });
    int32_t x = 0;
    for (int i = 0; i < 10; ++i) {
        hand[i].left = x;
        hand[i].top = options_.cardRaise;
        x += options_.cardSpacing;
        if (i == 2 || i == 5) x = cards::addHalfStep(x, options_.cardSpacing);
        hand[i].right = i == 9 ? hand[i].left + options_.cWidth : x;
    }
    view_->refreshHand(kNoCard, false, false);
}

}  // namespace play
