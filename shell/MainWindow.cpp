#include "shell/MainWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>

#include "cardkit/CardImages.h"
#include "cardkit/ProgramFolder.h"
#include "cardkit/SoundPlayer.h"
#include "play/GinGame.h"
#include "play/Hint.h"
#include "play/OptionNames.h"
#include "records/DebugDeal.h"
#include "records/VellacardSettings.h"
#include "shell/HintText.h"
#include "shell/RulesText.h"
#include "shell/ScoreSheet.h"
#include "shell/TableOverlays.h"
#include "table/GinTableWidget.h"
#include "table/HandKeyboard.h"
#include "table/MeldArrangement.h"
#include "table/PlayerHandControl.h"
#include "table/QtTableView.h"
#include "table/ScorePanel.h"
#include "table/TableLayout.h"

namespace shell {

struct MainWindow::Impl {
    records::VellacardSettings settings;
    play::GinGame game;
    table::CardImages images;
    table::SoundPlayer sound;
    table::GinTableWidget* table = nullptr;
    table::ScorePanelWidget* panel = nullptr;
    std::unique_ptr<table::QtTableView> view;
    std::unique_ptr<table::PlayerHandControl> hand;
    std::unique_ptr<table::HandKeyboard> keys;
    QRect screenArea;         // the screen's available area when set from outside
    bool sizeChosen = false;  // the window has its size: restored, or shown once
    bool firstInitDone = false;
    bool unloaded = false;
};

namespace {

QAction* addItem(QMenu* menu, const char* name, const QString& caption, const QList<QKeySequence>& shortcuts = {}) {
    auto* item = menu->addAction(caption);
    item->setObjectName(QString::fromLatin1(name));
    if (!shortcuts.isEmpty()) item->setShortcuts(shortcuts);
    return item;
}

// Drawn around the window where the system has not told its frame yet.
const QSize kFallbackFrame(8, 38);
// Small enough that the window with its frame and status line fits the
// available area of an 800 x 600 screen (panels and title bar taken off).
const QSize kMinWindowSize(640, 480);

QMenu* addMenu(QMenuBar* bar, const char* name, const QString& caption) {
    auto* menu = bar->addMenu(caption);
    menu->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    return menu;
}

void buildMenuBar(QMenuBar* bar) {
    auto* game = addMenu(bar, "mnuGame", "&Game");
    addItem(game, "mnuPlayRummy", "Play Gin-&Rummy", {QKeySequence("Ctrl+R"), QKeySequence(Qt::Key_F2)});
    addItem(game, "mnuPoker", "Play &Video Poker", {QKeySequence("Ctrl+V")});
    addItem(game, "mnuStatistics", "&Statistics");
    game->addSeparator()->setObjectName("mnuSeparator");
    addItem(game, "mnuExit", "E&xit");

    auto* actions = addMenu(bar, "mnuAction", "&Action");
    addItem(actions, "mnuDrawDeck", "Draw from the Deck", {QKeySequence(Qt::Key_D)});
    addItem(actions, "mnuTakeReject", "Take the Reject Card", {QKeySequence(Qt::Key_R)});
    addItem(actions, "mnuKnock", "Knock", {QKeySequence(Qt::Key_K)});
    addItem(actions, "mnuPeek", "Peek", {QKeySequence(Qt::Key_P)});
    addItem(actions, "mnuHint", "Hint", {QKeySequence(Qt::Key_H)});
    addItem(actions, "mnuSortRank", "Sort by &Rank");
    addItem(actions, "mnuSortSuit", "Sort by &Suit");
    addItem(actions, "mnuArrangeMelds", "Arrange Melds", {QKeySequence(Qt::Key_A)});
    auto* keyboard = actions->addMenu("Cards by Keyboard");
    keyboard->setObjectName("mnuKeyboard");
    keyboard->menuAction()->setObjectName("mnuKeyboard");
    addItem(keyboard, "mnuFocusLeft", "Focus the Card to the Left", {QKeySequence(Qt::Key_Left)});
    addItem(keyboard, "mnuFocusRight", "Focus the Card to the Right", {QKeySequence(Qt::Key_Right)});
    addItem(keyboard, "mnuDiscardFocused", "Discard the Focused Card",
            {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter), QKeySequence(Qt::Key_Space)});
    addItem(keyboard, "mnuMoveCardLeft", "Move the Card Left", {QKeySequence(Qt::SHIFT | Qt::Key_Left)});
    addItem(keyboard, "mnuMoveCardRight", "Move the Card Right", {QKeySequence(Qt::SHIFT | Qt::Key_Right)});
    addItem(actions, "mnuSavePosition", "Save Position");

