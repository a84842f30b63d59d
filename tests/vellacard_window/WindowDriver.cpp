/*
 * Owns a main window set up for offscreen tests and works it as a player would, through mouse
 * events and menu actions. Every mouse helper takes table coordinates and maps them to widget
 * coordinates with onWidget, then waits in settle until the table has stopped animating. The debug
 * deck lives in deck_ and reaches the game through a lambda stored in its options, so each deal
 * reads its current contents. allCardsAccountedFor gathers every card value in both hands, the
 * Deck and the Reject stack and checks that they form the full deck once each.
 */
#include "WindowDriver.h"

#include <QAction>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QTest>
#include <algorithm>
#include <set>

#include "cardkit/CardImages.h"
#include "cardkit/ProgramFolder.h"
#include "cardkit/SoundPlayer.h"
#include "play/GinGame.h"
#include "records/VellacardSettings.h"
#include "shell/KnockChoiceDialog.h"
#include "table/GinTableWidget.h"
#include "table/QtTableView.h"
#include "table/ScorePanel.h"

namespace testing_window {

WindowDriver::WindowDriver() : window_(std::make_unique<shell::MainWindow>()) {
    // The folder must be set before the card images are loaded from it on the next line; with the
    // variable unset, the default folder is used.
    const QByteArray folder = qgetenv("LARKSPIN_TEST_PROGRAM_DIR");
    if (!folder.isEmpty()) cardkit::setProgramFolder(QString::fromLocal8Bit(folder));
    window_->cardImages().loadFromProgramFolder();
    window_->setPaceFactor(0.02);
    // Every prompt's text is recorded in messages; only a yes/no prompt can get true, and only
    // while answerYes is set.
    window_->tableView().setPromptAnswerer([this](const QString& text, const QString&, bool yesNo) {
        messages << text;
        return yesNo && answerYes;
    });
    window_->soundPlayer().setEnabled(false);
    // A knock with several possible throws takes the program's own choice, unless a test picks one.
    window_->setKnockChooser([this](const std::vector<shell::KnockChoice>& choices, int suggested) {
        // A negative knockCard means no test has picked a throw, so the suggested choice is
        // returned.
        knockChoicesSeen = static_cast<int>(choices.size());
        return knockCard >= 0 ? knockCard : suggested;
    });
    // A screen with room for the table at its own size: table and widget
    // coordinates agree until a test resizes the window.
    window_->setScreenArea(QRect(0, 0, 1920, 1080));
    // The table takes the size of its background picture, so this fixes the table at 900x660, well
    // inside the 1920x1080 screen area.
    QImage cloth(900, 660, QImage::Format_RGB32);
    cloth.fill(QColor(18, 92, 52));
    window_->setBackgroundPicture(cloth);
}

WindowDriver::~WindowDriver() = default;

play::GinGame& WindowDriver::game() { return window_->game(); }

void WindowDriver::setDebugDeck(std::vector<int16_t> values) {
    deck_ = std::move(values);
    auto& o = game().options();
    o.debugDeal = true;
    // The lambda returns deck_ at deal time, so a later setDebugDeck changes the next deal without
    // the options being touched again.
    o.preparedDeck = [this] { return deck_; };
}

void WindowDriver::useStandardRules() {
    records::VellacardSettings s = window_->settings();
    s.simpleRules = false;
    s.standardRules = true;
    s.oklahomaRules = false;
    s.soundOn = false;
    window_->applySettings(s);
    // The debug deck is set again after the new settings are applied, so that the next deal still
    // comes from deck_.
    if (!deck_.empty()) setDebugDeck(deck_);
}

void WindowDriver::useSimpleRules() {
    records::VellacardSettings s = window_->settings();
    s.simpleRules = true;
    s.standardRules = false;
    s.oklahomaRules = false;
    s.soundOn = false;
    window_->applySettings(s);
    if (!deck_.empty()) setDebugDeck(deck_);
}

void WindowDriver::start() {
    window_->show();
    // QVERIFY returns from start on failure, so no layout or wait follows a window that never
    // showed.
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    window_->layOutTable();
    waitForPlayer();
}

bool WindowDriver::waitForPlayer(int timeoutMs) {
    return QTest::qWaitFor(
        [this] {
            const play::Phase phase = game().phase();
            const bool settled = phase == play::Phase::HandOver || phase == play::Phase::PlayerDraws ||
                                 phase == play::Phase::PlayerDiscards;
            // Returns true only once it is the player's move or the hand is over and no animation
            // is running; on timeout qWaitFor returns false.
            return settled && !window_->tableView().isAnimating();
        },
        timeoutMs);
}

void WindowDriver::settle() {
    // With autoSettle off, input returns at once, as it would from inside a pause of the table.
    if (!autoSettle) return;
    (void)QTest::qWaitFor([this] { return !window_->tableView().isAnimating(); }, 20000);
}

QPoint WindowDriver::deckPoint() const { return window_->tableWidget().tableLayout().deck.center(); }

QPoint WindowDriver::rejectPoint() const {
    // Table coordinates 40 right of and 60 below the stack's top-left corner.
    return window_->tableWidget().tableLayout().reject.topLeft() + QPoint(40, 60);
}

QPoint WindowDriver::drawSlotPoint() const { return window_->tableWidget().tableLayout().playerDraw.center(); }

QPoint WindowDriver::cardPoint(int slot) const {
    const auto& card = window_->tableView().playerPlaces().at(static_cast<size_t>(slot));
    const QRect hand = window_->tableWidget().tableLayout().playerHand;
    // Card bounds are relative to the hand's rectangle: a card spanning 100 to 160 inside a hand
    // at x 50 gives x 180, and y is always 120 below the hand's top.
    return hand.topLeft() + QPoint((card.left + card.right) / 2, 120);
}

QPoint WindowDriver::tablePoint() const {
    const auto& t = window_->tableWidget().tableLayout();
    // A point on empty cloth, 40 left of the Reject stack and 8 above its top.
    return QPoint(t.reject.left() - 40, t.reject.top() - 8);
}

QPoint WindowDriver::onWidget(QPoint tablePoint) const { return window_->tableWidget().tableToWidget(tablePoint); }

void WindowDriver::hover(QPoint p) { QTest::mouseMove(&window_->tableWidget(), onWidget(p)); }

void WindowDriver::click(QPoint p, Qt::MouseButton button) {
    // The move comes first so that the widget has seen the pointer over the spot before the button
    // goes down.
    hover(p);
    QTest::mouseClick(&window_->tableWidget(), button, Qt::NoModifier, onWidget(p));
    settle();
}

void WindowDriver::doubleClick(QPoint p) {
    hover(p);
    QTest::mouseDClick(&window_->tableWidget(), Qt::LeftButton, Qt::NoModifier, onWidget(p));
    settle();
}

void WindowDriver::drag(QPoint from, QPoint to) {
    auto* w = &window_->tableWidget();
    hover(from);
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, onWidget(from));
    // The pointer reaches the target in six even steps: from x 100 to 400 it passes 150, 200, 250,
    // 300, 350 and 400.
    const int steps = 6;
    for (int i = 1; i <= steps; ++i) QTest::mouseMove(w, onWidget(from + (to - from) * i / steps));
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, onWidget(to));
    settle();
}

