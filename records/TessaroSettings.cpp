#include "records/TessaroSettings.h"

#include "records/SettingsStore.h"

namespace records {

TessaroSettings loadTessaroSettings(const QSettings& store) {
    TessaroSettings s;
    qint64 colour = 0;
    if (parseStoredNumber(readText(store, "prfCardOutlineColor", "&H0000FF00&"), colour)) {
        s.prfCardOutlineColor = static_cast<int32_t>(colour);
    }
    s.prfPKBackFace = readNumberOr(store, "prfPKBackFace", 65);
    s.prfShowPokerPlay = readFlag(store, "prfShowPokerPlay", "True");
    s.prfPokerAutoDeal = readFlag(store, "prfPokerAutoDeal", "True");
    s.prfAnimation = readFlag(store, "prfAnimation", "True");
    s.prfSound = readFlag(store, "prfSound", "True");
    // Any number counts here, 0 included (0 is a valid, fast pace); a text that
    // is not a number starts the calibration again.
    qint64 delay = 0;
    if (parseStoredNumber(readText(store, "prfAnimationDelay", "-1"), delay)) {
        s.prfAnimationDelay = static_cast<int32_t>(delay);
    }
    const QString background = readText(store, "prfPKBackground", "vpokerwood.jpg");
    if (!background.isEmpty()) s.prfPKBackground = background;
    return s;
}

bool saveTessaroSettings(QSettings& store, const TessaroSettings& s) {
    writeText(store, "prfCardOutlineColor", QString::number(s.prfCardOutlineColor));
    if (s.prfPKBackFace != 0) writeText(store, "prfPKBackFace", QString::number(s.prfPKBackFace));
    writeFlag(store, "prfShowPokerPlay", s.prfShowPokerPlay);
    writeFlag(store, "prfPokerAutoDeal", s.prfPokerAutoDeal);
    writeFlag(store, "prfAnimation", s.prfAnimation);
    writeFlag(store, "prfSound", s.prfSound);
    writeText(store, "prfAnimationDelay", QString::number(s.prfAnimationDelay));
    if (!s.prfPKBackground.isEmpty()) writeText(store, "prfPKBackground", s.prfPKBackground);
    return syncStore(store);
}

}  // namespace records
