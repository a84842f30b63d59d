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
#include "store/SaveResult.h"
#include "store/SettingsTable.h"

namespace records {

// The store of Vellacard's settings: "Mondrel30.ini".
inline const QString kVellacardStore = QStringLiteral("Mondrel30");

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

    QString courtTheme;  // court-card picture theme
    // The rule variant as stored: one flag each. Read and written only
    // through variantOf() and setVariant().
    bool simpleRules;
    bool standardRules;
    bool oklahomaRules;
    bool rightHandedMouse;    // the system's mouse buttons are not swapped
    bool sortAfterDeal;       // sort the player's hand after the deal
    QString difficulty;       // the computer opponent, one of kDifficultyNames
    int32_t backDesign;       // back design of face-down cards; -1 custom picture
    int32_t pokerBackDesign;  // back design of the video poker table
    bool flightsOff;          // true disables card-move animation in play
    bool dealFlightsOff;      // true disables the deal animation
    bool soundOn;
    int32_t flightDelay = 0;  // not stored
    int16_t speedSliderValue;
    int16_t moveDelay;    // read, never written back
    int16_t cardSpacing;  // pixels between neighbouring cards of a hand
    // Computer's hand face down; the hand counts. While the main window runs,
    // the game's options own it (the Show Hand menu changes it there).
    bool computerHandHidden;
    bool pokerAutoDeal;
    bool showBestPlay;
    QString pokerBackground;
    QString background;    // a name inside pics/
    int32_t outlineColor;  // 0x00BBGGRR
    bool showScores;
    bool coverDesktop;          // the full-screen desktop cover is shown
    QString coverPicture;       // a name inside pics/fullscreen/
    bool debugDeal = false;     // debug deal from test.txt; never stored
    QString customBackPicture;  // a name inside pics/backs/
    bool usesCustomBack;
    bool pokerUsesCustomBack;
    bool isPoker;  // the window was last in video poker mode
    bool initialSpeed;
    bool matchPlay;       // hands also score into a match to 100
    bool arrangeMelds;    // arrange the hand's melds after every draw and discard
    bool spreadHand;      // the hand's cards spread over the table's width
    int32_t windowWidth;  // the main window's size when it closed; 0 not stored
    int32_t windowHeight;
    bool windowMaximized;
};

// A stored window side outside these bounds is not taken.
inline constexpr int32_t kMinWindowWidth = 800;
inline constexpr int32_t kMinWindowHeight = 600;
inline constexpr int32_t kMaxWindowSide = 16384;

// Every key of "Mondrel30.ini", section "Preferences".
const store::SettingsTable<VellacardSettings>& vellacardSettingsTable();

// The rule variant the three stored flags name. Exactly one is meant to be
// set; where a file sets more, Simple goes before Standard before Oklahoma,
// as the knock limit is decided; where it sets none, Simple.
play::Variant variantOf(const VellacardSettings& settings);
// Sets the variant's flag and clears the other two.
void setVariant(VellacardSettings& settings, play::Variant variant);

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
// A store that cannot be written keeps the file saved before; the result says why.
store::SaveResult saveVellacardSettings(QSettings& store, const VellacardSettings& settings);

// Keys read at other moments than the main window's load.
bool readHideDesktop(const QSettings& store);         // start-up
QString readFullScreenImage(const QSettings& store);  // desktop cover
QString readPlayerName(const QSettings& store);       // login dialog; "Guest" by default
store::SaveResult writePlayerName(QSettings& store, const QString& name);
QString readLibraryPath(const QSettings& store);  // splash: start the card library only on "True"
// The theme falls back to "cats" at once when a card picture is missing.
store::SaveResult writeThemeFallback(QSettings& store);

}  // namespace records
