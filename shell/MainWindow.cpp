/*
 * Builds the game window: a menu bar, the card table with its score panel and a dock listing the
 * discards, all held in one Impl. Menu items, table clicks and panel buttons are wired to
 * play::GinGame. The game reports each event to table::QtTableView, which draws the table and
 * calls back through WindowHooks to enable items, set captions and report when it falls idle. Most
 * commands are ignored while the view is still animating. Settings come in through applySettings
 * and go out through settingsToStore. The window is built, its settings are applied, and then
 * layOutTable deals the first hand once the event loop runs.
 */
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
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <algorithm>
#include <optional>
#include <utility>

#include "cardkit/CardImages.h"
#include "cardkit/ProgramFolder.h"
#include "cardkit/SoundPlayer.h"
#include "play/GinGame.h"
#include "play/HandReview.h"
#include "play/MasterHint.h"
#include "play/OptionNames.h"
#include "records/DebugDeal.h"
#include "records/VellacardSettings.h"
#include "rules/ExactSolver.h"
#include "shell/DiscardsPanel.h"
#include "shell/HandReviewDialog.h"
#include "shell/HintText.h"
#include "shell/KnockChoiceDialog.h"
#include "shell/RulesText.h"
#include "shell/ScoreSheet.h"
#include "shell/TableOverlays.h"
#include "table/GinTableWidget.h"
#include "table/GinTexts.h"
#include "table/HandKeyboard.h"
#include "table/MeldArrangement.h"
#include "table/PlayerHandControl.h"
#include "table/QtTableView.h"
#include "table/ScorePanel.h"
#include "table/TableLayout.h"

