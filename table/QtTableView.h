#pragma once
// The gin table as the engine's events show it: status line, messages and
// questions, score panel, layout and redraws, card moves, sounds and pauses,
// drawn on a GinTableWidget.
//
// The engine runs each command to its end at once. Every event is recorded
// here as a step, with what it shows taken from the engine at that moment,
// and the steps are played in order: redraws at once, pauses on a timer,
// card moves as animations, messages and questions as window-modal boxes
// opened without a nested event loop. While steps remain the table is
// animating: the window takes no draws, discards or other hand commands
// then. A new hand or the window closing stops the animations at once.
//
// When the engine leaves the computer to move, the table shows everything
// before it, pauses as the computer thinks and then issues the computer's
// turn. The table counts as animating through that pause too, but an undo
// may take back the player's discard then.
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QVariantAnimation>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "cards/Random.h"
#include "play/GameEvents.h"
#include "play/GinGame.h"
#include "table/GinSounds.h"
#include "table/GinTableWidget.h"
#include "table/HandPlaces.h"

class QMessageBox;
class QWidget;

namespace cardkit {
class SoundPlayer;
}

namespace table {

class ScorePanelWidget;

class QtTableView : public QObject, public play::GameEvents {
    Q_OBJECT

public:
    // What the view asks of the window around it.
    struct WindowHooks {
        std::function<void(const QString& objectName, bool enabled)> enableAction;
        std::function<void(const QString& caption)> setShowHandCaption;
        std::function<void()> hideVideoPokerBackgrounds;
        std::function<QString()> backgroundName;  // background
        // The table has shown every step so far: menu states may follow the hand.
        std::function<void()> tableIdle;
    };
    // Answers a message box instead of showing it (tests); yesNo tells a question.
    using PromptAnswerer = std::function<bool(const QString& text, const QString& title, bool yesNo)>;

    QtTableView(play::GinGame& game, GinTableWidget& table, ScorePanelWidget& panel, QWidget& window,
                cardkit::SoundPlayer& sound, WindowHooks hooks);
    ~QtTableView() override;

    // --- play::GameEvents ---
    void statusChanged(const play::StatusLine& status) override;
    void playerWelcomed() override;
    void noticeShown(const play::Notice& notice) override;
    void tieOffered(play::TieQuestion question) override;
    void scorePanelShown(bool visible) override;
    void scorePanelChanged() override;
    void handStarting() override;
    void cardsDealt() override;
    void upcardTurned() override;
    void dealFinished() override;
    void handChanged(int special, bool skip, bool computer) override;
    void handRearranged(bool computer) override;
    void rejectStackChanged() override;
    void deckThinned(int upperBound) override;
    void drawnCardShown(bool computer, bool faceUp) override;
    void drawnCardHidden(bool computer) override;
    void handEndShown(bool computer) override;
    void computerHandVisibilityChanged() override;
    void computerHandPeeked() override;
    void cardMoved(play::Place from, play::Place to, int cardNumber, int handPosition, bool merge) override;
    void soundPlayed(play::Sound sound) override;
    void paused(play::Pause pause) override;
    void handEnded(const rules::HandResult& result) override;

    // --- The table outside the hand's events ---
    // The first layout of a run (the player's hand a little lower).
    void layOutFirst();
    // Lays the table out again and draws both hands where the hand stands.
    void redrawTable();
    // Draws the Deck again (after a new card back).
    void redrawDeck();
    // Shows a text on the status line now (the hint).
    void showStatus(const QString& text);
    // Asks OK or Cancel before a command of the window, in a window-modal
    // box (or the prompt answerer); `then` gets the answer.
    void confirm(const QString& text, std::function<void(bool)> then);
    // The engine's next message with this text is not shown: the window has
    // just asked it as a question.
    void skipNextMessage(const QString& text) { skippedMessage_ = text; }

    // Steps remain to be played: a card moves, a pause or a message runs, or
    // the computer's turn is still to come.
    bool isAnimating() const { return !steps_.empty() || stepRunning_ || computerTurnDue_; }
    // Everything is shown and the computer thinks before its turn: the
    // player's discard may still be taken back.
    bool awaitsComputerTurn() const { return computerTurnDue_ && steps_.empty() && !stepRunning_; }
    // The computer's turn is not issued after all: an undo takes back the discard it answers.
    void withdrawComputerTurn();
    // Drops every step not yet played and stops the one running: a new hand
    // is about to be dealt or the window closes.
    void stopAnimations();
    // Runs `action` once every step has been played (at once when none remain).
    void whenIdle(std::function<void()> action);

