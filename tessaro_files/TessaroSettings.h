#pragma once
// The settings of the video poker trainer: read when its main window loads,
// written when it closes.
#include <QSettings>
#include <QString>
#include <cstdint>

#include "store/SaveResult.h"
#include "store/SettingsTable.h"

namespace tessaro_files {

// The store of Tessaro's settings: "Tessaro.ini".
inline const QString kTessaroStore = QStringLiteral("Tessaro");

// The pause factor of a card flight the program keeps: the speed calibration
// stops far below it, and larger ones would stall every flight.
inline constexpr int32_t kSlowestAnimationDelay = 1000;

// Every member takes its default from tessaroSettingsTable().
struct TessaroSettings {
    TessaroSettings();

    int32_t outlineColor;  // colour of the hold marks, 0x00BBGGRR
    int32_t backDesign;    // back design of the Deck and face-down cards
    bool showBestPlay;     // mark the best play at every deal
    bool autoDeal;         // deal the next hand by itself
    bool flightsAnimated;  // card flights animated
    bool soundOn;
    int32_t flightDelay;      // pause factor of a flight; negative: calibrate
    QString tableBackground;  // a name inside pics/

    // Trainer options.
    int32_t pace;            // percent of the calibrated pace; 0 = fastest
    int32_t autoDealPause;   // milliseconds before the automatic next deal
    bool hideBestPlay;       // never show the best play, not even after a mistake
    int32_t coins;           // credits bet per hand
    QString gameKey;         // the game and pay table, by key
    QString tutorMode;       // "list" or "exact"
    int32_t exactTolerance;  // what the exact tutor forgives, in kToleranceUnits per credit bet
    QString strategyList;    // "written", "generated" or "short"; empty: the game's default list
    int32_t hands;           // hands played from each deal: 1, 3, 5, 10, 50 or 100

    static constexpr int32_t kFullPace = 100;
    static constexpr int32_t kLongestAutoDealPause = 10000;
    static constexpr int32_t kMinCoinsBet = 1;
    static constexpr int32_t kMaxCoinsBet = 5;
    static constexpr double kToleranceUnit = 0.0001;  // credits per credit bet
    static constexpr int32_t kLargestTolerance = 10000;
};

// Every key of "Tessaro.ini", section "Preferences", in the order they are written.
const store::SettingsTable<TessaroSettings>& tessaroSettingsTable();

TessaroSettings loadTessaroSettings(const QSettings& store);
// A store that cannot be written keeps the file saved before; the result says why.
store::SaveResult saveTessaroSettings(QSettings& store, const TessaroSettings& settings);

}  // namespace tessaro_files
