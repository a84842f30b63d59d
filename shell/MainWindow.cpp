#include "shell/MainWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QImage>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include "play/GinGame.h"
#include "records/DebugDeal.h"
#include "records/VellacardSettings.h"
#include "cardkit/CardImages.h"
#include "table/GinTableWidget.h"
#include "table/PlayerHandControl.h"
#include "cardkit/ProgramFolder.h"
#include "table/QtTableView.h"
#include "table/ScorePanel.h"
#include "cardkit/SoundPlayer.h"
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
    bool firstInitDone = false;
    bool unloaded = false;
};

namespace {

QAction* addItem(QMenu* menu, const char* name, const QString& caption, const QKeySequence& shortcut = {}) {
    auto* item = menu->addAction(caption);
    item->setObjectName(QString::fromLatin1(name));
    if (!shortcut.isEmpty()) item->setShortcut(shortcut);
    return item;
}

QMenu* addMenu(QMenuBar* bar, const char* name, const QString& caption) {
    auto* menu = bar->addMenu(caption);
    menu->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    return menu;
}

void buildMenuBar(QMenuBar* bar) {
    auto* game = addMenu(bar, "mnuGame", "&Game");
    addItem(game, "mnuPlayRummy", "Play Gin-&Rummy", QKeySequence("Ctrl+R"));
    addItem(game, "mnuPoker", "Play &Video Poker", QKeySequence("Ctrl+V"));
    game->addSeparator()->setObjectName("mnuSeparator");
    addItem(game, "mnuExit", "E&xit");

    auto* actions = addMenu(bar, "mnuAction", "&Action");
    addItem(actions, "mnuKnock", "Knock");
    addItem(actions, "mnuPeek", "Peek");
    addItem(actions, "mnuSortRank", "Sort by &Rank");
    addItem(actions, "mnuSortSuit", "Sort by &Suit");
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
    layout()->setSizeConstraint(QLayout::SetFixedSize);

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
    impl_->hand = std::make_unique<table::PlayerHandControl>(impl_->game, *impl_->view, *impl_->table, [this] {
        if (auto* m = menu("mnuAction")) m->popup(QCursor::pos());
    });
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
    on("mnuExit", [this] { close(); });
    on("mnuKnock", [&game] { game.mnuKnock_Click(); });
    on("mnuPeek", [&game] { game.mnuPeek_Click(); });
    on("mnuSortRank", [&game] { game.mnuSortRank_Click(); });
    on("mnuSortSuit", [&game] { game.mnuSortSuit_Click(); });
    on("mnuShowComputerHand", [&game] { game.mnuShowComputerHand_Click(); });

    using table::Area;
    connect(impl_->table, &table::GinTableWidget::clicked, this, [this, &game](Area area, Qt::MouseButton, QPoint) {
        if (impl_->view->isFlying()) return;
        // The Deck and the Reject stack are not there for the taking until the
        // deal has turned the upcard: a draw inside the deal's pauses would
        // take the upcard-to-be or the empty placeholder.
        const auto& state = game.state();
        const bool dealing = state.isDealing || state.isDealPending;
        if (dealing && (area == Area::Deck || area == Area::Reject)) return;
        if (area == Area::Deck) game.picDeal_Click();
        if (area == Area::Reject) game.picReject_Click();
        if (area == Area::Status) game.lblstatus_Click();
    });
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
    impl_->hand->reset();
    impl_->game.mnuPlayRummy_Click();
}

QAction* MainWindow::action(const QString& objectName) const { return menuBar()->findChild<QAction*>(objectName); }

QMenu* MainWindow::menu(const QString& objectName) const { return menuBar()->findChild<QMenu*>(objectName); }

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
    o.prfSound = settings.prfSound;
    o.prfDebugMode = settings.prfDebugMode;
    o.preparedDeck = [] { return records::readData2FromFile(table::programFile("test.txt")); };
    o.cardSpacing = table::cardSpacingFor(settings.prfCardSpace);
    o.cardRaise = table::cardRaiseFor();
    o.cWidth = table::kCardWidth;
    impl_->sound.setEnabled(settings.prfSound);
    impl_->hand->setMouseRightLeft(settings.prfMouseRightLeft);
    impl_->table->setBacksVisible(settings.prfIsMondrelCustomCardBack);
    if (auto* a = action("mnuShowComputerHand")) a->setText(impl_->game.showHandCaption());
    if (auto* a = action("mnuPeek")) a->setEnabled(impl_->game.peekEnabled());
    if (impl_->firstInitDone && !impl_->game.state().isDealing) resetGraphics();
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
    return stored;
}

play::GinGame& MainWindow::game() { return impl_->game; }
table::CardImages& MainWindow::cardImages() { return impl_->images; }
table::GinTableWidget& MainWindow::tableWidget() { return *impl_->table; }
table::QtTableView& MainWindow::tableView() { return *impl_->view; }
table::ScorePanelWidget& MainWindow::scorePanel() { return *impl_->panel; }
table::PlayerHandControl& MainWindow::handControl() { return *impl_->hand; }
table::SoundPlayer& MainWindow::soundPlayer() { return impl_->sound; }

void MainWindow::setBackgroundPicture(const QImage& picture) {
    // AutoSizeToPicture: the drawing area takes the picture's size and the
    // window follows it.
    impl_->table->setBackground(picture);
    adjustSize();
}

void MainWindow::setCurrentPlayer(const QString& name) { impl_->game.options().currentPlayer = name.toStdString(); }

void MainWindow::FirstInit() {
    impl_->view->FirstInit();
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
}

void MainWindow::DealGraphics2() { impl_->view->DealGraphics2(); }
void MainWindow::DrawDealDeck() { impl_->view->DrawDealDeck(); }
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

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // Form_Resize: the table always keeps the size of its background picture.
    if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMaximized)) {
        QTimer::singleShot(0, this, [this] { showNormal(); });
    }
}

}  // namespace shell
