/*
 * Shows the gin table by turning the game engine's events into a queue of steps (redraw actions,
 * timed pauses, card flights, message boxes and questions) that playSteps runs in order from the
 * event loop. A step that takes time sets stepRunning_, and the timer, animation or box that ends
 * it calls stepDone, which resumes the queue. When the queue drains and nothing animates, a
 * waiting computer turn starts after a paced delay; otherwise the deferred whenIdle actions and
 * the tableIdle hook run. stopAnimations drops the queue and bumps generation_ so that code around
 * a probe can see it was stopped. Card places for both hands are kept here and read by placePoint
 * and by the builders of shown cards.
 */
#include "table/QtTableView.h"

#include <QMessageBox>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "cardkit/FlightPath.h"
#include "cardkit/SoundPlayer.h"
#include "cards/Random.h"
#include "diag/ErrorTail.h"
#include "rules/ExactSolver.h"
#include "table/GinTexts.h"
#include "table/HandArrangement.h"
#include "table/LayOffLayout.h"
#include "table/MeldArrangement.h"
#include "table/ScorePanel.h"
#include "table/ScoreSheetText.h"

namespace table {

namespace {

// A move goes at a steady 1.25 pixels per millisecond.
constexpr double kFlightPixelsPerMs = 1.25;
// Base lengths in milliseconds; startPause and startComputerPause multiply them by paceFactor_
// before starting a timer.
constexpr int kPeekMs = 2000;
constexpr int kAfterDealMs = 1000;
constexpr int kComputerThinksMs = 500;
constexpr int kComputerTakesUpcardMs = 200;
constexpr int kFanfareMs = 500;
// Passed as the module name to each diag::guarded call, beside the step's own label.
const char* const kModule = "frmMain";
// Offset from the Deck's top-left corner at which a card starts or ends its flight.
const QPoint kDeckTakeOff(8, 4);
// Offsets of the three fanned places on the Reject stack; placePoint clamps the place index to 0-2
// before reading this table.
const QPoint kRejectFan[3] = {{0, 0}, {5, 1}, {10, 2}};

// Converts the engine's std::string texts to QString for the widgets.
QString q(const std::string& s) { return QString::fromStdString(s); }

// Said on the table and at each deal while Show Hand keeps the hands from counting.
const char* const kNotScoredWhileShown = "Show Hand is on: this hand is not scored";
// scoringNotice picks between these two when the computer's hand is hidden: a taken-back move
// gives the second one, any other unscored hand the first.
const char* const kNotScoredThisHand = "This hand is not scored: the computer's hand was shown";
const char* const kNotScoredTakenBack = "This hand is not scored: a move was taken back";

// A card moves from or to one of slots 0-9 of a hand; the drawn card has its own draw slot.
void checkSlot(int index) {
    // Guards the reads of playerPlaces_ and computerPlaces_ in placePoint; any index outside 0 to
    // kHandPlaces-1 throws instead of reading past the arrays.
    if (index < 0 || index >= kHandPlaces) throw std::out_of_range("Subscript out of range");
}

// The pile thins as the Deck runs down: four backs while more than 22 cards
// remain, one back for the last six.
int layerForRemaining(int remaining) {
    // Worked values: 30 remaining gives layer 0, 22 gives 1, 15 gives 1, 14 gives 2, 7 gives 2,
    // and 6 or fewer give 3.
    if (remaining > 22) return 0;
    if (remaining > 14) return 1;
    if (remaining > 6) return 2;
    return 3;
}

}  // namespace

// Wires the three time sources of the step queue: the pause timer, the computer's timer and the
// flight animation.
QtTableView::QtTableView(play::GinGame& game, GinTableWidget& table, ScorePanelWidget& panel, QWidget& window,
                         cardkit::SoundPlayer& sound, WindowHooks hooks)
    : game_(game), table_(table), panel_(panel), window_(window), sound_(sound), hooks_(std::move(hooks)) {
    // The score panel rides on the table wherever the window scales it.
    connect(&table_, &GinTableWidget::layoutChanged, this,
            [this] { table_.placeChild(panel_, table_.tableLayout().scorePanel); });
    // Single-shot so that each Pause step ends exactly once; its timeout resumes the queue through
    // stepDone.
    pauseTimer_.setSingleShot(true);
    pauseTimer_.setTimerType(Qt::PreciseTimer);
    connect(&pauseTimer_, &QTimer::timeout, this, [this] { stepDone(); });
    // Fires once per waiting computer turn, started by startComputerPause and stopped by
    // withdrawComputerTurn.
    computerTimer_.setSingleShot(true);
    connect(&computerTimer_, &QTimer::timeout, this, [this] { issueComputerTurn(); });
    // The animation runs from 0 to 1 and each value is mapped onto a step of the card's
    // FlightPath.
    moveAnimation_.setStartValue(0.0);
    moveAnimation_.setEndValue(1.0);
    connect(&moveAnimation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        if (!flying_) return;
        const cardkit::FlightPath path(flying_->start, flying_->end);
        // Worked value: at 0.5 of a path of 40 steps the card is drawn at step 20; the clamp keeps
        // step 0 from being drawn and stops rounding from passing the last step.
        const int step =
            std::clamp(static_cast<int>(std::lround(value.toDouble() * path.stepCount())), 1, path.stepCount());
        table_.setFlight(GinTableWidget::Flight{flying_->cardNumber, path.at(step), path.isMaskedStep(step),
                                                flying_->coverComputer, flying_->coverFromX, false});
        // Counted so that the finished handler can record how many frames the flight actually
        // drew.
        ++flightFrames_;
    });
    connect(&moveAnimation_, &QVariantAnimation::finished, this, [this] {
        if (!flying_) return;
        // Copied before flying_ is reset, since the arrival frame still needs the move's card, end
        // point and covering.
        const Move landed = *flying_;
        // Frames drawn, planned duration and path length of the last flight, kept for lastFlight_.
        lastFlight_ = FlightStats{flightFrames_, static_cast<double>(moveAnimation_.duration()),
                                  cardkit::FlightPath(landed.start, landed.end).stepCount()};
        flying_.reset();
        // Arrival: the card rests at the end, masked, until its place is redrawn.
        table_.setFlight(
            GinTableWidget::Flight{landed.cardNumber, landed.end, true, landed.coverComputer, landed.coverFromX, true});
        // The Deck's pile is redrawn at its current layer only when the move asked for it (moveOf
        // sets that while the Deck still has cards).
        if (landed.keepDeckLayer) table_.setDeckLayer(deckLayer_);
        // The flight was the running step; stepDone lets the queue go on.
        stepDone();
    });
}

