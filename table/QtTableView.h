#pragma once
// The gin table as the engine sees it: status line, messages, score panel,
// layout and redraws, card flights, sounds and waits, drawn on a
// GinTableWidget. Flights and waits let events through; each watches the
// game's hand serial and stops early once a new hand (or the window closing)
// has superseded the procedure that started it.
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <functional>
#include <string>
#include <utility>

#include "play/GinGame.h"
#include "play/TableView.h"
#include "table/GinTableWidget.h"

class QWidget;

namespace table {

class ScorePanelWidget;
class SoundPlayer;

class QtTableView : public QObject, public play::TableView {
    Q_OBJECT

public:
    // What the view asks of the window around it.
    struct WindowHooks {
        std::function<void(const QString& objectName, bool enabled)> enableAction;
        std::function<void(const QString& caption)> setShowHandCaption;
        std::function<void()> hideVideoPokerBackgrounds;
        std::function<QString()> backgroundName;  // prfMondrelBackground
    };
    // Answers a message box instead of showing it (tests); yesNo tells a question.
    using PromptAnswerer = std::function<bool(const QString& text, const QString& title, bool yesNo)>;

    QtTableView(play::GinGame& game, GinTableWidget& table, ScorePanelWidget& panel, QWidget& window,
                SoundPlayer& sound, WindowHooks hooks);

    // --- play::TableView ---
    void ShowStatus(const std::string& text) override;
    std::string statusText() const override;
    void setCaption(const std::string& caption) override;
    void MsgBox(const std::string& text) override;
    bool askYesNo(const std::string& text, const std::string& title) override;
    void setScorePanelVisible(bool visible) override;
    void updateScorePanel(const play::ScorePanel& panel) override;
    void prepareNewHand() override;
    void resetGraphics() override;
    void dealFinished() override;
    void refreshHand(int special, bool skip, bool computer) override;
    void redrawRejectStack() override;
    void thinDeck(int upperBound) override;
    void showDrawnCard(bool computer, bool faceUp) override;
    void hideDrawnCard(bool computer) override;
    void showComputerDeadWood() override;
    void ShowPlayerDeadWood() override;
    void computerHandVisibilityChanged() override;
    void peekComputerHand() override;
    void refreshWindow() override;
    void AnimateCard(play::Place from, play::Place to, int cardNumber, int handPosition, bool merge) override;
    void playSound(const std::string& file) override;
    void shortDelay(int milliseconds) override;

    // --- The rest of the table's operations ---
    // The first layout of a run (the player's hand a little lower).
    void FirstInit();
    void DealGraphics2();
    void DrawDealDeck();
    // Waits up to `milliseconds`, letting events through; false when the
    // hand changed or the window is closing meanwhile.
    bool wait(int milliseconds);

    // True while a flight, a wait or a message box of the table lets events
    // through: the window must not be deleted under it.
    bool isBusy() const { return busy_ > 0; }
    // A card is in flight: the table takes no clicks and no commands until
    // it has landed, as if the flight held the window.
    bool isFlying() const { return flying_ > 0; }
    // Runs `action` once nothing of the table lets events through any more.
    void whenIdle(std::function<void()> action);
    class BusyScope {
    public:
        explicit BusyScope(QtTableView& view) : view_(view) { ++view_.busy_; }
        ~BusyScope() {
            if (--view_.busy_ == 0 && view_.whenIdle_) std::exchange(view_.whenIdle_, nullptr)();
        }
        BusyScope(const BusyScope&) = delete;
        BusyScope& operator=(const BusyScope&) = delete;

    private:
        QtTableView& view_;
    };

    // The index of the card last drawn lifted (raisedCard), 99 for none.
    int raisedCard() const { return raisedCard_; }
    // Shows the player's hand with the held card following the pointer.
    void showDraggedCard(int cardNumber, QPoint handPos);

    // Flights and waits take `factor` times their time; 0 lands cards at once.
    void setPaceFactor(double factor) { paceFactor_ = factor; }
    double paceFactor() const { return paceFactor_; }
    void setPromptAnswerer(PromptAnswerer answerer) { answerer_ = std::move(answerer); }
    // Called inside every wait after the pending events went through: tests
    // use it to give commands at exactly those moments.
    void setWaitProbe(std::function<void()> probe) { waitProbe_ = std::move(probe); }

    // The last animated flight: frames painted and milliseconds taken.
    struct FlightStats {
        int frames = 0;
        double milliseconds = 0;
        int pixels = 0;
    };
    FlightStats lastFlight() const { return lastFlight_; }

    // Window point of a place a card flies from or to.
    QPoint placePoint(play::Place place) const;

private:
    void layOut(bool first);
    bool DealGraphics();
    void drawComputerHand(int special);
    void drawPlayerHandStandard();
    void showFlight(QPoint start, QPoint end, int cardNumber, bool coverComputer, int coverFromX);
    void showHandEnd(bool computer);
    bool computerHandHidden() const;
    bool drawnCardShownElsewhere() const;
    void showScoringNotice();
    void showPlayerDeadwood();
    bool soundOn() const;
    void play(const QString& file);
    void waitFrame(qint64 untilNs, const QElapsedTimer& clock);

    play::GinGame& game_;
    GinTableWidget& table_;
    ScorePanelWidget& panel_;
    QWidget& window_;
    SoundPlayer& sound_;
    WindowHooks hooks_;
    PromptAnswerer answerer_;
    std::function<void()> waitProbe_;
    double paceFactor_ = 1.0;
    int raisedCard_ = play::kNoCard;
    int busy_ = 0;
    std::function<void()> whenIdle_;
    int flying_ = 0;
    int deckLayer_ = 0;
    bool firstDeal_ = true;
    bool handDealt_ = false;
    FlightStats lastFlight_;
};

}  // namespace table
