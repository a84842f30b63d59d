#pragma once
// What the gin rummy engine tells the table while it runs a command: cards
// moving from place to place, a card turning, redraws, the status line,
// sounds, pauses, messages and questions, and the end of a hand.
//
// The engine speaks in facts: which notice is due, which sound a moment
// calls for, which kind of pause. The table words them, picks the files and
// times them; the engine holds no text, file name, pixel or millisecond.
//
// The engine never waits. It calls these while a command runs and goes on at
// once; the table records what each event shows (reading the engine's cards
// at that moment) and plays the record afterwards at its own pace. An event
// handler must not give the engine a command: one arriving meanwhile is
// refused as busy.
#include "play/GinOptions.h"
#include "rules/HandResult.h"

namespace play {

// A place on the table a card moves from or to.
enum class Spot {
    Deck,          // where every card leaving the Deck starts
    RejectStack,   // the Reject stack; index 0, 1, 2: the first, second and third card of its fan
    ComputerHand,  // index: the card slot 0-9
    PlayerHand,    // index: the card slot 0-9
    ComputerDraw,  // the computer's draw slot
    PlayerDraw,    // the player's draw slot
};

struct Place {
    Spot spot = Spot::Deck;
    int index = 0;
};

// Card number of a face-down card in a move; 0-51 is a face.
inline constexpr int kFaceDown = -1;
// Hand position of a card that is not leaving a hand; also "no special card".
inline constexpr int kNoCard = 99;

// What the status line says, as a fact the table words.
struct StatusLine {
    enum class Kind {
        None,            // nothing said yet in this run
        ComputerStarts,  // the computer opens the hand
        PlayerStarts,    // the player is to take the upcard or draw
        DiscardHint,     // the player holds eleven for the first time in a run
        KnockOffer,      // the player may knock now: deadwood is what the knock keeps
        Settled,         // the hand was settled by a knock or a gin: knocker and gin say which
        Variant,         // the rules being played: variant, and the knock limit of Oklahoma
        Tie,             // the hand ended in a tie
    };
    Kind kind = Kind::None;
    int deadwood = 0;
    rules::Side knocker = rules::Side::Player;
    bool gin = false;
    play::Variant variant = play::Variant::Simple;
    int knockLimit = 0;
    friend bool operator==(const StatusLine&, const StatusLine&) = default;
};

// A message with one OK button, as a fact.
struct Notice {
    enum class Kind {
        KnockBeforeDiscard,  // a knock before the draw
        Tie,                 // the computer would draw one of the Deck's last cards
        ScoringDisabled,     // the computer's hand was shown or a move taken back
        ScoringOnNextHand,   // the computer's hand is hidden again: scoring starts with the next hand
        NoPeeksLeft,         // a third peek in a hand
        KnockTooHigh,        // a knock with more deadwood than the rules allow
    };
    Kind kind = Kind::Tie;
    play::Variant variant = play::Variant::Simple;  // KnockTooHigh: the rules played
    int knockLimit = 0;                             // KnockTooHigh
    int deadwood = 0;                               // KnockTooHigh: the player's count
};

// The tie the engine offers with a Yes/No question.
enum class TieQuestion {
    DeckDown,  // a draw left the Deck with its last two cards
    Rejects,   // the upcard was asked for with the Deck down
};

// The sound a moment calls for; the table picks the file.
enum class Sound {
    Draw,          // a card leaves the Deck or the Reject stack
    Throw,         // a card lands on the Reject stack
    PlayerWins,    // the player's knock or gin scored
    ComputerWins,  // the computer won the hand, or the player's knock was undercut
    Undercut,      // the computer's knock was undercut
};

// A pause of the table, by what it is for; the table times it.
enum class Pause {
    ComputerThinks,       // before the computer's draw and before its throw
    ComputerTakesUpcard,  // before the computer takes the upcard
    Fanfare,              // after the computer's win is sounded
};

class GameEvents {
public:
    virtual ~GameEvents() = default;