// Stopping first keeps the timers, the animation and any open box from calling back into a
// destroyed view.
QtTableView::~QtTableView() { stopAnimations(); }

// --- The steps ---

void QtTableView::enqueue(Step step) {
    // A redraw with nothing before it shows at once; everything else waits
    // its turn and starts from the event loop, never inside the engine.
    if (step.kind == Step::Kind::Show && !isAnimating() && !playing_) {
        diag::guarded(kModule, "showStep", step.show);
        return;
    }
    // Only the first step queued while idle schedules a start; stepRunning_ marks that start as
    // pending so later steps wait for the same one.
    steps_.push_back(std::move(step));
    if (!stepRunning_ && !playing_) {
        stepRunning_ = true;  // the start is pending
        QTimer::singleShot(0, this, [this] { stepDone(); });
    }
}

// Queues a redraw action; enqueue may run it at once when nothing is queued or playing.
void QtTableView::show(std::function<void()> action) {
    Step step;
    step.show = std::move(action);
    enqueue(std::move(step));
}

// Each timed step ends here: the running flag is cleared before playSteps, or the loop would stop
// at once.
void QtTableView::stepDone() {
    stepRunning_ = false;
    playSteps();
}

void QtTableView::playSteps() {
    // A Show step may enqueue again, and the queue must not be played twice at the same time.
    if (playing_) return;  // re-entered from a step: the outer loop goes on
    playing_ = true;
    // Show steps, zero pauses, instant moves and messages taken by answerer_ finish inside the
    // loop; other steps set stepRunning_, which ends the loop until their callback calls stepDone.
    while (!stepRunning_ && !steps_.empty()) {
        Step step = std::move(steps_.front());
        steps_.pop_front();
        switch (step.kind) {
            case Step::Kind::Show: diag::guarded(kModule, "showStep", step.show); break;
            case Step::Kind::Pause: startPause(step.milliseconds); break;
            case Step::Kind::Move: startMove(step.move); break;
            case Step::Kind::Message: startMessage(step.text); break;
            case Step::Kind::Question: startQuestion(step.text, step.title); break;
        }
    }
    playing_ = false;
    // A flight or pause still running will call stepDone later, and the idle work waits for that
    // call.
    if (isAnimating()) return;
    // The computer moves only after everything before its turn has been shown.
    if (computerTurnWaits()) {
        startComputerPause();
        return;
    }
    // The list is moved out before the actions run, so actions added during the loop go into a
    // fresh list and are not lost or run twice.
    auto idle = std::move(whenIdle_);
    whenIdle_.clear();
    for (auto& action : idle) action();
    if (hooks_.tableIdle) hooks_.tableIdle();
}

// Runs the action now when nothing animates; otherwise playSteps runs it once the queue has
// drained.
void QtTableView::whenIdle(std::function<void()> action) {
    if (!isAnimating()) {
        action();
        return;
    }
    whenIdle_.push_back(std::move(action));
}

void QtTableView::stopAnimations() {
    // startPause and startComputerPause compare this counter around the pause probe to find out
    // whether the probe stopped everything.
    ++generation_;
    steps_.clear();
    pauseTimer_.stop();
    withdrawComputerTurn();
    // A redraw stops the pause before the computer's turn, not the turn: it comes once the table is idle.
    QTimer::singleShot(0, this, [this] {
        if (!isAnimating() && computerTurnWaits()) startComputerPause();
    });
    flying_.reset();
    moveAnimation_.stop();
    // The box is disconnected first so its finished signal cannot call stepDone for a step that
    // was dropped.
    if (box_) {
        box_->disconnect(this);
        box_->close();
        box_->deleteLater();
    }
    // Removes a card left in flight or resting masked at the end of its path.
    table_.setFlight(std::nullopt);
    // With the queue empty and the flag cleared, the next enqueue starts the queue afresh.
    stepRunning_ = false;
}

// --- The computer's turn ---

bool QtTableView::computerTurnWaits() const {
    // Both must hold: the engine is in the computer's phase and it still accepts the ComputerTurn
    // command.
    return game_.phase() == play::Phase::ComputerTurn && game_.check(play::Command::ComputerTurn);
}

void QtTableView::startComputerPause() {
    // Set before the hook and the probe; clearing it through withdrawComputerTurn is how either of
    // them calls the turn off.
    computerTurnDue_ = true;
    // Everything so far is shown: the menus follow the hand (Undo may take the discard back).
    if (hooks_.tableIdle) hooks_.tableIdle();
    const uint64_t generation = generation_;
    if (pauseProbe_) pauseProbe_();
    if (generation != generation_ || !computerTurnDue_) return;  // the probe stopped it or took the discard back
    // Worked value: with paceFactor_ at 0.5 the computer waits 250 ms; a negative product is
    // raised to 0.
    computerTimer_.start(std::max(0, static_cast<int>(std::lround(kComputerThinksMs * paceFactor_))));
}

