#pragma once
// One game of gin rummy against the computer: the hand flow, the player's
// commands, the computer's turn and the settlement of each hand. The table
// forwards clicks and menu commands to the handlers below and draws what the
// engine asks through TableView.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "cards/GinCards.h"
#include "opponent/CardMemory.h"
#include "opponent/Strategy.h"
#include "play/GinOptions.h"
#include "play/TableView.h"
#include "rules/HandResult.h"
#include "rules/HandState.h"

namespace opponent {
struct KnockFinding;
class ExpertStrategy;
}  // namespace opponent
namespace rules {
struct SettledHand;
}

namespace play {

// Fixed texts the engine shows.
namespace texts {
inline constexpr const char* kComputerKnocks = "Computer Knocks";
inline constexpr const char* kComputerKnocksGin = "Computer Knocks Gin";
inline constexpr const char* kYouKnock = "You Knock";
inline constexpr const char* kYouKnockGin = "You Knock Gin";
inline constexpr const char* kKnockOfferStart = "Click here to knock ";
inline constexpr const char* kKnockOfferTrigger = "here to knock";
inline constexpr const char* kKnockBeforeDiscard = "Knock before you discard";
inline constexpr const char* kComputerStarts = "Computer turn to start..";
inline constexpr const char* kPlayerStarts = "Click the Deck or Reject stack..";
inline constexpr const char* kDiscardHint = "Click a card to discard";
inline constexpr const char* kTie = "The game is a tie";
inline constexpr const char* kDeckDownTie = "The Deck is down to 2 cards.\r\nThe game is a tie\r\nStart a new game?";
inline constexpr const char* kRejectTie = "The game is a tie..";
inline constexpr const char* kNewGameTitle = "Start a new game...?";
inline constexpr const char* kOnlyTwoPeeks = "Only 2 peeks per game..";
inline constexpr const char* kScoringDisabled = "Scoring will be disabled for this hand";
inline constexpr const char* kEnableScoring = "To enable scoring, please start a new hand";
}  // namespace texts

class GinGame {
public:
    explicit GinGame(GinOptions options = {});
    GinGame(const GinGame&) = delete;
    GinGame& operator=(const GinGame&) = delete;

    // The table that shows the game; nullptr puts back a quiet one.
    void attachView(TableView* view);
    TableView& view() { return *view_; }

    GinOptions& options() { return options_; }
    const GinOptions& options() const { return options_; }
    // The preferences dialog chose a variant: Simple and Standard set the
    // knock limit at once, Oklahoma waits for the next upcard.
    void setVariant(Variant variant);

    // --- State the table draws and the shell stores ---
    rules::HandState& state() { return state_; }
    const rules::HandState& state() const { return state_; }
    cards::GinCards& cards() { return state_.cards; }
    const cards::GinCards& cards() const { return state_.cards; }
    const ScorePanel& scorePanel() const { return panel_; }

    int32_t prfPlayerBank = 0;
    int32_t prfComputerBank = 0;
    bool isScoring = false;  // the current hand counts for the banks
    int peekCount = 0;       // peeks made in this hand
    bool computerStartsNext = false;
    std::string undercutSound;  // played when the computer's knock is undercut

    // Grows with every new hand and when the window closes. A procedure
    // suspended in a wait or flight gives up once it has changed.
    uint64_t handSerial() const { return handSerial_; }
    // The window is closing: a suspended turn or deal unwinds quietly.
    void closing();
    bool isClosing() const { return closing_; }

    // --- The player's commands ---
    void mnuPlayRummy_Click();         // Play Gin-Rummy: a new hand
    void cmdPlayAgain_Click();         // Play Again on the score panel
    void picDeal_Click();              // a click on the Deck
    void picReject_Click();            // a click on the Reject stack
    void DiscardPlayerCard(int slot);  // 0-9 a card of the hand, 10 the drawn card
    void PlayerKnocks();
    void mnuKnock_Click();
    void Form_DblClick();
    void lblstatus_Click();                      // knocks when the line offers it
    void lblYourDeadWood_MouseDown(int button);  // 1 takes a point off, others add one
    void mnuShowComputerHand_Click();
    void mnuPeek_Click();
    void mnuSortRank_Click();
    void mnuSortSuit_Click();
    // Menu states the table mirrors.
    bool peekEnabled() const { return options_.prfShowHide; }
    const char* showHandCaption() const { return options_.prfShowHide ? "Show Hand" : "Hide Hand"; }

    // --- Steps of the hand the table and tests may call ---
    // Builds, orders and deals a new hand into the collections.
    void shuffleCards();
    // Turns the upcard during the deal animation (once per deal; later calls
    // do nothing). In Oklahoma the upcard sets the knock limit.
    void turnUpcard();
    // Evaluates a hand: the ten knock-pattern tests, the settlement when a
    // side may knock or has gin, then the computer's partner values.
    // isComputerTurn tells whose hand it is.
    void GetMeldSets(cards::Card* hand, int count);

