#pragma once
// Vellacard's start and end: version text, data folder, login, splash,
// desktop cover and main window; on close the settings and the player's
// record are written, the cover closes and the exit dialog says goodbye.
#include <QObject>
#include <QSettings>
#include <QString>
#include <memory>

#include "records/PlayerRecord.h"

namespace shell {

class DesktopCover;
class SplashWindow;
class MainWindow;
class MenuCommands;
class MatchKeeper;
class PlayerLock;

struct StartOptions {
    int splashMilliseconds = 1000;
    // The exit dialog's links depend on the country; empty: ask the system.
    QString country;
};

class Session : public QObject {
    Q_OBJECT
public:
    explicit Session(StartOptions options = {});
    ~Session() override;

    // Runs the login and shows the splash. False when the login was closed,
    // or when another copy already plays as that player (it is said so):
    // nothing else shows. Otherwise the start goes on once the splash's time
    // is up, without waiting here: ready() when the table is up, or
    // finished() when the program ends instead (the card pictures are missing).
    bool start();
    bool isReady() const { return ready_; }
    // What the program ends with: 1 when the start could not go on (the card
    // pictures are missing), otherwise 0.
    int exitStatus() const { return startFailed_ ? 1 : 0; }

    MainWindow* window() const { return window_.get(); }
    DesktopCover* cover() const { return cover_.get(); }
    MenuCommands* commands() const { return commands_; }
    MatchKeeper* matchKeeper() const { return keeper_; }

signals:
    // The table is up and the first hand begins.
    void ready();
    // The exit dialog was closed, or the start could not go on: the program ends.
    void finished();

private:
    bool login(QSettings& store);
    void showSplash(QSettings& store);
    void startAfterSplash();
    bool openTable();
    void unloadOnce();
    void showExitDialog();
    void showScores();

    StartOptions options_;
    std::unique_ptr<QSettings> store_;
    std::unique_ptr<PlayerLock> playerLock_;
    std::unique_ptr<SplashWindow> splash_;
    std::unique_ptr<MainWindow> window_;
    std::unique_ptr<DesktopCover> cover_;
    MenuCommands* commands_ = nullptr;
    MatchKeeper* keeper_ = nullptr;
    records::RecordLoad recordAtLoad_ = records::RecordLoad::NoRecord;
    bool unloaded_ = false;
    bool ready_ = false;
    bool startFailed_ = false;
};

// The program's entry: runs a session in the application's event loop.
int Main();

}  // namespace shell