void QtTableView::issueComputerTurn() {
    // Cleared first and checked again, since the game may have changed while the timer ran.
    computerTurnDue_ = false;
    if (computerTurnWaits()) game_.playComputerTurn();
    // A turn that showed nothing leaves the table idle now.
    playSteps();
}

// Stops a scheduled computer turn; stopAnimations calls it and sets up a fresh check from the
// event loop.
void QtTableView::withdrawComputerTurn() {
    computerTimer_.stop();
    computerTurnDue_ = false;
}

void QtTableView::startPause(int milliseconds) {
    const uint64_t generation = generation_;
    if (pauseProbe_) pauseProbe_();
    if (generation != generation_) return;  // the probe stopped the animations
    // Worked value: 500 ms at a pace of 0.4 gives a 200 ms timer; a result of 0 or less skips the
    // pause without setting stepRunning_, so the queue goes straight on.
    const int scaled = static_cast<int>(std::lround(milliseconds * paceFactor_));
    if (scaled <= 0) return;
    stepRunning_ = true;
    pauseTimer_.start(scaled);
}

void QtTableView::startMove(const Move& move) {
    // Both draw slots are emptied so the moving card is not drawn at a draw slot and in flight at
    // the same time.
    table_.setDrawSlot(false, std::nullopt);
    table_.setDrawSlot(true, std::nullopt);
    const cardkit::FlightPath path(move.start, move.end);
    // Worked value: a path of 100 steps at 1.25 pixels per millisecond and a pace of 1 takes 80
    // ms.
    const double durationMs = path.stepCount() / kFlightPixelsPerMs * paceFactor_;
    // Flights turned off, an empty path, under a millisecond or a hidden table place the card
    // straight at its end and the queue goes on without waiting.
    if (move.animationOff || path.stepCount() == 0 || durationMs < 1.0 || !table_.isVisible()) {
        table_.setFlight(
            GinTableWidget::Flight{move.cardNumber, move.end, true, move.coverComputer, move.coverFromX, true});
        if (move.keepDeckLayer) table_.setDeckLayer(deckLayer_);
        return;
    }
    stepRunning_ = true;
    // flying_ is what the animation handlers read; they do nothing once it is reset.
    flying_ = move;
    flightFrames_ = 0;
    moveAnimation_.setDuration(static_cast<int>(std::lround(durationMs)));
    moveAnimation_.start();
}

void QtTableView::startMessage(const QString& text) {
    // When answerer_ is set it takes the message in place of a box and the queue does not wait.
    if (answerer_) {
        answerer_(text, QStringLiteral("Vellacard"), false);
        return;
    }
    // The box is opened window-modal and deletes itself when closed; its finished signal ends the
    // step.
    stepRunning_ = true;
    auto* box = new QMessageBox(QMessageBox::NoIcon, QStringLiteral("Vellacard"), text, QMessageBox::Ok, &window_);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box_ = box;
    connect(box, &QMessageBox::finished, this, [this] { stepDone(); });
    box->open();
}

void QtTableView::startQuestion(const QString& text, const QString& title) {
    // Set before either branch, so even an answer given at once through answerer_ holds the queue
    // until the event loop delivers it.
    stepRunning_ = true;
    // The answer is a command of its own, given from the event loop.
    auto answer = [this](bool yes) {
        // stepDone clears the running flag before the engine gets the answer, so the steps the
        // answer enqueues start normally.
        QTimer::singleShot(0, this, [this, yes] {
            stepDone();
            game_.answerQuestion(yes);
        });
    };
    if (answerer_) {
        answer(answerer_(text, title, true));
        return;
    }
    auto* box = new QMessageBox(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, &window_);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box_ = box;
    connect(box, &QMessageBox::finished, this, [answer](int result) { answer(result == QMessageBox::Yes); });
    box->open();
}

// Asks outside the step queue: the answer goes to then, and Cancel is the default button.
void QtTableView::confirm(const QString& text, std::function<void(bool)> then) {
    if (answerer_) {
        then(answerer_(text, QStringLiteral("Vellacard"), true));
        return;
    }
    auto* box = new QMessageBox(QMessageBox::Question, QStringLiteral("Vellacard"), text,
                                QMessageBox::Ok | QMessageBox::Cancel, &window_);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setDefaultButton(QMessageBox::Cancel);
    connect(box, &QMessageBox::finished, this,
            [then = std::move(then)](int result) { then(result == QMessageBox::Ok); });
    box->open();
}

// --- Status line, caption, messages ---

void QtTableView::showStatus(const QString& next) {
    // The same text is not set twice.
    const QString shown = table_.status();
    if (next == shown) return;
    // An empty status leaves the knock hint standing instead of erasing it.
    if (next.isEmpty() && shown == QLatin1String("Double-Click the screen to Knock")) return;
    table_.setStatus(next);
}

void QtTableView::statusChanged(const play::StatusLine& status) {
    // The text is converted now and shown in turn after the steps already queued.
    show([this, next = q(statusText(status))] { showStatus(next); });
}

// The window title takes the welcome caption for playerName_ when its turn in the queue comes.
void QtTableView::playerWelcomed() {
    show([this, text = q(welcomeCaption(playerName_))] { window_.setWindowTitle(text); });
}

void QtTableView::noticeShown(const play::Notice& notice) {
    // skippedMessage_ swallows a single notice with the same text and is then cleared, so a later
    // equal notice is shown.
    if (!skippedMessage_.isEmpty() && q(noticeText(notice)) == skippedMessage_) {
        skippedMessage_.clear();
        return;
    }
    Step step;
    step.kind = Step::Kind::Message;
    step.text = q(noticeText(notice));
    enqueue(std::move(step));
}

