#pragma once
// One game of gin rummy against the computer, as an engine with an explicit
// phase. The table, the keyboard, hints, self-play and tests give it
// commands in the game's words; each is checked against the phase, and one
// the phase does not allow changes nothing and says why. A command runs to
// its end at once (the computer's answer included) and tells the table what
// happened through GameEvents; the engine never waits for the table.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "cards/GinCards.h"
#include "cards/Random.h"
#include "opponent/CardMemory.h"
#include "opponent/KeepValues.h"
#include "opponent/Strategy.h"
#include "play/GameEvents.h"
#include "play/GinOptions.h"
#include "rules/HandResult.h"
#include "rules/HandState.h"

namespace opponent {
struct KnockFinding;
}  // namespace opponent
namespace rules {
struct SettledHand;
}

namespace play {

// Where a hand stands.
enum class Phase {
    Idle,            // no hand dealt yet
    Dealing,         // the cards go out; only inside the new-hand command
    PlayerDraws,     // the player takes the upcard or the top of the Deck
    PlayerDiscards,  // the player holds eleven: discard or knock
    TieOffered,      // the Deck is down to its last cards: the player answers the question
    ComputerTurn,    // the computer is to play: the table issues its turn, or the command that handed it over plays it
    HandOver,        // settled or tied; a new hand may be dealt
};
const char* phaseName(Phase phase);

enum class Command {
    NewHand,
    DrawFromDeck,
    TakeUpcard,
    Discard,
    Knock,
    AcceptKnockOffer,  // the status line's offer to knock
    AnswerQuestion,
    SortByRank,
    SortBySuit,
    ArrangeHand,  // the player orders the ten cards between draws
    ToggleComputerHand,
    Peek,
    AdjustDeadwood,
    Undo,          // takes back the player's discard until the computer moves, or the draw before it
    ComputerTurn,  // the computer plays its turn
};
const char* commandName(Command command);
// Every command, in the order above.
std::span<const Command> allCommands();

// Why a command changed nothing.
enum class Refusal {
    None,
    Busy,             // another command is still running (an event handler gave it)
    Closing,          // the window is closing
    NotNow,           // the phase does not take this command
    NoKnockOffered,   // nothing to accept: the status line offers no knock
    DeadwoodTooHigh,  // a knock with more deadwood than the variant allows
    NoSuchCard,       // a slot or an order that does not name the player's cards
    NoPeeksLeft,      // two peeks a hand
    PeekHidden,       // peeking needs the computer's hand face down
    NothingToUndo,    // the player has neither drawn nor discarded in this hand
    ComputerMoved,    // the computer has already answered the player's last discard
};
const char* refusalText(Refusal refusal);

struct CommandResult {
    Refusal refusal = Refusal::None;
    bool accepted() const { return refusal == Refusal::None; }
    explicit operator bool() const { return accepted(); }
};

// One draw or discard of a hand, with what the mover held before it: the
// record an undo or a review of the hand reads.
struct MoveRecord {
    enum class Kind { DrawFromDeck, TakeUpcard, Discard, Knock };
    opponent::Seat seat = opponent::Seat::Player;
    Kind kind = Kind::DrawFromDeck;
    int card = -1;  // the card taken or thrown (-1: a card from the Deck the other side cannot see)
    opponent::Situation before;
    int knockOffered = -1;  // the card the knock on offer would throw, -1 when none was offered
};

// What the score panel shows, as data; the table formats it.
struct ScoreSheet {
    std::optional<rules::HandResult> settlement;  // the hand as settled, or the knock on offer
    bool settled = false;                         // the settlement ended the hand
    int deadwoodAdjustment = 0;                   // the player's corrections of their deadwood figure
    bool banksShown = false;                      // the banks were shown at the end of a hand
    int32_t playerBank = 0;                       // as shown then
    int32_t computerBank = 0;
};

class GinGame {
public:
    explicit GinGame(GinOptions options = {});
    GinGame(const GinGame&) = delete;
    GinGame& operator=(const GinGame&) = delete;

    // The table that is told what happens; nullptr puts back a quiet one.
    void attachEvents(GameEvents* events);

    GinOptions& options() { return options_; }
    const GinOptions& options() const { return options_; }
    // The preferences dialog chose a variant: Simple and Standard set the
    // knock limit at once, Oklahoma waits for the next upcard.
    void setVariant(Variant variant);