    auto* prefs = addMenu(bar, "mnuPreferences", "&Preferences");
    addItem(prefs, "mnuShowComputerHand", "Show Hand");
    addItem(prefs, "mnuShowScores", "Show Scores");
    addItem(prefs, "mnuHide", "Hide Desktop");
    auto* background = prefs->addMenu("Select Background");
    background->setObjectName("mnuBackground");
    background->menuAction()->setObjectName("mnuBackground");
    auto* fullScreen = background->addMenu("Full Screen Image");
    fullScreen->setObjectName("mnuFullScreen");
    fullScreen->menuAction()->setObjectName("mnuFullScreen");
    for (int i = 0; i <= 10; ++i) {
        auto* item = fullScreen->addAction(i == 0 ? QString("empty") : QString());
        item->setObjectName(QString("mnuFullScreenImage_%1").arg(i));
        item->setVisible(i == 0);
    }
    for (int i = 0; i <= 20; ++i) {
        auto* item = background->addAction(QString());
        item->setObjectName(QString("mnuBackgoundSelected_%1").arg(i));
        item->setCheckable(true);
        item->setVisible(false);
    }
    addItem(prefs, "mnuMoreOptions", "More Options..");

    auto* more = addMenu(bar, "mnuOtherGames", "More Games");
    const char* games[] = {"Poker", "Backgammon", "Blackjack", "Video Poker", "Texas Hold'em"};
    for (int i = 0; i < 5; ++i) {
        auto* item = more->addAction(QString::fromUtf8(games[i]));
        item->setObjectName(QString("mnuMoreGames_%1").arg(i));
    }

    auto* help = addMenu(bar, "mnuHelp", "&Help");
    addItem(help, "mnuContents", "&Quick Start Guide");
    addItem(help, "mnuForum", "Support Forum");
    addItem(help, "mnuCheckUpdate", "Check for Updates");
    addItem(help, "mnuAbout", "About Larkspin");
}

}  // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent), impl_(std::make_unique<Impl>()) {
    setObjectName("frmMain");
    setWindowTitle("Vellacard");
    buildMenuBar(menuBar());
    setMinimumSize(kMinWindowSize);

    impl_->table = new table::GinTableWidget(impl_->images, this);
    setCentralWidget(impl_->table);
    impl_->panel = new table::ScorePanelWidget(impl_->table);
    impl_->panel->hide();
    impl_->table->setBackground(QImage());

    table::QtTableView::WindowHooks hooks;
    hooks.enableAction = [this](const QString& name, bool on) {
        if (auto* a = action(name)) a->setEnabled(on);
    };
    hooks.setShowHandCaption = [this](const QString& caption) {
        if (auto* a = action("mnuShowComputerHand")) a->setText(caption);
    };
    hooks.hideVideoPokerBackgrounds = [this] {
        if (auto* m = menu("mnuBackground")) {
            for (QAction* item : m->actions()) {
                if (item->text().startsWith("vpw")) item->setVisible(false);
            }
        }
    };
    hooks.backgroundName = [this] { return impl_->settings.prfMondrelBackground; };
    impl_->view = std::make_unique<table::QtTableView>(impl_->game, *impl_->table, *impl_->panel, *this, impl_->sound,
                                                       std::move(hooks));
    impl_->game.attachView(impl_->view.get());
    // After the view's own placing: the panel takes its place beside the
    // score sheet, at the table's scale.
    connect(impl_->table, &table::GinTableWidget::layoutChanged, this, &MainWindow::placeResultPanel);
    impl_->table->setRulesSource(
        [this] { return rulesInForce(impl_->game.options().variant, impl_->game.state().MAXDEADWOOD); });
    impl_->hand = std::make_unique<table::PlayerHandControl>(impl_->game, *impl_->view, *impl_->table, [this] {
        if (auto* m = menu("mnuAction")) m->popup(QCursor::pos());
    });
    impl_->hand->setAfterDiscard([this] { arrangeMeldsAutomatically(); });
    impl_->keys = std::make_unique<table::HandKeyboard>(impl_->game, *impl_->view, *impl_->table);
    impl_->keys->setAfterDiscard([this] { arrangeMeldsAutomatically(); });
    connectCommands();
    applySettings(impl_->settings);
}