// A question step titled as for a new game; its answer reaches the engine through startQuestion.
void QtTableView::tieOffered(play::TieQuestion question) {
    Step step;
    step.kind = Step::Kind::Question;
    step.text = QString::fromLatin1(tieQuestionText(question));
    step.title = QString::fromLatin1(texts::kNewGameTitle);
    enqueue(std::move(step));
}

// --- Score panel ---

void QtTableView::scorePanelShown(bool visible) {
    // Raised when shown so the panel stands above the table's other children.
    show([this, visible] {
        panel_.setVisible(visible);
        if (visible) panel_.raise();
    });
}

void QtTableView::scorePanelChanged() {
    // The texts are built at event time and copied into the action, so the panel shows the sheet
    // as it stood then even if the step runs later.
    const ScoreSheetText t = scoreSheetText(game_.scoreSheet());
    const ScoreTexts texts{q(t.knock), q(t.gin),      q(t.undercut),  q(t.yourDeadwood),    q(t.computerDeadwood),
                           q(t.total), q(t.statsWon), q(t.statsLost), q(t.statsWonPercent), t.statsBehind};
    show([this, texts] { panel_.setTexts(texts); });
}

void QtTableView::handEnded(const rules::HandResult&) {}

// --- Layout and the deal ---

void QtTableView::handStarting() {
    // Set before scoringNotice, which returns an empty notice until a hand has been dealt.
    handDealt_ = true;
    const QString notice = scoringNotice();
    show([this, notice] {
        table_.setDeadwoodFigure(std::nullopt);
        table_.setNotice(notice);
        table_.setDeckLayer(-1);
        panel_.hide();
        // These four menu actions are enabled again at the start of every hand.
        for (const char* name : {"mnuPeek", "mnuShowComputerHand", "mnuSortRank", "mnuSortSuit"}) {
            if (hooks_.enableAction) hooks_.enableAction(QString::fromLatin1(name), true);
        }
        if (!window_.isVisible()) window_.show();
    });
}

bool QtTableView::computerHandHidden() const { return game_.options().computerHandHidden; }

QString QtTableView::scoringNotice() const {
    // No notice before the first deal or for a hand that is scored; otherwise an open computer
    // hand gives the Show Hand notice.
    if (!handDealt_ || game_.isScoring) return QString();
    if (!computerHandHidden()) return QString::fromLatin1(kNotScoredWhileShown);
    return QString::fromLatin1(game_.moveTakenBack() ? kNotScoredTakenBack : kNotScoredThisHand);
}

// The exact deadwood of the hand while it is played; once it is settled, the
// count after the lay-offs, as the score panel has it.
std::optional<int> QtTableView::playerDeadwoodFigure() const {
    const play::Phase phase = game_.phase();
    // Before the deal and between games there is no figure to show.
    if (phase == play::Phase::Dealing || phase == play::Phase::Idle) return std::nullopt;
    const play::ScoreSheet& sheet = game_.scoreSheet();
    // A settled hand reports the player's side of the result, whether the player knocked or
    // defended.
    if (phase == play::Phase::HandOver && sheet.settled && sheet.settlement) {
        const rules::HandResult& r = *sheet.settlement;
        return r.knocker == rules::Side::Player ? r.knockerDeadwood : r.defenderDeadwood;
    }
    const auto& hand = game_.cards().playerHand;
    // The drawn card counts only while the engine says a card was drawn and slot kDrawnSlot really
    // holds one.
    const bool drawn = game_.state().hasDrawn && !hand[cards::kDrawnSlot].isEmpty();
    return exactHandDeadwood(hand, drawn);
}

// The first layout uses firstLayout, later ones layoutTable; both fit the score panel and the
// border into the table's size.
void QtTableView::layOut(bool first) {
    const QSize area = table_.tableSize();
    const int spacing = spacing_.cardSpacing;
    const TableLayout layout = first ? firstLayout(area, spacing, panel_.size(), table_.border())
                                     : layoutTable(area, spacing, panel_.size(), table_.border());
    table_.setTableLayout(layout);
    if (hooks_.setShowHandCaption)
        hooks_.setShowHandCaption(QString::fromLatin1(showHandCaption(computerHandHidden())));
    // The Show Hand caption, the Peek menu and the notice follow the options each time the table
    // is laid out.
    if (hooks_.enableAction) hooks_.enableAction(QStringLiteral("mnuPeek"), game_.peekEnabled());
    table_.setNotice(scoringNotice());
}

// First drawing of the table: layout, then the Reject stack's top cards, then the Deck and the
// computer's hand.
void QtTableView::layOutFirst() {
    diag::guarded(kModule, "layOutFirst", [&] {
        layOut(true);
        table_.setRejectCards(rejectTop());
        redrawDeck();
    });
}

void QtTableView::redrawDeck() {
    table_.setDeckLayer(deckLayer_);
    // The computer's hand is repainted only outside the deal, whose steps draw the hand card by
    // card.
    if (game_.phase() != play::Phase::Dealing && computerHandHidden()) {
        table_.setComputerHand(computerHandShown(play::kNoCard, false));
    }
}

void QtTableView::layOutComputerHandStandard() {
    // Only the left edges are taken for the computer's row, which always stands at y 0.
    const HandPositions pos = handPositions(spacing_.cardSpacing);
    for (int i = 0; i < kHandPlaces; ++i) computerPlaces_[i].left = pos.left[i];
}

void QtTableView::layOutPlayerHandStandard() {
    const HandPositions pos = handPositions(spacing_.cardSpacing);
    const int raise = spacing_.cardRaise;
    // Player cards rest at y cardRaise, so that a lifted card can rise to y 0.
    for (int i = 0; i < kHandPlaces; ++i) playerPlaces_[i] = CardPlace{pos.left[i], pos.right[i], raise};
}