namespace shell {

// Members are destroyed in reverse order, so keys, hand and view, which hold references to game,
// table and sound, go before those objects. The table and panel are raw pointers owned by their Qt
// parents. They are deleted by the base destructor, after Impl is gone.
struct MainWindow::Impl {
    records::VellacardSettings settings;
    play::GinGame game;
    cardkit::CardImages images;
    cardkit::SoundPlayer sound;
    table::GinTableWidget* table = nullptr;
    table::ScorePanelWidget* panel = nullptr;
    std::unique_ptr<table::QtTableView> view;
    std::unique_ptr<table::PlayerHandControl> hand;
    std::unique_ptr<table::HandKeyboard> keys;
    // An invalid (default) rectangle makes availableScreenArea ask the window's screen instead.
    QRect screenArea;         // the screen's available area when set from outside
    bool sizeChosen = false;  // the window has its size: restored, or shown once
    // Set by the first layOutTable. Until then applySettings does not redraw, and later calls to
    // layOutTable deal no hand.
    bool firstInitDone = false;
    // Makes closeEvent tell the game and emit unloading just once, even if the window is closed
    // again.
    bool unloaded = false;
    // Set by refreshHandCommandsSoon and cleared by refreshHandCommands, so at most one zero-delay
    // refresh is queued at a time.
    bool handCommandsDue = false;       // the undo and review items wait for their state
    // Becomes null by itself once the dialog, deleted on close, is gone.
    QPointer<HandReviewDialog> review;  // the one review while it is open
    DiscardsPanel* discards = nullptr;
    // When empty, knockChoosingTheCard opens KnockChoiceDialog instead.
    KnockChooser knockChooser;  // answers the knock's choice instead of the dialog (tests)
    // The position of the last hint: asked again there, the hint gives its figures.
    std::optional<std::pair<uint64_t, size_t>> hintedAt;
};

namespace {

// The object name is how action() finds the item later. An empty list leaves the item's shortcuts
// untouched.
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

// Both the menu and its title action get the name, so menu() finds the QMenu and action() finds
// its QAction.
QMenu* addMenu(QMenuBar* bar, const char* name, const QString& caption) {
    auto* menu = bar->addMenu(caption);
    menu->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    return menu;
}

}  // namespace

// Every item has an access key of its own within its menu, and "..." when it
// opens a window. The desktop's usual keys (Ctrl+N, Ctrl+Q, F1) sit beside
// the game's own (Ctrl+V still starts the trainer: nothing on the table pastes).
void MainWindow::buildMenuBar() {
    QMenuBar* bar = menuBar();
    auto* game = addMenu(bar, "mnuGame", tr("&Game"));
    // Three keys start a new hand: Ctrl+N, Ctrl+R and F2.
    addItem(game, "mnuPlayRummy", tr("Play Gin-&Rummy"),
            {QKeySequence(Qt::CTRL | Qt::Key_N), QKeySequence(Qt::CTRL | Qt::Key_R), QKeySequence(Qt::Key_F2)});
    addItem(game, "mnuPoker", tr("Play &Video Poker"), {QKeySequence(Qt::CTRL | Qt::Key_V)});
    addItem(game, "mnuStatistics", tr("&Statistics..."));
    // Whether Undo is enabled is set later by refreshHandCommands, each time the Game menu opens
    // or the table falls idle.
    addItem(game, "mnuUndo", tr("&Undo"), {QKeySequence(Qt::CTRL | Qt::Key_Z)});
    addItem(game, "mnuReviewHand", tr("Review &Hand..."));
    game->addSeparator()->setObjectName("mnuSeparator");
    addItem(game, "mnuExit", tr("E&xit"), {QKeySequence(Qt::CTRL | Qt::Key_Q)});

    auto* actions = addMenu(bar, "mnuAction", tr("&Action"));
    // The Action keys are bare letters with no modifier.
    addItem(actions, "mnuDrawDeck", tr("&Draw from the Deck"), {QKeySequence(Qt::Key_D)});
    addItem(actions, "mnuTakeReject", tr("&Take the Reject Card"), {QKeySequence(Qt::Key_R)});
    addItem(actions, "mnuKnock", tr("&Knock"), {QKeySequence(Qt::Key_K)});
    addItem(actions, "mnuPeek", tr("&Peek"), {QKeySequence(Qt::Key_P)});
    addItem(actions, "mnuHint", tr("&Hint"), {QKeySequence(Qt::Key_H)});
    addItem(actions, "mnuSortRank", tr("Sort by &Rank"));
    addItem(actions, "mnuSortSuit", tr("Sort by &Suit"));
    addItem(actions, "mnuArrangeMelds", tr("&Arrange Melds"), {QKeySequence(Qt::Key_A)});
    auto* keyboard = actions->addMenu(tr("&Cards by Keyboard"));
    keyboard->setObjectName("mnuKeyboard");
    keyboard->menuAction()->setObjectName("mnuKeyboard");
    addItem(keyboard, "mnuFocusLeft", tr("Focus the Card to the &Left"), {QKeySequence(Qt::Key_Left)});
    addItem(keyboard, "mnuFocusRight", tr("Focus the Card to the &Right"), {QKeySequence(Qt::Key_Right)});
    addItem(keyboard, "mnuDiscardFocused", tr("&Discard the Focused Card"),
            {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter), QKeySequence(Qt::Key_Space)});
    addItem(keyboard, "mnuMoveCardLeft", tr("Move the Card Le&ft"), {QKeySequence(Qt::SHIFT | Qt::Key_Left)});
    addItem(keyboard, "mnuMoveCardRight", tr("Move the Card Ri&ght"), {QKeySequence(Qt::SHIFT | Qt::Key_Right)});
    addItem(actions, "mnuSavePosition", tr("Sa&ve Position"));
    // Checkable: its toggled signal shows or hides the discards dock, wired in connectCommands.
    addItem(actions, "mnuShowDiscards", tr("Show D&iscards"))->setCheckable(true);

    auto* prefs = addMenu(bar, "mnuPreferences", tr("&Preferences"));
    // Starts with the caption for a hidden computer hand. applySettings and the view's hook
    // replace it with the game's real state.
    addItem(prefs, "mnuShowComputerHand", showHandCaption(true));
    addItem(prefs, "mnuShowScores", tr("Show S&cores..."));
    // With false, the caption is "Hide &Desktop".
    addItem(prefs, "mnuHide", desktopCoverCaption(false));
    auto* background = prefs->addMenu(tr("Select &Background"));
    background->setObjectName("mnuBackground");
    background->menuAction()->setObjectName("mnuBackground");
    auto* fullScreen = background->addMenu(tr("&Full Screen Image"));
    fullScreen->setObjectName("mnuFullScreen");
    fullScreen->menuAction()->setObjectName("mnuFullScreen");
    // Eleven slots, numbered 0 to 10. Only slot 0 is visible and has a caption ("&empty"); slots 1
    // to 10 start hidden with no text.
    for (int i = 0; i <= 10; ++i) {
        auto* item = fullScreen->addAction(i == 0 ? tr("&empty") : QString());
        item->setObjectName(QString("mnuFullScreenImage_%1").arg(i));
        item->setVisible(i == 0);
    }
    // Twenty-one checkable slots, numbered 0 to 20, all hidden and without captions.
    // hideVideoPokerBackgrounds hides any whose data starts with "vpw".
    for (int i = 0; i <= 20; ++i) {
        auto* item = background->addAction(QString());
        item->setObjectName(QString("mnuBackgoundSelected_%1").arg(i));
        item->setCheckable(true);
        item->setVisible(false);
    }
    addItem(prefs, "mnuMoreOptions", tr("More &Options..."));