MainWindow::~MainWindow() { impl_->game.attachView(nullptr); }

void MainWindow::connectCommands() {
    auto& game = impl_->game;
    // Commands wait for a flying card to land, as clicks do.
    auto on = [this](const char* name, auto slot) {
        if (auto* a = action(QString::fromLatin1(name))) {
            connect(a, &QAction::triggered, this, [this, slot] {
                if (!impl_->view->isFlying()) slot();
            });
        }
    };
    on("mnuPlayRummy", [this] { startNewHand(); });
    using table::Area;
    on("mnuDrawDeck", [this] { drawFrom(Area::Deck); });
    on("mnuTakeReject", [this] { drawFrom(Area::Reject); });
    on("mnuArrangeMelds", [this] { arrangeMelds(); });
    on("mnuFocusLeft", [this] { impl_->keys->focusNext(-1); });
    on("mnuFocusRight", [this] { impl_->keys->focusNext(+1); });
    on("mnuDiscardFocused", [this] { impl_->keys->discardFocused(); });
    on("mnuMoveCardLeft", [this] { impl_->keys->moveFocusedCard(-1); });
    on("mnuMoveCardRight", [this] { impl_->keys->moveFocusedCard(+1); });
    on("mnuExit", [this] { close(); });
    on("mnuKnock", [&game] { game.mnuKnock_Click(); });
    on("mnuHint", [this] { showHint(); });
    on("mnuPeek", [&game] { game.mnuPeek_Click(); });
    on("mnuSortRank", [&game] { game.mnuSortRank_Click(); });
    on("mnuSortSuit", [&game] { game.mnuSortSuit_Click(); });
    on("mnuShowComputerHand", [&game] { game.mnuShowComputerHand_Click(); });

    connect(impl_->table, &table::GinTableWidget::clicked, this, [this, &game](Area area, Qt::MouseButton, QPoint) {
        if (impl_->view->isFlying()) return;
        if (area == Area::Deck || area == Area::Reject) drawFrom(area);
        if (area == Area::Status) game.lblstatus_Click();
    });
    // A hint stays up until the player does something.
    connect(impl_->table, &table::GinTableWidget::pressed, impl_->table, &table::GinTableWidget::clearHint);
    connect(impl_->table, &table::GinTableWidget::doubleClicked, this, [this, &game](Area area, QPoint) {
        if (!impl_->view->isFlying() && area == Area::Table) game.Form_DblClick();
    });
    connect(impl_->panel, &table::ScorePanelWidget::playAgainClicked, this, [this, &game] {
        if (impl_->view->isFlying()) return;
        impl_->hand->reset();
        game.cmdPlayAgain_Click();
    });
    connect(impl_->panel, &table::ScorePanelWidget::yourDeadWoodPressed, this, [this, &game](int button) {
        if (!impl_->view->isFlying()) game.lblYourDeadWood_MouseDown(button);
    });
}

void MainWindow::startNewHand() {
    impl_->table->clearHint();
    impl_->hand->reset();
    impl_->keys->reset();
    impl_->game.mnuPlayRummy_Click();
}

void MainWindow::drawFrom(table::Area area) {
    auto& game = impl_->game;
    if (impl_->view->isFlying()) return;
    // The Deck and the Reject stack are not there for the taking until the
    // deal has turned the upcard: a draw inside the deal's pauses would
    // take the upcard-to-be or the empty placeholder.
    const auto& state = game.state();
    if (state.isDealing || state.isDealPending) return;
    const uint64_t serial = game.handSerial();
    if (area == table::Area::Deck) game.picDeal_Click();
    if (area == table::Area::Reject) game.picReject_Click();
    if (game.handSerial() == serial && game.state().hasDrawn) arrangeMeldsAutomatically();
}

void MainWindow::arrangeMelds() {
    auto& game = impl_->game;
    const auto& state = game.state();
    if (impl_->view->isFlying() || !state.isHandInProgress || state.isHandOver || state.isDealing) return;
    const auto& o = game.options();
    auto& hand = game.cards().handplayer;
    const std::vector<int> groups = table::arrangeMelds(hand);
    table::groupedLayout(hand, groups, o.cardSpacing, o.cardRaise, o.cWidth);
    impl_->view->refreshHand(play::kNoCard, false, false);
}

