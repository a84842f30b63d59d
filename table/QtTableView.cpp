#include "table/QtTableView.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "cardkit/FlightPath.h"
#include "cardkit/SoundPlayer.h"
#include "cards/Random.h"
#include "diag/ErrorTail.h"
#include "table/MeldArrangement.h"
#include "table/ScorePanel.h"

namespace table {

namespace {

// A flight moves at a steady 1.25 pixels per millisecond, painted about
// sixty times a second.
constexpr double kFlightPixelsPerMs = 1.25;
constexpr qint64 kFrameNs = 16'666'667;
const char* const kModule = "frmMain";
const QPoint kDeckTakeOff(8, 4);
const QPoint kRejectFan[3] = {{0, 0}, {5, 1}, {10, 2}};

QString q(const std::string& s) { return QString::fromStdString(s); }

// Said on the table and at each deal while Show Hand keeps the hands from counting.
const char* const kNotScoredWhileShown = "Show Hand is on: this hand is not scored";
const char* const kNotScoredThisHand = "This hand is not scored: the computer's hand was shown";

void checkSlot(int index) {
    if (index < 0 || index > 10) throw std::out_of_range("Subscript out of range");
}

// The pile thins as the Deck runs down: four backs while more than 22 cards
// remain, one back for the last six.
int layerForRemaining(int remaining) {
    if (remaining > 22) return 0;
    if (remaining > 14) return 1;
    if (remaining > 6) return 2;
    return 3;
}

}  // namespace

QtTableView::QtTableView(play::GinGame& game, GinTableWidget& table, ScorePanelWidget& panel, QWidget& window,
                         SoundPlayer& sound, WindowHooks hooks)
    : game_(game), table_(table), panel_(panel), window_(window), sound_(sound), hooks_(std::move(hooks)) {
    // The score panel rides on the table wherever the window scales it.
    connect(&table_, &GinTableWidget::layoutChanged, this,
            [this] { table_.placeChild(panel_, table_.tableLayout().scorePanel); });
}

void QtTableView::whenIdle(std::function<void()> action) {
    if (busy_ == 0) {
        action();
    } else {
        whenIdle_ = std::move(action);
    }
}

// --- Status line, caption, messages ---

void QtTableView::ShowStatus(const std::string& text) {
    diag::guarded(kModule, "ShowStatus", [&] {
        const QString next = q(text);
        const QString shown = table_.status();
        if (next == shown) return;
        if (next.isEmpty() && shown == QLatin1String("Double-Click the screen to Knock")) return;
        table_.setStatus(next);
    });
}

std::string QtTableView::statusText() const { return table_.status().toStdString(); }

void QtTableView::setCaption(const std::string& caption) { window_.setWindowTitle(q(caption)); }

void QtTableView::MsgBox(const std::string& text) {
    BusyScope busy(*this);
    if (answerer_) {
        answerer_(q(text), QStringLiteral("Vellacard"), false);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Vellacard"), q(text), QMessageBox::Ok, &window_);
    box.exec();
}

bool QtTableView::askYesNo(const std::string& text, const std::string& title) {
    BusyScope busy(*this);
    if (answerer_) return answerer_(q(text), q(title), true);
    QMessageBox box(QMessageBox::Question, q(title), q(text), QMessageBox::Yes | QMessageBox::No, &window_);
    return box.exec() == QMessageBox::Yes;
}

// --- Score panel ---

void QtTableView::setScorePanelVisible(bool visible) {
    panel_.setVisible(visible);
    if (visible) panel_.raise();
}

void QtTableView::updateScorePanel(const play::ScorePanel& p) {
    panel_.setTexts({q(p.lblKnock), q(p.lblGin), q(p.lblUndercut), q(p.lblYourDeadWood), q(p.lblComputerDeadwood),
                     q(p.lblTotal), q(p.lblStatsWon), q(p.lblStatsLost), q(p.lblStatsWonPercent), p.statsBehind});
}

// --- Layout ---

void QtTableView::prepareNewHand() {
    handDealt_ = true;
    table_.setDeadwoodFigure(std::nullopt);
    showScoringNotice();
    table_.setDeckLayer(-1);
    panel_.hide();
    for (const char* name : {"mnuPeek", "mnuShowComputerHand", "mnuSortRank", "mnuSortSuit"}) {
        if (hooks_.enableAction) hooks_.enableAction(QString::fromLatin1(name), true);
    }
    if (!window_.isVisible()) window_.show();
}

bool QtTableView::computerHandHidden() const { return game_.options().prfShowHide; }

void QtTableView::showScoringNotice() {
    if (!handDealt_ || game_.isScoring) {
        table_.setNotice(QString());
        return;
    }
    table_.setNotice(QString::fromLatin1(computerHandHidden() ? kNotScoredThisHand : kNotScoredWhileShown));
}

void QtTableView::showPlayerDeadwood() {
    const auto& state = game_.state();
    if (state.isDealing || state.isDealPending) {
        table_.setDeadwoodFigure(std::nullopt);
        return;
    }
    const auto& hand = game_.cards().handplayer;
    const bool drawn = state.hasDrawn && !hand[cards::kDrawnSlot].isEmpty();
    table_.setDeadwoodFigure(exactHandDeadwood(hand, drawn));
}

void QtTableView::layOut(bool first) {
    const QSize area = table_.tableSize();
    const int spacing = game_.options().cardSpacing;
    const TableLayout layout = first ? firstLayout(area, spacing, panel_.size(), table_.border())
                                     : layoutTable(area, spacing, panel_.size(), table_.border());
    table_.setTableLayout(layout);
    if (hooks_.setShowHandCaption) hooks_.setShowHandCaption(QString::fromLatin1(game_.showHandCaption()));
    if (hooks_.enableAction) hooks_.enableAction(QStringLiteral("mnuPeek"), game_.peekEnabled());
    showScoringNotice();
}

void QtTableView::FirstInit() {
    diag::guarded(kModule, "FirstInit", [&] {
        layOut(true);
        redrawRejectStack();
        DrawDealDeck();
    });
}

void QtTableView::resetGraphics() {
    diag::guarded(kModule, "resetGraphics", [&] {
        auto& state = game_.state();
        table_.setDrawSlot(false, std::nullopt);
        table_.setDrawSlot(true, std::nullopt);
        table_.setFlight(std::nullopt);
        layOut(false);
        redrawRejectStack();
        table_.setRejectVisible(true);
        table_.setDeckLayer(state.isHandInProgress || state.isDealPending ? deckLayer_ : 0);
        if (state.isDealPending) {
            table_.setHandsVisible(true);
            if (!DealGraphics()) return;  // a newer hand has taken over the table
            state.isDealPending = false;
        }
        drawComputerHand(play::kNoCard);
        drawPlayerHandStandard();
    });
}

void QtTableView::drawComputerHand(int special) {
    auto& hand = game_.cards().handComputer;
    const HandPositions pos = handPositions(game_.options().cardSpacing);
    std::vector<ShownCard> shown;
    for (int i = 0; i < 10; ++i) {
        hand[i].left = pos.left[i];
        const bool face = !computerHandHidden() || i == special;
        shown.push_back(ShownCard{face ? hand[i].cardvalue : -1, QPoint(pos.left[i], 0), false});
    }
    table_.setComputerHand(std::move(shown));
}

void QtTableView::drawPlayerHandStandard() {
    auto& hand = game_.cards().handplayer;
    const HandPositions pos = handPositions(game_.options().cardSpacing);
    const int raise = game_.options().cardRaise;
    std::vector<ShownCard> shown;
    for (int i = 0; i < 10; ++i) {
        hand[i].left = pos.left[i];
        hand[i].top = raise;
        hand[i].right = pos.right[i];
        shown.push_back(ShownCard{hand[i].cardvalue, QPoint(pos.left[i], raise), false});
    }
    table_.setPlayerHand(std::move(shown));
    showPlayerDeadwood();
}

void QtTableView::dealFinished() {
    if (hooks_.hideVideoPokerBackgrounds) hooks_.hideVideoPokerBackgrounds();
    deckLayer_ = 0;
    table_.setDeckLayer(0);
}

void QtTableView::DrawDealDeck() {
    diag::guarded(kModule, "DrawDealDeck", [&] {
        table_.setDeckLayer(deckLayer_);
        if (!game_.state().isDealing && computerHandHidden()) drawComputerHand(play::kNoCard);
    });
}

void QtTableView::DealGraphics2() {
    diag::guarded(kModule, "DealGraphics2", [&] { table_.setDeckLayer(deckLayer_); });
}

bool QtTableView::DealGraphics() {
    bool completed = false;
    diag::guarded(kModule, "DealGraphics", [&] {
        const uint64_t serial = game_.handSerial();
        auto& state = game_.state();
        if (!game_.isScoring) {
            ShowStatus(kNotScoredWhileShown);
        } else {
            ShowStatus(firstDeal_ ? "Welcome to Gin-Rummy" : "Dealing..");
        }
        firstDeal_ = false;
        deckLayer_ = 0;
        table_.setDeckLayer(0);
        table_.setComputerHand({});
        table_.setPlayerHand({});
        table_.setRejectCards({});
        std::vector<ShownCard> computer;
        std::vector<ShownCard> player;
        const auto& cards = game_.cards();
        const int raise = game_.options().cardRaise;
        for (int i = 0; i < 10; ++i) {
            AnimateCard({play::Spot::Deck, 0}, {play::Spot::ComputerHand, i}, play::kFaceDown, play::kNoCard, true);
            if (game_.handSerial() != serial) return;
            computer.push_back(ShownCard{-1, QPoint(cards.handComputer[i].left, 0), false});
            table_.setComputerHand(computer);
            play("wavs/deal.wav");
            AnimateCard({play::Spot::Deck, 0}, {play::Spot::PlayerHand, i}, play::kFaceDown, play::kNoCard, false);
            if (game_.handSerial() != serial) return;
            player.push_back(ShownCard{-1, QPoint(cards.handplayer[i].left, raise), false});
            table_.setPlayerHand(player);
            if (!wait(0)) return;
        }
        AnimateCard({play::Spot::Deck, 0}, {play::Spot::RejectStack, 0}, play::kFaceDown, play::kNoCard, false);
        if (game_.handSerial() != serial) return;
        game_.turnUpcard();
        redrawRejectStack();
        table_.setRejectVisible(true);
        state.isDealing = false;
        const QString background = hooks_.backgroundName ? hooks_.backgroundName() : QString();
        if (soundOn()) {
            if (background == QLatin1String("beach2.jpg") || background == QLatin1String("beach.gif")) {
                play("wavs/beach.wav");
            } else if (background == QLatin1String("winter.jpg")) {
                const int r = static_cast<int>(2 * cards::programRandom().uniform()) + 1;
                play(r == 1 ? "wavs/wolf.wav" : "wavs/bird.wav");
            }
        }
        completed = wait(1000);
    });
    return completed;
}

// --- Redraws ---

void QtTableView::refreshHand(int special, bool skip, bool computer) {
    diag::guarded(kModule, "refreshHand", [&] {
        auto& state = game_.state();
        if (state.isDealing) return;
        if (computer) {
            const auto& hand = game_.cards().handComputer;
            std::vector<ShownCard> shown;
            for (int i = 0; i < 10; ++i) {
                if (i == special && skip) continue;
                const bool face = !computerHandHidden() || i == special;
                shown.push_back(ShownCard{face ? hand[i].cardvalue : -1, QPoint(hand[i].left, 0), false});
            }
            table_.setComputerHand(std::move(shown));
            return;
        }
        const auto& hand = game_.cards().handplayer;
        if (state.hasDrawn) raisedCard_ = special;
        std::vector<ShownCard> shown;
        for (int i = 0; i < 10; ++i) {
            if (hand[i].cardvalue < 0 || hand[i].cardvalue > 51) throw std::out_of_range("Invalid card");
            if (i == special && skip) continue;
            const bool lifted = i == special && state.hasDrawn;
            shown.push_back(ShownCard{hand[i].cardvalue, QPoint(hand[i].left, lifted ? 0 : hand[i].top), false});
        }
        table_.setDragImage(std::nullopt);
        table_.setPlayerHand(std::move(shown));
        showPlayerDeadwood();
    });
}

void QtTableView::showDraggedCard(int cardNumber, QPoint handPos) {
    table_.setDragImage(ShownCard{cardNumber, handPos, false});
}

void QtTableView::redrawRejectStack() {
    const auto& stack = game_.cards().rejectStack;
    const int ub = static_cast<int>(stack.size()) - 1;
    std::vector<int> top;
    for (int i = std::max(1, ub - 2); i <= ub; ++i) top.push_back(stack[i].cardvalue);
    table_.setRejectCards(std::move(top));
}

void QtTableView::thinDeck(int upperBound) {
    deckLayer_ = layerForRemaining(upperBound);
    table_.setDeckLayer(deckLayer_);
}

void QtTableView::showDrawnCard(bool computer, bool faceUp) {
    diag::guarded(kModule, "showDrawnCard", [&] {
        const auto& card = computer ? game_.cards().handComputer[10] : game_.cards().handplayer[10];
        table_.setFlight(std::nullopt);
        if (computer && drawnCardShownElsewhere()) {
            table_.setDrawSlot(true, std::nullopt);
            return;
        }
        table_.setDrawSlot(computer, ShownCard{faceUp ? card.cardvalue : -1, {}, false});
        if (!computer) showPlayerDeadwood();
    });
}

// Once the computer's turn has ended, its slot 10 keeps a copy of the card it
// drew, which by then is in its hand or on the Reject stack.
bool QtTableView::drawnCardShownElsewhere() const {
    const auto& dealt = game_.cards();
    const int drawn = dealt.handComputer[10].cardvalue;
    const bool inHand = std::any_of(dealt.handComputer.begin(), dealt.handComputer.begin() + 10,
                                    [&](const cards::Card& c) { return c.cardvalue == drawn; });
    const bool onReject = dealt.rejectStack.size() > 1 && dealt.rejectStack.back().cardvalue == drawn;
    return inHand || onReject;
}

void QtTableView::hideDrawnCard(bool computer) {
    table_.setDrawSlot(computer, std::nullopt);
    if (!computer) showPlayerDeadwood();
}

void QtTableView::showHandEnd(bool computer) {
    const auto& state = game_.state();
    const auto& hand = computer ? game_.cards().handComputer : game_.cards().handplayer;
    const auto& deadwood = computer ? state.computerDeadwood : state.playerDeadwood;
    const HandPositions pos = handPositions(game_.options().cardSpacing);
    const int top = computer ? 0 : game_.options().cardRaise;
    // The computer's cards are laid down as melds, each run by rank, then
    // the deadwood; the player's stay as the player arranged them.
    cards::Hand shownOrder = hand;
    std::vector<int> left(pos.left.begin(), pos.left.end());
    if (computer) {
        const auto& o = game_.options();
        const std::vector<int> groups = arrangeMelds(shownOrder);
        groupedLayout(shownOrder, groups, o.cardSpacing, 0, o.cWidth);
        for (int i = 0; i < 10; ++i) left[i] = shownOrder[i].left;
    }
    std::vector<ShownCard> shown;
    for (int i = 0; i < 10; ++i) {
        const int value = shownOrder[i].cardvalue;
        const bool unmelded = std::any_of(deadwood.begin(), deadwood.end(),
                                          [&](const cards::Card& d) { return d.rank > 0 && d.cardvalue == value; });
        shown.push_back(ShownCard{value, QPoint(left[i], top), unmelded});
    }
    if (computer) {
        table_.setComputerHand(std::move(shown));
    } else {
        table_.setDragImage(std::nullopt);
        table_.setPlayerHand(std::move(shown));
    }
}

void QtTableView::showComputerDeadWood() {
    diag::guarded(kModule, "showComputerDeadWood", [&] {
        showHandEnd(true);
        if (hooks_.enableAction) hooks_.enableAction(QStringLiteral("mnuShowComputerHand"), true);
    });
}

void QtTableView::ShowPlayerDeadWood() {
    diag::guarded(kModule, "ShowPlayerDeadWood", [&] { showHandEnd(false); });
}

void QtTableView::computerHandVisibilityChanged() {
    diag::guarded(kModule, "mnuShowComputerHand_Click", [&] {
        if (hooks_.setShowHandCaption) hooks_.setShowHandCaption(QString::fromLatin1(game_.showHandCaption()));
        if (hooks_.enableAction) hooks_.enableAction(QStringLiteral("mnuPeek"), game_.peekEnabled());
        showScoringNotice();
        drawComputerHand(play::kNoCard);
    });
}

void QtTableView::peekComputerHand() {
    diag::guarded(kModule, "mnuPeek_Click", [&] {
        const auto& hand = game_.cards().handComputer;
        const HandPositions pos = handPositions(game_.options().cardSpacing);
        std::vector<ShownCard> faces;
        for (int i = 0; i < 10; ++i) faces.push_back(ShownCard{hand[i].cardvalue, QPoint(pos.left[i], 0), false});
        table_.setComputerHand(std::move(faces));
        if (!wait(2000)) return;
        std::vector<ShownCard> backs;
        for (int i = 0; i < 10; ++i) backs.push_back(ShownCard{-1, QPoint(pos.left[i], 0), false});
        table_.setComputerHand(std::move(backs));
    });
}

void QtTableView::refreshWindow() { table_.update(); }

// --- Flights ---

QPoint QtTableView::placePoint(play::Place place) const {
    const TableLayout& t = table_.tableLayout();
    const auto& cards = game_.cards();
    switch (place.spot) {
        case play::Spot::Deck: return t.deck.topLeft() + kDeckTakeOff;
        case play::Spot::RejectStack: return t.reject.topLeft() + kRejectFan[std::clamp(place.index, 0, 2)];
        case play::Spot::ComputerHand:
            checkSlot(place.index);
            return QPoint(t.computerHand.left() + cards.handComputer[place.index].left, t.computerHand.top());
        case play::Spot::PlayerHand:
            checkSlot(place.index);
            return QPoint(t.playerHand.left() + cards.handplayer[place.index].left, t.playerHand.top() + t.cardRaise);
        case play::Spot::ComputerDraw: return t.computerDraw.topLeft();
        case play::Spot::PlayerDraw: return t.playerDraw.topLeft();
    }
    return {};
}

void QtTableView::AnimateCard(play::Place from, play::Place to, int cardNumber, int handPosition, bool merge) {
    diag::guarded(kModule, "AnimateCard", [&] {
        const QPoint start = placePoint(from);
        const QPoint end = placePoint(to);
        const bool down = start.y() < end.y();
        // A card leaving a hand passes beneath the cards to its right.
        bool coverComputer = false;
        int coverFromX = -1;
        if (handPosition < 8 && !down && from.spot == play::Spot::PlayerHand) {
            coverFromX = game_.cards().handplayer[handPosition + 1].left;
        } else if (merge && handPosition < 8 && down && from.spot == play::Spot::ComputerHand) {
            coverComputer = true;
            coverFromX = game_.cards().handComputer[handPosition + 1].left;
        }
        showFlight(start, end, cardNumber, coverComputer, coverFromX);
    });
}

void QtTableView::waitFrame(qint64 untilNs, const QElapsedTimer& clock) {
    const qint64 remainingMs = (untilNs - clock.nsecsElapsed()) / 1'000'000;
    if (remainingMs <= 0) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        return;
    }
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    wake.start(static_cast<int>(remainingMs));
    while (wake.isActive()) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
    }
}