    auto* more = addMenu(bar, "mnuOtherGames", tr("&More Games"));
    const QString games[] = {tr("&Poker"), tr("&Backgammon"), tr("B&lackjack"), tr("&Video Poker"),
                             tr("&Texas Hold'em")};
    // Named mnuMoreGames_0 to mnuMoreGames_4 in the order of the array. This file connects no slot
    // to them.
    for (int i = 0; i < 5; ++i) {
        auto* item = more->addAction(games[i]);
        item->setObjectName(QString("mnuMoreGames_%1").arg(i));
    }

    auto* help = addMenu(bar, "mnuHelp", tr("&Help"));
    addItem(help, "mnuContents", tr("&Quick Start Guide"), {QKeySequence(Qt::Key_F1)});
    addItem(help, "mnuForum", tr("Support &Forum"));
    addItem(help, "mnuCheckUpdate", tr("Check for &Updates..."));
    addItem(help, "mnuAbout", tr("&About Larkspin..."));
}

// The caption offers the opposite of the current state: true (hand hidden) gives "Show &Hand".
QString MainWindow::showHandCaption(bool computerHandHidden) {
    return computerHandHidden ? tr("Show &Hand") : tr("Hide &Hand");
}

// The same rule as showHandCaption: a covered desktop offers "Show &Desktop".
QString MainWindow::desktopCoverCaption(bool covered) { return covered ? tr("Show &Desktop") : tr("Hide &Desktop"); }

// The order matters. The menu bar comes first because the hooks and connectCommands look items up
// by name. The table must exist before the view, and the view before hand and keys, which take it
// by reference. applySettings comes last because it uses the view, the hand control and the window
// size.
MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent), impl_(std::make_unique<Impl>()) {
    setObjectName("frmMain");
    setWindowTitle("Vellacard");
    buildMenuBar();
    setMinimumSize(kMinWindowSize);

    // The table draws from the Impl's card images, which it receives by reference.
    impl_->table = new table::GinTableWidget(impl_->images, this);
    setCentralWidget(impl_->table);
    // The panel is a child of the table, so it sits over the table and moves with it. It starts
    // hidden.
    impl_->panel = new table::ScorePanelWidget(impl_->table);
    impl_->panel->hide();
    impl_->discards = new DiscardsPanel(this);
    addDockWidget(Qt::RightDockWidgetArea, impl_->discards);
    impl_->discards->hide();
    impl_->table->setBackground(QImage());

    // The hooks are the view's only way back into the window: item states, captions, background
    // names and idle notice.
    table::QtTableView::WindowHooks hooks;
    hooks.enableAction = [this](const QString& name, bool on) {
        if (auto* a = action(name)) a->setEnabled(on);
    };
    // The caption follows the game's state, with the menu's access key.
    hooks.setShowHandCaption = [this](const QString&) {
        if (auto* a = action("mnuShowComputerHand"))
            a->setText(showHandCaption(impl_->game.options().computerHandHidden));
    };
    hooks.hideVideoPokerBackgrounds = [this] {
        if (auto* m = menu("mnuBackground")) {
            for (QAction* item : m->actions()) {
                // Only items whose data begins with "vpw" are hidden. Any other background item
                // keeps its visibility.
                if (item->data().toString().startsWith("vpw")) item->setVisible(false);
            }
        }
    };
    // Read at each call, so a later applySettings changes what the view gets.
    hooks.backgroundName = [this] { return impl_->settings.background; };
    // Every idle moment queues a refresh of Undo, Review Hand and the discards list.
    hooks.tableIdle = [this] { refreshHandCommandsSoon(); };
    impl_->view = std::make_unique<table::QtTableView>(impl_->game, *impl_->table, *impl_->panel, *this, impl_->sound,
                                                       std::move(hooks));
    // From here on the game reports its events to the view. The destructor detaches it again.
    impl_->game.attachEvents(impl_->view.get());
    // The computer's turn waits for the table's pause, so a discard may be taken back meanwhile.
    impl_->game.setTableIssuesComputerTurn(true);
    // After the view's own placing: the panel takes its place beside the
    // score sheet, at the table's scale.
    connect(impl_->table, &table::GinTableWidget::layoutChanged, this, &MainWindow::placeResultPanel);
    // Evaluated each time the table asks, so it always shows the current variant and knock limit.
    impl_->table->setRulesSource(
        [this] { return rulesInForce(impl_->game.options().variant, impl_->game.knockLimit()); });
    // The callback passed here pops up the Action menu at the mouse cursor.
    impl_->hand = std::make_unique<table::PlayerHandControl>(impl_->game, *impl_->view, *impl_->table, [this] {
        if (auto* m = menu("mnuAction")) m->popup(QCursor::pos());
    });
    // A discard made with the mouse or the keyboard regroups the hand when the melds setting is
    // on.
    impl_->hand->setAfterDiscard([this] { arrangeMeldsAutomatically(); });
    impl_->keys = std::make_unique<table::HandKeyboard>(impl_->game, *impl_->view, *impl_->table);
    impl_->keys->setAfterDiscard([this] { arrangeMeldsAutomatically(); });
    connectCommands();
    // Applies the default settings held in Impl. Game options, spacing, captions and Peek thus
    // agree before any loaded settings arrive.
    applySettings(impl_->settings);
}

