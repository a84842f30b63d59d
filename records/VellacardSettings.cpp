/*
 * Ties each stored key of the rummy table's preferences to a member of VellacardSettings through
 * one table, and builds defaults, loading, saving and single-key reads on it. The constructor,
 * loadVellacardSettings and saveVellacardSettings all walk vellacardSettingsTable(), so a key's
 * default, bounds and write condition live in its one entry. The single-key readers look that
 * entry up by name and read under the same rule. Mouse handedness is not taken from the file:
 * after the load it is replaced by the desktop's answer, asked of KDE's kcminputrc first and then
 * of the gsettings tool.
 */
#include "records/VellacardSettings.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <limits>

#include "store/SettingsStore.h"

namespace records {

namespace {

using S = VellacardSettings;
using store::buttonsNotSwappedSetting;
using store::flagSetting;
using store::looseTextSetting;
using store::numberSetting;
using store::pictureSetting;
using store::SettingsTable;
using store::StoredZero;
using store::textSetting;
using store::Written;

// Back designs of the card library; -1 marks the custom back picture.
constexpr qint64 kCustomBack = -1;
// The poker back accepts only kFirstBackDesign to kLastBackDesign, while the main back's range
// starts at kCustomBack, so -1 is accepted only for backDesign.
constexpr qint64 kLastBackDesign = 67;
constexpr qint64 kFirstBackDesign = 53;
// Wider than a card would leave gaps between the cards of a hand.
constexpr qint64 kWidestCardSpace = 118;
constexpr qint64 kLargestColour = 0xFFFFFF;
constexpr qint64 kGreen = 0x00FF00;
// The full range of the int16_t members, so a value within these bounds always fits its field.
constexpr qint64 kShortMin = std::numeric_limits<int16_t>::min();
constexpr qint64 kShortMax = std::numeric_limits<int16_t>::max();

}  // namespace

// In the order the main window writes them when it closes.
const SettingsTable<VellacardSettings>& vellacardSettingsTable() {
    using W = Written;
    // A function-local static, built on the first call and shared by every later one. Each entry
    // names its member by pointer, except player1Name and path, which have no member and are
    // reached only by key through readKey and the writers below.
    static const SettingsTable<S> table = {
        flagSetting("prfMondrelScores", &S::showScores, true),
        flagSetting("prfIsMondrelCustomCardBack", &S::usesCustomBack, true),
        flagSetting("prfIsPKCustomCardBack", &S::pokerUsesCustomBack, false),
        flagSetting("prfHideDesktop", &S::coverDesktop, true),
        pictureSetting("prfFullScreenImage", &S::coverPicture, "", W::AtEveryClose),
        textSetting("prfTheme", &S::courtTheme, "cats", W::WhenSet, kThemeNames),
        flagSetting("prfInitSpeed", &S::initialSpeed, true),
        pictureSetting("prfMondrelCustomBackFace", &S::customBackPicture, "custom6.bmp", W::WhenSet),
        numberSetting("prfCardOutlineColor", &S::outlineColor, kGreen, 0, kLargestColour, W::AtEveryClose,
                      StoredZero::IsAValue),
        numberSetting("prfCardSpace", &S::cardSpacing, 25, 1, kWidestCardSpace, W::WhenSet),
        numberSetting("prfScrollVal", &S::speedSliderValue, 0, kShortMin, kShortMax),
        numberSetting("prfMondrelBackFace", &S::backDesign, 54, kCustomBack, kLastBackDesign, W::WhenSet),
        numberSetting("prfPKBackFace", &S::pokerBackDesign, 65, kFirstBackDesign, kLastBackDesign, W::WhenSet),
        flagSetting("prfShowPokerPlay", &S::showBestPlay, false),
        flagSetting("prfPokerAutoDeal", &S::pokerAutoDeal, false),
        flagSetting("prfAnimation", &S::flightsOff, false),
        flagSetting("prfDealAnimation", &S::dealFlightsOff, true),
        flagSetting("prfMondrelAutoSort", &S::sortAfterDeal, true),
        textSetting("prfDifficulty", &S::difficulty, kDifficultyNames.first(), W::AtEveryClose, kDifficultyNames),
        flagSetting("prfShowHide", &S::computerHandHidden, true),
        flagSetting("prfSound", &S::soundOn, true),
        flagSetting("isPoker", &S::isPoker, false),
        pictureSetting("prfMondrelBackground", &S::background, "tableau2.jpg", W::WhenSet, "beach.gif"),
        pictureSetting("prfPKBackground", &S::pokerBackground, "vpwood.jpg", W::WhenSet, "mondrelwood.jpg"),
        flagSetting("prfOpMondrel", &S::simpleRules, true),
        flagSetting("prfOpStandard", &S::standardRules, false),
        flagSetting("prfOpOklahoma", &S::oklahomaRules, false),
        // The key name ends with a blank.
        buttonsNotSwappedSetting("prfMouseRightLeft ", &S::rightHandedMouse),
        flagSetting("prfMatchPlay", &S::matchPlay, false),
        numberSetting("prfMoveDelay", &S::moveDelay, 100, 1, kShortMax, W::Never),
        looseTextSetting<S>("player1Name", "Guest", W::OnCommand),
        // The card library is started only when the text is exactly "True".
        looseTextSetting<S>("path", "True", W::Never),
        flagSetting("prfArrangeMelds", &S::arrangeMelds, false),
        flagSetting("prfSpreadHand", &S::spreadHand, false),
        // The window's size; 0 (or a side out of bounds) reads as none kept,
        // and the first window then fits the screen.
        numberSetting("prfWindowWidth", &S::windowWidth, 0, kMinWindowWidth, kMaxWindowSide),
        numberSetting("prfWindowHeight", &S::windowHeight, 0, kMinWindowHeight, kMaxWindowSide),
        flagSetting("prfWindowMaximized", &S::windowMaximized, false),
    };
    return table;
}

// Every member named in the table starts from its entry's default; flightDelay and debugDeal are
// not in the table and keep their in-class values.
VellacardSettings::VellacardSettings() { store::applyDefaults(vellacardSettingsTable(), *this); }

// Example: simpleRules false with standardRules and oklahomaRules both true gives Standard; all
// three false falls through to the last return and also gives Simple.
play::Variant variantOf(const VellacardSettings& settings) {
    if (settings.simpleRules) return play::Variant::Simple;
    if (settings.standardRules) return play::Variant::Standard;
    if (settings.oklahomaRules) return play::Variant::Oklahoma;
    return play::Variant::Simple;
}

// All three flags are assigned, so afterwards variantOf(settings) returns variant even if several
// flags were set before.
void setVariant(VellacardSettings& settings, play::Variant variant) {
    settings.simpleRules = variant == play::Variant::Simple;
    settings.standardRules = variant == play::Variant::Standard;
    settings.oklahomaRules = variant == play::Variant::Oklahoma;
}

namespace {

// Reads one key under its table rule, so its default and checks match the full load; every caller
// here passes a key name that appears in the table.
QVariant readKey(const QSettings& store, const QString& key) {
    return store::readSetting(store, store::settingEntry(vellacardSettingsTable(), key).rule);
}

}  // namespace

// The table load runs first, then rightHandedMouse is overwritten from the callback, so whatever
// the load put there never reaches the result.
VellacardSettings loadVellacardSettings(const QSettings& store, const std::function<bool()>& mouseButtonsSwapped) {
    VellacardSettings s;
    store::loadSettings(vellacardSettingsTable(), store, s);
    s.rightHandedMouse = !mouseButtonsSwapped();
    return s;
}

// Writes every entry under its own condition, then saves the store under the procedure name
// "Form_Unload"; that save's result is returned.
store::SaveResult saveVellacardSettings(QSettings& store, const VellacardSettings& s) {
    store::saveSettings(vellacardSettingsTable(), store, s);
    return store::saveStore(store, "Form_Unload");
}

bool readHideDesktop(const QSettings& store) { return readKey(store, "prfHideDesktop").toBool(); }

QString readFullScreenImage(const QSettings& store) { return readKey(store, "prfFullScreenImage").toString(); }

QString readPlayerName(const QSettings& store) { return readKey(store, "player1Name").toString(); }

// Writes only player1Name and saves at once, without waiting for the close-time write-back.
store::SaveResult writePlayerName(QSettings& store, const QString& name) {
    store::writeText(store, "player1Name", name);
    return store::saveStore(store);
}

QString readLibraryPath(const QSettings& store) { return readKey(store, "path").toString(); }

// Writes the table's own default for prfTheme, so the fallback always follows that entry.
store::SaveResult writeThemeFallback(QSettings& store) {
    store::writeText(store, "prfTheme",
                     store::settingEntry(vellacardSettingsTable(), "prfTheme").rule.defaultValue.toString());
    return store::saveStore(store);
}

// ---- the desktop's mouse handedness ----

bool kdeLeftHanded(const QString& kcminputrcPath) {
    // A file that cannot be opened reads as right-handed. Groups are not tracked, so a matching
    // key anywhere in the file counts. Keys and values are trimmed but compared case-sensitively:
    // " LeftHanded = true " gives true, "LeftHanded=True" does not.
    QFile file(kcminputrcPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return false;
    // [Mouse] XLbInptLeftHanded=true, or LeftHanded=true in a per-device group.
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq < 0) continue;
        const QString key = line.left(eq).trimmed();
        const bool handedness = key == QStringLiteral("XLbInptLeftHanded") || key == QStringLiteral("LeftHanded");
        if (handedness && line.mid(eq + 1).trimmed() == QStringLiteral("true")) return true;
    }
    return false;
}

// Trimming drops the line feed printed after the value; any other output, such as an error text,
// is false.
bool gsettingsSaysLeftHanded(const QString& gsettingsOutput) {
    return gsettingsOutput.trimmed() == QStringLiteral("true");
}

// KDE's file is checked first and wins when it says left-handed. A missing gsettings tool, a run
// past one second, a crash or a nonzero exit all read as not swapped.
bool systemMouseButtonsSwapped() {
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (kdeLeftHanded(config + QStringLiteral("/kcminputrc"))) return true;

    const QString gsettings = QStandardPaths::findExecutable(QStringLiteral("gsettings"));
    if (gsettings.isEmpty()) return false;
    QProcess process;
    process.start(gsettings, {QStringLiteral("get"), QStringLiteral("org.gnome.desktop.peripherals.mouse"),
                              QStringLiteral("left-handed")});
    // After the one-second wait the process is killed and given 200 ms more to end before the
    // QProcess goes out of scope.
    if (!process.waitForFinished(1000)) {
        process.kill();
        process.waitForFinished(200);
        return false;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) return false;
    return gsettingsSaysLeftHanded(QString::fromUtf8(process.readAllStandardOutput()));
}

}  // namespace records
