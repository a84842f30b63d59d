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

    int32_t prfCardOutlineColor;  // colour of the hold marks, 0x00BBGGRR
    int32_t prfPKBackFace;        // back design of the Deck and face-down cards
    bool prfShowPokerPlay;        // mark the best play at every deal
    bool prfPokerAutoDeal;        // deal the next hand by itself
    bool prfAnimation;            // card flights animated
    bool prfSound;
    int32_t prfAnimationDelay;  // pause factor of a flight; negative: calibrate
    QString prfPKBackground;    // a name inside pics/

    // Trainer options.
    int32_t prfPace;            // percent of the calibrated pace; 0 = fastest
    int32_t prfAutoDealPause;   // milliseconds before the automatic next deal
    bool prfHideBestPlay;       // never show the best play, not even after a mistake
    int32_t prfCoins;           // credits bet per hand
    QString prfGame;            // the game and pay table, by key
    QString prfTutorMode;       // "list" or "exact"
    int32_t prfExactTolerance;  // what the exact tutor forgives, in kToleranceUnits per credit bet
    QString prfStrategyList;    // "written", "generated" or "short"; empty: the game's default list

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