// Stops the view first, then detaches it, so the game, which is destroyed after the view, keeps no
// pointer to it.
MainWindow::~MainWindow() {
    impl_->view->stopAnimations();
    impl_->game.attachEvents(nullptr);
}

void MainWindow::connectCommands() {
    auto& game = impl_->game;
    // Hand commands wait for the table to show what went before, as clicks do.
    auto on = [this](const char* name, auto slot) {
        if (auto* a = action(QString::fromLatin1(name))) {
            connect(a, &QAction::triggered, this, [this, slot] {
                if (!impl_->view->isAnimating()) slot();
            });
        }
    };
    // A new hand may be dealt at any time: what the table still had to show is dropped.
    if (auto* a = action(QStringLiteral("mnuPlayRummy"))) {
        // Not wrapped by `on`: startNewHand stops any animation itself, so a new hand can be dealt
        // at any time.
        connect(a, &QAction::triggered, this, [this] { startNewHand(); });
    }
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
    on("mnuKnock", [this] { knockChoosingTheCard(false); });
    on("mnuHint", [this] { showHint(); });
    // The game is captured by reference; it lives in Impl as long as the window does.
    on("mnuPeek", [&game] { game.peek(); });
    on("mnuSortRank", [&game] { game.sortByRank(); });
    on("mnuSortSuit", [&game] { game.sortBySuit(); });
    on("mnuShowComputerHand", [&game] { game.toggleComputerHand(); });
    if (auto* a = action(QStringLiteral("mnuUndo"))) {
        connect(a, &QAction::triggered, this, [this] {
            // Undo also works during the pause before the computer's turn, when the view is
            // animating but awaiting that turn. This lets a discard be taken back before it is
            // answered.
            if (!impl_->view->isAnimating() || impl_->view->awaitsComputerTurn()) undoLastMove();
        });
    }
    on("mnuReviewHand", [this] { reviewHand(); });
    if (auto* m = menu(QStringLiteral("mnuGame")))
        connect(m, &QMenu::aboutToShow, this, [this] { refreshHandCommands(); });
    if (auto* a = action(QStringLiteral("mnuShowDiscards"))) {
        connect(a, &QAction::toggled, this, [this](bool on) {
            impl_->discards->setVisible(on);
            // On showing, the dock is filled with the moves so far. refreshHandCommands keeps it
            // current while it is visible.
            if (on) impl_->discards->showMoves(impl_->game.moves());
        });
        // Keeps the check mark in step when the dock is closed by its own button.
        connect(impl_->discards, &QDockWidget::visibilityChanged, a, [this, a] {
            if (!isVisible()) return;  // hidden with the window, not by the player
            a->setChecked(impl_->discards->isVisible());
        });
    }

    // Clicking the deck or the reject pile draws from it. A click on the status line knocks
    // through the offer, but only while the game has one.
    connect(impl_->table, &table::GinTableWidget::clicked, this, [this, &game](Area area, Qt::MouseButton, QPoint) {
        if (impl_->view->isAnimating()) return;
        if (area == Area::Deck || area == Area::Reject) drawFrom(area);
        if (area == Area::Status && game.knockOffer()) knockChoosingTheCard(true);
    });
    // A hint stays up until the player does something.
    connect(impl_->table, &table::GinTableWidget::pressed, impl_->table, &table::GinTableWidget::clearHint);
    connect(impl_->table, &table::GinTableWidget::doubleClicked, this, [this](Area area, QPoint) {
        // A double-click on the table knocks with the card chosen in the knock dialog.
        if (!impl_->view->isAnimating() && area == Area::Table) knockChoosingTheCard(false);
    });
    connect(impl_->panel, &table::ScorePanelWidget::playAgainClicked, this, [this] {
        if (impl_->view->isAnimating()) return;
        startNewHand();
    });
    connect(impl_->panel, &table::ScorePanelWidget::reviewHandClicked, this, [this] {
        if (!impl_->view->isAnimating()) reviewHand();
    });
    connect(impl_->panel, &table::ScorePanelWidget::yourDeadWoodPressed, this, [this, &game](int button) {
        // Button 1 lowers the player's deadwood by one; any other button raises it by one.
        if (!impl_->view->isAnimating()) game.adjustDeadwood(button == 1 ? -1 : 1);
    });
}

