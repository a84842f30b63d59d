/*
 * Holds what the dialogs of both programs need to open and a list of named functions that build
 * each one. A test makes a DialogData, passes it to an entry's make and takes ownership of the
 * dialog that comes back; the tests declare the data before the dialog, so the data outlives it.
 * Entries are picked by their index in allDialogs, so the list must keep one order between a
 * test's data function and the test itself. pointAtProgramFolder should run once before any dialog
 * is built.
 */
#pragma once
// Every dialog of both programs, made with plain data so that a test can walk
// them all: one entry a dialog, its name and a function that builds it. The
// dialogs need the program folder (pictures, links) that the tests point at
// the build's.
#include <QDialog>
#include <QImage>
#include <QList>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <vector>

#include "cardkit/ProgramFolder.h"
#include "online/ScoreDialog.h"
#include "play/Statistics.h"
#include "records/VellacardSettings.h"
#include "shell/AboutDialog.h"
#include "shell/ExitDialog.h"
#include "shell/FirstRunDialog.h"
#include "shell/LoginDialog.h"
#include "shell/PreferencesDialog.h"
#include "shell/StatisticsDialog.h"
#include "tessaro/AboutDialog.h"
#include "tessaro/CardSprites.h"
#include "tessaro/ExitDialog.h"
#include "tessaro/HandAnalyzerDialog.h"
#include "tessaro/OptionsDialog.h"
#include "tessaro/PayTableEditor.h"
#include "tessaro/PracticeSummaryDialog.h"
#include "tessaro/SessionReportDialog.h"
#include "tessaro/StatisticsDialog.h"
#include "tessaro_files/TessaroSettings.h"
#include "tutor/PracticeSession.h"
#include "tutor/TrainerStats.h"

namespace catalog {

// What the dialogs read and write while they are open.
struct DialogData {
    // A fresh temporary folder for each DialogData; the Login and Top Scores entries hand its path
    // to their dialogs.
    QTemporaryDir folder;
    records::VellacardSettings vellacard;
    // Fifty-two images of one size whose pixels are never set; the Preferences entry passes them
    // on.
    QList<QImage> faces = QList<QImage>(52, QImage(118, 159, QImage::Format_RGB32));
    play::Statistics ginStatistics;
    tessaro_files::TessaroSettings tessaro;
    tutor::TrainerStats trainerStats;
    tutor::PracticeSummary practice;
    // Held through a pointer and created with the data; the Tessaro Exit entry passes it to its
    // dialog by dereference.
    std::unique_ptr<tessaro::CardSprites> sprites = std::make_unique<tessaro::CardSprites>();
};

struct DialogEntry {
    const char* name;
    // Returns a new dialog with no parent that the caller must delete.
    std::function<QDialog*(DialogData&)> make;
};

// Reads the folder from the LARKSPIN_TEST_PROGRAM_DIR environment variable; when it is unset,
// qgetenv gives an empty value and that is what gets set.
inline void pointAtProgramFolder() {
    cardkit::setProgramFolder(QString::fromLocal8Bit(qgetenv("LARKSPIN_TEST_PROGRAM_DIR")));
}

// Builds a new vector on each call; tests count on its order staying fixed, since they store only
// an index.
inline std::vector<DialogEntry> allDialogs() {
    return {
        {"Vellacard About", [](DialogData&) { return new shell::AboutDialog; }},
        {"Vellacard Exit", [](DialogData&) { return new shell::ExitDialog(QStringLiteral("Germany"), nullptr); }},
        {"Vellacard First Run", [](DialogData& d) { return new shell::FirstRunDialog(d.vellacard); }},
        {"Vellacard Login",
         [](DialogData& d) { return new shell::LoginDialog(QStringLiteral("Ann"), d.folder.path()); }},
        {"Vellacard Preferences",
         [](DialogData& d) { return new shell::PreferencesDialog(d.vellacard, d.faces, false, {}); }},
        {"Vellacard Statistics",
         [](DialogData& d) { return new shell::StatisticsDialog(d.ginStatistics, {}, QStringLiteral("Ann"), {}); }},
        {"Vellacard Top Scores",
         [](DialogData& d) {
             return new online::ScoreDialog(online::scoreContextFor(QStringLiteral("Ann"), d.folder.path(), 12, 7));
         }},
        {"Tessaro About", [](DialogData&) { return new tessaro::AboutDialog; }},
        {"Tessaro Exit", [](DialogData& d) { return new tessaro::ExitDialog(*d.sprites); }},
        {"Tessaro Hand Analyzer",
         [](DialogData&) { return new tessaro::HandAnalyzerDialog(poker::GameId{}, 5, nullptr); }},
        {"Tessaro Options",
         [](DialogData& d) {
             // A single choice of game is offered, an id paired with its title.
             return new tessaro::OptionsDialog(d.tessaro,
                                               {{QStringLiteral("jb96"), QStringLiteral("Jacks or Better")}});
         }},
        {"Tessaro Pay Table Editor", [](DialogData&) { return new tessaro::PayTableEditor; }},
        {"Tessaro Practice Summary",
         [](DialogData& d) { return new tessaro::PracticeSummaryDialog(d.practice, nullptr); }},
        {"Tessaro Session Report",
         [](DialogData& d) {
             // Every game id gets the same value, 0.995.
             return new tessaro::SessionReportDialog(d.trainerStats, [](poker::GameId) { return 0.995; });
         }},
        {"Tessaro Statistics", [](DialogData&) { return new tessaro::StatisticsDialog; }},
    };
}

}  // namespace catalog
