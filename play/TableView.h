#pragma once
// What the gin rummy engine shows, plays and waits for. The Qt table
// implements it; tests and the command-line tools use quiet fakes.
//
// Flights, waits and message boxes are synchronous: the engine goes on when
// the call returns. Waits, flights and the deal let pending window events
// through, so a new-hand command (or the window closing) may run inside one
// of these calls. The engine notices that itself after every such call and
// abandons the procedure that was waiting; an implementation needs no flag of
// its own for it.
#include <string>

namespace play {

// A place on the table a card flies from or to.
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

// Card number of a face-down card in a flight; 0-51 is a face.
inline constexpr int kFaceDown = -1;
// Hand position of a card that is not leaving a hand; also "no special card".
inline constexpr int kNoCard = 99;

// The value labels of the score panel, as shown. The captions beside them
// (" Gin Bonus", " Undercut Penalty", ...) are fixed texts of the panel.
struct ScorePanel {
    std::string lblKnock;  // "Computer Knocks", "You Knock Gin", ...
    std::string lblGin = " 0";
    std::string lblUndercut = " 0";
    std::string lblYourDeadWood;
    std::string lblComputerDeadwood;
    std::string lblTotal;
    std::string lblStatsWon;         // the player's bank
    std::string lblStatsLost;        // the computer's bank
    std::string lblStatsWonPercent;  // "50.0%"
    bool statsBehind = false;        // the player's bank is below the computer's: light red box,
                                     // otherwise light green
};

class TableView {
public:
    virtual ~TableView() = default;

    // --- Status line, caption, messages ---
    // The status line's fade-in; equal text does nothing, and an empty text
    // leaves the hint "Double-Click the screen to Knock".
    virtual void ShowStatus(const std::string& text) = 0;
    virtual std::string statusText() const = 0;
    virtual void setCaption(const std::string& caption) = 0;
    // A modal message box with one OK button.
    virtual void MsgBox(const std::string& text) = 0;
    // A modal Yes/No question; true for Yes.
    virtual bool askYesNo(const std::string& text, const std::string& title) = 0;

    // --- Score panel ---
    virtual void setScorePanelVisible(bool visible) = 0;
    virtual void updateScorePanel(const ScorePanel& panel) = 0;

    // --- Table layout, the deal and redraws ---
    // A new hand begins: hide the Deck layers and the score panel, enable
    // Peek, Show Hand and both sorts, leave video poker mode, re-apply the
    // table picture and show the window.
    virtual void prepareNewHand() = 0;
    // Lays the table out. While a deal is pending it also animates the deal:
    // the ten rounds of backs, then GinGame::turnUpcard() and the upcard's
    // flight, the ambient sound and the one-second pause; then draws both hands.
    virtual void resetGraphics() = 0;
    // After the deal: hide the video poker backgrounds of the background menu
    // and show the Deck layers.
    virtual void dealFinished() = 0;
    // Redraws one hand from its cards. special: a card index or kNoCard; it is
    // drawn lifted while the player holds a drawn card, left out with skip.
    virtual void refreshHand(int special, bool skip, bool computer) = 0;
    // Redraws the top three cards of the Reject stack, fanned.
    virtual void redrawRejectStack() = 0;
    // Thins the Deck pile for a draw; upperBound is the Deck's highest index
    // before the card was taken.
    virtual void thinDeck(int upperBound) = 0;
    // Draws the drawn card (slot 10) into a side's draw slot and shows it.
    virtual void showDrawnCard(bool computer, bool faceUp) = 0;
    virtual void hideDrawnCard(bool computer) = 0;
    // The end of the hand: the cards face up, unmelded ones (deadwood with a
    // rank above 0) inverted. The computer's also enables Show Hand.
    virtual void showComputerDeadWood() = 0;
    virtual void ShowPlayerDeadWood() = 0;
    // Show Hand / Hide Hand was switched: redraw the computer's hand (backs or
    // faces), the menu caption and Peek.
    virtual void computerHandVisibilityChanged() = 0;
    // Shows the computer's faces for two seconds (shortDelay), then the backs.
    virtual void peekComputerHand() = 0;
    virtual void refreshWindow() = 0;

    // --- Flights, sounds, waits ---
    // Flies one card; cardNumber 0-51 face up or kFaceDown. handPosition is
    // the slot the card leaves (kNoCard when it leaves no hand); merge lays the
    // computer's hand into the flight background as well.
    virtual void AnimateCard(Place from, Place to, int cardNumber, int handPosition, bool merge) = 0;
    // Plays a sound of the program folder ("wavs/deal.wav") when the file
    // exists. The engine calls it only while sound is on.
    virtual void playSound(const std::string& file) = 0;
    // Waits, letting events through.
    virtual void shortDelay(int milliseconds) = 0;
};

// Shows nothing and never waits: the headless table of tools and tests.
class QuietTable : public TableView {
public:
    void ShowStatus(const std::string& text) override { status_ = text; }
    std::string statusText() const override { return status_; }
    void setCaption(const std::string&) override {}
    void MsgBox(const std::string&) override {}
    bool askYesNo(const std::string&, const std::string&) override { return false; }
    void setScorePanelVisible(bool) override {}
    void updateScorePanel(const ScorePanel&) override {}
    void prepareNewHand() override {}
    void resetGraphics() override {}
    void dealFinished() override {}
    void refreshHand(int, bool, bool) override {}
    void redrawRejectStack() override {}
    void thinDeck(int) override {}
    void showDrawnCard(bool, bool) override {}
    void hideDrawnCard(bool) override {}
    void showComputerDeadWood() override {}
    void ShowPlayerDeadWood() override {}
    void computerHandVisibilityChanged() override {}
    void peekComputerHand() override {}
    void refreshWindow() override {}
    void AnimateCard(Place, Place, int, int, bool) override {}
    void playSound(const std::string&) override {}
    void shortDelay(int) override {}

private:
    std::string status_;
};

}  // namespace play