void WindowDriver::trigger(const QString& actionName) {
    if (auto* a = window_->action(actionName)) {
        // A missing or disabled action does nothing, but the driver still settles.
        if (a->isEnabled()) a->trigger();
    }
    settle();
}

void WindowDriver::discard(int slot) {
    // Moving over the cloth first means the click arrives as a fresh move onto the card.
    hover(tablePoint());
    click(cardPoint(slot));
}

QString WindowDriver::screenshot(const QString& name, QSize screen, const QList<QWidget*>& above) {
    // The window is sized to the screen less 8x38 for its frame, so 1366x768 gives 1358x730; a
    // maximised window keeps its size.
    if (!window_->isMaximized() && window_->size() != screen - QSize(8, 38)) {
        window_->resize(screen - QSize(8, 38));
        QTest::qWait(50);
    }
    QPixmap shot = window_->grab();
    QPainter painter(&shot);
    for (QWidget* top : above) {
        if (top && top->isVisible())
            painter.drawPixmap(window_->mapFromGlobal(top->mapToGlobal(QPoint(0, 0))), top->grab());
    }
    painter.end();
    const QString path = QString("/tmp/vellacard_%1_%2x%3.png").arg(name).arg(screen.width()).arg(screen.height());
    shot.save(path);
    return path;
}

QString WindowDriver::label(const QString& name) const { return window_->scorePanel().labelText(name); }

std::vector<int> WindowDriver::playerValues() const {
    std::vector<int> v;
    // Only the ten regular slots are read; the drawn card in slot 10 is left out.
    for (int i = 0; i < 10; ++i) v.push_back(window_->game().cards().playerHand[i].value);
    return v;
}

bool allCardsAccountedFor(const play::GinGame& game, QString* why) {
    const auto& c = game.cards();
    std::vector<int> placed;
    for (int i = 0; i < 10; ++i) placed.push_back(c.computerHand[i].value);
    for (int i = 0; i < 10; ++i) placed.push_back(c.playerHand[i].value);
    for (const auto& card : c.dealDeck) placed.push_back(card.value);
    for (std::size_t i = 1; i < c.rejectStack.size(); ++i) placed.push_back(c.rejectStack[i].value);
    std::set<int> unique(placed.begin(), placed.end());
    const bool noDuplicate = unique.size() == placed.size();
    // The cards drawn this turn (slot 10) are in a hand besides the ten.
    if (!c.playerHand[10].isEmpty()) unique.insert(c.playerHand[10].value);
    if (!c.computerHand[10].isEmpty()) unique.insert(c.computerHand[10].value);
    // 52 distinct values with a smallest of 0 and a largest of 51 can only be every value from 0
    // to 51.
    const bool complete = unique.size() == 52 && *unique.begin() == 0 && *unique.rbegin() == 51;
    if (why) {
        *why = QString("placed %1, unique %2").arg(placed.size()).arg(unique.size());
        // Lists each value that appears more than once among the placed cards.
        std::multiset<int> counts(placed.begin(), placed.end());
        for (int value : std::set<int>(placed.begin(), placed.end())) {
            if (counts.count(value) > 1) *why += QString(", card %1 twice").arg(value);
        }
        *why += "\ncomputer:";
        for (const auto& card : c.computerHand) *why += QString(" %1").arg(card.value);
        *why += "\nplayer:";
        for (const auto& card : c.playerHand) *why += QString(" %1").arg(card.value);
        *why += "\nreject:";
        for (const auto& card : c.rejectStack) *why += QString(" %1").arg(card.value);
        *why += QString("\ndeck: %1 cards, top %2")
                    .arg(c.dealDeck.size())
                    .arg(c.dealDeck.empty() ? -1 : c.dealDeck.back().value);
        *why += QString("\nphase: %1, player holds eleven %2, deck out %3")
                    .arg(play::phaseName(game.phase()))
                    .arg(game.state().hasDrawn)
                    .arg(game.isDeckOut());
    }
    return noDuplicate && complete;
}

}  // namespace testing_window
