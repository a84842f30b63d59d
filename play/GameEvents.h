#pragma once
// What the gin rummy engine tells the table while it runs a command: cards
// moving from place to place, a card turning, redraws, the status line,
// sounds, pauses, messages and questions, and the end of a hand.
//
// The engine never waits. It calls these while a command runs and goes on at
// once; the table records what each event shows (reading the engine's cards
// at that moment) and plays the record afterwards at its own pace. An event
// handler must not give the engine a command: one arriving meanwhile is
// refused as busy.
#include <string>

#include "rules/HandResult.h"

namespace play {

// A place on the table a card moves from or to.
enum class Spot {
    Deck,          // the Deck spot plus (8, 4): where every card leaving the Deck starts
    RejectStack,   // the Reject stack; index 0, 1, 2: its place, plus (5, 1), plus (10, 2)
    ComputerHand,  // index: the card slot 0-9 (hand left + the card's left, hand top)
    PlayerHand,    // index: the card slot 0-9 (hand left + left, hand top + cardRaise)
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

class GameEvents {
public:
    virtual ~GameEvents() = default;

    // --- Status line, caption, messages ---
    // The status line's fade-in; equal text does nothing, and an empty text
    // leaves the hint "Double-Click the screen to Knock".
    virtual void statusChanged(const std::string& text) = 0;
    virtual void captionChanged(const std::string& caption) = 0;
    // A message with one OK button; the hand goes on without an answer.
    virtual void messageShown(const std::string& text) = 0;
    // A Yes/No question; the engine waits in its phase for answerQuestion().
    virtual void questionAsked(const std::string& text, const std::string& title) = 0;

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
    // A sound of the program folder ("wavs/deal.wav"); only while sound is on.
    virtual void soundPlayed(const std::string& file) = 0;
    // A pause of the table before what follows is shown.
    virtual void paused(int milliseconds) = 0;

    // --- Results ---
    // The hand ended: knock, gin, undercut or tie. Exactly once a hand.
    virtual void handEnded(const rules::HandResult& result) = 0;
};

// Shows nothing: the headless table of tools and tests.
class QuietEvents : public GameEvents {
public:
    void statusChanged(const std::string&) override {}
    void captionChanged(const std::string&) override {}
    void messageShown(const std::string&) override {}
    void questionAsked(const std::string&, const std::string&) override {}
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
    void soundPlayed(const std::string&) override {}
    void paused(int) override {}
    void handEnded(const rules::HandResult&) override {}
};

}  // namespace play