void QtTableView::redrawTable() {
    // The deal's queued steps own the table while dealing, so a redraw waits until it is over.
    if (game_.phase() == play::Phase::Dealing) return;
    // Queued steps and flights are dropped so that nothing drawn for the old layout lands on the
    // new one.
    stopAnimations();
    diag::guarded(kModule, "redrawTable", [&] {
        table_.setDrawSlot(false, std::nullopt);
        table_.setDrawSlot(true, std::nullopt);
        table_.setFlight(std::nullopt);
        layOut(false);
        table_.setRejectCards(rejectTop());
        table_.setRejectVisible(true);
        // With no hand in progress the Deck is drawn full, at layer 0.
        table_.setDeckLayer(game_.isHandInProgress() ? deckLayer_ : 0);
        layOutComputerHandStandard();
        layOutPlayerHandStandard();
        table_.setComputerHand(computerHandShown(play::kNoCard, false));
        table_.setPlayerHand(playerHandShown(play::kNoCard, false));
        table_.setDeadwoodFigure(playerDeadwoodFigure());
        // The hand goes on where it was: the drawn card and the end of the
        // hand are drawn again over the fresh layout.
        if (game_.state().hasDrawn) {
            table_.setDrawSlot(false, ShownCard{game_.cards().playerHand[cards::kDrawnSlot].value, {}, false});
        }
        // A finished hand is shown as melds and deadwood instead of the plain rows set above.
        if (game_.phase() == play::Phase::HandOver) {
            table_.setComputerHand(handEndShownCards(true));
            table_.setPlayerHand(handEndShownCards(false));
        }
    });
}

void QtTableView::cardsDealt() {
    // Read now, at event time; the first-deal flag is cleared at once so that only one deal gets
    // the welcome.
    const bool scoring = game_.isScoring;
    const bool first = firstDeal_;
    firstDeal_ = false;
    deckLayer_ = 0;
    const int deckCount = static_cast<int>(game_.state().cards.dealDeck.size());
    show([this, scoring, first, deckCount] {
        table_.setDeckCount(deckCount);
        table_.setDrawSlot(false, std::nullopt);
        table_.setDrawSlot(true, std::nullopt);
        table_.setFlight(std::nullopt);
        layOut(false);
        table_.setRejectCards({});
        table_.setRejectVisible(true);
        table_.setDeckLayer(0);
        table_.setHandsVisible(true);
        // Status choice: an unscored game shows the Show Hand notice, a scored first deal the
        // welcome, any later scored deal "Dealing..".
        showStatus(QString::fromLatin1(!scoring ? kNotScoredWhileShown : first ? "Welcome to Gin-Rummy" : "Dealing.."));
        table_.setComputerHand({});
        table_.setPlayerHand({});
    });
    const int raise = spacing_.cardRaise;
    // The places the cards take while being dealt, which upcardTurned later replaces with the
    // standard positions.
    computerPlaces_ = dealtComputerPlaces(spacing_.cardSpacing);
    playerPlaces_ = dealtPlayerPlaces(spacing_.cardSpacing, raise, spacing_.cardWidth);
    std::vector<ShownCard> computer;
    std::vector<ShownCard> player;
    // Ten rounds, each a flight to the computer and then one to the player; the growing vectors
    // are copied into each redraw, so every redraw shows one more face-down card.
    for (int i = 0; i < 10; ++i) {
        Step toComputer;
        toComputer.kind = Step::Kind::Move;
        toComputer.move =
            moveOf({play::Spot::Deck, 0}, {play::Spot::ComputerHand, i}, play::kFaceDown, play::kNoCard, true, true);
        enqueue(std::move(toComputer));
        computer.push_back(ShownCard{-1, QPoint(computerPlaces_[i].left, 0), false});
        show([this, computer] { table_.setComputerHand(computer); });
        if (soundOn()) show([this] { sound_.play(QStringLiteral("wavs/deal.wav")); });
        Step toPlayer;
        toPlayer.kind = Step::Kind::Move;
        toPlayer.move =
            moveOf({play::Spot::Deck, 0}, {play::Spot::PlayerHand, i}, play::kFaceDown, play::kNoCard, false, true);
        enqueue(std::move(toPlayer));
        player.push_back(ShownCard{-1, QPoint(playerPlaces_[i].left, raise), false});
        show([this, player] { table_.setPlayerHand(player); });
    }
    // The upcard flies face down to the first Reject place; upcardTurned shows its face.
    Step upcard;
    upcard.kind = Step::Kind::Move;
    upcard.move =
        moveOf({play::Spot::Deck, 0}, {play::Spot::RejectStack, 0}, play::kFaceDown, play::kNoCard, false, true);
    enqueue(std::move(upcard));
}

void QtTableView::upcardTurned() {
    const std::vector<int> top = rejectTop();
    show([this, top] {
        table_.setRejectCards(top);
        table_.setRejectVisible(true);
    });
    const QString background = hooks_.backgroundName ? hooks_.backgroundName() : QString();
    if (soundOn()) {
        QString ambient;
        // Only these three backgrounds have an ambient sound; any other plays nothing here.
        if (background == QLatin1String("beach2.jpg") || background == QLatin1String("beach.gif")) {
            ambient = QStringLiteral("wavs/beach.wav");
        } else if (background == QLatin1String("winter.jpg")) {
            // Twice the uniform value, truncated, plus one: a result of 1 plays the wolf, anything
            // else the bird.
            const int r = static_cast<int>(2 * presentation_.uniform()) + 1;
            ambient = r == 1 ? QStringLiteral("wavs/wolf.wav") : QStringLiteral("wavs/bird.wav");
        }
        if (!ambient.isEmpty()) show([this, ambient] { sound_.play(ambient); });
    }
    pauseFor(kAfterDealMs);
    // The hands as dealt, face down for the computer while Show Hand is off.
    layOutComputerHandStandard();
    layOutPlayerHandStandard();
    const auto computer = computerHandShown(play::kNoCard, false);
    const auto player = playerHandShown(play::kNoCard, false);
    show([this, computer, player] {
        table_.setComputerHand(computer);
        table_.setPlayerHand(player);
    });
}

