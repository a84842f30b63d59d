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

    void mnuPoker_Click();
    void mnuExit_Click();
    void mnuSavePosition_Click();
    void mnuHide_Click();
    void mnuBackgoundSelected_Click(int index);
    void mnuFullScreenImage_Click(int index);
    void mnuMoreOptions_Click();
    void mnuMoreGames_Click(int index);
    void mnuContents_Click();
    void mnuForum_Click();
    void mnuCheckUpdate_Click();
    void mnuAbout_Click();

public slots:
    // "Show Scores": the score dialog is connected here.
    void mnuShowScores_Click();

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
};

}  // namespace shell