void MainWindow::arrangeMeldsAutomatically() {
    if (impl_->settings.prfArrangeMelds) arrangeMelds();
}

void MainWindow::setScreenArea(const QRect& available) { impl_->screenArea = available; }

QRect MainWindow::availableScreenArea() const {
    if (impl_->screenArea.isValid()) return impl_->screenArea;
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
}

void MainWindow::fitToScreen() {
    const QRect available = availableScreenArea();
    const QSize frame = frameGeometry().size() != size() ? frameGeometry().size() - size() : kFallbackFrame;
    const QSize client = table::fittedClientSize(impl_->table->tableSize(), menuBar()->sizeHint().height(), frame,
                                                 available.size(), kMinWindowSize);
    resize(client);
}

OverlayPlaces MainWindow::overlayPlaces() const {
    return shell::overlayPlaces(impl_->table->tableLayout(), table::ScorePanelWidget::kDesignSize,
                                ScoreSheet::designSize(), impl_->table->border());
}

void MainWindow::placeResultPanel() {
    const OverlayPlaces places = overlayPlaces();
    impl_->panel->setScale(impl_->table->tableScale() * places.scale);
    impl_->panel->move(impl_->table->tableToWidget(places.resultPanel).topLeft());
}

QAction* MainWindow::action(const QString& objectName) const { return menuBar()->findChild<QAction*>(objectName); }

QMenu* MainWindow::menu(const QString& objectName) const { return menuBar()->findChild<QMenu*>(objectName); }

int MainWindow::handSpacing() const {
    const int chosen = table::cardSpacingFor(impl_->settings.prfCardSpace);
    if (!impl_->settings.prfSpreadHand) return chosen;
    return table::spreadCardSpacing(impl_->table->tableSize().width(), chosen);
}

void MainWindow::applySettings(const records::VellacardSettings& settings) {
    impl_->settings = settings;
    auto& o = impl_->game.options();
    const play::Variant variant = settings.prfOpOklahoma   ? play::Variant::Oklahoma
                                  : settings.prfOpStandard ? play::Variant::Standard
                                                           : play::Variant::Simple;
    if (variant != o.variant) impl_->game.setVariant(variant);
    o.prfAnimation = settings.prfAnimation;
    o.prfDealAnimation = settings.prfDealAnimation;
    o.prfMondrelAutoSort = settings.prfMondrelAutoSort;
    o.difficulty = play::difficultyNamed(settings.prfDifficulty.toStdString()).value_or(play::Difficulty::Classic);
    o.prfSound = settings.prfSound;
    o.prfDebugMode = settings.prfDebugMode;
    o.preparedDeck = [] { return records::readData2FromFile(table::programFile("test.txt")); };
    o.cardSpacing = handSpacing();
    o.cardRaise = table::cardRaiseFor();
    o.cWidth = table::kCardWidth;
    impl_->sound.setEnabled(settings.prfSound);
    impl_->hand->setMouseRightLeft(settings.prfMouseRightLeft);
    impl_->table->setBacksVisible(settings.prfIsMondrelCustomCardBack);
    restoreWindowSize(settings);
    if (auto* a = action("mnuShowComputerHand")) a->setText(impl_->game.showHandCaption());
    if (auto* a = action("mnuPeek")) a->setEnabled(impl_->game.peekEnabled());
    if (impl_->firstInitDone && !impl_->game.state().isDealing) resetGraphics();
    emit settingsApplied();
}

// The size kept from the last run, before the window is first shown, within
// the screen; maximised again when it was.
void MainWindow::restoreWindowSize(const records::VellacardSettings& settings) {
    if (impl_->sizeChosen || settings.prfWindowWidth <= 0 || settings.prfWindowHeight <= 0) return;
    impl_->sizeChosen = true;
    const QSize room = availableScreenArea().size() - kFallbackFrame;
    resize(QSize(settings.prfWindowWidth, settings.prfWindowHeight).boundedTo(room).expandedTo(kMinWindowSize));
    if (settings.prfWindowMaximized) setWindowState(windowState() | Qt::WindowMaximized);
}

