/*
 * Defines the table of Tessaro's preference keys, giving each key's member, default, range and
 * when it is written, and builds default construction, loading and saving on it. The constructor
 * applies the table's defaults, loadTessaroSettings reads the store over a default-built value,
 * and saveTessaroSettings hands the value to the table's writer and then saves the store. Because
 * all three walk the same static table, a key added to it is defaulted, read and written alike.
 */
#include "tessaro_files/TessaroSettings.h"

#include "poker/MultiPlay.h"
#include "store/SettingsStore.h"

namespace tessaro_files {

namespace {

using S = TessaroSettings;
using store::flagSetting;
using store::numberChoiceSetting;
using store::numberSetting;
using store::pictureSetting;
using store::SettingsTable;
using store::StoredZero;
using store::textSetting;
using store::Written;

// Back designs are numbered 53 to 67; the default 65 must stay inside that range.
constexpr qint64 kFirstBackDesign = 53;
constexpr qint64 kLastBackDesign = 67;
// The largest value the 0x00BBGGRR form of outlineColor can hold, so its top byte stays zero.
constexpr qint64 kLargestColour = 0xFFFFFF;
constexpr qint64 kGreen = 0x00FF00;
// Any negative factor asks for the calibration; -1 is the one the program writes.
constexpr qint64 kCalibrate = -1;

}  // namespace

const SettingsTable<TessaroSettings>& tessaroSettingsTable() {
    using W = Written;
    // Built once, on the first call; the order of the entries is the order the keys are written
    // in.
    static const SettingsTable<S> table = {
        numberSetting("prfCardOutlineColor", &S::outlineColor, kGreen, 0, kLargestColour, W::AtEveryClose,
                      StoredZero::IsAValue),
        numberSetting("prfPKBackFace", &S::backDesign, 65, kFirstBackDesign, kLastBackDesign, W::WhenSet),
        flagSetting("prfShowPokerPlay", &S::showBestPlay, true),
        flagSetting("prfPokerAutoDeal", &S::autoDeal, true),
        flagSetting("prfAnimation", &S::flightsAnimated, true),
        flagSetting("prfSound", &S::soundOn, true),
        // 0 is a valid, fast pace.
        numberSetting("prfAnimationDelay", &S::flightDelay, kCalibrate, kCalibrate, kSlowestAnimationDelay,
                      W::AtEveryClose, StoredZero::IsAValue),
        pictureSetting("prfPKBackground", &S::tableBackground, "vpokerwood.jpg", W::WhenSet),
        numberSetting("prfPace", &S::pace, S::kFullPace, 0, S::kFullPace, W::AtEveryClose, StoredZero::IsAValue),
        numberSetting("prfAutoDealPause", &S::autoDealPause, 2500, 0, S::kLongestAutoDealPause, W::AtEveryClose,
                      StoredZero::IsAValue),
        flagSetting("prfHideBestPlay", &S::hideBestPlay, false),
        numberSetting("prfCoins", &S::coins, S::kMaxCoinsBet, S::kMinCoinsBet, S::kMaxCoinsBet),
        textSetting("prfGame", &S::gameKey, "job-9-6", W::AtEveryClose),
        textSetting("prfTutorMode", &S::tutorMode, "list", W::AtEveryClose, {"list", "exact"}),
        numberSetting("prfExactTolerance", &S::exactTolerance, 10, 0, S::kLargestTolerance, W::AtEveryClose,
                      StoredZero::IsAValue),
        textSetting("prfStrategyList", &S::strategyList, "", W::AtEveryClose, {"", "written", "generated", "short"}),
        numberChoiceSetting("prfHands", &S::hands, 1, poker::kHandCounts),
    };
    return table;
}

TessaroSettings::TessaroSettings() { store::applyDefaults(tessaroSettingsTable(), *this); }

TessaroSettings loadTessaroSettings(const QSettings& store) {
    // Starts from the table's defaults before the store is read over them.
    TessaroSettings s;
    store::loadSettings(tessaroSettingsTable(), store, s);
    return s;
}

store::SaveResult saveTessaroSettings(QSettings& store, const TessaroSettings& s) {
    store::saveSettings(tessaroSettingsTable(), store, s);
    // Only the store's save is reported, because saveSettings above returns nothing.
    return store::saveStore(store, "Form_Unload");
}

}  // namespace tessaro_files