    // --- State the table draws and the shell stores ---
    Phase phase() const { return phase_; }
    const rules::HandState& state() const { return state_; }
    const cards::GinCards& cards() const { return state_.cards; }
    // The Deck is down to its last cards: the hand is a tie once a side must draw again.
    bool isDeckOut() const { return deckOut_; }
    // A hand has been dealt and is not settled yet.
    bool isHandInProgress() const;
    int knockLimit() const { return state_.knockLimit; }
    const ScoreSheet& scoreSheet() const { return sheet_; }
    // What the status line says now.
    const StatusLine& status() const { return status_; }
    // The player's cards, for the table to reorder them as the player arranges the hand.
    cards::Hand& playerCardsForArranging() { return state_.cards.playerHand; }

    int32_t playerBank = 0;
    int32_t computerBank = 0;
    bool isScoring = false;  // the current hand counts for the banks
    int peekCount = 0;       // peeks made in this hand
    bool computerStartsNext = false;

    // Grows with every new hand.
    uint64_t handSerial() const { return handSerial_; }

    // The window is closing: every later command is refused.
    void closing() { closing_ = true; }
    bool isClosing() const { return closing_; }

    // --- Commands ---
    // Whether the command would be taken now, and the commands that would.
    CommandResult check(Command command) const;
    std::vector<Command> legalCommands() const;

    CommandResult newHand();
    CommandResult drawFromDeck();
    CommandResult takeUpcard();
    CommandResult discard(int slot);  // 0-9 a card of the hand, 10 the drawn card
    CommandResult discardCard(int value);
    // Knocks (or goes gin) with the card the exact count lets go.
    CommandResult knock();
    // Knocks (or goes gin) throwing this card of the eleven, when the ten
    // left are within the knock limit: the player chose among several throws.
    CommandResult knockWith(int discardValue);
    // The status line offers the knock: take it.
    CommandResult acceptKnockOffer();
    // Yes to the tie offer ends the hand as a tie and deals a new one.
    CommandResult answerQuestion(bool yes);
    CommandResult sortByRank();
    CommandResult sortBySuit();
    // The ten cards of the hand in this order (card values), between draws or
    // while holding eleven (the drawn card stays apart).
    CommandResult arrangeHand(const std::vector<int>& order);
    CommandResult toggleComputerHand();  // Show Hand / Hide Hand
    CommandResult peek();
    // The player corrects the deadwood figure of the panel: -1 or +1. The
    // computer's bank follows.
    CommandResult adjustDeadwood(int step);
    // Takes back the player's last move: a discard the computer has not
    // answered yet, or the draw while the player holds eleven. The card goes
    // back where it came from and the hand is no longer scored.
    CommandResult undo();
    // The computer plays its turn: the table issues it after its pause.
    CommandResult playComputerTurn();
    // On, a discard (or a deal the computer opens) leaves the hand in
    // ComputerTurn until the table issues playComputerTurn(); off (tools and
    // tests), the command that hands the computer the turn plays it at once.
    void setTableIssuesComputerTurn(bool on) { tableIssuesComputerTurn_ = on; }
    // A move of this hand was taken back: the hand is not scored.
    bool moveTakenBack() const { return moveTakenBack_; }

    // Menu states the table mirrors.
    bool peekEnabled() const { return options_.computerHandHidden; }

    // --- Evaluation, for tools and benchmarks ---
    // Evaluates a hand as the Classic computer does: the ten knock-pattern
    // tests, the settlement when a side may knock or has gin, then the
    // computer's partner values. isComputerTurn of the state tells whose hand it is.
    void evaluateHand(cards::Card* hand, int count);
    // The cards and evaluation state, writable: tools and tests set up a position (a Deck run down).
    rules::HandState& positionForSetUp() { return state_; }

    // --- Strategies ---
    // The strategy that plays the computer's side: the Classic, Expert or
    // Master at that difficulty. A strategy set here (the match tool's) takes
    // precedence; nullptr goes back to the difficulty.
    opponent::Strategy* computerStrategy();
    void setComputerStrategy(opponent::Strategy* strategy) { strategyOverride_ = strategy; }
    // What each side has shown in this hand.
    const opponent::CardMemory& memory() const { return memory_; }
    // The table as one side sees it now.
    opponent::Situation situationOf(opponent::Seat seat) const;
    // Every draw and discard of this hand, in order.
    const std::vector<MoveRecord>& moves() const { return moves_; }

