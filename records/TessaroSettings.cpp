/*
 * Loads and saves the video poker trainer's settings under the store's Preferences keys. Each key
 * is read on its own with a default, and texts that fail to parse or fall outside their range are
 * replaced by that default or leave the struct's value unchanged. Saving writes every key as text
 * and then syncs, returning whether the file was written.
 */
#include "records/TessaroSettings.h"

#include <QRegularExpression>
#include <QStringList>

#include "records/SettingsStore.h"

namespace records {
namespace {

// A whole number within [low, high]; anything else gives the default.
int32_t readIntInRange(const QSettings& store, const QString& key, int32_t defaultValue, int32_t low, int32_t high) {
    // An absent key reads as the default's own text, so it parses back to the default. The
    // hexadecimal form is accepted too: "&H10&" gives 16.
    qint64 value = 0;
    if (!parseStoredNumber(readText(store, key, QString::number(defaultValue)), value)) return defaultValue;
    return value >= low && value <= high ? static_cast<int32_t>(value) : defaultValue;
}

double readRealInRange(const QSettings& store, const QString& key, double defaultValue, double low, double high) {
    bool ok = false;
    const double value = readText(store, key, QString::number(defaultValue)).toDouble(&ok);
    return ok && value >= low && value <= high ? value : defaultValue;
}

QString readChoice(const QSettings& store, const QString& key, const QString& defaultText, const QStringList& choices) {
    const QString text = readText(store, key, defaultText);
    return choices.contains(text) ? text : defaultText;
}

// Game keys are short words of small letters, digits and dashes ("job-9-6");
// which of them name a game the window decides.
bool isGameKey(const QString& key) {
    static const QRegularExpression kGameKey(QStringLiteral("^[a-z0-9-]{1,32}$"));
    return kGameKey.match(key).hasMatch();
}

}  // namespace

TessaroSettings loadTessaroSettings(const QSettings& store) {
    TessaroSettings s;
    qint64 colour = 0;
    // A text that does not parse leaves the constructor's colour. Saving writes decimal, but the
    // "&H...&" form still reads.
    if (parseStoredNumber(readText(store, "prfCardOutlineColor", "&H0000FF00&"), colour)) {
        s.prfCardOutlineColor = static_cast<int32_t>(colour);
    }
    s.prfPKBackFace = readNumberOr(store, "prfPKBackFace", 65);
    // Only the exact text "False" turns these flags off, so a missing key or any other text leaves
    // them on.
    s.prfShowPokerPlay = readFlag(store, "prfShowPokerPlay", "True");
    s.prfPokerAutoDeal = readFlag(store, "prfPokerAutoDeal", "True");
    s.prfAnimation = readFlag(store, "prfAnimation", "True");
    s.prfSound = readFlag(store, "prfSound", "True");
    // Any number counts here, 0 included (0 is a valid, fast pace); a text that
    // is not a number starts the calibration again.
    qint64 delay = 0;
    // An absent key reads as "-1", which sets a negative delay.
    if (parseStoredNumber(readText(store, "prfAnimationDelay", "-1"), delay)) {
        s.prfAnimationDelay = static_cast<int32_t>(delay);
    }
    const QString background = readText(store, "prfPKBackground", "vpokerwood.jpg");
    // An empty stored name keeps the default, and saving never writes an empty name.
    if (!background.isEmpty()) s.prfPKBackground = background;

    s.prfPace = readIntInRange(store, "prfPace", TessaroSettings::kFullPace, 0, TessaroSettings::kFullPace);
    s.prfAutoDealPause = readIntInRange(store, "prfAutoDealPause", 2500, 0, TessaroSettings::kLongestAutoDealPause);
    // Unlike readFlag, this one is true only for the exact text "True", so a missing key or any
    // other text gives false.
    s.prfHideBestPlay = readText(store, "prfHideBestPlay", "False") == flagText(true);
    s.prfCoins = readIntInRange(store, "prfCoins", TessaroSettings::kMaxCoinsBet, TessaroSettings::kMinCoinsBet,
                                TessaroSettings::kMaxCoinsBet);
    // The current value is the default, so a stored text that is not a game key leaves it
    // unchanged.
    const QString game = readText(store, "prfGame", s.prfGame);
    if (isGameKey(game)) s.prfGame = game;
    // The comparison is case-sensitive: "List" falls back to "list".
    s.prfTutorMode = readChoice(store, "prfTutorMode", "list", {"list", "exact"});
    s.prfExactTolerance =
        readRealInRange(store, "prfExactTolerance", 0.001, 0.0, TessaroSettings::kLargestExactTolerance);
    return s;
}

bool saveTessaroSettings(QSettings& store, const TessaroSettings& s) {
    writeText(store, "prfCardOutlineColor", QString::number(s.prfCardOutlineColor));
    // A back face of 0 is not written, so whatever the store already holds for it stays.
    if (s.prfPKBackFace != 0) writeText(store, "prfPKBackFace", QString::number(s.prfPKBackFace));
    writeFlag(store, "prfShowPokerPlay", s.prfShowPokerPlay);
    writeFlag(store, "prfPokerAutoDeal", s.prfPokerAutoDeal);
    writeFlag(store, "prfAnimation", s.prfAnimation);
    writeFlag(store, "prfSound", s.prfSound);
    writeText(store, "prfAnimationDelay", QString::number(s.prfAnimationDelay));
    if (!s.prfPKBackground.isEmpty()) writeText(store, "prfPKBackground", s.prfPKBackground);
    writeText(store, "prfPace", QString::number(s.prfPace));
    writeText(store, "prfAutoDealPause", QString::number(s.prfAutoDealPause));
    writeFlag(store, "prfHideBestPlay", s.prfHideBestPlay);
    writeText(store, "prfCoins", QString::number(s.prfCoins));
    writeText(store, "prfGame", s.prfGame);
    writeText(store, "prfTutorMode", s.prfTutorMode);
    writeText(store, "prfExactTolerance", QString::number(s.prfExactTolerance));
    // The result is whether the sync wrote the file.
    return syncStore(store);
}

}  // namespace records