// A refused NewHand changes nothing. Otherwise animations stop, the hint clears and the pointer
// and keyboard drop any card they hold before the deal.
void MainWindow::startNewHand() {
    auto& game = impl_->game;
    if (!game.check(play::Command::NewHand)) return;
    impl_->view->stopAnimations();
    impl_->table->clearHint();
    impl_->hand->reset();
    impl_->keys->reset();
    game.newHand();
    // With melds kept grouped, the dealt hand comes arranged too.
    arrangeMeldsAutomatically();
}

// Only two refusals have their own wording; every other refusal gets the general text.
QString MainWindow::undoRefusalText(play::Refusal refusal) {
    switch (refusal) {
        case play::Refusal::ComputerMoved: return tr("Nothing to undo: the computer has already answered your discard");
        case play::Refusal::NothingToUndo: return tr("Nothing to undo: you have not drawn in this hand");
        default: return tr("Nothing to undo now");
    }
}

// A scored hand is asked about first: the player may keep it scored and the move.
void MainWindow::undoLastMove() {
    auto& game = impl_->game;
    // A refusal is shown on the status line instead of doing nothing. That is why
    // refreshHandCommands keeps Undo enabled after the computer has moved.
    if (const play::CommandResult can = game.check(play::Command::Undo); !can) {
        showStatus(undoRefusalText(can.refusal));
        return;
    }
    // Checks again because it may run later, from the confirm answer, when the state may have
    // changed.
    auto takeBack = [this] {
        if (!impl_->game.check(play::Command::Undo)) return;
        impl_->table->clearHint();
        // The drawn card goes back: neither the pointer nor the keyboard may still hold it.
        impl_->hand->reset();
        impl_->keys->reset();
        // A discard taken back is not answered: the computer's pending turn is off.
        impl_->view->withdrawComputerTurn();
        impl_->game.undo();
    };
    // An unscored hand is taken back at once, without a question.
    if (!game.isScoring) {
        takeBack();
        return;
    }
    const QString question = QString::fromLatin1(table::texts::kScoringDisabled);
    // The answer comes later. A no, or an undo no longer allowed by then, leaves the hand as it
    // is.
    impl_->view->confirm(question, [this, question, takeBack](bool ok) {
        if (!ok || !impl_->game.check(play::Command::Undo)) return;
        // The view skips the next message with this same text before the undo runs.
        impl_->view->skipNextMessage(question);
        takeBack();
    });
}