void QtTableView::dealFinished() {
    // The pile is drawn full again at the end of the deal, with the player's deadwood figure.
    deckLayer_ = 0;
    const std::optional<int> figure = playerDeadwoodFigure();
    show([this, figure] {
        if (hooks_.hideVideoPokerBackgrounds) hooks_.hideVideoPokerBackgrounds();
        table_.setDeckLayer(0);
        table_.setDeadwoodFigure(figure);
    });
}

// --- Redraws ---

std::vector<ShownCard> QtTableView::computerHandShown(int special, bool skip) const {
    // A value of -1 draws a card back; the special slot shows its face even while the hand is
    // hidden, and skip leaves it out.
    const auto& hand = game_.cards().computerHand;
    std::vector<ShownCard> shown;
    for (int i = 0; i < 10; ++i) {
        if (i == special && skip) continue;
        const bool face = !computerHandHidden() || i == special;
        shown.push_back(ShownCard{face ? hand[i].value : -1, QPoint(computerPlaces_[i].left, 0), false});
    }
    return shown;
}

std::vector<ShownCard> QtTableView::playerHandShown(int special, bool skip) {
    const auto& hand = game_.cards().playerHand;
    const bool drawn = game_.state().hasDrawn;
    // raisedCard_ is updated only after a draw, when the hand holds a card that can be discarded.
    if (drawn) raisedCard_ = special;
    std::vector<ShownCard> shown;
    for (int i = 0; i < 10; ++i) {
        // Every card of the player's ten must be a value from 0 to 51, or the whole redraw throws.
        if (hand[i].value < 0 || hand[i].value > 51) throw std::out_of_range("Invalid card");
        if (i == special && skip) continue;
        // Worked value: with cardRaise 20 the lifted card stands at y 0 and the others at y 20.
        const bool lifted = i == special && drawn;
        const CardPlace& place = playerPlaces_[i];
        shown.push_back(ShownCard{hand[i].value, QPoint(place.left, lifted ? 0 : place.top), false});
    }
    return shown;
}

void QtTableView::handChanged(int special, bool skip, bool computer) {
    diag::guarded(kModule, "handChanged", [&] {
        // During the deal the deal's own steps redraw the hands.
        if (game_.phase() == play::Phase::Dealing) return;
        if (computer) {
            show([this, shown = computerHandShown(special, skip)] { table_.setComputerHand(shown); });
            return;
        }
        // The player's cards and figure are built now and copied into the queued redraw, which
        // also drops any drag image.
        const auto shown = playerHandShown(special, skip);
        const std::optional<int> figure = playerDeadwoodFigure();
        show([this, shown, figure] {
            table_.setDragImage(std::nullopt);
            table_.setPlayerHand(shown);
            table_.setDeadwoodFigure(figure);
        });
    });
}

void QtTableView::handRearranged(bool computer) {
    // Returns the rearranged hand's places to the standard positions before the redraw reads them.
    if (computer) {
        layOutComputerHandStandard();
    } else {
        layOutPlayerHandStandard();
    }
    handChanged(play::kNoCard, false, computer);
}

// Redraws at once instead of through the queue, with the given card lifted.
void QtTableView::showPlayerHand(int lifted) {
    diag::guarded(kModule, "showPlayerHand", [&] {
        table_.setDragImage(std::nullopt);
        table_.setPlayerHand(playerHandShown(lifted, false));
        table_.setDeadwoodFigure(playerDeadwoodFigure());
    });
}

void QtTableView::showDraggedCard(int cardNumber, QPoint handPos) {
    table_.setDragImage(ShownCard{cardNumber, handPos, false});
}

std::vector<int> QtTableView::rejectTop() const {
    const auto& stack = game_.cards().rejectStack;
    // Worked values: six cards give ub 5 and indices 3 to 5; two cards give only index 1; one card
    // gives none, since index 0 is never shown.
    const int ub = static_cast<int>(stack.size()) - 1;
    std::vector<int> top;
    for (int i = std::max(1, ub - 2); i <= ub; ++i) top.push_back(stack[i].value);
    return top;
}

void QtTableView::rejectStackChanged() {
    show([this, top = rejectTop()] { table_.setRejectCards(top); });
}

void QtTableView::deckThinned(int upperBound) {
    // upperBound is the number the engine reports; it sets both the pile's layer and the count
    // shown on it.
    deckLayer_ = layerForRemaining(upperBound);
    show([this, layer = deckLayer_, upperBound] {
        table_.setDeckLayer(layer);
        table_.setDeckCount(upperBound);  // the cards left once the top one is taken
    });
}

void QtTableView::drawnCardShown(bool computer, bool faceUp) {
    diag::guarded(kModule, "drawnCardShown", [&] {
        // Slot 10 of each hand holds the card just drawn.
        const auto& card = computer ? game_.cards().computerHand[10] : game_.cards().playerHand[10];
        // A stale copy of an earlier draw is not shown; the computer's draw slot is emptied
        // instead.
        if (computer && drawnCardShownElsewhere()) {
            show([this] {
                table_.setFlight(std::nullopt);
                table_.setDrawSlot(true, std::nullopt);
            });
            return;
        }
        const ShownCard shown{faceUp ? card.value : -1, {}, false};
        // The deadwood figure changes only with the player's drawn card.
        const std::optional<int> figure = computer ? std::nullopt : playerDeadwoodFigure();
        show([this, computer, shown, figure] {
            table_.setFlight(std::nullopt);
            table_.setDrawSlot(computer, shown);
            if (!computer) table_.setDeadwoodFigure(figure);
        });
    });
}

