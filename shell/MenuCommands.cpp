/*
 * Wires the main window's menu actions, found by object name, to handlers that each run their work
 * through diag::guarded under the form name frmMain, a per-item procedure name and Report::Show.
 * Single items go through connectItem and numbered families through connectArray. Each handler
 * then calls shell helpers, the game or a dialog through the MainWindow and DesktopCover
 * references held for this object's lifetime. The About and guide windows are kept in QPointer
 * fields, so a second request raises the open window instead of making another.
 */
#include "shell/MenuCommands.h"

#include <QAction>
#include <QDir>
#include <QMessageBox>

#include "cardkit/CardImages.h"
#include "cardkit/ProgramFolder.h"
#include "cardkit/SiteLinks.h"
#include "diag/ErrorTail.h"
#include "diag/PositionDump.h"
#include "play/GinGame.h"
#include "records/VellacardSettings.h"
#include "shell/AboutDialog.h"
#include "shell/BackgroundMenus.h"
#include "shell/CardPictures.h"
#include "shell/DataFolder.h"
#include "shell/DesktopCover.h"
#include "shell/GuideViewer.h"
#include "shell/MainWindow.h"
#include "shell/MainWindowLoad.h"
#include "shell/PreferencesDialog.h"
#include "shell/ProgramLauncher.h"
#include "shell/WebLinks.h"