    // --- Results ---
    // The latest hand that ended in this game; empty before the first.
    const std::optional<rules::HandResult>& lastResult() const { return lastResult_; }
    // The knock the player may make now, as it would settle; empty when no
    // knock is on offer.
    const std::optional<rules::HandResult>& knockOffer() const { return knockOffer_; }
    // The card the knock on offer lets go.
    int knockOfferDiscard() const { return state_.playerKnockDiscard.value; }
    // Called once for every hand that ends: knock, gin, undercut or tie.
    void setResultListener(std::function<void(const rules::HandResult&)> listener) {
        resultListener_ = std::move(listener);
    }

private:
    // The hand as it stood before the player's draw or discard: what an undo puts back.
    struct UndoPoint {
        rules::HandState state;
        opponent::CardMemory memory;
        opponent::KeepValues keepValues{};
        ScoreSheet sheet;
        size_t moveCount = 0;
        bool deckOut = false;
        bool discardHintShown = false;
        std::optional<rules::HandResult> knockOffer;
        StatusLine status;
    };

    class Running;
    template <typename Body>
    CommandResult run(Command command, const char* name, Body&& body, bool showError = true);
    Refusal phaseRefusal(Command command) const;
    void setPhase(Phase phase);

    void say(const StatusLine& status);
    void sayKnocked(const rules::HandResult& result);
    void sound(Sound sound);

    void dealNewHand();
    void shuffleCards();
    void turnUpcard();
    void tellComputerOfDeal();
    void playerDrawsFromDeck();
    void playerTakesUpcard();
    void offerTie(TieQuestion question);
    void throwPlayerCard(int slot);
    void playerDiscards(int slot);
    Refusal playerKnocks(int chosenDiscard = -1);
    void record(opponent::Seat seat, MoveRecord::Kind kind, int card);
    void keepUndoPoint();
    void restore(UndoPoint point);
    void takeBack();
    void takeBackDraw(UndoPoint point, const MoveRecord& draw);
    void takeBackDiscard(UndoPoint point, const MoveRecord& discard);
    void openingPause(Pause pause);
    Refusal undoRefusal() const;

    void computerTurn();
    void strategyTurn();
    void computerDrawsFromDeck();
    void computerTakesUpcard();
    void computerDiscards(int index);
    void strategyKnocks(int discardValue);

    void settleKnock(std::span<const cards::Card> hand);
    void settlePlayersHand(std::span<const cards::Card> hand);
    void computerKnocks(const opponent::KnockFinding& finding);
    void computerGin(int discardValue);
    void playerGin(std::span<const cards::Card> hand);
    void playerKnockOffer(std::span<const cards::Card> hand);
    // Both sides' deadwood lists from the settled arrangements, laid-off
    // cards kept in the defender's list with value -1 and rank 0.
    void markDeadwood(const rules::SettledHand& settled, rules::Side knocker);
    void endHand(rules::HandResult result);
    void endInTie();
    void showTieEnd();
    void computerWinsShow();
    void playerWinsShow();
    void showBanks();
    void sortPlayerHand(bool bySuit);
    void showVariantStatus();
    Place rejectLanding() const;
    Place rejectTakeOff(int upperBound) const;

    GinOptions options_;
    QuietEvents quiet_;
    GameEvents* events_ = &quiet_;
    rules::HandState state_;
    Phase phase_ = Phase::Idle;
    bool deckOut_ = false;
    ScoreSheet sheet_;
    StatusLine status_;
    uint64_t handSerial_ = 0;
    bool running_ = false;
    bool closing_ = false;
    bool discardHintShown_ = false;
    std::optional<rules::HandResult> knockOffer_;
    std::optional<rules::HandResult> lastResult_;
    std::function<void(const rules::HandResult&)> resultListener_;
    opponent::CardMemory memory_;
    opponent::KeepValues keepValues_{};  // for grouping the computer's melds on the table, parallel to its slots
    std::vector<MoveRecord> moves_;
    std::vector<UndoPoint> undoPoints_;  // the player's draw, then discard, until the computer moves
    bool tableIssuesComputerTurn_ = false;
    bool moveTakenBack_ = false;
    std::shared_ptr<opponent::Strategy> computer_;  // none while Classic plays
    Difficulty computerDifficulty_ = Difficulty::Classic;
    opponent::Strategy* strategyOverride_ = nullptr;
    bool computerPanelFirst_ = true;  // the computer's latest judgement shows the panel before its knock's throw
};

}  // namespace play
