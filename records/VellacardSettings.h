#pragma once
// The in-memory settings of the rummy table: read once when the main window
// loads, changed only in memory while the program runs, written back when it
// closes. Defaults make a first run a Simple game with sound, deal animation
// off, play animation on, the computer's hand hidden and auto sort on.
#include <QSettings>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

#include "play/OptionNames.h"
#include "records/SettingsTable.h"

namespace records {

inline const QStringList kThemeNames = {"cats", "dogs", "cars", "spring", "holidays"};
// The computer opponents; the first is the default.
inline const QStringList kDifficultyNames = [] {
    QStringList names;
    for (play::Difficulty difficulty : play::kDifficulties) names << play::difficultyName(difficulty);
    return names;
}();

// The members stored in "Mondrel30.ini" take their defaults from
// vellacardSettingsTable(); the others are set here.
struct VellacardSettings {
    VellacardSettings();

    QString prfTheme;            // court-card picture theme
    bool prfOpMondrel;           // rule variant Simple
    bool prfOpStandard;          // rule variant Standard
    bool prfOpOklahoma;          // rule variant Oklahoma
    bool prfMouseRightLeft;      // the system's mouse buttons are not swapped
    bool prfMondrelAutoSort;     // sort the player's hand after the deal
    QString prfDifficulty;       // the computer opponent, one of kDifficultyNames
    int32_t prfMondrelBackFace;  // back design of face-down cards; -1 custom picture
    int32_t prfPKBackFace;       // back design of the video poker table
    bool prfAnimation;           // true disables card-move animation in play
    bool prfDealAnimation;       // true disables the deal animation
    bool prfSound;
    int32_t prfAnimationDelay = 0;  // not stored
    int16_t prfScrollVal;
    int16_t prfMoveDelay;  // read, never written back
    int16_t prfCardSpace;  // pixels between neighbouring cards of a hand
    // Computer's hand face down; the hand counts. While the main window runs,
    // the game's options own it (the Show Hand menu changes it there).
    bool prfShowHide;
    bool prfPokerAutoDeal;
    bool prfShowPokerPlay;
    QString prfPKBackground;
    QString prfMondrelBackground;  // a name inside pics/
    int32_t prfCardOutlineColor;   // 0x00BBGGRR
    bool prfMondrelScores;
    bool prfHideDesktop;               // the full-screen desktop cover is shown
    QString prfFullScreenImage;        // a name inside pics/fullscreen/
    bool prfDebugMode = false;         // debug deal from test.txt; never stored
    QString prfMondrelCustomBackFace;  // a name inside pics/backs/
    bool prfIsMondrelCustomCardBack;
    bool prfIsPKCustomCardBack;
    bool isPoker;  // the window was last in video poker mode
    bool prfInitSpeed;
    bool prfMatchPlay;       // hands also score into a match to 100
    bool prfArrangeMelds;    // arrange the hand's melds after every draw and discard
    bool prfSpreadHand;      // the hand's cards spread over the table's width
    int32_t prfWindowWidth;  // the main window's size when it closed; 0 not stored
    int32_t prfWindowHeight;
    bool prfWindowMaximized;
};

// A stored window side outside these bounds is not taken.
inline constexpr int32_t kMinWindowWidth = 800;
inline constexpr int32_t kMinWindowHeight = 600;
inline constexpr int32_t kMaxWindowSide = 16384;

// Every key of "Mondrel30.ini", section "Preferences".
const SettingsTable<VellacardSettings>& vellacardSettingsTable();

// True when the desktop has the mouse set up left-handed. Reads KDE's input
// settings or GNOME's through gsettings; false when neither can be read.
bool systemMouseButtonsSwapped();
// The two sources, separately, for tests.
bool kdeLeftHanded(const QString& kcminputrcPath);
bool gsettingsSaysLeftHanded(const QString& gsettingsOutput);

// The settings phase of the main window's load. The mouse-button swap is asked
// of the desktop through `mouseButtonsSwapped` (tests pass a fixed answer).
VellacardSettings loadVellacardSettings(const QSettings& store,
                                        const std::function<bool()>& mouseButtonsSwapped = systemMouseButtonsSwapped);

// Write-back when the main window closes, in the fixed key order, each key
// under its own condition (a 0 or empty value is not written for some keys).
// A store that cannot be written is logged ("Form_Unload") and gives false.
bool saveVellacardSettings(QSettings& store, const VellacardSettings& settings);

// Keys read at other moments than the main window's load.
bool readHideDesktop(const QSettings& store);         // start-up
QString readFullScreenImage(const QSettings& store);  // desktop cover
QString readPlayerName(const QSettings& store);       // login dialog; "Guest" by default
void writePlayerName(QSettings& store, const QString& name);
QString readLibraryPath(const QSettings& store);  // splash: start the card library only on "True"
// The theme falls back to "cats" at once when a card picture is missing.
void writeThemeFallback(QSettings& store);

}  // namespace records
