#include "shell/Startup.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QTimer>
#include <algorithm>

#include "cardkit/ProgramVersion.h"
#include "cardkit/QuitOnSignal.h"
#include "cardkit/SiteLinks.h"
#include "diag/ErrorLog.h"
#include "diag/ErrorTail.h"
#include "online/ScoreDialog.h"
#include "records/PlayerRecord.h"
#include "records/VellacardSettings.h"
#include "shell/DataFolder.h"
#include "shell/DesktopCover.h"
#include "shell/ExitDialog.h"
#include "shell/LoginDialog.h"
#include "shell/MainWindow.h"
#include "shell/MainWindowLoad.h"
#include "shell/MatchKeeper.h"
#include "shell/MenuCommands.h"
#include "shell/PlayerLock.h"
#include "shell/SplashWindow.h"
#include "shell/WebLinks.h"
#include "store/SettingsStore.h"

namespace shell {

Session::Session(StartOptions options) : options_(std::move(options)) {}

Session::~Session() = default;

bool Session::login(QSettings& store) {
    LoginDialog dialog(records::readPlayerName(store), dataFolder());
    dialog.exec();
    if (!dialog.playedByButton()) return false;
    setCurrentPlayer(dialog.playerName());
    const store::SaveResult saved = records::writePlayerName(store, dialog.playerName());
    if (!saved.ok())
        QMessageBox::warning(nullptr, QStringLiteral("Vellacard"), store::saveFailureMessage(saved, "player name"));
    return true;
}

void Session::showSplash(QSettings& store) {
    splash_ = std::make_unique<SplashWindow>(records::readLibraryPath(store) == "True");
    splash_->show();
}

bool Session::start() {
    // Each step on its own: a failing one is skipped and the next runs.
    diag::guarded("Module2", "Main", [] { QCoreApplication::setApplicationVersion(cardkit::programVersion()); });
    diag::guarded("Module2", "Main", [] {
        setDataFolder(resolveDataFolder());
        diag::setLogFolder(dataFolder().toStdString());
    });
    store::removeInterruptedStoreSaves(records::kVellacardStore);
    QString damage;
    store_ = store::openSettingsStore(records::kVellacardStore, &damage);
    if (!damage.isEmpty()) QMessageBox::warning(nullptr, QStringLiteral("Vellacard"), damage);
    if (!login(*store_)) return false;
    QDir().mkpath(dataFolder());
    playerLock_ = std::make_unique<PlayerLock>(dataFolder(), currentPlayer());
    if (!playerLock_->tryLock()) {
        QMessageBox::information(nullptr, QStringLiteral("Vellacard"), alreadyPlayingNotice(currentPlayer()));
        return false;
    }
    records::removeInterruptedPlayerSaves(dataFolder(), currentPlayer());

    diag::guarded("Module2", "Main", [&] { showSplash(*store_); });
    // The event loop runs on while the splash shows; the rest follows its time.
    QTimer::singleShot(std::max(0, options_.splashMilliseconds), this, &Session::startAfterSplash);
    return true;
}

void Session::startAfterSplash() {
    // The splash is gone before anything else shows.
    splash_.reset();
    if (!openTable()) {
        startFailed_ = true;
        emit finished();
        return;
    }
    ready_ = true;
    emit ready();
}

bool Session::openTable() {
    window_ = std::make_unique<MainWindow>();
    cover_ = std::make_unique<DesktopCover>();
    commands_ = new MenuCommands(*window_, *cover_, this);
    connect(window_.get(), &MainWindow::unloading, this, &Session::unloadOnce);
    connect(commands_, &MenuCommands::showScoresRequested, this, &Session::showScores);
    connect(commands_, &MenuCommands::preferencesSaved, this, [this] { saveWindowSettings(*window_, *store_); });

    const bool hideDesktop = records::readHideDesktop(*store_);
    if (hideDesktop) {
        diag::guarded("Module2", "Main", [&] {
            cover_->coverScreen(records::readFullScreenImage(*store_));
            cover_->showBehind(nullptr);
        });
    }
    const LoadResult loaded = loadMainWindow(*window_, *store_, hideDesktop, true);
    if (!loaded.cardPicturesFound) {
        cover_->hide();
        return false;
    }
    recordAtLoad_ = loaded.record;
    keeper_ = new MatchKeeper(*window_, dataFolder(), currentPlayer(), this);
    cover_->followWindow(window_.get(), [this] { return window_->settings().coverDesktop; });
    if (hideDesktop) {
        // The cover remembers the picture it chose; the window writes it back at the end.
        if (!cover_->pictureName().isEmpty()) window_->settings().coverPicture = cover_->pictureName();
        cover_->showBehind(window_.get());
    }
    return true;
}

void Session::unloadOnce() {
    if (unloaded_) return;
    unloaded_ = true;
    unloadMainWindow(*window_, *store_, recordAtLoad_);
    playerLock_.reset();  // the player's files are written: another copy may play now
    // The window finishes closing first; then the cover goes and the exit dialog shows.
    QTimer::singleShot(0, this, &Session::showExitDialog);
}

void Session::showExitDialog() {
    diag::guarded("frmMain", "Form_Unload", [&] { cover_->close(); });
    if (cardkit::sessionEnding()) {  // nobody is there to read it
        emit finished();
        return;
    }
    diag::guarded(
        "frmExit", "Form_Load",
        [&] {
            const QString country = options_.country.isEmpty() ? systemCountryName() : options_.country;
            ExitDialog dialog(country, window_.get());
            dialog.exec();
        },
        diag::Report::Show);
    emit finished();
}

void Session::showScores() {
    const play::GinGame& game = window_->game();
    online::showScoreDialog(online::scoreContextFor(currentPlayer(), dataFolder(), game.playerBank, game.computerBank),
                            window_.get());
}

int Main() {
    // The program ends when the exit dialog closes, not when its last window does.
    QApplication::setQuitOnLastWindowClosed(false);
    // A link that is not a web or mail address is not opened, and the player is told.
    cardkit::setRefusalNotice(
        [](const QString& message) { QMessageBox::warning(QApplication::activeWindow(), "Vellacard", message); });
    Session session;
    QObject::connect(&session, &Session::finished, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    if (!session.start()) return 0;
    const int status = QApplication::exec();
    return status != 0 ? status : session.exitStatus();
}

}  // namespace shell
