#pragma once
// The settings of the video poker trainer: read when its main window loads,
// written when it closes.
#include <QSettings>
#include <QString>
#include <cstdint>

namespace records {

struct TessaroSettings {
    int32_t prfCardOutlineColor = 0x00FF00;   // colour of the hold marks, 0x00BBGGRR
    int32_t prfPKBackFace = 65;               // back design of the Deck and face-down cards
    bool prfShowPokerPlay = true;             // mark the best play at every deal
    bool prfPokerAutoDeal = true;             // deal the next hand by itself
    bool prfAnimation = true;                 // card flights animated
    bool prfSound = true;
    int32_t prfAnimationDelay = -1;           // pause factor of a flight; negative: calibrate
    QString prfPKBackground = "vpokerwood.jpg";  // a name inside pics/

    // Trainer options.
    int32_t prfPace = kFullPace;       // percent of the calibrated pace; 0 = fastest
    int32_t prfAutoDealPause = 2500;   // milliseconds before the automatic next deal
    bool prfHideBestPlay = false;      // never show the best play, not even after a mistake
    int32_t prfCoins = kMaxCoinsBet;   // credits bet per hand
    QString prfGame = "job-9-6";       // the game and pay table, by key
    QString prfTutorMode = "list";     // "list" or "exact"
    double prfExactTolerance = 0.001;  // credits per credit bet the exact tutor forgives

    static constexpr int32_t kFullPace = 100;
    static constexpr int32_t kLongestAutoDealPause = 10000;
    static constexpr int32_t kMinCoinsBet = 1;
    static constexpr int32_t kMaxCoinsBet = 5;
    static constexpr double kLargestExactTolerance = 1.0;
};

TessaroSettings loadTessaroSettings(const QSettings& store);
// False when the store could not be written.
bool saveTessaroSettings(QSettings& store, const TessaroSettings& settings);

}  // namespace records
