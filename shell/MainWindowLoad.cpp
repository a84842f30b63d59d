/*
 * Loads the main window's state at start and writes it back at close. loadMainWindow runs the
 * settings phase (settings, card faces with magenta masked, custom back, background), then sets
 * the cover caption and the player, reads the player's totals into the game's banks, fills the
 * picture menus, shows the window, may offer the first-run choice and lays the table out, all
 * inside diag::guarded. The RecordLoad it returns must be passed to unloadMainWindow, which uses
 * it to copy an unreadable record aside before the totals are written over it.
 */
#include "shell/MainWindowLoad.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>

#include "cardkit/CardImages.h"
#include "cardkit/ProgramFolder.h"
#include "diag/ErrorTail.h"
#include "play/GinGame.h"
#include "records/StatsTable.h"
#include "records/VellacardSettings.h"
#include "shell/BackgroundMenus.h"
#include "shell/CardPictures.h"
#include "shell/DataFolder.h"
#include "shell/FirstRunDialog.h"
#include "shell/MainWindow.h"

namespace shell {
namespace {

void loadInitialBackground(MainWindow& window) {
    // The background setting is a file name under the program's pics folder; a missing file, or
    // one Qt cannot decode, leaves the current background as it is.
    const QString path = cardkit::programFile("pics/" + window.settings().background);
    if (!cardkit::FileExists(path)) return;
    const QImage picture(path);
    if (!picture.isNull()) window.setBackgroundPicture(picture);
}

// The path is built from dataFolder() and currentPlayer() on every call, so the record and its
// backup always name the same player.
QString recordFile() { return records::playerRecordPath(dataFolder(), currentPlayer()); }

QString recordBackupFile() { return recordFile() + ".bak"; }

// A record we could not read may be someone else's file: keep a copy before
// ours replaces it.
void keepUnreadableRecord() {
    const QString record = recordFile();
    // With no record there is nothing to keep; an older backup is removed first because
    // QFile::copy does not overwrite an existing file.
    if (!QFile::exists(record)) return;
    QFile::remove(recordBackupFile());
    QFile::copy(record, recordBackupFile());
}

}  // namespace

// Faces are read in index order, so a list position is the face index that setCardFaces expects.
QList<QImage> currentCardFaces(MainWindow& window) {
    QList<QImage> faces;
    faces.reserve(kCardCount);
    for (int i = 0; i < kCardCount; ++i) faces << window.cardImages().face(i);
    return faces;
}

void setCardFaces(MainWindow& window, const QList<QImage>& faces, int first) {
    // Stops at kCardCount or the list's end, whichever comes first; with first 50 and 52 faces
    // only faces 50 and 51 change. A null image keeps the face already loaded.
    for (int i = first; i < kCardCount && i < faces.size(); ++i) {
        // Pure magenta is the pictures' transparent colour.
        if (!faces[i].isNull()) window.cardImages().setFace(i, cardkit::maskMagenta(faces[i]));
    }
}

bool loadSettingsPhase(MainWindow& window, QSettings& store) {
    records::VellacardSettings settings = records::loadVellacardSettings(store);
    // The cover's picture is read again by the cover itself; reading it here
    // too keeps it when the game runs without the cover.
    settings.coverPicture = records::readFullScreenImage(store);

    QList<QImage> faces;
    // A result of zero or more counts as a missing picture: the message shows, the theme fallback
    // is written, and false returns before any loaded setting is applied.
    if (loadCardPictures(settings.courtTheme, faces) >= 0) {
        QMessageBox::critical(&window, "Vellacard", kMissingCardImageMessage);
        const store::SaveResult saved = records::writeThemeFallback(store);
        if (!saved.ok()) QMessageBox::warning(&window, "Vellacard", store::saveFailureMessage(saved, "preferences"));
        return false;
    }
    setCardFaces(window, faces);

    // A null custom back keeps the back already set.
    const QImage back = customBackPicture(settings);
    if (!back.isNull()) window.cardImages().setBack(cardkit::maskMagenta(back));

    window.applyLoadedSettings(settings);
    loadInitialBackground(window);
    return true;
}

records::RecordLoad loadPlayerTotals(MainWindow& window) {
    records::PlayerBanks banks;
    // The banks are seeded with the game's values before the read; the outcome, not the banks,
    // tells whether they came from a record.
    banks.playerBank = window.game().playerBank;
    banks.computerBank = window.game().computerBank;
    const records::RecordLoad outcome = records::GetSavedScores(dataFolder(), currentPlayer(), banks);
    window.game().playerBank = banks.playerBank;
    window.game().computerBank = banks.computerBank;
    // Ignored and Failed both count as unreadable, the same test unloadMainWindow uses when it
    // writes the backup named here.
    if (outcome == records::RecordLoad::Ignored || outcome == records::RecordLoad::Failed) {
        QMessageBox::warning(&window, "Vellacard",
                             "The saved totals of " + currentPlayer() +
                                 " could not be read, so this game starts them at 0.\n"
                                 "The unreadable file will be kept as " +
                                 QFileInfo(recordBackupFile()).fileName() + ".");
    }
    return outcome;
}

void offerFirstRunChoice(MainWindow& window, QSettings& store) {
    FirstRunDialog dialog(window.settings(), &window);
    // Cancelling changes neither the settings nor the store; on acceptance the dialog edits a copy
    // of the current settings, which is applied and written at once.
    if (dialog.exec() != QDialog::Accepted) return;
    records::VellacardSettings chosen = window.settings();
    dialog.applyTo(chosen);
    window.applySettings(chosen);
    saveWindowSettings(window, store);
}

LoadResult loadMainWindow(MainWindow& window, QSettings& store, bool hideDesktop, bool offerFirstRunChoiceNow) {
    LoadResult result;
    diag::guarded(
        "frmMain", "Form_Load",
        [&] {
            // Without the card pictures nothing else happens: the window is not shown, the table
            // is not laid out, and record stays NoRecord.
            result.cardPicturesFound = loadSettingsPhase(window, store);
            if (!result.cardPicturesFound) return;
            window.settings().coverDesktop = hideDesktop;
            if (QAction* hide = window.action("mnuHide")) {
                hide->setText(MainWindow::desktopCoverCaption(hideDesktop));
            }
            window.setCurrentPlayer(currentPlayer());
            // The score table beside the program is kept for the window; nothing shows it.
            records::loadStatsTable(cardkit::programFile("stats.dat"));
            result.record = loadPlayerTotals(window);
            fillPictureMenus(window);
            window.show();
            // Only a player with no record is asked, after show() and before layOutTable(), so the
            // choice is in place when the first hand is dealt.
            if (offerFirstRunChoiceNow && result.record == records::RecordLoad::NoRecord) {
                offerFirstRunChoice(window, store);
            }
            window.layOutTable();
        },
        diag::Report::Show);
    return result;
}

bool saveWindowSettings(MainWindow& window, QSettings& store) {
    const store::SaveResult saved = records::saveVellacardSettings(store, window.settingsToStore());
    if (!saved.ok()) QMessageBox::warning(&window, "Vellacard", store::saveFailureMessage(saved, "preferences"));
    return saved.ok();
}

bool unloadMainWindow(MainWindow& window, QSettings& store, records::RecordLoad recordAtLoad) {
    bool settingsSaved = false;
    bool recordSaved = false;
    diag::guarded("frmMain", "Form_Unload", [&] {
        settingsSaved = saveWindowSettings(window, store);
        if (recordAtLoad == records::RecordLoad::Ignored || recordAtLoad == records::RecordLoad::Failed) {
            keepUnreadableRecord();
        }
        records::PlayerBanks banks;
        banks.playerBank = window.game().playerBank;
        banks.computerBank = window.game().computerBank;
        // The record is written even when the settings write failed; the result is true only when
        // both succeeded.
        const store::SaveResult record = records::saveTopScores(dataFolder(), currentPlayer(), banks);
        recordSaved = record.ok();
        if (!recordSaved) QMessageBox::warning(&window, "Vellacard", store::saveFailureMessage(record, "totals"));
    });
    return settingsSaved && recordSaved;
}

}  // namespace shell
