#include "play/GinGame.h"

#include <algorithm>
#include <array>

#include "cards/Random.h"
#include "diag/ErrorTail.h"
#include "opponent/KeepValues.h"
#include "opponent/KnockPatterns.h"
#include "rules/Deadwood.h"
#include "rules/ScoreText.h"

namespace play {
namespace {

using cards::Card;
using opponent::KnockFinding;
using opponent::Settlement;
using rules::CardArray;

constexpr const char* kModule = "frmMain";
constexpr const char* kDealSound = "wavs/deal.wav";
constexpr const char* kDropSound = "wavs/drop.wav";

std::string number(long long value) { return std::to_string(value); }

// A knocker's deadwood made of one leftover card of rank 11 or more shows " 10".
std::string knockerDeadwoodText(const KnockFinding& f) {
    const bool singleCard = f.test == opponent::KnockTest::CanKnock333 || f.test == opponent::KnockTest::canKnock541;
    if (singleCard && !f.isGin && f.leftovers.size() > 0 && f.leftovers[0].rank > 10) return rules::fixedText(10);
    return rules::countText(f.k);
}

}  // namespace

// Marks the hand a command from the table belongs to, and restores the outer
// command's hand when a command ran inside another one's wait.
class GinGame::EntryScope {
public:
    explicit EntryScope(GinGame& game) : game_(game), saved_(game.expectedSerial_) {
        game.expectedSerial_ = game.handSerial_;
    }
    ~EntryScope() { game_.expectedSerial_ = saved_; }
    EntryScope(const EntryScope&) = delete;
    EntryScope& operator=(const EntryScope&) = delete;

private:
    GinGame& game_;
    uint64_t saved_;
};

// Marks the player's action as running for the hand it belongs to.
class GinGame::PlayerActionScope {
public:
    explicit PlayerActionScope(GinGame& game)
        : game_(game), savedActing_(game.playerActing_), savedSerial_(game.playerActingSerial_) {
        game.playerActing_ = true;
        game.playerActingSerial_ = game.handSerial_;
    }
    ~PlayerActionScope() {
        game_.playerActing_ = savedActing_;
        game_.playerActingSerial_ = savedSerial_;
    }
    PlayerActionScope(const PlayerActionScope&) = delete;
    PlayerActionScope& operator=(const PlayerActionScope&) = delete;

private:
    GinGame& game_;
    bool savedActing_;
    uint64_t savedSerial_;
};

bool GinGame::playerActionRunning() const { return playerActing_ && playerActingSerial_ == handSerial_; }

template <typename Body>
void GinGame::playerCommand(const char* name, Body&& body, bool showError) {
    if (playerActionRunning()) return;
    PlayerActionScope acting(*this);
    command(name, std::forward<Body>(body), showError);
}

template <typename Body>
void GinGame::procedure(const char* name, Body&& body, bool showError) {
    bool superseded = false;
    diag::guarded(
        kModule, name,
        [&] {
            try {
                body();
            } catch (const HandSuperseded&) {
                superseded = true;
            }
        },
        showError ? diag::Report::Show : diag::Report::Save);
    if (superseded) throw HandSuperseded{};
}

template <typename Body>
void GinGame::command(const char* name, Body&& body, bool showError) {
    if (closing_) return;
    EntryScope scope(*this);
    try {
        procedure(name, std::forward<Body>(body), showError);
    } catch (const HandSuperseded&) {
        // A newer hand (or the closing window) took over while this command
        // waited; it leaves quietly without touching the new hand.
    }
}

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

void GinGame::checkHandStillCurrent() const {
    if (handSerial_ != expectedSerial_) throw HandSuperseded{};
}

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
    playerCommand("picDeal_Click", [&] { drawFromDeck(); }, true);
}