// Once the computer's turn has ended, its slot 10 keeps a copy of the card it
// drew, which by then is in its hand or on the Reject stack.
bool QtTableView::drawnCardShownElsewhere() const {
    const auto& dealt = game_.cards();
    const int drawn = dealt.computerHand[10].value;
    const bool inHand = std::any_of(dealt.computerHand.begin(), dealt.computerHand.begin() + 10,
                                    [&](const cards::Card& c) { return c.value == drawn; });
    // Index 0 of the Reject stack is skipped here as in rejectTop, so a stack of one card never
    // matches.
    const bool onReject = dealt.rejectStack.size() > 1 && dealt.rejectStack.back().value == drawn;
    return inHand || onReject;
}

void QtTableView::drawnCardHidden(bool computer) {
    const std::optional<int> figure = computer ? std::nullopt : playerDeadwoodFigure();
    show([this, computer, figure] {
        table_.setDrawSlot(computer, std::nullopt);
        if (!computer) table_.setDeadwoodFigure(figure);
    });
}

std::vector<ShownCard> QtTableView::handEndShownCards(bool computer) const {
    const auto& state = game_.state();
    const auto& hand = computer ? game_.cards().computerHand : game_.cards().playerHand;
    const auto& deadwood = computer ? state.computerDeadwood : state.playerDeadwood;
    const HandPositions pos = handPositions(spacing_.cardSpacing);
    const int top = computer ? 0 : spacing_.cardRaise;
    // Both hands are laid down as melds, each run by rank, then the deadwood.
    cards::Hand shownOrder = hand;
    std::vector<int> left(pos.left.begin(), pos.left.end());
    {
        const std::vector<int> groups = arrangeMelds(shownOrder);
        HandPlaces grouped{};
        groupedLayout(grouped, groups, spacing_.cardSpacing, 0, spacing_.cardWidth);
        for (int i = 0; i < kHandPlaces; ++i) left[i] = grouped[i].left;
    }
    const play::ScoreSheet& sheet = game_.scoreSheet();
    // Lay-offs count only once the hand is settled and cards were actually laid off.
    const rules::HandResult* layOffs =
        sheet.settled && sheet.settlement && !sheet.settlement->laidOff.empty() ? &*sheet.settlement : nullptr;
    // True when the side being drawn is the knocker; its row is then built with the defender's
    // cards beside its melds.
    const bool knocker = layOffs && (layOffs->knocker == rules::Side::Computer) == computer;
    if (knocker) return knockerWithLayOffsShown(*layOffs, computer);
    std::vector<ShownCard> shown;
    for (int i = 0; i < 10; ++i) {
        const int value = shownOrder[i].value;
        // The defender's laid-off cards are shown on the knocker's melds.
        if (layOffs && std::any_of(layOffs->laidOff.begin(), layOffs->laidOff.end(),
                                   [&](const cards::Card& c) { return c.value == value; })) {
            continue;
        }
        const bool unmelded = std::any_of(deadwood.begin(), deadwood.end(),
                                          [&](const cards::Card& d) { return d.rank > 0 && d.value == value; });
        shown.push_back(ShownCard{value, QPoint(left[i], top), unmelded});
    }
    return shown;
}

// The knocker's melds with the defender's laid-off cards beside them. On
// the player's melds those stand a little raised, toward the computer, in the
// hand's lift zone; the computer's hand has no room below its row, so there
// they stand in the row itself, whole.
std::vector<ShownCard> QtTableView::knockerWithLayOffsShown(const rules::HandResult& result, bool computer) const {
    const auto& hand = computer ? game_.cards().computerHand : game_.cards().playerHand;
    const HandSpacing& o = spacing_;
    uint64_t held = 0;
    // Card values 0 to 51 fit into a 64-bit set, one bit each, for the held cards and the laid-off
    // ones.
    for (int i = 0; i < 10; ++i) held |= uint64_t{1} << hand[i].value;
    uint64_t laidOff = 0;
    for (const cards::Card& c : result.laidOff) laidOff |= uint64_t{1} << c.value;
    const int top = computer ? 0 : o.cardRaise;
    const int towardDefender = computer ? 0 : -o.cardRaise;
    // The row keeps to the width of a hand of ten: the cards close up when the lay-offs would make it longer.
    std::vector<LaidOutCard> row = knockerWithLayOffs(held, result.knockerMelds, laidOff, o.cardSpacing);
    const int widest = handPositions(o.cardSpacing).left[9];
    if (!row.empty() && row.back().left > widest) {
        // Worked value: spacing 20, widest 180 and a last card at 240 give a spacing of 20 * 180 /
        // 240 = 15; it never drops below 1.
        const int closer = std::max(1, o.cardSpacing * widest / row.back().left);
        row = knockerWithLayOffs(held, result.knockerMelds, laidOff, closer);
    }
    std::vector<ShownCard> shown;
    for (const LaidOutCard& c : row) {
        shown.push_back(ShownCard{c.value, QPoint(c.left, top + (c.laidOff ? towardDefender : 0)), c.unmelded});
    }
    return shown;
}