// With more than one throw that leaves a knock the player picks the card,
// the one the program would throw preselected; with one, the knock goes at once.
void MainWindow::knockChoosingTheCard(bool fromOffer) {
    auto& game = impl_->game;
    // Choices are counted only while the player is to discard. In any other phase the list is
    // empty, and the plain knock or offer goes to the game, which decides.
    const std::vector<KnockChoice> choices =
        game.phase() == play::Phase::PlayerDiscards
            ? knockChoices(rules::cardMask(game.cards().playerHand), game.knockLimit())
            : std::vector<KnockChoice>{};
    // Zero or one choice: the game knocks on its own, through the offer when asked from the status
    // line.
    if (choices.size() < 2) {
        if (fromOffer) {
            game.acceptKnockOffer();
        } else {
            game.knock();
        }
        return;
    }
    // With an offer, its own discard is preselected; otherwise the discard of the exact minimum
    // deadwood.
    const int suggested =
        game.knockOffer() ? game.knockOfferDiscard() : rules::exactMinimum(game.cards().playerHand).discard;
    if (impl_->knockChooser) {
        // An empty answer from the chooser means no knock at all.
        if (const std::optional<int> card = impl_->knockChooser(choices, suggested)) game.knockWith(*card);
        return;
    }
    // Window-modal and opened without blocking. The dialog deletes itself on close.
    auto* dialog = new KnockChoiceDialog(choices, suggested, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        const int card = dialog->chosenCard();
        // By the time of acceptance an animation may have started, or no card may be chosen (below
        // zero). Either way no knock is made.
        if (impl_->view->isAnimating() || card < 0) return;
        impl_->table->clearHint();
        impl_->game.knockWith(card);
    });
    dialog->open();
}

// A hand is reviewable once it is over and the player made at least one move in it.
bool MainWindow::handReviewable() const {
    const auto& moves = impl_->game.moves();
    return impl_->game.phase() == play::Phase::HandOver &&
           std::any_of(moves.begin(), moves.end(),
                       [](const play::MoveRecord& move) { return move.seat == opponent::Seat::Player; });
}