namespace shell {
namespace {

// Every menu handler passes its body through here, so the procedure name given identifies which
// menu item was running when diag::guarded reports.
template <typename Body>
void command(const char* procedure, Body&& body) {
    diag::guarded("frmMain", procedure, std::forward<Body>(body), diag::Report::Show);
}

}  // namespace

MenuCommands::MenuCommands(MainWindow& window, DesktopCover& cover, QObject* parent)
    : QObject(parent), window_(window), cover_(cover) {
    // connectItem skips an action the window does not have, so a name that matches nothing leaves
    // that item unconnected instead of failing.
    connectItem("mnuPoker", &MenuCommands::startPoker);
    // "E&xit" is the window's own: it closes the window, whose unload does the rest.
    connectItem("mnuSavePosition", &MenuCommands::savePosition);
    connectItem("mnuShowScores", &MenuCommands::showScores);
    connectItem("mnuHide", &MenuCommands::coverDesktop);
    connectItem("mnuMoreOptions", &MenuCommands::openPreferences);
    connectItem("mnuContents", &MenuCommands::openHelp);
    connectItem("mnuForum", &MenuCommands::openForum);
    connectItem("mnuCheckUpdate", &MenuCommands::checkForUpdates);
    connectItem("mnuAbout", &MenuCommands::showAbout);
    // Families are found by numeric suffix: a count of 21 connects mnuBackgoundSelected_0 through
    // mnuBackgoundSelected_20 to selectBackground(0) through selectBackground(20).
    connectArray("mnuBackgoundSelected_", 21, &MenuCommands::selectBackground);
    connectArray("mnuFullScreenImage_", 11, &MenuCommands::selectCoverPicture);
    connectArray("mnuMoreGames_", 5, &MenuCommands::openMoreGames);
}

void MenuCommands::connectItem(const QString& name, void (MenuCommands::*handler)()) {
    if (QAction* item = window_.action(name)) connect(item, &QAction::triggered, this, handler);
}

void MenuCommands::connectArray(const QString& prefix, int count, void (MenuCommands::*handler)(int)) {
    for (int i = 0; i < count; ++i) {
        if (QAction* item = window_.action(prefix + QString::number(i))) {
            // The index is captured by value, so each action keeps its own number; the
            // member-function pointer is then called on this.
            connect(item, &QAction::triggered, this, [this, handler, i] { (this->*handler)(i); });
        }
    }
}

void MenuCommands::startPoker() {
    command("mnuPoker_Click", [] { startCompanionProgram("tessaro"); });
}

void MenuCommands::checkForUpdates() {
    command("mnuCheckUpdate_Click",
            [&] { QMessageBox::information(&window_, tr("Check for Updates"), updatesMessage()); });
}

QString MenuCommands::updatesMessage() {
    return tr(
        "Vellacard and Tessaro are updated with the rest of the system.\n\n"
        "New versions come through the system's package manager, such as the "
        "desktop's software centre or apt.");
}

void MenuCommands::savePosition() {
    command("mnuSavePosition_Click", [&] {
        const cards::GinCards& hands = window_.game().cards();
        // The program folder belongs to the system: the dump goes to the player's data folder.
        const diag::PositionDump dump =
            diag::savePosition(hands.playerHand, hands.computerHand, dataFolder().toStdString(), {});
        // dump.written chooses the box: an information box with the dump's message when written, a
        // warning with its failure text otherwise.
        if (dump.written) {
            QMessageBox::information(&window_, tr("Save Position"), QString::fromStdString(dump.message));
        } else {
            QMessageBox::warning(&window_, tr("Save Position"), QString::fromStdString(dump.failure));
        }
    });
}

void MenuCommands::showScores() { emit showScoresRequested(); }

void MenuCommands::coverDesktop() {
    command("mnuHide_Click", [&] { shell::coverDesktop(window_, cover_); });
}

void MenuCommands::selectBackground(int index) {
    command("mnuBackgoundSelected_Click", [&] { shell::selectBackground(window_, index); });
}

void MenuCommands::selectCoverPicture(int index) {
    command("mnuFullScreenImage_Click", [&] { shell::selectCoverPicture(window_, cover_, index); });
}

void MenuCommands::openPreferences() {
    command("mnuMoreOptions_Click", [&] {
        records::VellacardSettings& settings = window_.settings();
        // faces is the window's current card faces; the dialog reloads court cards into this list,
        // and courtCardsChanged hands the same list back to the window from kFirstCourtCard on.
        QList<QImage> faces = currentCardFaces(window_);
        PreferenceEffects effects;
        // These callbacks capture locals by reference, which holds because the dialog and every
        // call it makes to them end inside this lambda with exec().
        effects.setCustomBack = [&](const QImage& back) { window_.cardImages().setBack(cardkit::maskMagenta(back)); };
        effects.DrawDealDeck = [&] { window_.redrawDeck(); };
        effects.courtCardsChanged = [&] { setCardFaces(window_, faces, kFirstCourtCard); };
        effects.variantChosen = [&] { window_.game().setVariant(records::variantOf(settings)); };

        PreferencesDialog dialog(settings, faces, !settings.isPoker, effects, &window_);
        dialog.exec();
        const bool relayout = !settings.isPoker && dialog.spaceChanged();
        // Sound, animation, sorting and debug mode reach the game at once; the
        // spacing only through the layout, which a key typed into its box asks
        // for even after Cancel.
        if (dialog.result() == QDialog::Accepted || relayout) {
            // applySettings is given a snapshot of the settings as they stand after the dialog.
            const records::VellacardSettings copy = settings;
            window_.applySettings(copy);
        }
        if (dialog.result() == QDialog::Accepted) emit preferencesSaved();
        // Layout and redraw come after applySettings, so whatever spacing the settings now hold is
        // already in the window when the cards are placed.
        if (relayout) {
            window_.layOutTable();
            window_.redrawTable();
        }
    });
}

void MenuCommands::openMoreGames(int index) {
    command("mnuMoreGames_Click", [&] { RunShellExecute("open", webAddress(moreGamesPage(index))); });
}

// The guide opens in the desktop's browser; with none to take it, in the program's own viewer.
void MenuCommands::openHelp() {
    command("mnuContents_Click", [&] {
        const QString guide = quickStartGuideFile();
        // A missing guide throws diag::AppError inside the guarded body, so it is reported instead
        // of opening an empty viewer.
        if (!cardkit::FileExists(guide)) {
            throw diag::AppError(53, "File not found: " + guide.toStdString(), "mnuContents_Click");
        }
        // A true result means the desktop took the file and nothing more is needed here.
        if (cardkit::openLocalDocument(guide)) return;
        // guide_ is a QPointer: when the viewer closes it deletes itself (WA_DeleteOnClose) and
        // the pointer turns null, so the next request builds a fresh viewer; while it is open the
        // same one is shown, raised and activated.
        if (!guide_) {
            auto* viewer = new GuideViewer(guide, &window_);
            viewer->setAttribute(Qt::WA_DeleteOnClose);
            guide_ = viewer;
        }
        guide_->show();
        guide_->raise();
        guide_->activateWindow();
    });
}

void MenuCommands::openForum() {
    command("mnuForum_Click", [] { RunShellExecute("open", webAddress(WebPage::Forum)); });
}

void MenuCommands::showAbout() {
    command("mnuAbout_Click", [&] {
        // Same one-window rule as the guide: about_ clears when the dialog deletes itself on
        // close.
        if (!about_) {
            auto* about = new AboutDialog(&window_);
            about->setAttribute(Qt::WA_DeleteOnClose);  // lives until its OK button
            about_ = about;
        }
        about_->show();
        about_->raise();
        about_->activateWindow();
    });
}

}  // namespace shell