void QtTableView::handEndShown(bool computer) {
    diag::guarded(kModule, "handEndShown", [&] {
        const auto shown = handEndShownCards(computer);
        if (computer) {
            show([this, shown] {
                table_.setComputerHand(shown);
                // The Show Computer Hand menu is enabled again once the computer's hand is laid
                // down.
                if (hooks_.enableAction) hooks_.enableAction(QStringLiteral("mnuShowComputerHand"), true);
            });
            return;
        }
        const std::optional<int> figure = playerDeadwoodFigure();
        show([this, shown, figure] {
            table_.setDragImage(std::nullopt);
            table_.setPlayerHand(shown);
            table_.setDeadwoodFigure(figure);
        });
    });
}

void QtTableView::computerHandVisibilityChanged() {
    // Notice, caption, Peek menu and the computer's row are all refreshed together in one queued
    // step.
    const QString notice = scoringNotice();
    const auto computer = computerHandShown(play::kNoCard, false);
    show([this, notice, computer] {
        if (hooks_.setShowHandCaption) {
            hooks_.setShowHandCaption(QString::fromLatin1(showHandCaption(computerHandHidden())));
        }
        if (hooks_.enableAction) hooks_.enableAction(QStringLiteral("mnuPeek"), game_.peekEnabled());
        table_.setNotice(notice);
        table_.setComputerHand(computer);
    });
}

void QtTableView::computerHandPeeked() {
    const QString peekSound = q(sounds_.peekFile());
    // An empty file name plays nothing.
    if (soundOn() && !peekSound.isEmpty()) show([this, peekSound] { sound_.play(peekSound); });
    const auto& hand = game_.cards().computerHand;
    const HandPositions pos = handPositions(spacing_.cardSpacing);
    std::vector<ShownCard> faces;
    std::vector<ShownCard> backs;
    // Faces and backs use the standard positions, whatever places computerPlaces_ holds.
    for (int i = 0; i < 10; ++i) {
        faces.push_back(ShownCard{hand[i].value, QPoint(pos.left[i], 0), false});
        backs.push_back(ShownCard{-1, QPoint(pos.left[i], 0), false});
    }
    show([this, faces] { table_.setComputerHand(faces); });
    // Faces stay up for kPeekMs scaled by paceFactor_, then the backs return.
    pauseFor(kPeekMs);
    show([this, backs] { table_.setComputerHand(backs); });
}

// --- Moves ---

QPoint QtTableView::placePoint(play::Place place) const {
    const TableLayout& t = table_.tableLayout();
    switch (place.spot) {
        case play::Spot::Deck: return t.deck.topLeft() + kDeckTakeOff;
        case play::Spot::RejectStack: return t.reject.topLeft() + kRejectFan[std::clamp(place.index, 0, 2)];
        case play::Spot::ComputerHand:
            checkSlot(place.index);
            return QPoint(t.computerHand.left() + computerPlaces_[place.index].left, t.computerHand.top());
        case play::Spot::PlayerHand:
            checkSlot(place.index);
            // A card in the player's hand rests cardRaise below the hand area's top.
            return QPoint(t.playerHand.left() + playerPlaces_[place.index].left, t.playerHand.top() + t.cardRaise);
        case play::Spot::ComputerDraw: return t.computerDraw.topLeft();
        case play::Spot::PlayerDraw: return t.playerDraw.topLeft();
    }
    return {};
}

QtTableView::Move QtTableView::moveOf(play::Place from, play::Place to, int cardNumber, int handPosition, bool merge,
                                      bool deal) const {
    Move move;
    move.start = placePoint(from);
    move.end = placePoint(to);
    move.cardNumber = cardNumber;
    // Down means toward the bottom of the table, such as from the computer's side toward the
    // player's.
    const bool down = move.start.y() < move.end.y();
    // A card leaving a hand passes beneath the cards to its right.
    if (handPosition < 8 && !down && from.spot == play::Spot::PlayerHand) {
        move.coverFromX = playerPlaces_[handPosition + 1].left;
    } else if (merge && handPosition < 8 && down && from.spot == play::Spot::ComputerHand) {
        move.coverComputer = true;
        move.coverFromX = computerPlaces_[handPosition + 1].left;
    }
    // During the deal the deal's own switch decides.
    const auto& options = game_.options();
    // The deal has its own switch for flights, apart from the one for moves during play.
    move.animationOff = deal ? options.dealFlightsOff : options.flightsOff;
    // The pile is redrawn after the move only while the Deck still has cards.
    move.keepDeckLayer = !game_.isDeckOut();
    return move;
}

void QtTableView::cardMoved(play::Place from, play::Place to, int cardNumber, int handPosition, bool merge) {
    diag::guarded(kModule, "cardMoved", [&] {
        Step step;
        step.kind = Step::Kind::Move;
        // Each engine move becomes one flight step, played after the steps already queued.
        step.move = moveOf(from, to, cardNumber, handPosition, merge, false);
        enqueue(std::move(step));
    });
}

// --- Sounds and pauses ---

bool QtTableView::soundOn() const { return game_.options().soundOn; }

void QtTableView::soundPlayed(play::Sound sound) {
    const QString file = q(sounds_.fileFor(sound));
    // A sound with no file name is not queued.
    if (!file.isEmpty()) show([this, file] { sound_.play(file); });
}

void QtTableView::paused(play::Pause pause) {
    // Each engine pause becomes a queued Pause step of the matching base length.
    switch (pause) {
        case play::Pause::ComputerThinks: pauseFor(kComputerThinksMs); break;
        case play::Pause::ComputerTakesUpcard: pauseFor(kComputerTakesUpcardMs); break;
        case play::Pause::Fanfare: pauseFor(kFanfareMs); break;
    }
}

// The pause waits its turn in the queue, so it falls between the steps before and after it.
void QtTableView::pauseFor(int milliseconds) {
    Step step;
    step.kind = Step::Kind::Pause;
    step.milliseconds = milliseconds;
    enqueue(std::move(step));
}

}  // namespace table