void QtTableView::showFlight(QPoint start, QPoint end, int cardNumber, bool coverComputer, int coverFromX) {
    BusyScope busy(*this);
    ++flying_;
    struct Landed {
        int& flying;
        ~Landed() { --flying; }
    } landed{flying_};
    const FlightPath path(start, end);
    const auto& state = game_.state();
    const auto& options = game_.options();
    // During the deal the deal's own switch decides.
    const bool animationOff = state.isDealing ? options.prfDealAnimation : options.prfAnimation;
    const uint64_t serial = game_.handSerial();
    table_.setDrawSlot(false, std::nullopt);
    table_.setDrawSlot(true, std::nullopt);

    auto frame = [&](QPoint at, bool masked, bool landed = false) {
        table_.setFlight(GinTableWidget::Flight{cardNumber, at, masked, coverComputer, coverFromX, landed});
    };

    const double durationMs = path.stepCount() / kFlightPixelsPerMs * paceFactor_;
    if (!animationOff && path.stepCount() > 0 && durationMs >= 1.0 && table_.isVisible()) {
        QElapsedTimer clock;
        clock.start();
        int frames = 0;
        QRect last;
        for (;;) {
            const double elapsedMs = clock.nsecsElapsed() / 1e6;
            const int step = std::clamp(static_cast<int>(std::lround(elapsedMs / durationMs * path.stepCount())), 1,
                                        path.stepCount());
            const QPoint at = path.at(step);
            frame(at, path.isMaskedStep(step));
            const QRect now = path.trailRect(at, QSize(kCardWidth, kCardHeight));
            table_.paintNow(now | last);
            last = now;
            ++frames;
            if (step >= path.stepCount()) break;
            waitFrame(static_cast<qint64>(frames) * kFrameNs, clock);
            if (game_.handSerial() != serial) {
                table_.setFlight(std::nullopt);
                return;
            }
        }
        lastFlight_ = FlightStats{frames, clock.nsecsElapsed() / 1e6, path.stepCount()};
    }
    // Arrival: the card rests at the end, masked, until its place is redrawn.
    frame(end, true, true);
    if (!state.isDeckOut) table_.setDeckLayer(deckLayer_);
}

// --- Sounds and waits ---

bool QtTableView::soundOn() const { return game_.options().prfSound; }

void QtTableView::play(const QString& file) {
    if (soundOn()) sound_.play(file);
}

void QtTableView::playSound(const std::string& file) { sound_.play(q(file)); }

void QtTableView::shortDelay(int milliseconds) {
    diag::guarded(kModule, "shortDelay", [&] { wait(milliseconds); });
}

bool QtTableView::wait(int milliseconds) {
    BusyScope busy(*this);
    const uint64_t serial = game_.handSerial();
    const qint64 limit = static_cast<qint64>(milliseconds * paceFactor_);
    QElapsedTimer clock;
    clock.start();
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    do {
        const qint64 remaining = limit - clock.elapsed();
        if (remaining > 0) {
            wake.start(static_cast<int>(remaining) + 1);
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        } else {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        }
        if (waitProbe_ && game_.handSerial() == serial) waitProbe_();
        if (game_.handSerial() != serial || game_.isClosing()) return false;
    } while (limit > 0 && clock.elapsed() <= limit);
    return true;
}

}  // namespace table
