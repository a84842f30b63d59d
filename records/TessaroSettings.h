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
};

TessaroSettings loadTessaroSettings(const QSettings& store);
// False when the store could not be written.
bool saveTessaroSettings(QSettings& store, const TessaroSettings& settings);

}  // namespace records