    // --- The computer's turn ---
    void computerPlay2();
    void ComputerDrawFromDeck();
    void ComputerDrawFromReject();
    void ComputerDiscardCard(int index);

    // --- Strategies ---
    // The strategy that plays the computer's side: the Expert at that
    // difficulty, nullptr for the Classic computer. A strategy set here (the
    // match tool's) takes precedence; nullptr goes back to the difficulty.
    opponent::Strategy* computerStrategy();
    void setComputerStrategy(opponent::Strategy* strategy) { strategyOverride_ = strategy; }
    // What each side has shown in this hand.
    const opponent::CardMemory& memory() const { return memory_; }
    // The table as one side sees it now.
    opponent::Situation situationOf(opponent::Seat seat) const;

    // --- End of hand ---
    void WinnerComputerHoopla();
    void WinnerPlayerHoopla();

    // --- Results ---
    // The latest hand that ended in this game; empty before the first.
    const std::optional<rules::HandResult>& lastResult() const { return lastResult_; }
    // The knock the player may make now, as it would settle; empty when no
    // knock is on offer.
    const std::optional<rules::HandResult>& knockOffer() const { return knockOffer_; }
    // Called once for every hand that ends: knock, gin, undercut or tie.
    void setResultListener(std::function<void(const rules::HandResult&)> listener) {
        resultListener_ = std::move(listener);
    }

private:
    class EntryScope;
    class PlayerActionScope;
    // The player's draw, discard or knock is still running in this hand (it
    // let events through); another one arriving meanwhile is refused.
    bool playerActionRunning() const;
    template <typename Body>
    void playerCommand(const char* name, Body&& body, bool showError);
    template <typename Body>
    void procedure(const char* name, Body&& body, bool showError = false);
    template <typename Body>
    void command(const char* name, Body&& body, bool showError = true);
    // Throws cards::Superseded when a new hand began (or the window closed)
    // while the current procedure let events through.
    void checkHandStillCurrent() const;
    void wait(int milliseconds);
    void fly(Place from, Place to, int cardNumber, int handPosition, bool merge);
    void status(const std::string& text);
    void message(const std::string& text);
    bool ask(const std::string& text, const std::string& title);
    void sound(const std::string& file);

    void newHand();
    bool dealStillRunning() const;
    void drawFromDeck();
    void drawFromReject();
    void discardPlayerCard(int slot);
    void playerKnocks();
    void offerTie(const char* text);
    void settleKnock(const opponent::KnockFinding& finding, std::span<const cards::Card> hand);
    void settlePlayersHand(std::span<const cards::Card> hand);
    void strategyPlay();
    void strategyKnocks(int discardValue);
    void computerKnocks(const opponent::KnockFinding& finding);
    void computerGin();
    void playerGin(std::span<const cards::Card> hand);
    void playerKnockOffer(std::span<const cards::Card> hand);
    // Both sides' deadwood lists from the settled arrangements, laid-off
    // cards kept in the defender's list with cardvalue -1 and rank 0.
    void markDeadwood(const rules::SettledHand& settled, rules::Side knocker);
    bool addToBank(int32_t& bank, long long change);
    void showStats();
    void publishResult(const rules::HandResult& result);
    void publishTie();
    void publishPanel();
    void layOutComputerHand();
    void sortPlayerHand(bool bySuit);
    void showVariantStatus();
    Place rejectLanding() const;
    Place rejectTakeOff(int upperBound) const;

    GinOptions options_;
    QuietTable quiet_;
    TableView* view_ = &quiet_;
    rules::HandState state_;
    ScorePanel panel_;
    uint64_t handSerial_ = 0;
    uint64_t expectedSerial_ = 0;  // the hand the running command belongs to
    int commandDepth_ = 0;         // commands running, nested ones included
    bool playerActing_ = false;
    uint64_t playerActingSerial_ = 0;
    bool closing_ = false;
    bool upcardTurned_ = false;
    bool discardHintShown_ = false;
    std::optional<rules::HandResult> knockOffer_;
    std::optional<rules::HandResult> lastResult_;
    std::function<void(const rules::HandResult&)> resultListener_;
    opponent::CardMemory memory_;
    std::shared_ptr<opponent::Strategy> computer_;  // none while Classic plays
    Difficulty computerDifficulty_ = Difficulty::Classic;
    opponent::Strategy* strategyOverride_ = nullptr;
    bool strategyTurn_ = false;  // a strategy plays the computer's turn now
};

}  // namespace play