    // --- Status line, caption, messages ---
    // The status line's fade-in; an equal text does nothing.
    virtual void statusChanged(const StatusLine& status) = 0;
    // A hand was dealt: the caption greets the player.
    virtual void playerWelcomed() = 0;
    // A message with one OK button; the hand goes on without an answer.
    virtual void noticeShown(const Notice& notice) = 0;
    // The tie is offered; the engine waits in its phase for answerQuestion().
    virtual void tieOffered(TieQuestion question) = 0;

    // --- Score panel ---
    virtual void scorePanelShown(bool visible) = 0;
    // The panel's settlement or bank figures changed: read them from the engine.
    virtual void scorePanelChanged() = 0;

    // --- The deal ---
    // A new hand begins: hide the Deck layers and the score panel, enable
    // Peek, Show Hand and both sorts, leave video poker mode, lay the table
    // out and show the window.
    virtual void handStarting() = 0;
    // The cards are dealt: the ten rounds of backs to both hands.
    virtual void cardsDealt() = 0;
    // The upcard turned onto the Reject stack, the deal's last move.
    virtual void upcardTurned() = 0;
    // After the deal: show the Deck layers and both hands.
    virtual void dealFinished() = 0;

    // --- Redraws ---
    // One hand from its cards. special: a card index or kNoCard; it is drawn
    // lifted while the player holds a drawn card, left out with skip.
    virtual void handChanged(int special, bool skip, bool computer) = 0;
    // A hand has a new order (the player's sorted, the computer's melds moved
    // to its left): it is laid out evenly again with the usual two gaps, then
    // redrawn as by handChanged(kNoCard, false, computer).
    virtual void handRearranged(bool computer) = 0;
    // The top three cards of the Reject stack, fanned.
    virtual void rejectStackChanged() = 0;
    // The Deck pile thins for a draw; upperBound is the Deck's highest index
    // before the card was taken.
    virtual void deckThinned(int upperBound) = 0;
    // The drawn card (slot 10) in a side's draw slot.
    virtual void drawnCardShown(bool computer, bool faceUp) = 0;
    virtual void drawnCardHidden(bool computer) = 0;
    // The end of the hand: a side's cards face up as melds, unmelded ones inverted.
    virtual void handEndShown(bool computer) = 0;
    // Show Hand / Hide Hand was switched, or an undo stopped the hand being
    // scored: the caption, Peek and the marker of a hand not scored follow.
    virtual void computerHandVisibilityChanged() = 0;
    // The computer's faces for two seconds, then the backs.
    virtual void computerHandPeeked() = 0;

    // --- Moves, sounds, pauses ---
    // One card moves; cardNumber 0-51 face up or kFaceDown. handPosition is
    // the slot the card leaves (kNoCard when it leaves no hand); merge lays the
    // computer's hand into the move's background as well.
    virtual void cardMoved(Place from, Place to, int cardNumber, int handPosition, bool merge) = 0;
    // A sound; only while sound is on.
    virtual void soundPlayed(Sound sound) = 0;
    // A pause of the table before what follows is shown.
    virtual void paused(Pause pause) = 0;

    // --- Results ---
    // The hand ended: knock, gin, undercut or tie. Exactly once a hand.
    virtual void handEnded(const rules::HandResult& result) = 0;
};

// Shows nothing: the headless table of tools and tests.
class QuietEvents : public GameEvents {
public:
    void statusChanged(const StatusLine&) override {}
    void playerWelcomed() override {}
    void noticeShown(const Notice&) override {}
    void tieOffered(TieQuestion) override {}
    void scorePanelShown(bool) override {}
    void scorePanelChanged() override {}
    void handStarting() override {}
    void cardsDealt() override {}
    void upcardTurned() override {}
    void dealFinished() override {}
    void handChanged(int, bool, bool) override {}
    void handRearranged(bool) override {}
    void rejectStackChanged() override {}
    void deckThinned(int) override {}
    void drawnCardShown(bool, bool) override {}
    void drawnCardHidden(bool) override {}
    void handEndShown(bool) override {}
    void computerHandVisibilityChanged() override {}
    void computerHandPeeked() override {}
    void cardMoved(Place, Place, int, int, bool) override {}
    void soundPlayed(Sound) override {}
    void paused(Pause) override {}
    void handEnded(const rules::HandResult&) override {}
};

}  // namespace play
