#pragma once
// The settings of the video poker trainer: read when its main window loads,
// written when it closes.
#include <QSettings>
#include <QString>
#include <cstdint>

#include "records/SettingsTable.h"

namespace records {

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
};

// Every key of "Tessaro.ini", section "Preferences", in the order they are written.
const SettingsTable<TessaroSettings>& tessaroSettingsTable();

TessaroSettings loadTessaroSettings(const QSettings& store);
// False when the store could not be written.
bool saveTessaroSettings(QSettings& store, const TessaroSettings& settings);

}  // namespace records
