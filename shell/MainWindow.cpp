#include "shell/MainWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QImage>
#include <QMenu>
#include <QMenuBar>

namespace shell {

struct MainWindow::Impl {
    bool firstInitDone = false;
    double paceFactor = 1.0;
};

namespace {

QAction* addItem(QMenu* menu, const char* name, const QString& caption,
                 const QKeySequence& shortcut = {}) {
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
    buildMenuBar(menuBar());
}

MainWindow::~MainWindow() = default;

QAction* MainWindow::action(const QString& objectName) const {
    return menuBar()->findChild<QAction*>(objectName);
}

QMenu* MainWindow::menu(const QString& objectName) const {
    return menuBar()->findChild<QMenu*>(objectName);
}

void MainWindow::setPaceFactor(double factor) { impl_->paceFactor = factor; }

void MainWindow::closeEvent(QCloseEvent* event) {
    emit unloading();
    event->accept();
}

void MainWindow::changeEvent(QEvent* event) { QMainWindow::changeEvent(event); }

}  // namespace shell