void MainWindow::applyLoadedSettings(const records::VellacardSettings& settings) {
    impl_->game.options().prfShowHide = settings.prfShowHide;
    applySettings(settings);
}

const records::VellacardSettings& MainWindow::settings() const { return impl_->settings; }

records::VellacardSettings& MainWindow::settings() { return impl_->settings; }

records::VellacardSettings MainWindow::settingsToStore() const {
    records::VellacardSettings stored = impl_->settings;
    stored.prfShowHide = impl_->game.options().prfShowHide;
    // The window's size as it is when not maximised, and whether it is.
    if (isVisible()) {
        const QSize normal = isMaximized() && normalGeometry().isValid() ? normalGeometry().size() : size();
        stored.prfWindowWidth = normal.width();
        stored.prfWindowHeight = normal.height();
        stored.prfWindowMaximized = isMaximized();
    }
    return stored;
}

play::GinGame& MainWindow::game() { return impl_->game; }
table::CardImages& MainWindow::cardImages() { return impl_->images; }
table::GinTableWidget& MainWindow::tableWidget() { return *impl_->table; }
table::QtTableView& MainWindow::tableView() { return *impl_->view; }
table::ScorePanelWidget& MainWindow::scorePanel() { return *impl_->panel; }
table::PlayerHandControl& MainWindow::handControl() { return *impl_->hand; }
table::HandKeyboard& MainWindow::handKeyboard() { return *impl_->keys; }
table::SoundPlayer& MainWindow::soundPlayer() { return impl_->sound; }

void MainWindow::setBackgroundPicture(const QImage& picture) {
    // AutoSizeToPicture: the drawing area takes the picture's size and the
    // window follows it.
    impl_->table->setBackground(picture);
    // A spread hand follows the table's width.
    impl_->game.options().cardSpacing = handSpacing();
    if (!impl_->sizeChosen) fitToScreen();
}

void MainWindow::setCurrentPlayer(const QString& name) { impl_->game.options().currentPlayer = name.toStdString(); }

void MainWindow::FirstInit() {
    impl_->view->FirstInit();
    emit tableLaidOut();
    if (impl_->firstInitDone) return;
    impl_->firstInitDone = true;
    // The first hand starts once the event loop runs, so that its waits and
    // flights always have a running loop around them.
    QTimer::singleShot(0, this, [this] { startNewHand(); });
}

void MainWindow::resetGraphics() {
    if (impl_->game.state().isDealing) return;
    impl_->view->resetGraphics();
    // The hand goes on where it was: the drawn card and the end of the hand
    // are drawn again over the fresh layout.
    const auto& state = impl_->game.state();
    if (state.hasDrawn) impl_->view->showDrawnCard(false, true);
    if (state.isHandOver) {
        impl_->view->showComputerDeadWood();
        impl_->view->ShowPlayerDeadWood();
    }
    emit tableLaidOut();
}

void MainWindow::DealGraphics2() { impl_->view->DealGraphics2(); }
void MainWindow::DrawDealDeck() { impl_->view->DrawDealDeck(); }
void MainWindow::showHint() {
    const play::Hint hint = play::expertHint(impl_->game);
    const QString text = hintText(hint);
    if (text.isEmpty()) return;
    ShowStatus(text);
    const bool deck = hint.action == play::Hint::Action::DrawFromDeck;
    impl_->table->setHint(deck ? -1 : hint.cardvalue, deck);
}

void MainWindow::ShowStatus(const QString& text) { impl_->view->ShowStatus(text.toStdString()); }
void MainWindow::setPaceFactor(double factor) { impl_->view->setPaceFactor(factor); }

void MainWindow::closeEvent(QCloseEvent* event) {
    // Closed while a flight or wait of the table lets events through: the
    // window goes once that procedure has unwound, not under it.
    if (testAttribute(Qt::WA_DeleteOnClose) && impl_->view->isBusy()) {
        setAttribute(Qt::WA_DeleteOnClose, false);
        impl_->view->whenIdle([this] { deleteLater(); });
    }
    if (!impl_->unloaded) {
        impl_->unloaded = true;
        // A turn or deal suspended in a wait unwinds instead of going on.
        impl_->game.closing();
        emit unloading();
    }
    event->accept();
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // From the first showing on the size is the player's: a new background
    // rescales the table instead of resizing the window.
    impl_->sizeChosen = true;
}

}  // namespace shell