void MainWindow::reviewHand() {
    if (!handReviewable()) return;
    // One review at a time: closing the old one deletes it, and the QPointer then drops it.
    if (impl_->review) impl_->review->close();
    const auto& result = impl_->game.lastResult();
    // Undercut is flagged only when the player was the knocker.
    const bool undercut = result && result->end == rules::HandEnd::Undercut && result->knocker == rules::Side::Player;
    auto* dialog = new HandReviewDialog(play::reviewHand(impl_->game.moves(), undercut), impl_->images, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->applyScale(impl_->table->tableScale());
    // Keeps the dialog's size but shrinks it to fit the available screen area.
    dialog->resize(dialog->size().boundedTo(availableScreenArea().size()));
    impl_->review = dialog;
    dialog->show();
}

void MainWindow::refreshHandCommandsSoon() {
    // The table may fall idle inside a command: the state is read once it has returned.
    if (impl_->handCommandsDue) return;
    impl_->handCommandsDue = true;
    // Runs on the next pass of the event loop, after the command that made the table idle has
    // returned.
    QTimer::singleShot(0, this, [this] { refreshHandCommands(); });
}

void MainWindow::refreshHandCommands() {
    impl_->handCommandsDue = false;
    if (impl_->discards->isVisible()) impl_->discards->showMoves(impl_->game.moves());
    // After the computer has answered, Undo stays offered and says why it cannot.
    const play::Refusal undo = impl_->game.check(play::Command::Undo).refusal;
    if (auto* a = action(QStringLiteral("mnuUndo")))
        a->setEnabled(undo == play::Refusal::None || undo == play::Refusal::ComputerMoved);
    const bool reviewable = handReviewable();
    if (auto* a = action(QStringLiteral("mnuReviewHand"))) a->setEnabled(reviewable);
    // The panel's Review Hand button follows the same rule as the menu item.
    impl_->panel->reviewHandButton()->setEnabled(reviewable);
}

void MainWindow::drawFrom(table::Area area) {
    auto& game = impl_->game;
    if (impl_->view->isAnimating()) return;
    // Area::Deck draws from the deck; any other area takes the upcard.
    const play::CommandResult result = area == table::Area::Deck ? game.drawFromDeck() : game.takeUpcard();
    // Regroups only after a draw that succeeded and left the player to discard.
    if (result && game.phase() == play::Phase::PlayerDiscards) arrangeMeldsAutomatically();
}

void MainWindow::arrangeMelds() {
    auto& game = impl_->game;
    const play::Phase phase = game.phase();
    // Only in the player's draw or discard phase, with nothing animating; otherwise it does
    // nothing.
    if (impl_->view->isAnimating() || (phase != play::Phase::PlayerDraws && phase != play::Phase::PlayerDiscards)) {
        return;
    }
    const table::HandSpacing& o = impl_->view->spacing();
    const std::vector<int> groups = table::arrangeMelds(game.playerCardsForArranging());
    // The groups from arrangeMelds are laid out into the view's player places, using the current
    // card spacing, raise and width.
    table::groupedLayout(impl_->view->playerPlaces(), groups, o.cardSpacing, o.cardRaise, o.cardWidth);
    // Redraws the player's hand with no card singled out.
    impl_->view->showPlayerHand(play::kNoCard);
}

void MainWindow::arrangeMeldsAutomatically() {
    // Does nothing unless the Arrange Melds setting is on.
    if (!impl_->settings.arrangeMelds) return;
    // Once the table has shown the turn to its end.
    impl_->view->whenIdle([this] { arrangeMelds(); });
}

// An invalid rectangle brings back the screen's own available area.
void MainWindow::setScreenArea(const QRect& available) { impl_->screenArea = available; }

void MainWindow::setKnockChooser(KnockChooser chooser) { impl_->knockChooser = std::move(chooser); }

QRect MainWindow::availableScreenArea() const {
    // If no screen is known at all, 1024 x 768 is assumed.
    if (impl_->screenArea.isValid()) return impl_->screenArea;
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
}

void MainWindow::fitToScreen() {
    const QRect available = availableScreenArea();
    // The frame is the window's outer size minus its client size; while the two are equal, the
    // frame is not known yet. Example: 1040 x 808 outside and 1024 x 768 inside give a 16 x 40
    // frame.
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
    // The panel's scale is the table's scale times the overlay scale.
    impl_->panel->setScale(impl_->table->tableScale() * places.scale);
    // Moves the panel to its place, converted from table to widget coordinates.
    impl_->panel->move(impl_->table->tableToWidget(places.resultPanel).topLeft());
}

// Searches every descendant of the menu bar, including submenus. It returns nullptr when no item
// has the name.
QAction* MainWindow::action(const QString& objectName) const { return menuBar()->findChild<QAction*>(objectName); }

QMenu* MainWindow::menu(const QString& objectName) const { return menuBar()->findChild<QMenu*>(objectName); }

// Uses the chosen spacing; a spread hand widens it to the table's width.
int MainWindow::handSpacing() const {
    const int chosen = table::cardSpacingFor(impl_->settings.cardSpacing);
    if (!impl_->settings.spreadHand) return chosen;
    return table::spreadCardSpacing(impl_->table->tableSize().width(), chosen);
}

void MainWindow::applySettings(const records::VellacardSettings& settings) {
    impl_->settings = settings;
    auto& o = impl_->game.options();
    const play::Variant variant = records::variantOf(settings);
    // The variant is set only when it changes.
    if (variant != o.variant) impl_->game.setVariant(variant);
    o.flightsOff = settings.flightsOff;
    o.dealFlightsOff = settings.dealFlightsOff;
    o.sortAfterDeal = settings.sortAfterDeal;
    // A difficulty name that is not known falls back to Classic.
    o.difficulty = play::difficultyNamed(settings.difficulty.toStdString()).value_or(play::Difficulty::Classic);
    o.soundOn = settings.soundOn;
    o.debugDeal = settings.debugDeal;
    // The prepared deck is read from test.txt in the program folder each time the game asks for
    // it, not now.
    o.preparedDeck = [] { return records::readData2FromFile(cardkit::programFile("test.txt")); };
    impl_->view->setSpacing({handSpacing(), table::cardRaiseFor(), cardkit::kCardWidth});
    impl_->sound.setEnabled(settings.soundOn);
    impl_->hand->setMouseRightLeft(settings.rightHandedMouse);
    impl_->table->setBacksVisible(settings.usesCustomBack);
    // Acts only once, before the window has its size; later calls leave the size alone.
    restoreWindowSize(settings);
    if (auto* a = action("mnuShowComputerHand")) a->setText(showHandCaption(impl_->game.options().computerHandHidden));
    if (auto* a = action("mnuPeek")) a->setEnabled(impl_->game.peekEnabled());
    // Before the first layout there is nothing to redraw.
    if (impl_->firstInitDone) redrawTable();
    emit settingsApplied();
}

// The size kept from the last run, before the window is first shown, within
// the screen; maximised again when it was.
void MainWindow::restoreWindowSize(const records::VellacardSettings& settings) {
    if (impl_->sizeChosen || settings.windowWidth <= 0 || settings.windowHeight <= 0) return;
    impl_->sizeChosen = true;
    const QSize room = availableScreenArea().size() - kFallbackFrame;
    resize(QSize(settings.windowWidth, settings.windowHeight).boundedTo(room).expandedTo(kMinWindowSize));
    if (settings.windowMaximized) setWindowState(windowState() | Qt::WindowMaximized);
}

void MainWindow::applyLoadedSettings(const records::VellacardSettings& settings) {
    // Only loaded settings set the hand's visibility. applySettings alone keeps the game's current
    // choice.
    impl_->game.options().computerHandHidden = settings.computerHandHidden;
    applySettings(settings);
}

const records::VellacardSettings& MainWindow::settings() const { return impl_->settings; }

records::VellacardSettings& MainWindow::settings() { return impl_->settings; }

records::VellacardSettings MainWindow::settingsToStore() const {
    records::VellacardSettings stored = impl_->settings;
    stored.computerHandHidden = impl_->game.options().computerHandHidden;
    // The window's size as it is when not maximised, and whether it is.
    if (isVisible()) {
        // When maximised, the normal geometry is stored, so the next run restores the unmaximised
        // size.
        const QSize normal = isMaximized() && normalGeometry().isValid() ? normalGeometry().size() : size();
        stored.windowWidth = normal.width();
        stored.windowHeight = normal.height();
        stored.windowMaximized = isMaximized();
    }
    return stored;
}

play::GinGame& MainWindow::game() { return impl_->game; }
cardkit::CardImages& MainWindow::cardImages() { return impl_->images; }
table::GinTableWidget& MainWindow::tableWidget() { return *impl_->table; }
table::QtTableView& MainWindow::tableView() { return *impl_->view; }
table::ScorePanelWidget& MainWindow::scorePanel() { return *impl_->panel; }
table::PlayerHandControl& MainWindow::handControl() { return *impl_->hand; }
table::HandKeyboard& MainWindow::handKeyboard() { return *impl_->keys; }
DiscardsPanel& MainWindow::discardsPanel() { return *impl_->discards; }
cardkit::SoundPlayer& MainWindow::soundPlayer() { return impl_->sound; }

void MainWindow::setBackgroundPicture(const QImage& picture) {
    // AutoSizeToPicture: the drawing area takes the picture's size and the
    // window follows it.
    impl_->table->setBackground(picture);
    // A spread hand follows the table's width.
    if (impl_->view) impl_->view->setCardSpacing(handSpacing());
    // Until a size has been chosen, the window is fitted to the new picture within the screen.
    if (!impl_->sizeChosen) fitToScreen();
}

void MainWindow::setCurrentPlayer(const QString& name) { impl_->view->setPlayerName(name.toStdString()); }

// Every call lays out and emits tableLaidOut. Only the first also queues the first hand.
void MainWindow::layOutTable() {
    impl_->view->layOutFirst();
    emit tableLaidOut();
    if (impl_->firstInitDone) return;
    impl_->firstInitDone = true;
    // The first hand starts once the event loop runs.
    QTimer::singleShot(0, this, [this] { startNewHand(); });
}

void MainWindow::redrawTable() {
    impl_->view->redrawTable();
    emit tableLaidOut();
}

void MainWindow::redrawDeck() { impl_->view->redrawDeck(); }

// A position is the hand's serial number plus the number of moves. Asking twice in the same
// position gives Figures depth instead of Reason.
void MainWindow::showHint() {
    const play::GinGame& game = impl_->game;
    const play::ExplainedHint explained = play::masterHint(game);
    const std::pair<uint64_t, size_t> position{game.handSerial(), game.moves().size()};
    const bool again = impl_->hintedAt == position;
    impl_->hintedAt = position;
    const QString text = hintText(explained, again ? opponent::HintDepth::Figures : opponent::HintDepth::Reason);
    // Empty text shows nothing and marks no card, but the position is still remembered.
    if (text.isEmpty()) return;
    showStatus(text);
    const play::Hint& hint = explained.hint;
    const bool deck = hint.action == play::Hint::Action::DrawFromDeck;
    // A deck hint marks the deck, with -1 as the card. Any other hint marks the card in
    // hint.value.
    impl_->table->setHint(deck ? -1 : hint.value, deck);
}

void MainWindow::showStatus(const QString& text) { impl_->view->showStatus(text); }
void MainWindow::setPaceFactor(double factor) { impl_->view->setPaceFactor(factor); }

void MainWindow::closeEvent(QCloseEvent* event) {
    // Whatever the table was still showing stops at once.
    impl_->view->stopAnimations();
    // Animations stop on every close. The game is told and unloading is emitted only the first
    // time; the close is always accepted.
    if (!impl_->unloaded) {
        impl_->unloaded = true;
        // No command is taken any more.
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