void GinGame::drawFromDeck() {
    rules::HandState& s = state_;
    if (s.isComputerTurn || s.isHandOver) return;
    if (s.isDeckOut) {
        offerTie(texts::kDeckDownTie);
        return;
    }
    if (s.hasDrawn || s.cards.dealDeck.empty()) return;

    const int upperBound = s.deckUpperBound();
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

void GinGame::picReject_Click() {
    playerCommand("picReject_Click", [&] { drawFromReject(); }, true);
}

void GinGame::drawFromReject() {
    rules::HandState& s = state_;
    if (s.hasDrawn || s.isComputerTurn || s.isHandOver || s.cards.rejectEmpty()) return;

    const int upperBound = s.rejectUpperBound();
    s.cards.handplayer[cards::kDrawnSlot].takeIdentityOf(s.cards.rejectStack.back());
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
    cards::resetRejectStack(state_.cards);
    mnuPlayRummy_Click();
}

// --- The player's discard ---

void GinGame::DiscardPlayerCard(int slot) {
    playerCommand("DiscardPlayerCard", [&] {
        // After a gin the eleven cards stay as they are; only a knock discards from a settled hand.
        if (!state_.isHandOver) discardPlayerCard(slot);
    }, false);
}

void GinGame::discardPlayerCard(int slot) {
    procedure("DiscardPlayerCard", [&] {
        rules::HandState& s = state_;
        cards::Hand& hand = s.cards.handplayer;
        const Card card = hand.at(slot);
        // Only a drawn card gives the player eleven cards to discard from.
        if (!s.hasDrawn) return;
        s.hasDrawn = false;

        sound(kDropSound);
        const bool drawn = slot == cards::kDrawnSlot;
        if (!drawn) view_->refreshHand(slot, true, false);
        fly(drawn ? Place{Spot::PlayerDraw, 0} : Place{Spot::PlayerHand, slot}, rejectLanding(), card.cardvalue,
            drawn ? kNoCard : slot, false);

        Card discarded;
        discarded.takeIdentityOf(card);
        s.cards.rejectStack.push_back(discarded);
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
    playerCommand("PlayerKnocks", [&] { playerKnocks(); }, false);
}

void GinGame::mnuKnock_Click() {
    playerCommand("mnuKnock_Click", [&] { playerKnocks(); }, true);
}

void GinGame::Form_DblClick() {
    playerCommand("Form_DblClick", [&] { playerKnocks(); }, false);
}

void GinGame::lblstatus_Click() {
    playerCommand("lblStatus_Click", [&] {
        if (view_->statusText().find(texts::kKnockOfferTrigger) != std::string::npos) playerKnocks();
    }, true);
}

void GinGame::playerKnocks() {
    procedure("PlayerKnocks", [&] {
        rules::HandState& s = state_;
        if (s.isHandOver) return;  // a hand is settled once
        if (!s.hasDrawn) {
            message(texts::kKnockBeforeDiscard);
            return;
        }
        const int deadwood = rules::countedDeadwood(s.playerDeadwood);
        if (deadwood > s.MAXDEADWOOD) {
            const std::string head = "Your current preference setting for Gin Rummy is ";
            switch (options_.variant) {
                case Variant::Simple:
                    message(head + "(simple).\r\nYou can only Knock Gin.");
                    return;
                case Variant::Standard:
                case Variant::Oklahoma:
                    message(head + (options_.variant == Variant::Standard ? "(standard)." : "(Oklahoma).") +
                            "\r\nYou can knock with " + number(s.MAXDEADWOOD) + " deadwood or less.\r\n" +
                            " Your current deadwood count is " + number(deadwood));
                    return;
            }
        }
        s.isHandOver = true;
        discardPlayerCard(rules::GetKnockDiscard(s, 0));
        view_->setScorePanelVisible(true);
        view_->showComputerDeadWood();
        view_->ShowPlayerDeadWood();
        const long long total = rules::labelValue(panel_.lblTotal);
        if (total > 0) {
            if (isScoring) prfPlayerBank += static_cast<int32_t>(total);
            WinnerPlayerHoopla();
        } else {
            WinnerComputerHoopla();
        }
    }, false);
}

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
    CardArray m1 = f.meld1, m2 = f.meld2, m3 = f.meld3;
    const int c = rules::getDeadWoodCount(s, m1, m2, m3, false);
    panel_.lblComputerDeadwood = rules::countText(c);
    panel_.lblYourDeadWood = rules::fixedText(0);
    panel_.lblTotal = rules::countText(25 + c);
    publishPanel();
    status(texts::kYouKnockGin);
    view_->showComputerDeadWood();
    if (isScoring) prfPlayerBank += 25 + c;
    WinnerPlayerHoopla();
}

void GinGame::playerKnockOffer(const KnockFinding& f) {
    rules::HandState& s = state_;
    panel_.lblKnock = texts::kYouKnock;
    s.playerKnockDiscard = f.knockDiscard;
    panel_.lblGin = rules::fixedText(0);
    panel_.lblUndercut = rules::fixedText(0);
    CardArray m1 = f.meld1, m2 = f.meld2, m3 = f.meld3;
    const int c = rules::getDeadWoodCount(s, m1, m2, m3, true);
    panel_.lblComputerDeadwood = rules::countText(c);
    panel_.lblYourDeadWood = knockerDeadwoodText(f);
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

// --- The computer's turn ---

void GinGame::computerPlay2() {
    procedure("computerPlay2", [&] {
        rules::HandState& s = state_;
        cards::Hand& hand = s.cards.handComputer;
        s.isComputerTurn = true;
        hand[cards::kDrawnSlot] = s.cards.rejectStack.back();
        hand[cards::kDrawnSlot].mark = 0;
        GetMeldSets(hand.data(), cards::kHandSlots);
        if (opponent::takesUpcard(hand)) {
            ComputerDrawFromReject();
        } else {
            ComputerDrawFromDeck();
        }
        const int discard = opponent::chooseDiscard(hand);
        if (!s.isHandOver) {
            wait(500);
            ComputerDiscardCard(discard);
        }
        s.isComputerTurn = false;
    });
}

void GinGame::ComputerDrawFromDeck() {
    procedure("ComputerDrawFromDeck", [&] {
        rules::HandState& s = state_;
        // The computer never takes one of the Deck's last three cards: the hand is a tie.
        if (s.deckUpperBound() < 3) s.isDeckOut = true;
        if (s.isDeckOut && !s.isHandOver) {
            s.isHandOver = true;
            s.isHandInProgress = false;
            message(texts::kTie);
        }
        wait(500);
        if (!s.isDeckOut && !s.isHandOver) {
            sound(kDealSound);
            const int upperBound = s.deckUpperBound();
            s.cards.handComputer[cards::kDrawnSlot].takeIdentityOf(s.cards.dealDeck.back());
            view_->hideDrawnCard(true);
            view_->thinDeck(upperBound);
            s.cards.dealDeck.pop_back();
            fly({Spot::Deck, 0}, {Spot::ComputerDraw, 0}, kFaceDown, kNoCard, true);
            view_->showDrawnCard(true, !options_.prfShowHide);
        }
        s.mayComputerKnock = true;
        GetMeldSets(s.cards.handComputer.data(), cards::kHandSlots);
    });
}

void GinGame::ComputerDrawFromReject() {
    procedure("ComputerDrawFromReject", [&] {
        rules::HandState& s = state_;
        cards::Hand& hand = s.cards.handComputer;
        if (s.isComputerTurn && !s.isHandOver) {
            wait(200);
            sound(kDealSound);
            const int upperBound = s.rejectUpperBound();
            const Place from = rejectTakeOff(upperBound);
            if (upperBound > 0) {
                hand[cards::kDrawnSlot].takeIdentityOf(s.cards.rejectStack.back());
                s.cards.rejectStack.pop_back();
            }
            view_->hideDrawnCard(true);
            view_->redrawRejectStack();
            fly(from, {Spot::ComputerDraw, 0}, hand[cards::kDrawnSlot].cardvalue, kNoCard, true);
            view_->showDrawnCard(true, true);
        }
        s.mayComputerKnock = true;
        GetMeldSets(hand.data(), cards::kHandSlots);
    });
}

void GinGame::ComputerDiscardCard(int index) {
    procedure("ComputerDiscardCard", [&] {
        rules::HandState& s = state_;
        cards::Hand& hand = s.cards.handComputer;
        const Card card = hand.at(index);
        const bool drawn = index == cards::kDrawnSlot;
        const Place to = rejectLanding();
        if (!drawn) view_->refreshHand(index, true, true);
        fly(drawn ? Place{Spot::ComputerDraw, 0} : Place{Spot::ComputerHand, index}, to, card.cardvalue, index,
            true);

        Card discarded;
        discarded.takeIdentityOf(card);
        s.cards.rejectStack.push_back(discarded);
        view_->redrawRejectStack();
        hand[index].takeIdentityOf(hand[cards::kDrawnSlot]);
        hand[index].mark = hand[cards::kDrawnSlot].mark;

        if (!s.isHandOver) {
            std::array<Card, 10> tenCards;
            std::copy_n(hand.begin(), 10, tenCards.begin());
            s.mayComputerKnock = false;
            GetMeldSets(tenCards.data(), 10);
        }
        view_->hideDrawnCard(true);
        view_->refreshHand(kNoCard, false, true);
        sound(kDropSound);
    });
}

// --- Places on the table ---

Place GinGame::rejectLanding() const {
    const int upperBound = state_.rejectUpperBound();
    return {Spot::RejectStack, std::min(upperBound, 2)};
}

Place GinGame::rejectTakeOff(int upperBound) const {
    return {Spot::RejectStack, std::clamp(upperBound - 1, 0, 2)};
}

void GinGame::layOutComputerHand() {
    int32_t x = 0;
    for (int i = 0; i < 10; ++i) {
        state_.cards.handComputer[i].left = x;
        x += options_.cardSpacing;
        if (i == 2 || i == 5) x = cards::addHalfStep(x, options_.cardSpacing);
    }
}

// --- The player's menu commands ---

void GinGame::mnuShowComputerHand_Click() {
    command("mnuShowComputerHand_Click", [&] {
        if (options_.prfShowHide) {
            if (state_.isHandInProgress) message(texts::kScoringDisabled);
            options_.prfShowHide = false;
            isScoring = false;
        } else {
            message(texts::kEnableScoring);
            options_.prfShowHide = true;
        }
        view_->computerHandVisibilityChanged();
    }, false);
}

void GinGame::mnuPeek_Click() {
    command("mnuPeek_Click", [&] {
        if (!options_.prfShowHide) return;
        if (peekCount >= 2) {
            message(texts::kOnlyTwoPeeks);
            return;
        }
        ++peekCount;
        if (cards::programRandom().below(5) + 1 == 3) sound("wavs/peek.wav");
        view_->peekComputerHand();
        checkHandStillCurrent();
    }, false);
}

void GinGame::mnuSortRank_Click() {
    command("mnuSortRank_Click", [&] { sortPlayerHand(false); }, false);
}

void GinGame::mnuSortSuit_Click() {
    command("mnuSortSuit_Click", [&] { sortPlayerHand(true); }, false);
}

void GinGame::sortPlayerHand(bool bySuit) {
    cards::Hand& hand = state_.cards.handplayer;
    std::stable_sort(hand.begin(), hand.begin() + 10, [bySuit](const Card& a, const Card& b) {
        return bySuit ? a.suit < b.suit : a.rank < b.rank;
    });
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
