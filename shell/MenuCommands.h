#pragma once
// Connects the main window's menu items to the shell's commands: the
// companion programs, web pages, picture menus, desktop cover, preferences,
// position dump, About and Exit. The game's own commands are the window's.
#include <QObject>
#include <QPointer>

namespace shell {

class MainWindow;
class DesktopCover;

class MenuCommands : public QObject {
    Q_OBJECT
public:
    MenuCommands(MainWindow& window, DesktopCover& cover, QObject* parent = nullptr);

    void startPoker();
    void savePosition();
    void coverDesktop();
    void selectBackground(int index);
    void selectCoverPicture(int index);
    void openPreferences();
    void openMoreGames(int index);
    void openHelp();
    void openForum();
    void checkForUpdates();
    void showAbout();

    // What Help > Check for Updates says: the system's packages bring updates.
    static QString updatesMessage();

public slots:
    // "Show Scores": the score dialog is connected here.
    void showScores();

signals:
    void showScoresRequested();
    // Save in the preferences took new settings: they are written at once.
    void preferencesSaved();

private:
    void connectItem(const QString& name, void (MenuCommands::*command)());
    void connectArray(const QString& prefix, int count, void (MenuCommands::*command)(int));

    MainWindow& window_;
    DesktopCover& cover_;
    QPointer<QWidget> about_;  // the one About window while it is open
    QPointer<QWidget> guide_;  // the one guide window while it is open
};

}  // namespace shell