    // The index of the card last drawn lifted (raisedCard), 99 for none.
    int raisedCard() const { return raisedCard_; }
    // Draws the player's hand with one card lifted (the pointer or the
    // keyboard is on it), or none with kNoCard.
    void showPlayerHand(int lifted);
    // Shows the player's hand with the held card following the pointer.
    void showDraggedCard(int cardNumber, QPoint handPos);
    // Where each card of the player's hand is drawn, slot by slot. They
    // change as the player rearranges the hand.
    const HandPlaces& playerPlaces() const { return playerPlaces_; }
    HandPlaces& playerPlaces() { return playerPlaces_; }

    // How the cards of a hand are spaced; the window sets it from the settings and the table's width.
    const HandSpacing& spacing() const { return spacing_; }
    void setSpacing(const HandSpacing& spacing) { spacing_ = spacing; }
    void setCardSpacing(int cardSpacing) { spacing_.cardSpacing = cardSpacing; }
    // The name the caption greets at each deal.
    void setPlayerName(const std::string& name) { playerName_ = name; }
    // Which sound plays where several may: a stream of the table's own.
    void seedPresentation(uint64_t seed) {
        sounds_ = GinSounds(seed);
        presentation_ = cards::EngineRandom(seed);
    }
    GinSounds& sounds() { return sounds_; }

    // Moves and pauses take `factor` times their time; 0 lands cards at once.
    void setPaceFactor(double factor) { paceFactor_ = factor; }
    void setPromptAnswerer(PromptAnswerer answerer) { answerer_ = std::move(answerer); }
    // Called whenever a pause of the table begins: tests give commands at
    // exactly those moments.
    void setPauseProbe(std::function<void()> probe) { pauseProbe_ = std::move(probe); }

    // The last animated move: frames painted and milliseconds taken.
    struct FlightStats {
        int frames = 0;
        double milliseconds = 0;
        int pixels = 0;
    };
    FlightStats lastFlight() const { return lastFlight_; }

    // Window point of a place a card moves from or to.
    QPoint placePoint(play::Place place) const;

private:
    struct Move {
        QPoint start;
        QPoint end;
        int cardNumber = -1;
        bool coverComputer = false;
        int coverFromX = -1;
        bool animationOff = false;
        bool keepDeckLayer = true;
    };
    struct Step {
        enum class Kind { Show, Pause, Move, Message, Question };
        Kind kind = Kind::Show;
        std::function<void()> show;
        int milliseconds = 0;
        Move move;
        QString text;
        QString title;
    };

    void enqueue(Step step);
    void show(std::function<void()> action);
    void playSteps();
    void pauseFor(int milliseconds);
    bool computerTurnWaits() const;
    void startComputerPause();
    void issueComputerTurn();
    void startPause(int milliseconds);
    void startMove(const Move& move);
    void startMessage(const QString& text);
    void startQuestion(const QString& text, const QString& title);
    void stepDone();

    void layOut(bool first);
    std::vector<ShownCard> computerHandShown(int special, bool skip) const;
    std::vector<ShownCard> playerHandShown(int special, bool skip);
    void layOutPlayerHandStandard();
    void layOutComputerHandStandard();
    std::vector<ShownCard> handEndShownCards(bool computer) const;
    std::vector<ShownCard> knockerWithLayOffsShown(const rules::HandResult& result, bool computer) const;
    std::vector<int> rejectTop() const;
    bool computerHandHidden() const;
    bool drawnCardShownElsewhere() const;
    QString scoringNotice() const;
    std::optional<int> playerDeadwoodFigure() const;
    bool soundOn() const;
    Move moveOf(play::Place from, play::Place to, int cardNumber, int handPosition, bool merge, bool deal) const;

    play::GinGame& game_;
    GinTableWidget& table_;
    ScorePanelWidget& panel_;
    QWidget& window_;
    cardkit::SoundPlayer& sound_;
    WindowHooks hooks_;
    PromptAnswerer answerer_;
    std::function<void()> pauseProbe_;
    QString skippedMessage_;
    double paceFactor_ = 1.0;
    HandSpacing spacing_;
    std::string playerName_ = "Guest";
    GinSounds sounds_;
    cards::EngineRandom presentation_{1};  // the ambient sound of the deal
    int raisedCard_ = play::kNoCard;
    int deckLayer_ = 0;
    bool firstDeal_ = true;
    bool handDealt_ = false;
    FlightStats lastFlight_;
    HandPlaces computerPlaces_{};
    HandPlaces playerPlaces_{};

    std::deque<Step> steps_;
    bool stepRunning_ = false;
    uint64_t generation_ = 0;  // grows whenever the animations are stopped
    bool playing_ = false;
    std::vector<std::function<void()>> whenIdle_;
    QTimer pauseTimer_;
    QTimer computerTimer_;
    bool computerTurnDue_ = false;
    QVariantAnimation moveAnimation_;
    QPointer<QMessageBox> box_;
    std::optional<Move> flying_;
    int flightFrames_ = 0;
};

}  // namespace table
